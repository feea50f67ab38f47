#pragma once
#include "platform/services/Native.h"

#include <string>

namespace frontend::web {

// Native calls in a browser: an alert is a note on the page, addresses open in a new tab (web
// addresses only), the rating prompt is the page's yes/no question (yes opens the store page).
// A page cannot close itself: quitting saves and the page says the game has ended.
class WebNative : public engine::Native {
 public:
  explicit WebNative(std::string ratingUrl) : ratingUrl_(std::move(ratingUrl)) {}

  void Alert(std::string_view title, std::string_view message, std::string_view button) override;
  bool OpenUrl(std::string_view url) override;
  void RequestRating(std::function<void(bool rated)> onResult) override;
  void Quit() override { quit_ = true; }
  bool QuitRequested() const override { return quit_; }

 private:
  std::string ratingUrl_;
  bool quit_ = false;
};

}  // namespace frontend::web
