// The desktop's side of a game session: the save is a file, native calls reach the desktop.
#include "app/SessionPlatform.h"

#include "platform/services/DesktopNative.h"
#include "platform/services/RecordingNative.h"
#include "platform/store/MemoryStore.h"

namespace app {

std::unique_ptr<engine::Native> MakePlatformNative(const SessionConfig& config) {
  if (config.simulated) return std::make_unique<engine::RecordingNative>();
  return std::make_unique<engine::DesktopNative>(TENFOLD_STORE_URL);
}

game::OpenedSave OpenPlatformSave(const SessionConfig& config, engine::Native* native) {
  if (config.storePath) return game::SaveFiles::Open(*config.storePath, native);
  game::OpenedSave save;
  save.store = std::make_unique<engine::MemoryStore>();
  save.persistent = false;
  return save;
}

}  // namespace app
