#pragma once
// The speech box that opens the tutorial: it slides in at the first start, and the player's
// first press slides it out (the tapping character calls DOOut instead of attacking), which puts
// the game in play and opens tutorial step 1.
#include "platform/render/Label.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class TalkShow : public engine::Component {
 public:
  static constexpr float kSeconds = 0.5f;
  static constexpr float kIconOutX = -3.0f;   // local x of the speaker's picture when away
  static constexpr float kBoxOutX = 20.0f;    // and of the bubble

  engine::ObjectRef<> Content;  // the whole box; shown only while it speaks
  engine::ObjectRef<> Icon;     // the speaker's picture
  engine::ObjectRef<> TalkBox;  // the bubble
  engine::ObjectRef<engine::Label> TxtTalk;

  void Start() override;
  void DOIn();
  void DOOut();
  // The box is on screen or on its way out.
  bool showing() const;

 private:
  float iconX_ = 0, boxX_ = 0;  // their placed local x
  bool leaving_ = false;
};

}  // namespace game
