#pragma once
// The confirmation dialog shared by several openers: the opener sets IndexDialog and
// strMessage, then activates it; OK does what the kind says and closes.
#include <functional>
#include <optional>
#include <string>

#include "game/features/HudWindow.h"
#include "platform/render/Label.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"

namespace game {

class GameController;
class WindowsHeroSkill;

class DialogController : public HudWindow {
 public:
  static constexpr const char* kAlertTitle = "Opps!";
  static constexpr const char* kAlertMessage = "Not enough diamond!";
  static constexpr const char* kAlertButton = "OK";
  static constexpr int kHero80Price = 180;
  static constexpr int kHero160Price = 450;
  static constexpr float kShiftedX = -1.5f;  // beside the open sliding panel

  // The kind whose OK runs onConfirmed, which the opener sets.
  static constexpr int kOwnAction = -1;

  int IndexDialog = 0;
  std::function<void()> onConfirmed;
  engine::ObjectRef<engine::Label> txtMessage;
  std::string strMessage;
  engine::ObjectRef<WindowsHeroSkill> _windowsSkill;
  // The new-hero window; when unset it is loaded by name from the scene's templates.
  std::optional<engine::Template> UI_NewHero;
  engine::ObjectRef<> _windowsAutotap;  // the robot window: told "NewAuto"
  engine::ObjectRef<GameController> _gamecontroller;

  void Start() override;
  void OnClickOK();

  // The new-hero window for a hero drawn from [firstHero, endHero); `newHero` unset: the
  // scene's template of that window.
  static void ShowNewHero(engine::Scene& scene, const std::optional<engine::Template>& newHero, int firstHero,
                          int endHero);

 protected:
  void OnOpen() override;

 private:
  GameController* Battle();
  void ToHudTab(int tab);
  void OpenHero(int price, int firstHero, int endHero);
};

}  // namespace game
