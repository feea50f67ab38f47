#include "game/features/Tutorial.h"

#include <algorithm>
#include <functional>

#include "game/battle/UI_BtnHero.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/features/WindowAnimation.h"
#include "game/screens/UIController.h"
#include "platform/input/Button.h"
#include "platform/input/Camera.h"
#include "platform/input/Cameras.h"
#include "platform/input/ScrollView.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Layers;
using GV = GameVariables;

constexpr float kRevealHalfHeight = 0.6f;  // about half a row: what must show of a control in a list

bool HoldsHighlighted(const GameObject& obj) {
  if (obj.layer == Layers::Tutorial) return true;
  for (const GameObject* child : obj.children())
    if (HoldsHighlighted(*child)) return true;
  return false;
}

bool Within(const GameObject& obj, const GameObject& root) {
  return &obj == &root || obj.transform().IsChildOf(root.transform());
}

}  // namespace

void Tutorial::Awake() {
  if (!UIManager) UIManager.Reset(engine::Cameras::Interface(scene()));
  if (engine::Camera* cam = UIManager.get()) fullMask_ = cam->eventMask;
}

void Tutorial::OnEnable() {
  EventManager::OpenTutorialListener.Subscribe(this, &Tutorial::OnOpenTutorialListener);
  EventManager::CloseTutorialListener.Subscribe(this, &Tutorial::OnCloseTutorialListener);
}

void Tutorial::OnDisable() {
  EventManager::OpenTutorialListener.Unsubscribe(this, &Tutorial::OnOpenTutorialListener);
  EventManager::CloseTutorialListener.Unsubscribe(this, &Tutorial::OnCloseTutorialListener);
}

void Tutorial::OnOpenTutorialListener() {
  const int step = GV::TutorialIndex;
  if (!IsStep(step)) return;
  OpenStep(step);
  // A new opening takes the hand over from the last one, so hands never stack or drift.
  StopHand();
  if (GameObject* hand = Hand_Tutorial.get()) hand->SetActive(true);
  handRoutine_ = StartRoutine(HandMove());
}

void Tutorial::OnCloseTutorialListener() {
  const int step = GV::TutorialIndex;
  if (!IsStep(step)) return;
  CloseStep(step);
  StopHand();
  if (GameObject* hand = Hand_Tutorial.get()) hand->SetActive(false);
  GV::TutorialIndex += 1;
  // The boss that offers the step-8 hero may have died before step 7 was done: its button
  // waits, untouchable, and no later kill would open step 8 for many bosses. Open it on that one.
  if (step == 7 && GV::TutorialIndex == 8)
    if (auto* waiting = scene().FindObjectOfType<UI_BtnHero>(); waiting && !waiting->openWindow()) {
      waiting->gameObject().layer = Layers::Tutorial;
      EventManager::FireOpenTutorialListener();
    }
}

void Tutorial::OpenStep(int step) {
  switch (step) {
    case 1:
      Restrict();
      break;
    case 2:
      OpenSlider();
      HighlightList(ScrollPlayer.get(), true);
      Highlight(BtnUpgradePlayer.get());
      break;
    case 3:
    case 5:
      GuideLists();
      Highlight(BtnHero0.get());
      break;
    case 7:
    case 8:
    case 11:
      SetState(GameState::Tutorial);
      break;
    case 10:
      SetState(GameState::Tutorial);
      GuideLists();
      Highlight(BtnHeroZeus.get());
      break;
    case 12:
      Highlight(BtnUpgradeZeus.get());
      break;
    case 13:
      Highlight(BtnCloseWindowSkill.get());
      break;
    default:  // 4, 6, 9: the step before set everything up
      break;
  }
}

void Tutorial::CloseStep(int step) {
  switch (step) {
    case 2:
      SetState(GameState::Game);
      Unrestrict();
      Release(BtnUpgradePlayer.get());
      HighlightList(ScrollPlayer.get(), false);
      CloseSlider();
      break;
    case 4:
      SetState(GameState::Game);
      ReleaseLists();
      Release(BtnHero0.get());
      break;
    case 6:
      SetState(GameState::Game);
      CloseSlider();
      ReleaseLists();
      Release(BtnHero0.get());
      break;
    case 7:
    case 8:
    case 10:
    case 11:
      SetState(GameState::Game);
      break;
    case 13:
      Unrestrict();
      CloseSlider();
      ReleaseLists();
      for (const auto* control : {&BtnHeroZeus, &BtnUpgradeZeus, &BtnCloseWindowSkill}) Release(control->get());
      break;
    default:  // 1, 3, 5, 9, 12
      break;
  }
}

void Tutorial::SetState(GameState state) { GameManager::Instance().SetGameState(state); }

void Tutorial::Restrict() {
  if (!restricted_) {
    restricted_ = true;
    for (const auto& control : AlwaysTouchable) Highlight(control.get());
    FindWindows();
    windowLook_ = kWindowLookEvery;
  }
  lifted_ = GameWindowOpen();
  ApplyMask();
}

void Tutorial::Unrestrict() {
  if (restricted_)
    for (const auto& control : AlwaysTouchable) Release(control.get());
  restricted_ = false;
  lifted_ = false;
  windows_.clear();
  ApplyMask();
}

void Tutorial::ApplyMask() {
  if (engine::Camera* cam = UIManager.get())
    cam->eventMask = restricted_ && !lifted_ ? Layers::Mask(Layers::Tutorial) : fullMask_;
}

