#include "game/persistence/LifeCycleGame.h"

#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/persistence/SaveFiles.h"
#include "game/persistence/SaveLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreError.h"

namespace game {

namespace {
constexpr const char* kFirstSave = "FirstSave";
constexpr const char* kOfflineGold = "OfflineGold";
constexpr const char* kAutoSave = "AutoSave";
}  // namespace

void LifeCycleGame::SaveNow() {
  if (instance) instance->SaveGame();
}

engine::SettingsStore* LifeCycleGame::Store() const {
  return scene().hasServices() ? scene().services().store : nullptr;
}

void LifeCycleGame::Awake() {
  if (instance && instance != this) {
    scene().Destroy(gameObject());
    return;
  }
  instance = this;
  gameObject().dontDestroyOnLoad = true;
  // Game time: a paused game neither plays nor saves.
  Message(kAutoSave, [this] {
    SaveGame();
    Invoke(kAutoSave, kAutoSaveSeconds);
  });
  Invoke(kAutoSave, kAutoSaveSeconds);

  engine::SettingsStore* store = Store();
  if (!store) return;
  bool hasSave = false;
  try {
    hasSave = store->HasKey(kFirstSave);
  } catch (const engine::StoreError& e) {
    KeepBadSaveAside(e.what());
    return;
  }
  if (hasSave) {
    LoadGame();
  } else {
    SaveGame();
    if (Writable()) {
      try {
        store->SetInt(kFirstSave, 1);
      } catch (const engine::StoreError& e) {
        WriteFailed(e.what());
      }
    }
  }
}

// A scene torn down whole frees its components without OnDestroy.
LifeCycleGame::~LifeCycleGame() {
  if (instance == this) instance = nullptr;
}

void LifeCycleGame::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void LifeCycleGame::OnApplicationPause(bool paused) {
  if (instance != this || !paused) return;
  SaveGame();
  SaveTimeNow();
  Flush();
}

void LifeCycleGame::OnApplicationQuit() {
  if (instance != this) return;
  SaveGame();
  SaveTimeNow();
  Flush();
}

// Leaving the game is when a phone is switched off: what was saved goes to the disk.
void LifeCycleGame::Flush() {
  engine::SettingsStore* store = Store();
  if (!store || !Writable() || !writeError_.empty()) return;
  try {
    store->Flush();
  } catch (const engine::StoreError& e) {
    WriteFailed(e.what());
  }
}

void LifeCycleGame::LoadGame() {
  engine::SettingsStore* store = Store();
  if (!store) return;
  SavePrefs prefs(*store, log);
  try {
    SaveLayout::ReadAll(prefs);
  } catch (const engine::StoreError& e) {
    // Half a load is no game: start fresh, and keep the save untouched until it is set aside.
    GameVariables::ResetToDefaults();
    PlayerProperties::ResetToDefaults();
    HeroProperties::ResetToDefaults();
    KeepBadSaveAside(e.what());
    return;
  }
  if (prefs.corruptReads() > 0) KeepBadSaveAside("some values were unreadable");
}

void LifeCycleGame::KeepBadSaveAside(const std::string& what) {
  holdWrites_ = true;
  engine::Native* native = scene().hasServices() ? scene().services().native : nullptr;
  auto* sqlite = dynamic_cast<engine::SqliteStore*>(Store());
  if (!sqlite) {
    // Nothing on disk to keep.
    holdWrites_ = false;
    return;
  }
  std::string why;
  const auto aside = SaveFiles::CopyAside(sqlite->Path(), &why);
  if (aside.empty()) {
    SaveFiles::Tell(native, "Save",
                    "The save could not be read in full (" + what + ") nor copied aside (" + why +
                        "). The game goes on, but will not write over it.");
    return;
  }
  SaveFiles::Tell(native, "Save",
                  "The save could not be read in full (" + what + "). A copy was kept at " + aside.string() +
                      "; the game goes on with what could be read.");
  holdWrites_ = false;
}

bool LifeCycleGame::Writable() {
  if (!holdWrites_) return true;
  WriteFailed("the save on disk could not be read and is kept as it is");
  return false;
}

void LifeCycleGame::WriteFailed(const std::string& why) {
  writeError_ = why;
  if (failureReported_) return;
  failureReported_ = true;
  engine::Native* native = scene().hasServices() ? scene().services().native : nullptr;
  SaveFiles::Tell(native, "Save",
                  "The game could not be saved (" + why + "). It goes on; the last good save is kept.");
}

void LifeCycleGame::SaveGame() {
  engine::SettingsStore* store = Store();
  if (!store || !Writable()) return;
  SavePrefs prefs(*store, log);
  try {
    store->Transaction([&] { SaveLayout::WriteAll(prefs); });
  } catch (const engine::StoreError& e) {
    WriteFailed(e.what());
    return;
  }
  writeError_.clear();
  failureReported_ = false;  // the next failure after a good save is news again
}

void LifeCycleGame::SaveTimeNow() {
  engine::SettingsStore* store = Store();
  if (!store || !Writable() || !scene().services().clock) return;
  SavePrefs prefs(*store, log);
  if (!prefs.SetStamp(kOfflineGold, scene().services().clock->Now().ToBinary())) WriteFailed(prefs.lastError());
}

}  // namespace game
