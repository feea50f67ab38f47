#pragma once
// The save as one text, as `tenfold save export` writes it and the browser keeps it: a JSON
// object of the stored values (integers as numbers, everything else as the stored text).
// Before such a text takes the place of a save it is checked whole.
#include <string>

#include <nlohmann/json.hpp>

namespace game {

struct SaveEntry;

struct SaveExport {
  // Why `raw` is not a value the game reads back whole for its key, "" when it is.
  static std::string CheckValue(const SaveEntry& e, const nlohmann::json& raw);
  // Why `save` cannot replace a save, "" when it can: an object of known keys with sound values,
  // and a "FirstSave" (without one the game would take it for a first start and write over it).
  static std::string CheckSave(const nlohmann::json& save);
};

}  // namespace game
