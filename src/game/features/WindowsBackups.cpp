/*
 * Lists the readable backups of the current save and puts a chosen one back. Opening fills files_
 * and the row texts in the same order, so a row number leads straight to its file. A press hands
 * the dialog an action that calls Restore, which saves, swaps the copy in, reloads the records and
 * rebuilds the scene.
 */
#include "game/features/WindowsBackups.h"

#include "game/features/AudioController.h"
#include "game/features/DialogController.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/persistence/SaveBackups.h"
#include "game/screens/Widgets.h"
#include "platform/scene/Scene.h"
#include "platform/services/Clock.h"
#include "platform/services/Native.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/StoreError.h"

namespace game {

void WindowsBackups::OnOpen() {
  files_.clear();
  engine::Scene& s = scene();
  engine::SettingsStore* store = s.hasServices() ? s.services().store : nullptr;
  const auto save = store ? store->FilePath() : std::nullopt;
  std::vector<std::string> lines;
  if (save) {
    for (const SaveBackup& b : SaveBackups::List(*save)) {
      // Tested before reading, so no further copy is opened once seven rows are filled. Unreadable
      // copies skipped below take up no row.
      if (files_.size() == kRows) break;
      const SaveBackupContent c = SaveBackups::Read(*store, b.file);
      // Only copies that can be put back are offered.
      if (!c.readable) continue;
      files_.push_back(b.file);
      lines.push_back(b.date.substr(0, 16) + "  Stage " + std::to_string(c.stage) + (b.aside ? "  (kept aside)" : ""));
    }
  }
  for (size_t i = 0; i < rowTexts.size(); ++i) {
    const bool shown = i < files_.size();
    widgets::SetText(rowTexts[i], shown ? lines[i] : std::string());
    if (i < rowButtons.size())
      if (engine::GameObject* b = rowButtons[i].get()) b->SetActive(shown);
  }
  widgets::SetText(txtEmpty, files_.empty() ? (save ? kNone : kNoFile) : "");
}

void WindowsBackups::OnClickRow(size_t row) {
  if (closing() || row >= files_.size()) return;
  AudioController::Play(AudioController::effect_click_btn);
  DialogController* dialog = confirm.get();
  if (!dialog) return;
  // The action may run after this window is gone, hence the reference checked on use. The path is
  // copied because files_ is rebuilt at each opening.
  engine::ObjectRef<WindowsBackups> self(this);
  const std::filesystem::path file = files_[row];
  dialog->IndexDialog = DialogController::kOwnAction;
  dialog->strMessage = kQuestion;
  dialog->onConfirmed = [self, file] {
    if (auto* w = self.get()) w->Restore(file);
  };
  dialog->gameObject().SetActive(true);
}

void WindowsBackups::Restore(const std::filesystem::path& file) {
  engine::Scene& s = scene();
  if (!s.hasServices() || !s.services().store || !s.services().clock) return;
  // The backup of the game being replaced holds it as it is this moment.
  LifeCycleGame::SaveNow();
  try {
    SaveBackups::Restore(*s.services().store, file, s.services().clock->Now());
  } catch (const engine::StoreError& e) {
    // A refusal returns before the reload, so the running game keeps its records and its scene.
    if (s.services().native) s.services().native->Alert(kRefusedTitle, e.what(), kRefusedButton);
    return;
  }
  // The records must be loaded before the scene, or the new screens would be built from the old
  // ones.
  if (LifeCycleGame* game = LifeCycleGame::Instance()) game->LoadGame();
  // Every screen reads the records as it is built.
  s.LoadScene(kScene);
}

}  // namespace game
