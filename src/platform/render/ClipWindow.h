#pragma once
#include "platform/render/Rect.h"

#include <memory>
#include <utility>

namespace engine {

// The world rectangle a scrolled list draws and presses its content in. One window is shared by
// everything the list clips, so when the panel slides, the list moves the one rectangle and
// writes nothing into its rows. Empty: not clipped. Reads like a std::optional<Rect>.
class ClipWindow {
 public:
  ClipWindow() = default;
  explicit ClipWindow(std::shared_ptr<const Rect> window) : window_(std::move(window)) {}

  bool has_value() const { return window_ != nullptr; }
  explicit operator bool() const { return has_value(); }
  const Rect& operator*() const { return *window_; }
  const Rect* operator->() const { return window_.get(); }

 private:
  std::shared_ptr<const Rect> window_;
};

}  // namespace engine
