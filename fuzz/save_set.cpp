// Any value for any key through `tenfold save set` (with and without --raw): refused without a
// change to the save, or stored in a form the game reads back cleanly and plays on.
#include "SaveFuzz.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  game::LifeCycleGame::log = [](const std::string&) {};
  if (size < 2) return 0;
  // Byte 0 picks the key (past the known ones: the value's text up to a newline is the key),
  // byte 1 the raw flag, the rest is the value.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const auto& e : game::SaveLayout::Entries()) k.emplace_back(e.key);
    for (const auto& e : game::SaveLayout::OtherKeys()) k.emplace_back(e.key);
    return k;
  }();
  std::string value(reinterpret_cast<const char*>(data + 2), size - 2);
  std::string key;
  if (data[0] < keys.size()) {
    key = keys[data[0]];
  } else {
    const auto newline = value.find('\n');
    key = value.substr(0, newline);
    value = newline == std::string::npos ? "" : value.substr(newline + 1);
  }

  app::SaveCommandArgs args;
  args.action = "set";
  args.key = key;
  args.value = value;
  args.raw = data[1] & 1;
  savefuzz::RunOnSave(args, savefuzz::PlayedSave(folder));
  return 0;
}
