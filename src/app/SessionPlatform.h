#pragma once
// What differs between the platforms a game session runs on. Each build links one definition:
// the desktop's (DesktopPlatform.cpp: save files, xdg-open, message boxes) or the browser's
// (WebPlatform.cpp: local storage, the page's dialogs).
#include <memory>

#include "app/GameSession.h"
#include "platform/services/Native.h"

namespace app {

// The native calls: silent and recorded for a simulated session, the platform's own otherwise.
std::unique_ptr<engine::Native> MakePlatformNative(const SessionConfig& config);
// The save the session plays on; a store in memory when the config names none.
game::OpenedSave OpenPlatformSave(const SessionConfig& config, engine::Native* native);

}  // namespace app
