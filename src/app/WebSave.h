#pragma once
// The save of the browser build: the whole store as one text under one local-storage key, so a
// save lands whole or not at all. The text is the JSON of `tenfold save export`, so a save
// moves between the desktop and the page unchanged, both ways.
#include <string>
#include <string_view>

#include "game/persistence/SaveFiles.h"

namespace engine {
class Native;
}

namespace app {

struct WebSave {
  static constexpr std::string_view kKey = "tenfold-save";

  // The page's save. A text that is not a save is kept under a key of its own (the player is
  // told which) and a new game starts; when the page may not store anything the game runs in
  // memory and says so.
  static game::OpenedSave Open(engine::Native* native);
  // The save as it stands, for the page's export.
  static std::string Export();
  // Replaces the save with an exported text, after checking it whole; the page reloads then.
  // False with the reason when the text is not a save, and nothing changes.
  static bool Import(std::string_view text, std::string* error);
};

}  // namespace app
