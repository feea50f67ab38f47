#include "game/persistence/LifeCycleGame.h"

#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/persistence/SaveBackups.h"
#include "game/persistence/SaveCodec.h"
#include "game/persistence/SaveFiles.h"
#include "game/persistence/SaveLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "platform/store/StoreError.h"

namespace game {

namespace {
constexpr const char* kFirstSave = "FirstSave";
constexpr const char* kOfflineGold = "OfflineGold";
constexpr const char* kAutoSave = "AutoSave";
}  // namespace

void LifeCycleGame::SaveNow() {
  if (instance) instance->AskSave();
}

void LifeCycleGame::AskSave() {
  if (engine::SettingsStore* store = Store()) store->MarkWritePending();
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
    AskSave();
    Invoke(kAutoSave, kAutoSaveSeconds);
  });
  Invoke(kAutoSave, kAutoSaveSeconds);

  engine::SettingsStore* store = Store();
  if (!store) return;
  if (store->FilePath()) SaveBackups::StartWriter();
  // Asked saves land at the end of the frame (Scene::Step) or at the store's next read.
  self_ = std::make_shared<LifeCycleGame*>(this);
  pendingOn_ = store;
  pendingOnLives_ = store->Lifetime();
  store->SetPendingWrite([weak = std::weak_ptr<LifeCycleGame*>(self_)] {
    if (auto self = weak.lock()) (*self)->SaveGame();
  });
  bool hasSave = false;
  try {
    hasSave = store->HasKey(kFirstSave);
  } catch (const engine::StoreError& e) {
    HoldWrites("The save could not be read (" + std::string(e.what()) + ").");
    return;
  }
  if (hasSave) {
    LoadGame();
    return;
  }
  // The defaults and "FirstSave" in one transaction: a save never holds the one without the other.
  SavePrefs prefs(*store, log);
  Write([&] {
    SaveLayout::WriteAll(prefs);
    store->SetInt(kFirstSave, 1);
  });
}

// A scene torn down whole frees its components without OnDestroy.
LifeCycleGame::~LifeCycleGame() { Leave(); }

void LifeCycleGame::OnDestroy() { Leave(); }

void LifeCycleGame::Leave() {
  LeaveStore();
  FinishBackup();
  if (instance != this) return;
  SaveBackups::StopWriter();
  instance = nullptr;
}

void LifeCycleGame::LeaveStore() {
  if (!pendingOn_) return;
  engine::SettingsStore* store = pendingOn_;
  pendingOn_ = nullptr;
  if (pendingOnLives_.expired()) return;
  store->LandPendingWrite();
  store->SetPendingWrite(nullptr);
  self_.reset();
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
  FinishBackup();
  engine::SettingsStore* store = Store();
  if (!store || holdWrites_ || !writeError_.empty()) return;
  try {
    store->Flush();
  } catch (const engine::StoreError& e) {
    WriteFailed(e);
  }
}

void LifeCycleGame::LoadGame() {
  engine::SettingsStore* store = Store();
  if (!store) return;
  SavePrefs prefs(*store, log);
  try {
    SaveLayout::ReadAll(prefs);
  } catch (const engine::StoreError& e) {
    // Half a load is no game: start fresh, and leave the file as it is.
    GameVariables::ResetToDefaults();
    PlayerProperties::ResetToDefaults();
    HeroProperties::ResetToDefaults();
    HoldWrites("The save could not be read (" + std::string(e.what()) + "). A new game starts.");
    return;
  }
  goodSaveOnDisk_ = true;
  if (prefs.corruptReads() > 0) KeepBadValuesAside(prefs.corruptKeys());
}

void LifeCycleGame::HoldWrites(const std::string& what) {
  holdWrites_ = true;
  SaveFiles::Tell(Native(), "Save", what + " The save is left as it is on the disk; this game will not be saved.");
}

