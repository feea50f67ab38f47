#pragma once
// The tapping character's level row: the level alone sets its base tap damage and the gold
// price of the next level.
#include "game/core/AmountLabel.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Visibility.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class Player;

class UIPlayer : public engine::Component {
 public:
  engine::ObjectRef<Player> PlayerScript;
  engine::ObjectRef<engine::SpriteRenderer> BtnUpSprite, BtnDownSprite;
  engine::ObjectRef<engine::Label> TxtPlayerLevel, TxtPlayerDamage, TxtPlayerDamageIncrease, TxtPlayerPrice;
  double damageIncrease = 0;
  engine::ObjectRef<> Notifi_Player;

  void Awake() override {
    engine::Visibility::Watch(*this);
    UpgradePlayer();
  }
  // Again once the save has been read, which may happen after this row was made.
  void Start() override { UpgradePlayer(); }
  void OnBecameVisible() override { UpgradePlayer(); }
  void Update(float dt) override;

  void Init() { UpgradePlayer(); }
  void UpgradePlayer();
  void OnClickUpgradePlayer();
  static double GetPlayerDamage();
  static double GetDamagePercentDPS();

 private:
  AmountLabel damageLabel_;
};

}  // namespace game
