#pragma once
// The tutorial's content as an editor would have laid it out over the built battle scene:
// the "Tutorial" object with its thirteen markers ("TutorialMarker1".."TutorialMarker13", each
// on or over the control its step points at), the pointing hand "Hand_Tutorial", and the speech
// box "TalkShow" (its "Content" with "Icon", "TalkBox" and "TxtTalk"), all on the UI layer.
// Sprites: "ui_tutorial_hand", "ui_talk_speaker", "ui_talk_bubble".
namespace engine {
class Scene;
}

namespace game {

class Tutorial;

struct TutorialLayout {
  static constexpr int kTalkOrder = 80;    // over the HUD and the panel, under the dialogs
  static constexpr int kHandOrder = 200;   // over everything it may point at
  static constexpr const char* kTalkText =
      "Monsters have overrun the valley, hero! Tap the battlefield to strike them down.";

  // Needs the HUD and both lists of the sliding panel; returns nullptr when they are missing.
  static Tutorial* Build(engine::Scene& scene);
};

}  // namespace game
