#pragma once
// Reveals a hero and, on confirm, unlocks it, or pays 10 of its souls when it is already unlocked.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <array>

namespace game {

class WindowsNewHero : public engine::Component {
 public:
  static constexpr int kSoulsForKnownHero = 10;
  static constexpr const char* kConfirmButton = "BtnNewHero";

  std::array<engine::ObjectRef<>, 30> Heroes;  // one picture per hero, hidden at first
  engine::ObjectRef<> target;                  // destroyed with the window on confirm
  int IndexNewHero = 0;
  int iDUnlock = 0;
  int iD = 0;

  void Awake() override;
  void Start() override;
  void OnClickOK();

  // The confirm button anywhere under the window.
  static engine::GameObject* FindConfirmButton(engine::GameObject& window);

 private:
  bool confirmed_ = false;
};

}  // namespace game
