#pragma once
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A named moment of a frame animation: fires each time that frame is shown.
struct FrameEvent {
  int frameIndex = 0;
  std::string name;
};

// Frame-by-frame sprite animation: shows `frames` (sprite names) at `fps` on the object's
// SpriteRenderer, if it has one. Play() shows frame 0 at once; its events, like those of every
// later frame, fire from the animation pass. A frame shown by a callback's Play() or a destroyed
// object ends the reports of that frame. A clip played once stops on its last frame.
class FrameAnimation : public Component {
 public:
  std::vector<std::string> frames;
  float fps = 12.0f;
  bool loop = true;
  bool playOnAwake = true;
  std::vector<FrameEvent> events;
  std::function<void(const std::string& eventName)> onFrameEvent;

  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int currentFrame() const { return frame_; }
  const std::string& currentSprite() const;
  // Seconds for one pass over the frames.
  float length() const { return fps > 0 ? static_cast<float>(frames.size()) / fps : 0.0f; }

  void Awake() override;
  void OnDestroy() override;
  // Called by AnimationSystem once per frame.
  void Advance(float dt, uint64_t pass);

 private:
  void Show();
  bool Report(int frame, uint64_t generation);

  int frame_ = 0;
  float time_ = 0;
  bool playing_ = false;
  bool entered_ = false;
  uint64_t generation_ = 0;
  uint64_t startPass_ = 0;  // the animation pass it was started in, if any
};

}  // namespace engine
