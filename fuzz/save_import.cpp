// Any bytes as the file of `tenfold save import`: refused without a change to the save, or
// taken whole into a save that loads cleanly and plays.
#include "SaveFuzz.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  game::LifeCycleGame::log = [](const std::string&) {};
  const auto save = savefuzz::PlayedSave(folder);
  const auto file = folder / "import.json";
  FuzzFolder::Write(file, std::string(reinterpret_cast<const char*>(data), size));
  app::SaveCommandArgs args;
  args.action = "import";
  args.file = file.string();
  savefuzz::RunOnSave(args, save);
  return 0;
}
