// Any bytes as the file of `tenfold save import`: refused without a change to the save, or
// taken whole into a save that loads cleanly and plays.
#include "SaveFuzz.h"

#include "app/SaveCommand.h"

#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  game::LifeCycleGame::log = [](const std::string&) {};
  const auto save = savefuzz::PlayedSave(folder);
  const auto file = folder / "import.json";
  FuzzFolder::Write(file, std::string(reinterpret_cast<const char*>(data), size));
  const auto before = savefuzz::Stored(save);

  app::SaveCommandArgs args;
  args.store = save.string();
  args.action = "import";
  args.file = file.string();
  std::ostringstream out, err;
  if (app::RunSave(args, out, err) != 0) {
    Check(savefuzz::Stored(save) == before);
    return 0;
  }
  savefuzz::LoadsCleanlyAndPlays(save);
  return 0;
}
