/*
 * Keeps the game's save as one text in the page's storage. Open builds a store that writes through
 * Write, loads the stored text into it, and falls back to a store that discards its writes when
 * storage cannot be used. Export reads the opened store through current. Import goes past that
 * store: it writes the new text to storage itself, then sets replaced, which silences Write.
 */
#include "app/WebSave.h"

#include "frontend/web/WebBridge.h"
#include "game/persistence/SaveExport.h"
#include "platform/services/Native.h"
#include "platform/store/SnapshotStore.h"

#include <ctime>

namespace app {

namespace {

engine::SnapshotStore* current = nullptr;
// After an import the old game must not write over it before the page reloads.
bool replaced = false;

bool Write(const std::string& text) {
  // Answers success though nothing is written, so the old game sees no failed save.
  if (replaced) return true;
  return frontend::web::StorageSet(WebSave::kKey, text);
}

std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

}  // namespace

game::OpenedSave WebSave::Open(engine::Native* native) {
  game::OpenedSave out;
  auto store = std::make_unique<engine::SnapshotStore>(Write);
  const std::optional<std::string> text = frontend::web::StorageGet(kKey);
  std::string why;
  // With no stored text there is nothing to load and no notice: a first visit starts with an empty
  // store.
  if (text && !store->Load(*text, &why)) {
    const std::string aside = std::string(kKey) + ".bad-" + Stamp();
    if (frontend::web::StorageSet(aside, *text)) {
      out.notice = "The save could not be read (" + why + "). It is kept as it was under \"" + aside +
                   "\" in this page's storage, and a new game starts.";
    } else {
      // Nowhere to keep it: play in memory rather than write over the only copy.
      out.notice = "The save could not be read (" + why + ") nor kept aside. This game is not saved.";
      out.persistent = false;
    }
  }
  // A trial write under a separate key finds out now, before any progress is made, whether storage
  // accepts anything.
  if (out.persistent && !frontend::web::StorageSet(std::string(kKey) + ".check", "1")) {
    out.notice = "This page may not keep anything in the browser's storage. This game is not saved.";
    out.persistent = false;
  }
  if (!out.persistent) store = std::make_unique<engine::SnapshotStore>([](const std::string&) { return true; });
  if (!out.notice.empty()) game::SaveFiles::Tell(native, "Save", out.notice);
  // A plain pointer to a store the caller will own. Moving the unique_ptr leaves the object in
  // place, so this holds as long as out.store lives.
  current = store.get();
  out.store = std::move(store);
  return out;
}

std::string WebSave::Export() { return current ? current->Snapshot() : std::string("{}"); }

bool WebSave::Import(std::string_view text, std::string* error) {
  // Checked whole, as `tenfold save import` checks a file, before the save is touched.
  const nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  std::string why = j.is_discarded() ? "not an exported save (a JSON object of keys and values)" : game::SaveExport::CheckSave(j);
  engine::SnapshotStore probe([](const std::string&) { return true; });
  // A second check: the text must also load into a throwaway store, whose snapshot is what gets
  // written below.
  if (why.empty()) probe.Load(text, &why);
  if (!why.empty()) {
    if (error) *error = why;
    return false;
  }
  if (!frontend::web::StorageSet(kKey, probe.Snapshot())) {
    if (error) *error = "the browser's storage refused it (full or not allowed)";
    return false;
  }
  // Set after the write has succeeded; a refused import leaves the running game saving as before.
  replaced = true;
  return true;
}

}  // namespace app
