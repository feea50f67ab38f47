#pragma once
// One active-skill row: unlocks the skill for gold, then levels it 1 to 10 for diamonds (Jewel).
#include <array>
#include <optional>

#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class UISkin : public engine::Component {
 public:
  static constexpr int kMaxLevel = 10;
  static const std::array<double, 6> PriceSkill;       // gold to unlock
  static constexpr std::array<int, 6> Increase{10, 5, 5, 20, 5, 5};  // strength per level
  static const std::array<const char*, 6> DesPrefix;
  static const std::array<const char*, 6> DesSuffix;

  int index = 0;                   // skill 0..5
  engine::ObjectRef<> UIController;  // the HUD
  engine::ObjectRef<engine::Label> TxtSkinName, TxtSkinLevel, TxtSkinDes, TxtSkinIncrease, TxtSkinPrice;
  engine::ObjectRef<engine::SpriteRenderer> IconFrame;  // its parent is the whole price display
  engine::ObjectRef<engine::SpriteRenderer> BtnNormal, BtnActive;
  engine::ObjectRef<> Notifi_Skill;

  void Start() override;
  void Update(float dt) override;

  // Diamonds for the level after the current one.
  float GetPrice() const;
  void UpgradeSkin();
  void OnClickSkinUpgrade();

 private:
  bool valid() const { return index >= 0 && index < 6; }
  bool maxShown_ = false;  // the MAX label has been enlarged and lowered
  // What the badge and the button last showed (no look at the top level): written again only
  // when it changes, as the rows run every frame while the tab is open.
  struct Look {
    bool ready;
    const char* released;
    bool operator==(const Look&) const = default;
  };
  std::optional<Look> shown_;
};

}  // namespace game
