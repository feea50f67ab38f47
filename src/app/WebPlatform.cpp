// The browser's side of a game session: the save is one value in the page's local storage,
// written whole at every commit; native calls go to the page.
#include "app/SessionPlatform.h"

#include "app/WebSave.h"
#include "frontend/web/WebNative.h"

namespace app {

std::unique_ptr<engine::Native> MakePlatformNative(const SessionConfig&) {
  return std::make_unique<frontend::web::WebNative>(TENFOLD_STORE_URL);
}

game::OpenedSave OpenPlatformSave(const SessionConfig&, engine::Native* native) { return WebSave::Open(native); }

}  // namespace app
