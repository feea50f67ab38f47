/*
 * Slides a speaker's picture and a speech bubble in from off-screen places and out again. Start
 * remembers the placed positions and, at tutorial index 1, shows the content and calls DOIn. DOOut
 * reverses the slide; when the bubble is away, the game state changes, the tutorial event fires
 * and the content is hidden.
 */
#include "game/features/TalkShow.h"

#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameVariables.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
void ShowLabel(const engine::ObjectRef<engine::Label>& label, bool on) {
  if (engine::Label* l = label.get()) l->gameObject().SetActive(on);
}
}  // namespace

void TalkShow::Start() {
  // Where the editor placed them, read once they are all set up.
  if (engine::GameObject* icon = Icon.get()) iconX_ = icon->transform().localPosition().x;
  // Must be read before DOIn moves the parts to their out positions, since these values are the
  // slide's targets.
  if (engine::GameObject* box = TalkBox.get()) boxX_ = box->transform().localPosition().x;
  if (GameVariables::TutorialIndex != 1) return;
  // DOIn returns at once while the content is inactive, so it is activated first.
  if (engine::GameObject* content = Content.get()) content->SetActive(true);
  DOIn();
}

bool TalkShow::showing() const {
  const engine::GameObject* content = Content.get();
  return content && content->activeInHierarchy();
}

void TalkShow::DOIn() {
  if (!showing()) return;
  leaving_ = false;
  ShowLabel(TxtTalk, false);
  if (engine::GameObject* icon = Icon.get()) {
    icon->transform().SetLocalX(kIconOutX);
    engine::Tweens::LocalMoveX(*icon, iconX_, kSeconds).SetEase(engine::Ease::Linear);
  }
  if (engine::GameObject* box = TalkBox.get()) {
    box->transform().SetLocalX(kBoxOutX);
    engine::Tweens::LocalMoveX(*box, boxX_, kSeconds).SetEase(engine::Ease::Linear).OnComplete([this] {
      ShowLabel(TxtTalk, true);
    });
  }
}

void TalkShow::DOOut() {
  // Every press while the game is not in play lands here: only the first one sends it away, so
  // step 1 opens once.
  if (!showing() || leaving_) return;
  leaving_ = true;
  engine::GameObject* icon = Icon.get();
  engine::GameObject* box = TalkBox.get();
  auto gone = [this] {
    // The game state is set before the event, so its listeners run with the game already in play.
    leaving_ = false;
    GameManager::Instance().SetGameState(GameState::Game);
    EventManager::FireOpenTutorialListener();
    if (engine::GameObject* content = Content.get()) content->SetActive(false);
  };
  if (icon) {
    engine::Tweens::Kill(*icon);
    engine::Tweens::LocalMoveX(*icon, kIconOutX, kSeconds).SetEase(engine::Ease::Linear);
  }
  // The bubble's tween carries the ending; without a bubble it has to run directly.
  if (!box) {
    gone();
    return;
  }
  engine::Tweens::Kill(*box);
  engine::Tweens::LocalMoveX(*box, kBoxOutX, kSeconds).SetEase(engine::Ease::Linear).OnComplete(gone);
}

}  // namespace game