// The file itself is whole (it passed its check when opened); only some values are not. The
// first save mends them, so the file as it was is copied aside before.
void LifeCycleGame::KeepBadValuesAside(const std::vector<std::string>& keys) {
  std::string names;
  for (const auto& k : keys) names += (names.empty() ? "" : ", ") + k;
  const std::string what = "Some values of the save could not be read (" + names + "); they start from their defaults.";
  const auto file = Store()->FilePath();
  if (!file) return;  // nothing on disk to keep
  std::string why;
  const auto aside = SaveFiles::CopyAside(*file, &why);
  if (aside.empty()) {
    HoldWrites(what + " The save could not be copied aside (" + why + ").");
    return;
  }
  SaveFiles::Tell(Native(), "Save", what + " The save as it was is kept at " + aside.string() + ".");
}

engine::Native* LifeCycleGame::Native() const {
  return scene().hasServices() ? scene().services().native : nullptr;
}

bool LifeCycleGame::Write(const std::function<void()>& writes) {
  engine::SettingsStore* store = Store();
  if (!store || holdWrites_) return false;
  try {
    store->Transaction(writes);
  } catch (const engine::StoreError& e) {
    WriteFailed(e);
    return false;
  }
  writeError_.clear();
  failureReported_ = false;  // the next failure after a good save is news again
  goodSaveOnDisk_ = true;
  return true;
}

void LifeCycleGame::WriteFailed(const engine::StoreError& e) {
  writeError_ = e.what();
  if (failureReported_) return;
  failureReported_ = true;
  std::string reason;
  switch (e.Kind()) {
    case engine::StoreErrorKind::Full: reason = "the disk is full"; break;
    case engine::StoreErrorKind::ReadOnly: reason = "the save file cannot be written (read-only)"; break;
    default: reason = e.what(); break;
  }
  SaveFiles::Tell(Native(), "Save",
                  "The game could not be saved: " + reason + ". It goes on; " +
                      (goodSaveOnDisk_ ? "the last good save is kept." : "nothing of it is saved yet."));
}

void LifeCycleGame::SaveGame() {
  engine::SettingsStore* store = Store();
  if (!store) return;
  store->CancelPendingWrite();  // this is it
  SavePrefs prefs(*store, log);
  if (Write([&] { SaveLayout::WriteAll(prefs); })) BackUpOncePerDay();
}

void LifeCycleGame::BackUpOncePerDay() {
  TellBackupFailure(SaveBackups::BackgroundFailure());
  engine::SettingsStore* store = Store();
  if (!store || !scene().services().clock) return;
  const engine::DateTime now = scene().services().clock->Now();
  const int today = now.Year() * 10000 + now.Month() * 100 + now.Day();
  if (today == backupDay_) return;
  if (!store->FilePath()) return;
  backupDay_ = today;  // one try a day: a failing disk is not asked again every save
  // Writing and syncing a copy of the file would cost more than the frame; it is finished on
  // another thread (skipped there when the day has its backup already).
  try {
    SaveBackups::TakeInBackground(*store, now);
  } catch (const engine::StoreError& e) {
    TellBackupFailure(e.what());
  }
}

// The save itself is good; only the copy is missing. Not worth an alert.
void LifeCycleGame::TellBackupFailure(const std::string& why) {
  if (!why.empty()) SaveFiles::Tell(nullptr, "Save", "The daily backup could not be made (" + why + ").");
}

void LifeCycleGame::FinishBackup() {
  if (instance != this) return;
  SaveBackups::Settle();
  TellBackupFailure(SaveBackups::BackgroundFailure());
}

void LifeCycleGame::SaveTimeNow() {
  engine::SettingsStore* store = Store();
  if (!store || !scene().services().clock) return;
  const int64_t stamp = scene().services().clock->Now().ToBinary();
  SavePrefs prefs(*store, log);
  Write([&] { store->SetString(kOfflineGold, SaveCodec::FormatStamp(stamp)); });
}

}  // namespace game
