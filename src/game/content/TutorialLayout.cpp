#include "game/content/TutorialLayout.h"

#include <string>

#include "game/battle/GameController.h"
#include "game/battle/Player.h"
#include "game/content/ContentNodes.h"
#include "game/features/TalkShow.h"
#include "game/features/Tutorial.h"
#include "game/screens/UIController.h"
#include "platform/input/Cameras.h"
#include "platform/input/ScrollView.h"

namespace game {

using content::Node;
using content::On;
using content::Sprite;
using content::Text;
using engine::GameObject;

namespace {

// The first row of a scrolled list, and a part of it by name.
GameObject* FirstRowPart(const engine::ScrollView* list, const char* part) {
  GameObject* content = list ? list->content.get() : nullptr;
  if (!content) return nullptr;
  const auto rows = content->children();
  return rows.empty() ? nullptr : rows.front()->FindChild(part);
}

GameObject* Part(GameObject* root, const char* path) {
  if (!root) return nullptr;
  std::string rest = path;
  GameObject* at = root;
  while (at && !rest.empty()) {
    const auto slash = rest.find('/');
    at = at->FindChild(rest.substr(0, slash));
    rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
  }
  return at;
}

engine::ScrollView* ListOf(const UIController& hud, size_t tab) {
  GameObject* content = tab < hud.TabContents.size() ? hud.TabContents[tab].get() : nullptr;
  return content ? content->GetComponent<engine::ScrollView>() : nullptr;
}

void BuildTalk(engine::Scene& scene) {
  // Between the health bar and the unlock display, over the battlefield's sky.
  GameObject& root = Node(scene, "TalkShow", nullptr, {0.0f, 2.85f, 0.0f});
  auto& talk = root.AddComponent<TalkShow>();
  GameObject& content = Node(scene, "Content", &root);
  GameObject& icon = Node(scene, "Icon", &content, {-2.5f, 0.0f, 0.0f});
  Sprite(icon, "ui_talk_speaker", {1.3f, 1.3f}, TutorialLayout::kTalkOrder + 1);
  GameObject& box = Node(scene, "TalkBox", &content, {0.5f, 0.0f, 0.0f});
  Sprite(box, "ui_talk_bubble", {4.0f, 1.3f}, TutorialLayout::kTalkOrder);
  engine::Label& text = Text(Node(scene, "TxtTalk", &box, {0.12f, 0.0f, 0.0f}), 19, TutorialLayout::kTalkOrder + 2,
                             engine::Align::Center, TutorialLayout::kTalkText);
  text.box = {3.5f, 1.1f};
  text.color = {0.15f, 0.1f, 0.05f, 1.0f};
  talk.Content = content;
  talk.Icon = icon;
  talk.TalkBox = box;
  talk.TxtTalk = text;
  content.SetActive(false);  // it shows itself at a first start
  if (GameObject* p = scene.Find("Player"))
    if (auto* player = p->GetComponent<Player>()) player->talkshow = On(talk, [](TalkShow& t) { t.DOOut(); });
}

}  // namespace

Tutorial* TutorialLayout::Build(engine::Scene& scene) {
  GameObject* hudObj = scene.Find("UIController");
  UIController* hud = hudObj ? hudObj->GetComponent<UIController>() : nullptr;
  GameController* gc = scene.FindObjectOfType<GameController>();
  if (!hud || !gc || hud->SwitchButtons.size() < 2) return nullptr;

  GameObject& root = Node(scene, "Tutorial", nullptr);
  auto& t = root.AddComponent<Tutorial>();
  t.UIManager = engine::Cameras::Interface(scene);
  t._UIController = hud;
  t.ScrollPlayer = ListOf(*hud, 0);
  t.ScrollHero = ListOf(*hud, 1);
  t.BtnUpgradePlayer = FirstRowPart(t.ScrollPlayer.get(), "BtnUpgrade");
  t.BtnSwitchHero = hud->SwitchButtons[1];
  t.BtnHero0 = FirstRowPart(t.ScrollHero.get(), "BtnUpgrade");
  // The first boss offers hero 0: its row, then the skill window's upgrade and close.
  t.BtnHeroZeus = FirstRowPart(t.ScrollHero.get(), "BtnSkill");
  t.BtnUpgradeZeus = Part(hud->UI_HeroSkillPanel.get(), "Popup/BtnUpgrade");
  t.BtnCloseWindowSkill = Part(hud->UI_HeroSkillPanel.get(), "Popup/BtnClose");
  for (const auto* boss : {&gc->FightBoss, &gc->LeaveBoss, &gc->LeaveScp, &gc->UI_FreezeTime})
    if (GameObject* b = boss->get()) t.AlwaysTouchable.emplace_back(b);
  // The tutorial opens the panel by itself, and open it covers the battlefield: its handle can
  // always put it away.
  if (GameObject* handle = scene.Find("BtnSlider")) t.AlwaysTouchable.emplace_back(handle);

  // Each marker on what its step points at: follows it when the panel slides or a list scrolls.
  glm::vec3 enemy{0.8f, -1.0f, 0.0f};
  if (GameObject* anchor = gc->TransformEnemy.get()) enemy = anchor->transform().position();
  struct Spot {
    GameObject* on;
    glm::vec3 local;
  };
  const Spot spots[Tutorial::kSteps] = {
      {nullptr, enemy + glm::vec3(0.0f, 1.2f, 0.0f)},  // 1: strike the enemy
      {t.BtnUpgradePlayer.get(), {}},                   // 2: the character's level
      {t.BtnSwitchHero.get(), {}},                      // 3: the hero tab
      {t.BtnHero0.get(), {}},                           // 4: hire hero 0
      {t.BtnSwitchHero.get(), {}},                      // 5: the hero tab
      {t.BtnHero0.get(), {}},                           // 6: level hero 0
      {scene.Find("HeroSlot_20"), {0.0f, 1.0f, 0.0f}},  // 7: hero 0's ultimate, over its spot
      {nullptr, {0.0f, 0.0f, 0.0f}},                    // 8: the new-hero button
      {nullptr, {0.0f, -2.3f, 0.0f}},                   // 9: its window's OK
      {t.BtnSwitchHero.get(), {}},                      // 10: the hero tab
      {t.BtnHeroZeus.get(), {}},                        // 11: hero 0's skill window
      {t.BtnUpgradeZeus.get(), {}},                     // 12: its star
      {t.BtnCloseWindowSkill.get(), {}},                // 13: close it
  };
  for (int k = 0; k < Tutorial::kSteps; ++k) {
    const Spot& s = spots[k];
    t.TransformTutorial[static_cast<size_t>(k)] =
        Node(scene, "TutorialMarker" + std::to_string(k + 1), s.on ? s.on : &root, s.local);
  }

  GameObject& hand = Node(scene, "Hand_Tutorial", nullptr, {0.0f, 0.0f, Tutorial::kHandZ});
  Sprite(hand, "ui_tutorial_hand", {0.8f, 0.8f}, kHandOrder);
  hand.SetActive(false);
  t.Hand_Tutorial = hand;

  BuildTalk(scene);
  return &t;
}

}  // namespace game
