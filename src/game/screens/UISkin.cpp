/*
 * Runs one skill row through three states: locked and bought with gold, unlocked and levelled with
 * Jewel, and finished at the top level. The static tables and the player's skill arrays are all
 * read at the row's index, so the methods check that index first. A click changes the stored
 * state, rewrites the texts and saves; the button and badge follow on the next update, which works
 * out the look from the state and the currency held.
 */
#include "game/screens/UISkin.h"

#include <cmath>

#include "game/core/EventManager.h"
#include "game/core/GameVariables.h"
#include "game/core/PlayerProperties.h"
#include "game/core/UltilG.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/screens/Widgets.h"
#include "platform/scene/Scene.h"

namespace game {

using namespace widgets;
using PP = PlayerProperties;
using U = UltilG;

const std::array<double, 6> UISkin::PriceSkill{U::K * 12.9, U::K * 89, U::K * 441.3,
                                               U::M * 1.92, U::M * 7.86, U::M * 30.74};

const std::array<const char*, 6> UISkin::DesPrefix{
    "<#add8e6ff>Make damage x</color><#ffa500ff>",
    "<#add8e6ff>Summon clone attack speed + </color><#ffa500ff>",
    "<#add8e6ff>Increase </color><#ffa500ff>",
    "<#add8e6ff>All heroes attack speed increase </color><#ffa500ff>",
    "<#add8e6ff>Increase </color><#ffa500ff>",
    "<#add8e6ff>Get </color><#ffa500ff>",
};

const std::array<const char*, 6> UISkin::DesSuffix{
    "</color>",
    "%</color>",
    "%</color> <#add8e6ff>critical chance</color>",
    "%</color>",
    "%</color> <#add8e6ff>tap damage</color>",
    "%</color> <#add8e6ff>gold reward for monster</color>",
};

// Doubles with each level: 10 at level 1, 20 at level 2, and 2560 for the last step from 9 to 10.
// A bad index yields 0, so callers that spend must check valid() themselves.
float UISkin::GetPrice() const {
  if (!valid()) return 0;
  const int level = PP::PlayerSkinLevel[static_cast<std::size_t>(index)];
  return 10.0f * std::exp2(static_cast<float>(level - 1));
}

void UISkin::Start() {
  if (!UIController) UIController.Reset(scene().FindWithTag("_UIController"));
  UpgradeSkin();
}

void UISkin::UpgradeSkin() {
  if (!valid()) return;
  const auto k = static_cast<std::size_t>(index);
  const int level = PP::PlayerSkinLevel[k];
  SetText(TxtSkinLevel, "<#add8e6ff>Lv.</color> <#ffff00ff>" + std::to_string(level) + "</color>");
  SetText(TxtSkinDes, std::string(DesPrefix[k]) + std::to_string(PP::PlayerSkinProperty[k]) + DesSuffix[k]);
  // A locked skill shows its level and description, but its increase and price labels stay as they
  // were.
  if (PP::PlayerSkinUnlock[k] == 0) return;
  if (level < kMaxLevel) {
    SetSprite(IconFrame, "ui_icon_diamond");
    SetText(TxtSkinIncrease, "+5");
    SetText(TxtSkinPrice, UltilG::DoubleConvert(GetPrice(), 2));
    return;
  }
  if (auto* frame = IconFrame.get())
    if (auto* display = frame->gameObject().parent()) display->SetActive(false);
  SetText(TxtSkinIncrease, "<#2f4f4fff>MAX</color>");
  // Enlarged and lowered once: a second refresh must not grow it again.
  if (auto* l = TxtSkinIncrease.get(); l && !maxShown_) {
    l->fontSize *= 1.5f;
    l->transform().SetLocalY(l->transform().localPosition().y - 0.15f);
    maxShown_ = true;
  }
}

void UISkin::Update(float) {
  if (!valid()) return;
  const auto k = static_cast<std::size_t>(index);
  bool ready;
  const char* released;
  const char* pressed;
  if (PP::PlayerSkinUnlock[k] != 0) {
    if (PP::PlayerSkinLevel[k] >= kMaxLevel) {
      // The null name marks the top level and differs from both buyable looks. An empty shown_
      // equals no look, so the first update always writes.
      if (shown_ == Look{false, nullptr}) return;
      shown_ = Look{false, nullptr};
      Show(Notifi_Skill, false);
      return;
    }
    ready = GameVariables::Jewel >= GetPrice();
    released = "ui_btn_blue_normal";
    pressed = "ui_btn_blue_activity";
  } else {
    ready = GameVariables::Gold >= PriceSkill[k];
    released = "ui_btn_green_normal";
    pressed = "ui_btn_green_activity";
  }
  if (shown_ == Look{ready, released}) return;
  shown_ = Look{ready, released};
  Show(Notifi_Skill, ready);
  SetSprite(BtnNormal, ready ? released : "ui_btn_disabled");
  SetSprite(BtnActive, ready ? pressed : "ui_btn_disabled");
}

void UISkin::OnClickSkinUpgrade() {
  if (!valid()) return;
  const auto k = static_cast<std::size_t>(index);
  if (PP::PlayerSkinUnlock[k] == 0) {
    if (GameVariables::Gold < PriceSkill[k]) return;
    GameVariables::Gold -= PriceSkill[k];
    PP::PlayerSkinUnlock[k] = 1;
    // Unlocking raises the level without adding strength; that grows in the Jewel branch below.
    PP::PlayerSkinLevel[k] += 1;
    if (auto* hud = UIController.get()) scene().SendMessage(*hud, "SkinUnlock");
    UpgradeSkin();
    LifeCycleGame::SaveNow();
    return;
  }
  // Read before the level moves, since GetPrice would afterwards return the doubled price of the
  // following step.
  const float price = GetPrice();
  if (GameVariables::Jewel < price || PP::PlayerSkinLevel[k] > 9) return;
  GameVariables::Jewel -= price;
  PP::PlayerSkinLevel[k] += 1;
  PP::PlayerSkinProperty[k] += Increase[k];
  UpgradeSkin();
  LifeCycleGame::SaveNow();
}

}  // namespace game
