#pragma once
// The weekly calendar: one reward per calendar day, by the day of the week; the highlight sits
// on today's marker. The day of the month of the last accepted reward is kept under "day".
#include <array>
#include <string>
#include <vector>

#include "game/features/HudWindow.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ObjectRef.h"

namespace engine {
class Scene;
}

namespace game {

class GameController;

class WindowsDailyGift : public HudWindow {
 public:
  static constexpr int kDays = 7;
  enum class Grant { Jewel, Crystal, HeroSoul };
  struct Reward {
    const char* weekday;
    const char* text;  // what the window says today gives
    Grant grant;
    int total;
  };
  // Monday first, as the markers stand.
  static constexpr std::array<Reward, kDays> kWeek{{
      {"Monday", "<#ffff00ff>Diamond x50</color>", Grant::Jewel, 50},
      {"Tuesday", "<#00ffffff>Crystal x10</color>", Grant::Crystal, 10},
      {"Wednesday", "<#00ffffff>Diamond x100</color>", Grant::Jewel, 100},
      {"Thursday", "<#00ffffff>Heroes Soul x5</color>", Grant::HeroSoul, 5},
      {"Friday", "<#00ffffff>Crystal x20</color>", Grant::Crystal, 20},
      {"Saturday", "<#00ffffff>Diamond x200</color>", Grant::Jewel, 200},
      {"Sunday", "<#00ffffff>Heroes Soul x5</color>", Grant::HeroSoul, 5},
  }};
  static constexpr int kPickups = 10;
  static constexpr int kSouls = 5;
  static constexpr const char* kAcceptSprite = "ui_btn_upgrade_star_normal";
  static constexpr const char* kAcceptPressedSprite = "ui_btn_upgrade_star_activity";
  static constexpr const char* kTakenSprite = "ui_btn_upgrade_star_disable";

  engine::ObjectRef<GameController> _gamecontroller;
  engine::ObjectRef<engine::Label> txt;
  std::array<engine::ObjectRef<>, kDays> schedule;
  engine::ObjectRef<> GiftLight;
  engine::ObjectRef<> BtnAccept;
  engine::ObjectRef<engine::SpriteRenderer> AcceptUp, AcceptDown;
  std::string gift;

  WindowsDailyGift();
  void Start() override;

  void SetPositionGiftLight();
  void OnClickAccept();
  void OnClickClose();

  // Row of the weekday name, or -1.
  static int DayIndex(const std::string& weekday);
  // Today's reward was accepted: "day" holds today's day of the month. A store that cannot
  // be read counts as taken, so a broken save never pays twice.
  static bool TakenToday(engine::Scene& scene);

  void SpawnJewel(int total);
  void SpawnCrystal(int total);
  void SpawnHeroSoul(int total);

 protected:
  void OnOpen() override;

 private:
  GameController* Battle();
  void AcceptLooks(bool taken);
  std::vector<engine::ObjectRef<>> spawned_;  // by the last accept, for the save to wait on
};

}  // namespace game
