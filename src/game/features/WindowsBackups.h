#pragma once
// The options' list of backups, newest first: a press on a row asks through the confirmation
// dialog, then puts that copy back, reloads the records and loads the game scene again.
#include <filesystem>
#include <string>
#include <vector>

#include "game/features/WindowAnimation.h"
#include "platform/render/Label.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class DialogController;

class WindowsBackups : public WindowAnimation {
 public:
  static constexpr size_t kRows = 7;
  static constexpr const char* kNone = "No backups yet.\nThe game makes one each day you play.";
  static constexpr const char* kNoFile = "This game is not kept in a file:\nthere are no backups.";
  static constexpr const char* kQuestion = "Go back to this save?\nThe game as it is now is kept as a backup.";
  static constexpr const char* kRefusedTitle = "Not restored";
  static constexpr const char* kRefusedButton = "OK";
  static constexpr const char* kScene = "GamePlay";

  std::vector<engine::ObjectRef<engine::Label>> rowTexts;
  std::vector<engine::ObjectRef<>> rowButtons;
  engine::ObjectRef<engine::Label> txtEmpty;
  engine::ObjectRef<DialogController> confirm;

  void OnClickRow(size_t row);
  void OnClickClose() { Close(); }
  // Saves, puts `file` back and reloads; a refused copy is told through the native alert and
  // changes nothing.
  void Restore(const std::filesystem::path& file);

 protected:
  void OnOpen() override;

 private:
  std::vector<std::filesystem::path> files_;  // of the rows shown
};

}  // namespace game
