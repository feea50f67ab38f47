#include "game/screens/Notification.h"

#include "game/screens/WindowsAchivement.h"
#include "game/screens/Widgets.h"
#include "platform/scene/GameObject.h"

namespace game {

void Notification::Start() { HeroesLevel += WindowsAchivement::SumHeroLevels(); }

void Notification::Update(float) {
  Notifi_Achieve();
  CheckNotifiSlider();
  CheckNotifiHero();
  CheckNotifiPlayer();
}

void Notification::Notifi_Achieve() {
  bool any = false;
  for (int i = 0; i < WindowsAchivement::kCount && !any; ++i) any = WindowsAchivement::Reached(i, HeroesLevel);
  widgets::Show(NotifiAchieve, any);
}

void Notification::Walk(const engine::ObjectRef<>& badge, std::size_t first, std::size_t last) {
  bool looked = false;
  bool any = false;
  for (std::size_t i = first; i <= last && i < AllNotifi.size() && !any; ++i) {
    looked = true;
    const engine::GameObject* entry = AllNotifi[i].get();
    any = entry && entry->activeSelf();
  }
  if (looked) widgets::Show(badge, any);  // once: this runs every frame
}

void Notification::CheckNotifiSlider() {
  if (!AllNotifi.empty()) Walk(NotifiSlider, 0, AllNotifi.size() - 1);
}

void Notification::CheckNotifiHero() { Walk(NotifiHero, kFirstHero, AllNotifi.empty() ? 0 : AllNotifi.size() - 1); }

void Notification::CheckNotifiPlayer() { Walk(NotifiPlayer, kFirstPlayer, kLastPlayer); }

}  // namespace game
