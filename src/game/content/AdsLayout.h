#pragma once
// The advertisements and the rewards around them, as an editor would have laid them out:
//   the ad component (one for the run), the countdown banner "UI_AdWarning" (label
//   "UI_TxtAdCD") sliding in at the left under the options, the bonus window "UI_WindowsAds"
//   ("Content" with "SpriteIcon", "txtBonus", "txtMess", "BtnOK", "BtnNo", "BtnClose"), and
//   the templates "UI_RewardGold" (the milestone window: "Content" with "Txt_Gold", "BtnOK"),
//   "Angel" (the bonus angel with its course, touch area and box anchor "Box") and "GiftBox".
// Sprites (invented): "ui_ads_warning", "bonus_angel", "bonus_gift_box"; the bonus icons by
// their game names. Clips: the angel's "fly" (looping) and "mat", the box's "mo hop".
#include <memory>

#include <glm/glm.hpp>

#include "platform/scene/Template.h"

namespace engine {
class ClipSet;
class Scene;
}  // namespace engine

namespace game {

class GameController;
class UIController;

struct AdsLayout {
  static constexpr int kBannerOrder = 36;  // over the HUD's buttons, under the panel
  static constexpr int kWindowOrder = 70;  // over the panel, under the dialogs
  static constexpr int kAngelOrder = 28;   // over the battlefield, under the HUD's buttons
  static constexpr glm::vec3 kAngelSpawn{6.0f, 4.0f, 0.0f};

  // Builds the banner and the bonus window into a battle scene whose HUD is built, registers
  // the templates and connects the battle's and the HUD's ad seams.
  static void Build(engine::Scene& scene, UIController& hud, GameController& gc);
  // Points the battle's seams at the HUD and the templates built by Build.
  static void Connect(engine::Scene& scene, UIController& hud, GameController& gc);
  // The ad component, unless one lives already.
  static void EnsureAds(engine::Scene& scene);

  static engine::Template RewardGoldWindow();
  static engine::Template AngelFigure();
  static engine::Template GiftBoxFigure();
  static std::shared_ptr<const engine::ClipSet> AngelClips();
  static std::shared_ptr<const engine::ClipSet> GiftBoxClips();
};

}  // namespace game
