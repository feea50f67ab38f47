#include "game/screens/UIHero.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/core/Bitwise.h"
#include "game/core/EventManager.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/UltilG.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/screens/UIHeroList.h"
#include "game/screens/WindowsHeroSkill.h"
#include "game/screens/Widgets.h"
#include "platform/scene/Scene.h"

namespace game {

using namespace widgets;
using HP = HeroProperties;

namespace {

std::size_t RankIndex(int hero) {
  return static_cast<std::size_t>(std::clamp(int{HP::HeroArmyRank[static_cast<std::size_t>(hero)]}, 1, 5) - 1);
}

constexpr const char* kWhite = "<#ffffffff>";
constexpr const char* kRed = "<#c80000ff>";

// Every row shows the same crystal count: one crystal spent formats it once, not once a row.
const std::string& CrystalText(double diamond) {
  static std::uint64_t madeFor = 0;
  static std::string text;
  const std::uint64_t bits = bitwise::Bits(diamond);
  if (text.empty() || bits != madeFor) {
    text = std::string(diamond >= 1 ? kWhite : kRed) + Plain(diamond) + "</color>/1";
    madeFor = bits;
  }
  return text;
}

std::string DamageText(double damage) {
  return "<#add8e6ff>Dmg:</color> <#ffa500ff>" + UltilG::DoubleConvert(damage, 2) + "</color>";
}

}  // namespace

std::string UIHero::ReturnString(int heroID) {
  if (heroID >= 0 && heroID <= 8) return "200" + std::to_string(heroID + 1);
  if (heroID >= 9 && heroID <= 21) return "20" + std::to_string(heroID + 1);
  if (heroID >= 22 && heroID <= 28) return "200" + std::to_string(heroID - 19);
  if (heroID == 29) return "20" + std::to_string(heroID - 19);
  return {};
}

double UIHero::GetDamageOfHero() const { return HP::GetDamageOfHero(heroID); }

bool UIHero::locked() const {
  return !HP::IsHero(heroID) || HP::HeroUnlock[static_cast<std::size_t>(heroID)] == 0;
}

void UIHero::Start() {
  started_ = true;
  _uicontroller.Reset(scene().FindWithTag("_UIController"));
  // Drawn locked when made: unlocked since, it shows them as a row made unlocked does.
  if (HP::IsHero(heroID) && !locked()) {
    ShowStars(true);
    Show(HeroGoldIcon, true);
  }
  Init();
  UpgradeHero();
}

// Its list tells it the rank events for its whole life, not from OnEnable to OnDisable: the
// tab switches (de)activate all thirty rows, and the handlers ignore what comes while hidden.
void UIHero::Awake() {
  engine::Visibility::Watch(*this);
  UIHeroList& list = UIHeroList::Of(*this);
  listObject_ = list.gameObject().id();
  listSerial_ = list.serial();
  list.Join(*this);
}

// What changed while it was off was not looked at.
void UIHero::OnEnable() { Ask(); }

UIHeroList* UIHero::List() const {
  if (engine::GameObject* host = scene().Resolve(listObject_))
    for (auto& c : host->components())
      if (c->serial() == listSerial_) return static_cast<UIHeroList*>(c.get());
  return nullptr;
}

void UIHero::Ask() {
  if (UIHeroList* list = List()) list->Ask(*this);
}

bool UIHero::Runs() const {
  return started_ && HP::IsHero(heroID) && isActiveAndEnabled() && !gameObject().pendingDestroy();
}

void UIHero::OnDestroy() {
  if (UIHeroList* list = List()) list->Leave(*this);
}

void UIHero::SetRankLook() {
  if (!HP::IsHero(heroID)) return;
  const std::size_t r = RankIndex(heroID);
  SetColor(TxtHeroName, UltilG::Color_Code[r]);
  SetSprite(HeroIcon, HP::IconFrame[r]);
}

void UIHero::ShowStars(bool on) {
  for (auto& star : UI_Icon_Star) Show(star, on);
}

void UIHero::Init() {
  if (!HP::IsHero(heroID)) return;
  const auto h = static_cast<std::size_t>(heroID);
  SetRankLook();
  const int S = HP::HeroStarArmyRank[h];
  if (S == -1) {
    for (auto& star : UI_Icon_Star) SetSprite(star, "ui_icon_star_1");
  } else {
    for (int i = 0; i < std::min(S, 5); ++i) SetSprite(UI_Icon_Star[static_cast<std::size_t>(i)], "ui_icon_star_1");
  }
  if (locked()) return;
  const int level = HP::HeroLevel[h];
  SpawnSkillIcon(1);
  for (int s = 2; s <= 8; ++s)
    if (level >= LevelUnlock[static_cast<std::size_t>(s - 2)]) SpawnSkillIcon(s);
  for (std::size_t i = 0; i < LevelUnlock.size() && i < UI_Skill_List.size(); ++i)
    if (level >= LevelUnlock[i])
      if (auto* icon = UI_Skill_List[i].get(); icon && icon->transform().childCount() > 0)
        icon->transform().GetChild(0)->gameObject().SetActive(false);
}

void UIHero::SpawnSkillIcon(int skill) {
  engine::GameObject* parent = UI_Skill_Container.get();
  if (!SkillIcon || !parent) return;
  engine::GameObject& icon = scene().Instantiate(*SkillIcon, parent);
  icon.transform().SetLocalPosition({-0.95f + static_cast<float>(skill - 1) * 0.24f, 0.04f, 0.0f});
  if (auto* sprite = icon.GetComponent<engine::SpriteRenderer>())
    sprite->sprite = ReturnString(heroID) + "000" + std::to_string(skill);
  if (auto* lock = icon.transform().GetChild(0))
    if (auto* text = lock->GetChild(0))
      if (auto* label = text->gameObject().GetComponent<engine::Label>())
        label->text = "LV " + std::to_string(LevelUnlock[static_cast<std::size_t>(skill - 1)]);
  UI_Skill_List.emplace_back(icon);
}

void UIHero::DrawLockedLayout() {
  if (HP::IsHero(heroID) && locked()) UpgradeHero();
}

void UIHero::UpgradeHero() {
  shown_.reset();
  shownSouls_.reset();
  Ask();
  if (!HP::IsHero(heroID)) return;
  const auto h = static_cast<std::size_t>(heroID);
  if (!locked()) {
    const int L = HP::HeroLevel[h];
    // Pure function of the level: keeps the price right even before the hero reaches the field.
    HP::RefreshDamageAndPrice(heroID);
    Next = HP::DamageAtLevel(heroID, L + 1) - HP::HeroDamage[h];
    SetText(TxtHeroDamage, DamageText(GetDamageOfHero()));
    SetText(TxtHeroName, Name + " <#add8e6ff>Lv.</color> <#ffff00ff>" + std::to_string(L) + "</color>");
    if (auto* l = TxtHeroGoldPrice.get()) l->fontSize = 1.8f * kFontPixels;
    drawnLocked_ = false;
    return;
  }
  SetText(TxtHeroName, Name);
  SetText(TxtHeroDamage, "<#add8e6ff>Dmg:</color> <#ffa500ff>0</color>");
  SetText(TxtHeroNext, "<#add8e6ff>Next:</color> <#ffa500ff>+0</color>");
  SetSprite(HeroSoulIcon, SoulName);
  Show(HeroGoldIcon, false);
  SetText(TxtHeroDiamondPrice, std::to_string(HP::HeroSoul[h]) + "/10");
  if (auto* l = TxtHeroGoldPrice.get()) {
    l->transform().SetLocalPosition({0, 0, 0});
    l->text = "Kill " + std::to_string(KillBoss[h]) + " Boss to unlock!";
    l->fontSize = 1.25f * kFontPixels;
  }
  ShowStars(false);
  drawnLocked_ = true;
}

void UIHero::SetButtonSprites(const char* released, const char* pressed) {
  SetSprite(BtnUpgradeUp, released);
  SetSprite(BtnUpgradeDown, pressed);
}

bool UIHero::CanBuy() const {
  if (!HP::IsHero(heroID)) return false;
  const auto h = static_cast<std::size_t>(heroID);
  if (locked()) return HP::HeroSoul[h] >= kSoulsToUnlock;
  return GameVariables::Diamond >= 1 && GameVariables::Gold >= HP::HeroPrice[h];
}

// The check stays apart from the drawing: most rows asked have nothing new to show.
UIHero::Drew UIHero::RefreshIfMoved() {
  const auto h = static_cast<std::size_t>(heroID);
  if (HP::HeroUnlock[h] == 0 ? !shown_ && shownSouls_ == HP::HeroSoul[h]
                             : !drawnLocked_ && !shownSouls_ && ShowsReading(h))
    return Drew::Nothing;
  return Refresh();
}

// All it shows but the crystals still stands (ShowsAllButCrystals): an unlocked row drawn as one
// checks the crystal count alone; any other row takes the whole check.
UIHero::Drew UIHero::RefreshCrystals() {
  const auto h = static_cast<std::size_t>(heroID);
  if (HP::HeroUnlock[h] == 0 || drawnLocked_ || shownSouls_ || !shown_) return RefreshIfMoved();
  if (shown_->diamond == GameVariables::Diamond) return Drew::Nothing;
  const Priced now = Pricing(h);
  if (!priced_ || std::memcmp(&*priced_, &now, sizeof now) != 0) return Refresh();
  return RedrawCrystals();
}

UIHero::Shown UIHero::Reading(std::size_t h) const {
  return {HP::HeroDamage[h],
          Next,
          HP::HeroPrice[h],
          GameVariables::Diamond,
          HP::HeroDamagePercent[h],
          HP::HeroArmyRankDamage[h],
          HP::HeroItem[h],
          HP::HeroSoul[h],
          HP::HeroArmyRank[h],
          HP::HeroStarArmyRank[h],
          GameVariables::Gold >= HP::HeroPrice[h]};
}

UIHero::Priced UIHero::Pricing(std::size_t h) {
  return {HP::HeroBaseCost[h], HP::HeroDamage[h], HP::HeroPrice[h], HP::HeroLevel[h]};
}

// Read in place, with no copy: a row asked compares before it draws.
bool UIHero::ShowsAllButCrystals(std::size_t h) const {
  if (!shown_) return false;
  const Shown& s = *shown_;
  return s.soul == HP::HeroSoul[h] && s.price == HP::HeroPrice[h] && s.goldOk == (GameVariables::Gold >= s.price) &&
         s.heroDamage == HP::HeroDamage[h] && s.next == Next && s.damagePercent == HP::HeroDamagePercent[h] &&
         s.rankDamage == HP::HeroArmyRankDamage[h] && s.items == HP::HeroItem[h] && s.rank == HP::HeroArmyRank[h] &&
         s.star == HP::HeroStarArmyRank[h];
}

bool UIHero::ShowsReading(std::size_t h) const {
  return ShowsAllButCrystals(h) && shown_->diamond == GameVariables::Diamond;
}

UIHero::Drew UIHero::Refresh() {
  if (!HP::IsHero(heroID)) return Drew::All;
  const auto h = static_cast<std::size_t>(heroID);
  if (locked()) {
    shown_.reset();
    if (shownSouls_ == HP::HeroSoul[h]) return Drew::All;
    shownSouls_ = HP::HeroSoul[h];
    SetText(TxtHeroDiamondPrice, std::to_string(HP::HeroSoul[h]) + "/10");
    const bool ready = HP::HeroSoul[h] >= kSoulsToUnlock;
    buysShown_.reset();
    Show(Notifi_1, ready);
    if (ready) SetButtonSprites("ui_btn_green_normal", "ui_btn_green_activity");
    else SetButtonSprites("ui_btn_disabled", "ui_btn_disabled");
    return Drew::All;
  }
  shownSouls_.reset();
  if (drawnLocked_) {
    // Unlocked by a hero offer rather than on this row: give it the unlocked layout now.
    ShowStars(true);
    if (UI_Skill_List.empty()) Init();
    UpgradeHero();
  }
  if (ShowsReading(h)) return Drew::All;
  const Priced now = Pricing(h);
  const bool pricedAsBefore = priced_ && std::memcmp(&*priced_, &now, sizeof now) == 0;
  if (pricedAsBefore && ShowsAllButCrystals(h)) return RedrawCrystals();
  shown_ = Reading(h);
  // Each text is made again only when its own amounts moved: one crystal spent changes every row.
  damageLabel_.Show(TxtHeroDamage, GetDamageOfHero(), DamageText);
  nextLabel_.Show(TxtHeroNext, Next, [](double next) {
    return "<#add8e6ff>Next:</color> <#ffa500ff>+" + UltilG::DoubleConvert(next, 2) + "</color>";
  });
  SetSprite(HeroSoulIcon, "ui_icon_jinghua");
  Show(HeroGoldIcon, true);

  // Priced as the press prices it, so the look never shows a stale price. The pricing is a
  // function of the level and the base cost: while those and what it wrote stand, it would write
  // the same again (one crystal spent redraws all thirty rows).
  if (!pricedAsBefore) {
    HP::RefreshDamageAndPrice(heroID);
    priced_ = Pricing(h);
  }
  const double price = HP::HeroPrice[h];
  const bool goldOk = GameVariables::Gold >= price;
  ShowCrystals(goldOk);
  priceLabel_.Show(TxtHeroGoldPrice, price, goldOk ? 1.0 : 0.0, [](double p, double ok) {
    return std::string(ok != 0 ? kWhite : kRed) + UltilG::DoubleConvert(p, 2) + "</color>";
  });

  const int A = HP::HeroArmyRank[h];
  const int S = HP::HeroStarArmyRank[h];
  const float starPrice = std::exp2(static_cast<float>(A - 1)) * static_cast<float>(1 + S);
  Show(Notifi_0, static_cast<float>(HP::HeroSoul[h]) >= starPrice && A <= 5 && S < 5);
  return Drew::All;
}

// Only the crystals moved (one spent changes all thirty rows): their text and whether a press
// buys; the rest was drawn from what still stands, and the pricing would write nothing new.
UIHero::Drew UIHero::RedrawCrystals() {
  shown_->diamond = GameVariables::Diamond;
  ShowCrystals(shown_->goldOk);
  return Drew::Crystals;
}

void UIHero::ShowCrystals(bool goldOk) {
  const bool buys = GameVariables::Diamond >= 1 && goldOk;
  // The "can buy" look only when a press buys: blue over a red price promised what it refused.
  // Written again only when that changed: nothing else writes the button or its badge but the
  // locked look, which forgets what was written here.
  if (buysShown_ != buys) {
    if (buys) SetButtonSprites("ui_btn_blue_normal", "ui_btn_blue_activity");
    else SetButtonSprites("ui_btn_disabled", "ui_btn_disabled");
    Show(Notifi_1, buys);
    buysShown_ = buys;
  }
  SetText(TxtHeroDiamondPrice, CrystalText(GameVariables::Diamond));
}

void UIHero::OnClickHeroUpgrade() {
  if (!HP::IsHero(heroID)) return;
  const auto h = static_cast<std::size_t>(heroID);
  if (locked()) {
    if (HP::HeroSoul[h] < kSoulsToUnlock) return;
    HP::HeroSoul[h] -= kSoulsToUnlock;
    HP::HeroUnlock[h] = 1;
    Unlock();
    HP::HeroLevel[h] += 1;
    HP::RefreshDamageAndPrice(heroID);
    EventManager::FireHeroLevelUpListener(heroID);
    UpgradeHero();
    LifeCycleGame::SaveNow();
    if (GameVariables::TutorialIndex == 4) EventManager::FireCloseTutorialListener();
    return;
  }
  HP::RefreshDamageAndPrice(heroID);
  const double price = HP::HeroPrice[h];
  if (GameVariables::Diamond < 1 || GameVariables::Gold < price) return;
  if (GameVariables::TutorialIndex == 6) EventManager::FireCloseTutorialListener();
  if (HP::HeroLevel[h] < kMaxLevel) {
    GameVariables::Diamond -= 1;
    GameVariables::Gold -= price;
    HP::HeroLevel[h] += 1;
    HP::RefreshDamageAndPrice(heroID);
    EventManager::FireHeroLevelUpListener(heroID);
    UpgradeHero();
    Spwan_UI_Skill();
    LifeCycleGame::SaveNow();
  }
  if (HeroBuffLevel)
    if (auto* frame = HeroIcon.get()) scene().Destroy(scene().Instantiate(*HeroBuffLevel, &frame->gameObject()), 0.5);
}

void UIHero::Unlock() {
  if (auto* hud = _uicontroller.get()) scene().SendMessage(*hud, "onClickOutSlider");
  ShowStars(true);
  Spwan_UI_Skill();
  EventManager::FireHeroUnlockListener(heroID);
}

void UIHero::Spwan_UI_Skill() {
  if (locked()) return;
  const int level = HP::HeroLevel[static_cast<std::size_t>(heroID)];
  if (level == 0) {
    SpawnSkillIcon(1);
    return;
  }
  for (std::size_t k = 0; k < LevelUnlock.size(); ++k) {
    if (level != LevelUnlock[k]) continue;
    IncreaseHeroUnlockSkillProperty(heroID, static_cast<int>(k));
    for (auto& ref : UI_Skill_List)
      if (auto* icon = ref.get(); icon && icon->transform().childCount() > 0)
        icon->transform().GetChild(0)->gameObject().SetActive(false);
    if (level < kMaxLevel) SpawnSkillIcon(static_cast<int>(k) + 2);
    break;
  }
}

void UIHero::IncreaseHeroUnlockSkillProperty(int TypeOfHero, int IDSkill) {
  HP::ApplySkill(TypeOfHero, IDSkill);
}

void UIHero::OnHeroArmyRankListener() {
  if (isActiveAndEnabled()) SetRankLook();
}

void UIHero::OnHeroStarArmyRankListener() {
  if (!isActiveAndEnabled() || !HP::IsHero(heroID)) return;
  const int S = HP::HeroStarArmyRank[static_cast<std::size_t>(heroID)];
  if (S == 0) {
    for (auto& star : UI_Icon_Star) SetSprite(star, "ui_icon_star_2");
  } else if (S == -1) {
    SetSprite(UI_Icon_Star[4], "ui_icon_star_1");
  } else if (S >= 1 && S <= 5) {
    SetSprite(UI_Icon_Star[static_cast<std::size_t>(S - 1)], "ui_icon_star_1");
  }
}

void UIHero::OnClickOpenSkill() {
  engine::GameObject* panel = UI_HeroSkillPanel.get();
  if (!panel) return;
  if (auto* window = panel->GetComponent<WindowsHeroSkill>()) {
    window->heroID = heroID;
    // Already open for another hero: show this one instead.
    if (panel->activeInHierarchy()) window->Open();
  }
  panel->SetActive(true);
  if (GameVariables::TutorialIndex == 11) {
    EventManager::FireCloseTutorialListener();
    EventManager::FireOpenTutorialListener();
  }
}

}  // namespace game
