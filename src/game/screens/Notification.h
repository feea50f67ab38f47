#pragma once
// The red-dot badges, every frame: one on the HUD's achievements button while an achievement
// can be collected, and summary badges on the sliding panel's handle, its character tab and
// its hero tab while any row badge under them is lit. The rows light their own badges; the
// summaries are read again only in a frame after one of these badges was shown, hidden or
// destroyed (see GameObject::watchActivity), or the badges were wired anew.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/WriteCounted.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class Notification : public engine::Component {
 public:
  // Where the rows' badges stand in AllNotifi: 0 and 1 count for the handle only, then the
  // character's level row and six skill rows, then the hero rows.
  static constexpr int kFirstPlayer = 2, kLastPlayer = 8, kFirstHero = 9;

  engine::ObjectRef<> NotifiAchieve, NotifiSlider, NotifiPlayer, NotifiHero;
  WriteCounted<std::vector<engine::ObjectRef<>>> AllNotifi;  // an empty slot counts as unlit
  // The sum of hero levels when the badges first ran; the achievement badge does not follow
  // later level-ups (the window itself does, at its next opening).
  int HeroesLevel = 0;

  void Start() override;
  void Update(float dt) override;

  void Notifi_Achieve();
  void CheckNotifiSlider();
  void CheckNotifiHero();
  void CheckNotifiPlayer();

 private:
  // Shows `badge` at the first lit entry of [first, last]; every unlit one on the way hides it.
  void Walk(const engine::ObjectRef<>& badge, std::size_t first, std::size_t last);
  // What the summaries were last worked out from.
  struct Walked {
    uint64_t activity = 0;
    uint64_t wiring = 0;  // AllNotifi's writes
    engine::ObjectRef<> slider, player, hero;
  };
  bool SummariesStand() const;
  // Marks the entries and the summary badges, so that their changes move the scene's activity.
  void Watch();
  std::optional<Walked> walked_;
};

}  // namespace game