void Tutorial::Update(float dt) {
  // Hero 0 may have joined another way (the first boss's offer, a gift): nobody is left to
  // hire, and the step would wait for good.
  if (GV::TutorialIndex == 4 && HeroProperties::HeroUnlock[0] != 0) EventManager::FireCloseTutorialListener();
  if (!restricted_) return;
  windowLook_ -= dt;
  if (windowLook_ <= 0) {
    FindWindows();
    windowLook_ = kWindowLookEvery;
  }
  if (const bool lift = GameWindowOpen(); lift != lifted_) {
    lifted_ = lift;
    ApplyMask();
  }
}

void Tutorial::FindWindows() {
  windows_.clear();
  for (GameObject* obj : scene().AllObjects())
    if (auto* w = obj->GetComponent<WindowAnimation>()) windows_.emplace_back(w);
}

WindowAnimation* Tutorial::OpenGameWindow() const {
  for (const auto& ref : windows_)
    if (WindowAnimation* w = ref.get())
      if (w->gameObject().activeInHierarchy() && !HoldsHighlighted(w->gameObject())) return w;
  return nullptr;
}

void Tutorial::Highlight(GameObject* obj) {
  if (!obj) return;
  const engine::ObjectRef<> ref(obj);
  for (const auto& [held, layer] : highlighted_)
    if (held == ref) return;  // highlighted already: keep the layer it had first
  highlighted_.emplace_back(ref, obj->layer);
  obj->layer = Layers::Tutorial;
  // A control in a scrolled list must be in its window, or nothing could press it.
  for (engine::ScrollView* list : {ScrollPlayer.get(), ScrollHero.get()}) {
    GameObject* content = list ? list->content.get() : nullptr;
    if (!content || content == obj || !Within(*obj, *content)) continue;
    const glm::vec4 at = glm::inverse(content->transform().LocalToWorld()) * glm::vec4(obj->transform().position(), 1.0f);
    list->ScrollToShow(at.y - kRevealHalfHeight, at.y + kRevealHalfHeight);
  }
}

// Back to the layer it had: the interface's controls live on the UI layer, and on the default
// layer the interface camera would neither draw nor press them again.
void Tutorial::Release(GameObject* obj) {
  if (!obj) return;
  const engine::ObjectRef<> ref(obj);
  auto it = std::find_if(highlighted_.begin(), highlighted_.end(), [&](const auto& h) { return h.first == ref; });
  if (it == highlighted_.end()) return;
  obj->layer = it->second;
  highlighted_.erase(it);
}

void Tutorial::HighlightList(engine::ScrollView* list, bool on) {
  if (!list) return;
  if (on) Highlight(&list->gameObject());
  else Release(&list->gameObject());
  list->draggable = !on;
}

void Tutorial::GuideLists() {
  Restrict();
  OpenSlider();
  HighlightList(ScrollPlayer.get(), true);
  Highlight(BtnSwitchHero.get());
  HighlightList(ScrollHero.get(), true);
}

void Tutorial::ReleaseLists() {
  HighlightList(ScrollPlayer.get(), false);
  Release(BtnSwitchHero.get());
  HighlightList(ScrollHero.get(), false);
}

void Tutorial::OpenSlider() {
  if (UIController* hud = _UIController.get(); hud && !UIController::_bSlider) hud->onClickOutSlider();
}

void Tutorial::CloseSlider() {
  if (UIController* hud = _UIController.get(); hud && UIController::_bSlider) hud->onClickOutSlider();
}

void Tutorial::StopHand() {
  if (handRoutine_) StopRoutine(*handRoutine_);
  handRoutine_.reset();
  if (GameObject* hand = Hand_Tutorial.get()) engine::Tweens::Kill(*hand);
}

engine::Routine Tutorial::HandMove() {
  co_await engine::Wait(kHandWait);
  GameObject* hand = Hand_Tutorial.get();
  GameObject* marker = Marker(GV::TutorialIndex);
  if (!hand || !marker) co_return;
  // The target is read on every step of the move: the panel may still be sliding in, or a
  // window zooming open, when the wait is over.
  const glm::vec3 from = hand->transform().position();
  const engine::ObjectRef<> handRef(hand), markerRef(marker);
  engine::Tweens::Value(*hand, 0.0f, 1.0f, kHandSeconds, [from, handRef, markerRef](float f) {
    GameObject* h = handRef.get();
    GameObject* m = markerRef.get();
    if (!h || !m) return;
    glm::vec3 to = m->transform().position();
    to.z = kHandZ;
    to += kHandOffset;
    h->transform().SetPosition(from + (to - from) * f);
  }).SetEase(engine::Ease::OutQuad);
}

GameObject* Tutorial::Marker(int step) const {
  if (!IsStep(step)) return nullptr;
  if (step >= 7 && step <= 9)
    if (GameObject* made = NewestHighlightedControl()) return made;
  return TransformTutorial[static_cast<size_t>(step - 1)].get();
}

// The control of steps 7 to 9 is made as the game goes and highlighted by the code that makes
// it; the newest such one is the one the step is about.
GameObject* Tutorial::NewestHighlightedControl() const {
  const std::vector<GameObject*> all = scene().AllObjects();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    GameObject* obj = *it;
    if (obj->layer != Layers::Tutorial || !obj->activeInHierarchy() || obj->pendingDestroy()) continue;
    if (!obj->GetComponent<engine::Button>()) continue;
    const engine::ObjectRef<> ref(obj);
    const bool ours = std::any_of(highlighted_.begin(), highlighted_.end(), [&](const auto& h) { return h.first == ref; });
    if (!ours) return obj;
  }
  return nullptr;
}

}  // namespace game
