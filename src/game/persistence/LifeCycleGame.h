#pragma once
// Copies the three progress records to the settings store and back. One lives for the whole
// run (it survives scene loads); it must be made before any battle component runs, because
// making it loads the save.
#include "game/persistence/SavePrefs.h"
#include "platform/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Native;
class SettingsStore;
class StoreError;
}

namespace game {

class LifeCycleGame : public engine::Component {
 public:
  // The live instance, or nullptr.
  static LifeCycleGame* Instance() { return instance; }
  // The one way to save: after a purchase, an exchange, a reward or a boss kill. Does nothing
  // when no game runs (tests of a screen alone, tools). The save is written once, at the end of
  // the frame (however many purchases asked for it), or before that when anything reads the
  // store: a kill loses at most what the last frame bought.
  static void SaveNow();
  // Game time between two saves while playing: a crash loses at most this much.
  static constexpr double kAutoSaveSeconds = 30.0;
  // Where the store's corruption lines go; stderr when unset.
  static inline SavePrefs::Log log;

  ~LifeCycleGame() override;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // The 36 keys in one transaction, now: a kill at any moment leaves the previous save or this one.
  void SaveGame();
  void LoadGame();
  // The time of leaving, for the offline reward.
  void SaveTimeNow();

  // False when the save on disk could not be read and is left as it is: nothing is written
  // into it this run.
  bool canWrite() const { return !holdWrites_; }
  // The last failure to write, "" after a good save.
  const std::string& writeError() const { return writeError_; }

 private:
  static inline LifeCycleGame* instance = nullptr;

  engine::SettingsStore* Store() const;
  // Asks for a save at the end of the frame.
  void AskSave();
  engine::Native* Native() const;
  // Runs the writes in one transaction, unless writes are held; reports a failure once.
  bool Write(const std::function<void()>& writes);
  void WriteFailed(const engine::StoreError& e);
  // After a good save: a copy the player can go back to, at most one a day of play.
  void BackUpOncePerDay();
  // Waits for a backup being written, and tells when it failed.
  void FinishBackup();
  static void TellBackupFailure(const std::string& why);
  void Flush();
  // The save on disk cannot be trusted: nothing is written into it this run.
  void HoldWrites(const std::string& what);
  // Some values could not be read: keeps a copy of the save before the first save mends them.
  void KeepBadValuesAside(const std::vector<std::string>& keys);

  bool holdWrites_ = false;
  bool failureReported_ = false;
  bool goodSaveOnDisk_ = false;  // loaded or saved this run: what a failed write leaves behind
  std::string writeError_;
  int backupDay_ = 0;  // the local date (yyyymmdd) whose backup is known to be there
  // The store's pending write calls this game only while it lives; the store may outlive it,
  // or go first.
  std::shared_ptr<LifeCycleGame*> self_;
  engine::SettingsStore* pendingOn_ = nullptr;
  std::weak_ptr<const void> pendingOnLives_;
  // Writes what was asked and leaves the store.
  void LeaveStore();
  // The game ends: what was asked is written, the backup finished, its writer stopped.
  void Leave();
};

}  // namespace game
