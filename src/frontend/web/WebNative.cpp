/*
 * Passes the game's native requests to the page calls of the same kind.
 */
#include "frontend/web/WebNative.h"

#include "frontend/web/WebBridge.h"

namespace frontend::web {

void WebNative::Alert(std::string_view title, std::string_view message, std::string_view) {
  web::Alert(title, message);
}

bool WebNative::OpenUrl(std::string_view url) { return engine::IsWebAddress(url) && web::OpenUrl(url); }

// Without an address or a callback, onResult is never called; otherwise it gets true only after a
// yes and an opened page.
void WebNative::RequestRating(std::function<void(bool rated)> onResult) {
  if (ratingUrl_.empty() || !onResult) return;  // nothing to rate: no prompt
  const bool rate = Ask("Enjoying Tenfold?\n\nWould you rate the game in the store?");
  onResult(rate && OpenUrl(ratingUrl_));
}

}  // namespace frontend::web
