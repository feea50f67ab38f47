/*
 * Shows one hero's skills, item and rank, and sells the next star or rank. Open picks the rank
 * used for the damage bonus, UpgradeSkill derives the bonus and soul price from it, and Init draws
 * stars, frame and skill texts. A star count of -1 means that five stars are filled and a rank-up
 * paid in Jewel is due; other counts are paid in souls. A purchase must apply the bonus already
 * calculated before UpgradeSkill replaces it with the one for the following step.
 */
#include "game/screens/WindowsHeroSkill.h"

#include <algorithm>
#include <cmath>

#include "game/core/EventManager.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/UltilG.h"
#include "game/features/WindowsUIConvert.h"
#include "game/features/AudioController.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/screens/UIHero.h"
#include "game/screens/Widgets.h"
#include "platform/scene/Scene.h"

namespace game {

using namespace widgets;
using HP = HeroProperties;

// Built on the first call and kept. The hero names fill the front, and slot 30 is set after the
// copy so that the copy cannot overwrite it.
const std::array<std::string, 31>& WindowsHeroSkill::HeadIcon() {
  static const std::array<std::string, 31> icons = [] {
    std::array<std::string, 31> a;
    std::copy(HP::HeroName.begin(), HP::HeroName.end(), a.begin());
    a[30] = "head_icon_jiansheng";
    return a;
  }();
  return icons;
}

const std::array<std::string, 30>& WindowsHeroSkill::HeroName() {
  static const std::array<std::string, 30> names = HP::Name;
  return names;
}

const std::string& WindowsHeroSkill::SkillName(int hero, int slot) { return HP::SkillName(hero, slot); }

std::string WindowsHeroSkill::ReturnString(int heroID) { return UIHero::ReturnString(heroID); }

double WindowsHeroSkill::GetDamageOfHero() const { return HP::GetDamageOfHero(heroID); }

WindowsHeroSkill::WindowsHeroSkill() {
  openSound = AudioController::effect_open_windows;
  closeSound = AudioController::effect_close_windows;
}

// Doubles with each rank: 50 at rank 1, 100 at rank 2, 400 at rank 4.
double WindowsHeroSkill::RankUpPrice(int rank) { return std::exp2(double(rank - 1)) * 50.0; }

void WindowsHeroSkill::SetStar(int i, const char* sprite) {
  if (i >= 0 && i < 5) SetSprite(UI_Star[static_cast<std::size_t>(i)], sprite);
}

// Reaches the whole button through the parent of its pressed sprite, and leaves it alone when it
// is already in the wanted state.
void WindowsHeroSkill::ShowUpgradeButton(bool on) {
  if (auto* down = UI_Upgrade_Down.get())
    if (auto* button = down->gameObject().parent(); button && button->activeSelf() != on) button->SetActive(on);
}

void WindowsHeroSkill::Open() {
  if (!HP::IsHero(heroID)) return;
  const auto h = static_cast<std::size_t>(heroID);
  const int A = HP::HeroArmyRank[h];
  const int S = HP::HeroStarArmyRank[h];
  // With a rank-up due, the bonus is worked out for the rank about to be bought: rank 2 with -1
  // stars uses 3. It has to be set before UpgradeSkill runs below.
  HeroArmyRankTemp = S == -1 ? A + 1 : A;

  SetText(UI_Txt_Item_Name, HP::ItemName[h]);
  SetSprite(UI_Item_Icon, ReturnString(heroID) + "0008");
  SetText(UI_Txt_Item_Amount, "Rank: " + std::to_string(HP::HeroItem[h]));
  // Each item rank adds 50%, so rank 3 reads +150%. The product is taken in 64 bits to avoid
  // overflow.
  SetText(UI_Txt_Item_Dmg, "Dmg: +" + std::to_string(static_cast<long long>(HP::HeroItem[h]) * 50) + "%");
  for (std::size_t i = 0; i < UI_Skill_Icon.size(); ++i) {
    auto* icon = UI_Skill_Icon[i].get();
    if (!icon) continue;
    icon->sprite = ReturnString(heroID) + "000" + std::to_string(i + 1);
    // The first child covers the icon while the hero's level is below the one this skill needs.
    if (auto* lock = icon->transform().GetChild(0))
      lock->gameObject().SetActive(HP::HeroLevel[h] < LevelUnlock[i]);
  }
  UpgradeSkill();
  Init();
}

void WindowsHeroSkill::UpgradeSkill() {
  if (!HP::IsHero(heroID)) return;
  const auto h = static_cast<std::size_t>(heroID);
  const int A = HP::HeroArmyRank[h];
  const int S = HP::HeroStarArmyRank[h];
  const float T = static_cast<float>(HeroArmyRankTemp);
  // The bonus the next purchase will grant, not the one in force. At rank 1 with no stars it is 1
  // * 10 * 1 + 0 = 10, and with four stars 50. With the rank-up due the rank counts as 2 and the
  // star part is zero, leaving (4 - 2) * 50 = 100; at rank 2 with no stars it is 20 + 100 = 120.
  DamagePercent = std::exp2(T - 1.0f) * 10.0f * static_cast<float>(S + 1) + (std::exp2(T) - 2.0f) * 50.0f;
  // Rank 3 with two stars costs 4 * 3 = 12 souls. With -1 stars the price is 0, as that step is
  // paid in Jewel.
  PriceSoul = std::exp2(static_cast<float>(A - 1)) * static_cast<float>(1 + S);

  if (HP::HeroUnlock[h] != 0) {
    SetSprite(UI_Upgrade_Up, "ui_btn_upgrade_star_normal");
    SetSprite(UI_Upgrade_Down, "ui_btn_upgrade_star_activity");
    SetText(UI_Txt_Level, "Lv. " + std::to_string(HP::HeroLevel[h]));
    SetText(UI_Txt_Damage, "Dmg: " + UltilG::DoubleConvert(GetDamageOfHero(), 2));
    Show(UI_Txt_Dmg_Percent, true);
    SetText(UI_Txt_Dmg_Percent, "+" + Plain(DamagePercent) + "% Damage");
  } else {
    SetSprite(UI_Upgrade_Up, "ui_btn_upgrade_star_disable");
    SetSprite(UI_Upgrade_Down, "ui_btn_upgrade_star_disable");
    SetText(UI_Txt_Level, "Lv. 0");
    SetText(UI_Txt_Damage, "Dmg: 0");
    Show(UI_Txt_Dmg_Percent, false);
  }
  SetSprite(UI_Head_Icon, HeadIcon()[h]);
  SetText(UI_Txt_Name, HeroName()[h]);

  const int souls = HP::HeroSoul[h];
  SetText(UI_Txt_Jewel, std::to_string(souls) + "/" + Plain(PriceSoul));
  // The comparison also covers a price of 0, which would otherwise be a division by zero; the bar
  // is then full.
  const float f = PriceSoul > static_cast<float>(souls) ? static_cast<float>(souls) / PriceSoul : 1.0f;
  // The first value runs from -1 with no souls to 0 when there are enough; half the price gives
  // -0.5.
  if (auto* bar = UI_Progress.get()) bar->clipRect = {f - 1.0f, 0.0f, 1.0f, 1.0f};
}

void WindowsHeroSkill::Init() {
  if (!HP::IsHero(heroID)) return;
  const auto h = static_cast<std::size_t>(heroID);
  const int A = HP::HeroArmyRank[h];
  const int S = HP::HeroStarArmyRank[h];
  // Ranks count from 1 and the tables from 0; the clamp keeps a rank outside 1 to 5 within the
  // five entries.
  const auto r = static_cast<std::size_t>(std::clamp(int{A}, 1, 5) - 1);
  SetColor(UI_Txt_Name, UltilG::Color_Code[r]);
  SetSprite(UI_Icon_Frame, HP::IconFrame[r]);
  // All five stars are lit while the rank-up waits, and the Jewel price takes the place of the
  // soul display.
  if (S == -1) {
    for (int i = 0; i < 5; ++i) SetStar(i, "ui_icon_star_3");
    Show(UI_Soul, false);
    Show(UI_Rankup, true);
    // The same button buys the rank-up: a hero shown before may have hidden it at its end.
    ShowUpgradeButton(true);
    SetText(UI_Txt_PriceUpRank, "Price: " + Plain(RankUpPrice(A)));
  } else {
    for (int i = 0; i < 5; ++i) SetStar(i, i < S ? "ui_icon_star_3" : "ui_icon_star_4");
    Show(UI_Soul, true);
    Show(UI_Rankup, false);
    // Five stars is the end of the track, so the button goes away.
    ShowUpgradeButton(S != 5);
  }
  for (std::size_t i = 0; i < UI_Skill_Name.size(); ++i) {
    SetText(UI_Skill_Name[i], SkillName(heroID, static_cast<int>(i)));
    SetText(UI_Skill_Desc[i], HP::SkillDescription(heroID, static_cast<int>(i)));
  }
}

void WindowsHeroSkill::OnClickUpgrade() {
  if (!HP::IsHero(heroID)) return;
  const auto h = static_cast<std::size_t>(heroID);
  if (HP::HeroUnlock[h] == 0 || closing()) return;
  // The tables' own entries: what a purchase writes lands there.
  auto A = HP::HeroArmyRank[h];
  auto S = HP::HeroStarArmyRank[h];
  auto souls = HP::HeroSoul[h];
  const auto starAt = [&](int i) {
    const auto& star = UI_Star[static_cast<std::size_t>(i)];
    if (auto* s = star.get()) SpawnStarEffect(s->transform().position());
  };
  // Both values come from the price last set by UpgradeSkill, which stays the same until the call
  // after the branches.
  const bool enough = static_cast<float>(souls) >= PriceSoul;
  const int price = static_cast<int>(PriceSoul);

  if (A > 5) {
    // past the end of the track: nothing to buy
  } else if (S == -1) {
    // The rank-up has its own Jewel price and ignores the soul check above. Too little Jewel does
    // nothing, whereas a shortage of souls opens an offer.
    const double p = RankUpPrice(A);
    if (GameVariables::Jewel >= p) {
      GameVariables::Jewel -= p;
      S = 0;
      A += 1;
      for (int i = 0; i < 5; ++i) SetStar(i, "ui_icon_star_4");
      const auto r = static_cast<std::size_t>(std::clamp(int{A}, 1, 5) - 1);
      SetColor(UI_Txt_Name, UltilG::Color_Code[r]);
      SetSprite(UI_Icon_Frame, IconFrame[r]);
      EventManager::FireHeroArmyRankListener();
      Show(UI_Soul, true);
      Show(UI_Rankup, false);
      UpgradeSuccess();
    }
  } else if (S >= 0 && S <= 3) {
    if (enough) {
      souls -= price;
      S += 1;
      SetStar(S - 1, "ui_icon_star_3");
      starAt(S - 1);
      UpgradeSuccess();
    } else {
      OfferSouls();
    }
  } else if (S == 4 && A < 5) {
    if (enough) {
      souls -= price;
      // Moves the bonus calculation to the next rank. DamagePercent itself still holds the value
      // for the star just bought, which UpgradeSuccess needs.
      HeroArmyRankTemp += 1;
      S = -1;
      SetStar(4, "ui_icon_star_3");
      starAt(4);
      Show(UI_Soul, false);
      Show(UI_Rankup, true);
      SetText(UI_Txt_PriceUpRank, "Price: " + Plain(RankUpPrice(A)));
      UpgradeSuccess();
    } else {
      OfferSouls();
    }
  } else if (S == 4 && A == 5) {
    if (enough) {
      souls -= price;
      S = 5;
      SetStar(4, "ui_icon_star_3");
      ShowUpgradeButton(false);
      starAt(4);
      Show(UI_Soul, false);
      Show(UI_Rankup, false);
      UpgradeSuccess();
    } else {
      OfferSouls();
    }
  }
  // Five stars at rank 5 is the end: a press there (from code) buys nothing.

  UpgradeSkill();
  // Reached after every branch, so this tutorial step moves on even when the press bought nothing.
  if (GameVariables::TutorialIndex == 12) {
    EventManager::FireCloseTutorialListener();
    EventManager::FireOpenTutorialListener();
  }
}

// Offers the step's full soul price, without subtracting souls already held, at ten Jewel each: 12
// souls for 120. The dialog's fields are filled in before it is opened.
void WindowsHeroSkill::OfferSouls() {
  engine::GameObject* dialog = UI_DialogConvert.get();
  if (!dialog) return;
  auto* convert = dialog->GetComponent<WindowsUIConvert>();
  if (!convert) return;
  const auto h = static_cast<std::size_t>(heroID);
  convert->target.Reset(&gameObject());
  convert->IDItem = heroID;
  convert->NumberItem = static_cast<int>(PriceSoul);
  convert->PriceItem = PriceSoul * 10.0f;
  convert->strMess = "Buy " + Plain(PriceSoul) + "<sprite=" + std::to_string(GameVariables::Sticker[h]) +
                     "> with " + Plain(PriceSoul * 10.0f) + "<sprite=" + std::to_string(GameVariables::Sticker[30]) +
                     "> Do you want continue?";
  if (dialog->activeSelf()) convert->Open();
  else dialog->SetActive(true);
}

void WindowsHeroSkill::UpgradeSuccess() {
  if (!HP::IsHero(heroID)) return;
  // Stores the bonus as a factor, so 10% becomes 1.1. It relies on DamagePercent still being the
  // value from before the purchase; calling UpgradeSkill earlier would grant the following step's
  // bonus.
  HP::HeroArmyRankDamage[static_cast<std::size_t>(heroID)] = DamagePercent / 100.0f + 1.0f;
  EventManager::FireHeroStarArmyRankListener();
  LifeCycleGame::SaveNow();
  // The effect is optional and is placed on the frame icon, then handed to Destroy with a delay of
  // 0.4.
  if (HeroBuffLevel)
    if (auto* frame = UI_Icon_Frame.get())
      scene().Destroy(scene().Instantiate(*HeroBuffLevel, frame->transform().position()), 0.4);
}

void WindowsHeroSkill::SpawnStarEffect(glm::vec3 position) {
  if (StarEffect) scene().Destroy(scene().Instantiate(*StarEffect, position), 0.6);
}

void WindowsHeroSkill::onClickClose() {
  // The tutorial step ends only if Close reports success, so a refused close leaves it open.
  if (Close() && GameVariables::TutorialIndex == 13) EventManager::FireCloseTutorialListener();
}

}  // namespace game
