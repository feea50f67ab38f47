/*
 * Judges whether a JSON object may replace a stored save, without writing anything itself.
 * CheckSave walks the members, looks each key up in SaveLayout and hands entry and value to
 * CheckValue, which tries the text with the SaveCodec function for the entry's encoding. Both
 * answer with a reason as text, empty when the value is sound, and the first reason found ends the
 * walk.
 */
#include "game/persistence/SaveExport.h"

#include "game/persistence/SaveCodec.h"
#include "game/persistence/SaveLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace game {

std::string SaveExport::CheckValue(const SaveEntry& e, const nlohmann::json& raw) {
  const std::string key = e.key;
  // A Bool is stored as an integer too, so JSON true or false is refused here and 1 or 0 passes.
  if (e.storedAsInt()) {
    // An unsigned JSON number would wrap on its way to a signed one.
    const bool fits = raw.is_number_unsigned()  ? raw.get<uint64_t>() <= INT32_MAX
                      : raw.is_number_integer() ? raw.get<int64_t>() >= INT32_MIN && raw.get<int64_t>() <= INT32_MAX
                                                : false;
    if (!fits) return key + " holds a 32-bit integer (got " + (raw.is_number() ? raw.dump() : "no integer") + ")";
    return "";
  }
  if (!raw.is_string()) return key + " holds a text";
  const auto text = raw.get<std::string>();
  std::string error;
  switch (e.encoding) {
    case SaveEncoding::Double:
      if (!SaveCodec::ParseDouble(text)) error = "not a number";
      break;
    case SaveEncoding::Stamp:
      if (!SaveCodec::ParseStamp(text)) error = "not a time stamp";
      break;
    // Any length reads back (the game fills or drops entries); every entry must be a finite number.
    case SaveEncoding::IntArray: error = SaveCodec::DecodeIntArray(text, key).error; break;
    case SaveEncoding::FloatArray: {
      auto d = SaveCodec::DecodeFloatArray(text, key);
      error = d.error;
      if (d.ok() && !std::all_of(d.values.begin(), d.values.end(), [](float f) { return std::isfinite(f); }))
        error = "an entry is no finite number";
      break;
    }
    case SaveEncoding::DoubleArray: {
      auto d = SaveCodec::DecodeDoubleArray(text, key);
      // Stricter than loading: SavePrefs reports a warning and still keeps the values, while here
      // a warning is enough to refuse the text.
      error = d.ok() ? d.warning : d.error;
      break;
    }
    default: break;
  }
  if (!error.empty()) return "malformed value for " + key + ": " + error;
  return "";
}

std::string SaveExport::CheckSave(const nlohmann::json& save) {
  if (!save.is_object()) return "not an exported save (a JSON object of keys and values)";
  for (const auto& [key, raw] : save.items()) {
    const SaveEntry* e = SaveLayout::Find(key);
    if (!e) return "unknown key \"" + key + "\" (tenfold save dump lists them)";
    if (std::string why = CheckValue(*e, raw); !why.empty()) return why;
  }
  // Asked after the loop, so an empty object, which gives the loop nothing to refuse, is turned
  // down here.
  if (!save.contains("FirstSave"))
    return "it holds no \"FirstSave\": the game would take it for a first start and write over it";
  return "";
}

}  // namespace game
