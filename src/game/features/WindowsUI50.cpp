/*
 * Draws ten prizes, deals them as cards one at a time and pays them together on OK. Start fixes
 * how many cards each kind gets, OnCompleteZoomIn starts the SpawnItem routine, and DealCard uses
 * up one count per card and appends the prize to ListTemp. The length of ListTemp is the measure
 * of progress: dealing resumes from it, and OnClickOK waits for it to reach kCards.
 */
#include "game/features/WindowsUI50.h"

#include "game/battle/Coin.h"
#include "game/battle/GameController.h"
#include "game/battle/PickupEffects.h"
#include "game/core/HeroProperties.h"
#include "game/screens/UIHero.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"

namespace game {

using HP = HeroProperties;

namespace {

// These values index iItem. They differ from the Type numbers in WindowsUI30, where kCrystals is 0
// and kSouls is 2, so the two must not be mixed.
enum Kind { kSouls = 0, kItem = 1, kDiamonds = 2, kCrystals = 3 };

template <size_t N>
int Draw(engine::Random& random, const std::array<int, N>& table) {
  // Range excludes its upper bound, so passing N reaches every entry and none beyond; a table of
  // one entry, such as Skill, gives that entry each time.
  return table[static_cast<size_t>(random.Range(0, static_cast<int>(N)))];
}

void SetChildSprite(engine::GameObject& card, const char* child, const std::string& sprite) {
  if (engine::GameObject* o = card.FindChild(child))
    if (auto* s = o->GetComponent<engine::SpriteRenderer>()) s->sprite = sprite;
}

void SetChildText(engine::GameObject& card, const char* child, const std::string& text) {
  if (engine::GameObject* o = card.FindChild(child))
    if (auto* l = o->GetComponent<engine::Label>()) l->text = text;
}

}  // namespace

std::string WindowsUI50::ReturnString(int heroID) { return UIHero::ReturnString(heroID); }

glm::vec3 WindowsUI50::CardPosition(int i) {
  // Two rows of five, 1.2 apart and centred on x = 0. Card 0 lies at (-2.4, 0.7); card 7 has 7 % 5
  // = 2, so it lies at (0, -0.7).
  return {static_cast<float>(i % 5) * 1.2f - 2.4f, i < 5 ? 0.7f : -0.7f, 0.0f};
}

void WindowsUI50::Start() {
  PrizeWindow::Start();
  ListTemp.clear();
  engine::Random& random = PickupEffects::Random(scene());
  iItem[kSouls] = random.Range(2, 5);
  iItem[kItem] = random.Range(0, 2);
  iItem[kDiamonds] = random.Range(0, 4);
  // Crystals fill the rest. The other kinds take at most 4 + 1 + 3 = 8 cards and at least 2, so
  // this lies between 2 and 8 and the four counts add up to kCards.
  iItem[kCrystals] = kCards - iItem[kSouls] - iItem[kItem] - iItem[kDiamonds];
  if (auto* ok = OK.get()) ok->SetActive(false);
  started_ = true;
  // The zoom may have ended before the counts were drawn (a window without a body).
  if (zoomedIn_) OnCompleteZoomIn();
}

void WindowsUI50::OnCompleteZoomIn() {
  // Dealing needs the counts in iItem. A zoom that ends before Start is only remembered, and Start
  // calls this method again once they are set.
  if (!started_) {
    zoomedIn_ = true;
    return;
  }
  // A repeated zoom-in must neither start a second routine beside a running one nor deal past the
  // last card.
  if (dealing_ || dealt() >= kCards) return;
  dealing_ = true;
  StartRoutine(SpawnItem());
}

void WindowsUI50::OnDisable() {
  // Hiding the window stops its routine: dealing goes on from the next card when it reopens.
  dealing_ = false;
  WindowAnimation::OnDisable();
}

// A routine of the window: it ends with it, so a window closed early deals no more cards.
engine::Routine WindowsUI50::SpawnItem() {
  // Starts at the number of cards already lying: after 4 cards, a reopened window goes on with
  // index 4 and its position.
  for (int i = dealt(); i < kCards; ++i) {
    DealCard(i);
    co_await engine::Wait(kDealSeconds);
  }
  dealing_ = false;
  if (auto* ok = OK.get()) ok->SetActive(true);
}

void WindowsUI50::DealCard(int i) {
  engine::Random& random = PickupEffects::Random(scene());
  // The draw is among the kinds that still have cards left, not weighted by how many. This mixes
  // the order, while the totals set in Start still hold.
  std::vector<int> kinds;
  for (int k = 0; k < 4; ++k)
    if (iItem[static_cast<size_t>(k)] > 0) kinds.push_back(k);
  if (kinds.empty()) return;
  const int kind = kinds[static_cast<size_t>(random.Range(0, static_cast<int>(kinds.size())))];
  iItem[static_cast<size_t>(kind)] -= 1;

  // Without a card template this stays null and only the visuals are skipped; the prize is still
  // drawn and recorded.
  engine::GameObject* card = nullptr;
  if (UI_Item) {
    card = &scene().Instantiate(*UI_Item, Content.get());
    card->transform().SetLocalPosition(CardPosition(i));
  }
  ItemTemp temp;
  switch (kind) {
    case kSouls: {
      const int hero = random.Range(0, HP::kHeroCount);
      i1 = Draw(random, NhanVat);
      temp = {hero, ItemTemp::TypeHeroSoul, i1};
      if (card) {
        SetChildSprite(*card, "item", HP::HeroName[static_cast<size_t>(hero)]);
        SetChildText(*card, "txtName", "<#00ff00ff>" + HP::Name[static_cast<size_t>(hero)] + "</color>");
      }
      break;
    }
    case kItem: {
      const int hero = random.Range(0, HP::kHeroCount);
      i2 = Draw(random, Skill);
      temp = {hero, ItemTemp::TypeHeroItem, i2};
      if (card) {
        if (auto* own = card->GetComponent<engine::SpriteRenderer>()) own->sprite = kItemFrame;
        SetChildSprite(*card, "item", ReturnString(hero) + "0008");
        if (engine::GameObject* icon = card->FindChild("item")) icon->transform().SetLocalScale({1.3f, 1.3f, 1.0f});
        SetChildText(*card, "txtName", "<#ff0080ff>" + HP::ItemName[static_cast<size_t>(hero)] + "</color>");
      }
      break;
    }
    case kDiamonds:
      i3 = Draw(random, NgocTim);
      // Coin prizes belong to no hero, hence the -1; OnClickOK reads ID only for souls and hero
      // items.
      temp = {-1, ItemTemp::TypeJewel, i3};
      if (card) {
        SetChildSprite(*card, "item", "ui_get_item_diamond");
        SetChildText(*card, "txtName", "<#00ff00ff>Diamond</color>");
      }
      break;
    default:
      i4 = Draw(random, NgocXanh);
      temp = {-1, ItemTemp::TypeDiamond, i4};
      if (card) {
        SetChildSprite(*card, "item", "ui_get_item_jinghua");
        SetChildText(*card, "txtName", "<#00ff00ff>Crystal</color>");
      }
  }
  if (card) SetChildText(*card, "txt", std::to_string(temp.Number));
  // This makes the card count as dealt, since dealt() is the size of this list.
  ListTemp.push_back(temp);
}

void WindowsUI50::OnClickOK() {
  // Only a fully dealt window pays.
  if (dealing_ || dealt() < kCards || !BeginPayout()) return;
  GameController* gc = Controller();
  for (const ItemTemp& t : ListTemp) {
    switch (t.Type) {
      case ItemTemp::TypeHeroSoul: RewardPickups::Souls(scene(), gc, t.ID, t.Number, &spawned); break;
      case ItemTemp::TypeHeroItem:
        // Hero items go straight into the hero's count, while the other kinds are spawned as
        // pick-ups and gathered in spawned.
        if (HP::IsHero(t.ID)) HP::HeroItem[static_cast<size_t>(t.ID)] += t.Number;
        break;
      case ItemTemp::TypeJewel: RewardPickups::Coins(scene(), gc, Coin::kJewel, t.Number, 1, &spawned); break;
      case ItemTemp::TypeDiamond: RewardPickups::Coins(scene(), gc, Coin::kDiamond, t.Number, 1, &spawned); break;
      default: break;
    }
  }
  EndPayout();
}

}  // namespace game
