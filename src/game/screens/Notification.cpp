/*
 * Keeps the badges in step with what they stand for: the achievement badge is worked out every
 * frame, the three summaries only when something may have moved. Update compares the scene's
 * activity count, the write count of AllNotifi and the summary references with those kept in
 * walked_, and stops there if all of them match. Otherwise it marks the badges for watching, walks
 * the rows and keeps a new snapshot.
 */
#include "game/screens/Notification.h"

#include "game/screens/WindowsAchivement.h"
#include "game/screens/Widgets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void Notification::Start() { HeroesLevel += WindowsAchivement::SumHeroLevels(); }

void Notification::Update(float) {
  Notifi_Achieve();
  if (SummariesStand()) return;
  Watch();  // walks are rare now; the wiring may have changed since the last one
  CheckNotifiSlider();
  CheckNotifiHero();
  CheckNotifiPlayer();
  // Taken after the walks: their own showing and hiding is already in what they read.
  walked_ = Walked{scene().activityEpoch(), AllNotifi.writes(), NotifiSlider, NotifiPlayer, NotifiHero};
}

void Notification::Watch() {
  auto watch = [](const engine::ObjectRef<>& ref) {
    if (engine::GameObject* o = ref.get()) o->watchActivity = true;
  };
  for (const auto& entry : *AllNotifi) watch(entry);
  watch(NotifiSlider);
  watch(NotifiPlayer);
  watch(NotifiHero);
}

// Before the first walk walked_ is empty, so this gives false and the summaries are worked out at
// least once.
bool Notification::SummariesStand() const {
  return walked_ && walked_->activity == scene().activityEpoch() && walked_->wiring == AllNotifi.writes() &&
         walked_->slider == NotifiSlider && walked_->player == NotifiPlayer && walked_->hero == NotifiHero;
}

void Notification::Notifi_Achieve() {
  widgets::Show(NotifiAchieve, WindowsAchivement::AnyReached(HeroesLevel));
}

void Notification::Walk(const engine::ObjectRef<>& badge, std::size_t first, std::size_t last) {
  bool looked = false;
  bool any = false;
  const std::vector<engine::ObjectRef<>>& all = *AllNotifi;
  // A range without slots leaves the badge as it was: with 9 entries the hero walk goes from 9 to
  // 8 and looks at nothing.
  for (std::size_t i = first; i <= last && i < all.size() && !any; ++i) {
    looked = true;
    const engine::GameObject* entry = all[i].get();
    any = entry && entry->activeSelf();
  }
  if (looked) widgets::Show(badge, any);  // once: this runs every frame
}

void Notification::CheckNotifiSlider() {
  if (!AllNotifi->empty()) Walk(NotifiSlider, 0, AllNotifi->size() - 1);
}

void Notification::CheckNotifiHero() { Walk(NotifiHero, kFirstHero, AllNotifi->empty() ? 0 : AllNotifi->size() - 1); }

void Notification::CheckNotifiPlayer() { Walk(NotifiPlayer, kFirstPlayer, kLastPlayer); }

}  // namespace game
