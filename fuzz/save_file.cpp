// Any bytes as the save file: the game opens and checks it, sets it aside untouched when it
// cannot be trusted, loads it otherwise, and plays ten seconds on whatever it loaded.
#include "FuzzFolder.h"

#include "app/GameSession.h"
#include "app/SimCommand.h"
#include "game/persistence/LifeCycleGame.h"
#include "platform/store/StoreError.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  game::LifeCycleGame::log = [](const std::string&) {};
  const auto path = folder.Fresh("save.sqlite3");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  FuzzFolder::Write(path, bytes);

  app::SimOptions options;
  options.seconds = 10;
  options.store = path.string();
  options.progress = false;
  try {
    app::PlaySim(options);
  } catch (const app::SaveUnavailable&) {
  } catch (const engine::StoreError&) {
  }
  // A file set aside is the file as it was found, byte for byte.
  for (const auto& e : std::filesystem::directory_iterator(folder / "")) {
    const std::string name = e.path().filename().string();
    if (name.find(".bad-") != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos)
      Check(FuzzFolder::Read(e.path()) == bytes);
  }
  return 0;
}
