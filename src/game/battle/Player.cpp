/*
 * Turns taps, or a timer in auto mode, into attacks on the shared EnemyScript and runs the timed
 * skills. Update picks the input source, RollAndAttack works out damage and criticals, and Attack
 * plays the next swing and hits the enemy at once; the clip's event only adds the air blade.
 * Skills 3 to 6 work by raising a slot of PlayerProperties::PlayerSkinPercentage, which the
 * damage, critical and hero speed formulas read, so each raise must be undone.
 */
#include "game/features/AudioController.h"
#include "game/battle/Player.h"

#include "game/battle/Enemy.h"
#include "game/battle/PickupEffects.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameVariables.h"
#include "game/core/HiredHeroSums.h"
#include "game/core/PlayerProperties.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/input/Cameras.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr float kSkillSeconds = 30.0f;
// Only interface controls stop a tap: enemies and pick-ups carry colliders too.
constexpr unsigned kControlLayers = engine::Layers::Mask(engine::Layers::UI) | engine::Layers::Mask(engine::Layers::Tutorial);

// Takes the skill number counted from 1 and turns its percentage into a fraction: 25 becomes 0.25.
float Strength(int skill) { return static_cast<float>(PlayerProperties::PlayerSkinProperty[skill - 1]) / 100.0f; }
}  // namespace

void Player::Awake() {
  if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void Player::Start() {
  if (auto* anim = skeletonAnimation.get()) {
    anim->onEvent = [this](const std::string& e) { onAnimationEvent(e); };
    anim->onComplete = [this](const std::string& clip) { AnimationComplete(clip); };
  }
}

void Player::Update(float dt) {
  if (!handlesTaps) return;
  auto& input = engine::Input::Of(scene());
  // Outside the Game state a press goes to the talk box and never strikes.
  if (GameManager::Instance().gameState != GameState::Game) {
    if (input.PrimaryPress() && talkshow) talkshow();
    return;
  }
  if (PlayerProperties::isAuto) {
    timeAttack += dt;
    if (timeAttack <= kAutoAttackInterval) return;
    // Starts again from zero instead of subtracting the interval, so a long frame gives one attack
    // and its surplus time is dropped.
    timeAttack = 0;
    RollAndAttack();
    return;
  }
  StrikeFromInput();
}

// A skill cut short by leaving the scene must not leave its multiplier raised for good.
void Player::OnDestroy() {
  // Starts at 2 because skills 1 and 2 raise no multiplier; slot k belongs to skill k + 1.
  for (size_t k = 2; k < SkillActive.size(); ++k)
    if (SkillActive[k]) PlayerProperties::PlayerSkinPercentage[k] = 1.0f;
}

void Player::StrikeFromInput() {
  auto& input = engine::Input::Of(scene());
  glm::vec2 px;
  int pointer;
  if (input.touchCount() > 0) {
    const engine::Touch& t = input.GetTouch(0);
    // Only the first touch counts, and only in the frame it begins, so holding or dragging does
    // not strike again. While a finger is down the mouse is not consulted.
    if (t.phase != engine::TouchPhase::Began) return;
    px = t.position;
    pointer = t.fingerId;
  } else if (input.GetMouseButtonDown(0)) {
    px = input.mousePosition();
    pointer = engine::Input::kMouse;
  } else {
    return;
  }
  if (input.IsPointerOverUI(pointer)) return;
  engine::Camera* cam = engine::Cameras::Main(scene());
  if (!cam) return;
  // Controls are drawn by the interface camera; one it does not press still takes the tap.
  engine::Camera* ui = engine::Cameras::Interface(scene());
  if (engine::Physics2D::Raycast(scene(), ui ? *ui : *cam, px, kControlLayers)) return;
  GameVariables::TapCount += 1;
  if (TapEffect) {
    glm::vec3 world = cam->ScreenToWorldPoint(px);
    world.z = 0;
    scene().Instantiate(*TapEffect, world);
  }
  RollAndAttack();
}

void Player::RollAndAttack() {
  double d = GetDamagePlayer() + GetDamagePercentDPS();
  auto& random = PickupEffects::Random(scene());
  const int r = random.Range(0, 100);
  if (IsCriticalRoll(r)) {
    // A critical multiplies the whole sum, the heroes' share included: 100 becomes 350 to 1000.
    // The second random number is drawn only on a critical, so the count of draws per attack
    // varies.
    d *= static_cast<double>(random.Range(3.5f, 10.0f));
    ++criticals_;
    ++TotalCriticalHits;
  }
  Attack(d);
}

// The comparison includes the threshold itself. With both factors at 1 the threshold is 2, so
// rolls 0, 1 and 2 are critical, 3 in 100; a skill multiplier of 1.5 makes it 3, or 4 in 100.
bool Player::IsCriticalRoll(int r) {
  const float threshold = 2.0f * PlayerProperties::PlayerSkinPercentage[2] * PlayerProperties::PlayerCritPercent;
  return static_cast<float>(r) <= threshold;
}

double Player::GetDamagePlayer() {
  return PlayerProperties::PlayerDamage * static_cast<double>(PlayerProperties::PlayerDamagePercent) *
         static_cast<double>(PlayerProperties::PlayerSkinPercentage[4]);
}

double Player::GetDamagePercentDPS() {
  // Checked here as well as in DamagePercentDPS to spare summing the hired heroes when the share
  // is zero.
  if (!(PlayerProperties::PlayerDamagePercentDPS > 0)) return 0;
  return DamagePercentDPS(HiredHeroSums::Now().damage);
}

// A fifth of the heroes' summed damage times the player's share: 1000 with a share of 0.1 adds
// about 20 to each attack.
double Player::DamagePercentDPS(double hiredDamage) {
  if (!(PlayerProperties::PlayerDamagePercentDPS > 0)) return 0;
  return hiredDamage / 5.0 * static_cast<double>(PlayerProperties::PlayerDamagePercentDPS);
}

void Player::Attack(double mDamage) {
  if (GameVariables::TutorialIndex == 1) EventManager::FireCloseTutorialListener();
  currentAnimationName = AnimationName[indexAnimation];
  if (auto* anim = skeletonAnimation.get()) anim->SetAnimation(0, currentAnimationName, false);
  if (indexAnimation >= 1 && indexAnimation <= static_cast<int>(AudioController::effect_player_attack.size()))
    AudioController::Play(AudioController::effect_player_attack[static_cast<std::size_t>(indexAnimation - 1)]);
  // Steps 1, 2, 3, 4 and back to 1, since 4 % 4 + 1 is 1. Index 0 is the idle pose and is never
  // reached. It moves on after the sound is chosen, so clip and sound stay paired.
  indexAnimation = indexAnimation % 4 + 1;
  ++attacks_;
  if (Enemy* enemy = EnemyScript.get()) enemy->EnemyHit(1, mDamage);
}

void Player::onAnimationEvent(const std::string& eventName) {
  if (eventName != "attack" || !AirBlade) return;
  engine::GameObject& blade = scene().Instantiate(*AirBlade, transform().position());
  auto* bladeAnim = blade.GetComponentInChildren<engine::SkeletonAnimation>(true);
  const std::string playing = skeletonAnimation ? std::string(skeletonAnimation->currentAnimation()) : std::string();
  // The blade's clip number follows the swing now playing: attack_3 gets "kiem 3". Any other clip
  // leaves the blade on its own animation.
  for (int i = 1; i <= 4; ++i)
    if (bladeAnim && playing == AnimationName[i]) bladeAnim->SetAnimation(0, "kiem " + std::to_string(i), false);
  scene().Destroy(blade, 1.0);
}

void Player::AnimationComplete(const std::string& clipName) {
  auto* anim = skeletonAnimation.get();
  // An idle already looping is left alone, as setting it again would restart it at every loop.
  if (anim && !(clipName == AnimationName[0] && anim->looping())) anim->SetAnimation(0, AnimationName[0], true);
}

engine::Routine Player::Buff_Level() {
  AudioController::Play(AudioController::effect_hero_upgrade);
  if (!BuffLevel) co_return;
  engine::GameObject& buff = scene().Instantiate(*BuffLevel, &gameObject());
  buff.transform().SetLocalPosition({0.0f, 0.75f, 0.0f});
  // The buff is a child of the player and may go during the wait, so it is looked up again before
  // being destroyed.
  engine::ObjectRef<> ref(buff);
  co_await engine::Wait(0.55);
  if (auto* b = ref.get()) scene().Destroy(*b);
}

engine::Routine Player::Skin_1() {
  SkillActive[0] = true;
  transform().SetLocalScale(glm::vec3(3.0f));
  co_await engine::Wait(0.1);
  // Ten times the normal damage, passed straight to Attack, so there is no critical roll.
  Attack(10.0 * (GetDamagePlayer() + GetDamagePercentDPS()));
  co_await engine::Wait(1.0);
  transform().SetLocalScale(glm::vec3(1.0f));
  SkillActive[0] = false;
}

engine::Routine Player::Skin_2() {
  SkillActive[1] = true;
  engine::ObjectRef<Player> clone;
  if (PlayerClone) {
    engine::GameObject& obj = scene().Instantiate(*PlayerClone, transform().position());
    clone = obj.GetComponent<Player>();
    engine::Tweens::Move(obj, transform().position() + glm::vec3(0.0f, 1.0f, 0.0f), 0.25f).SetEase(engine::Ease::Linear);
  }
  co_await engine::Wait(0.25);
  // A stronger skill shortens the gap: a property of 20 gives 0.1 x 0.8 = 0.08 seconds, so 260
  // attacks take about 21 seconds.
  const double wait = 0.1f * (1.0f - Strength(2));
  for (int i = 0; i < kCloneAttacks; ++i) {
    Player* c = clone.get();
    if (!c) break;  // gone with its scene
    // The damage is worked out anew for each blow, so a buff that starts or ends midway counts.
    // The clone hits the same enemy because EnemyScript is static.
    c->Attack(GetDamagePlayer() + GetDamagePercentDPS());
    co_await engine::Wait(wait);
  }
  if (Player* c = clone.get()) scene().Destroy(c->gameObject());
  SkillActive[1] = false;
}

// Adds the strength to a resting value of 1, so a property of 50 gives 1.5 for 30 seconds, then
// sets the slot back to exactly 1. SkillActive must stay true for as long as the slot is raised,
// because OnDestroy uses it to find what to reset. The aura is taken by value so that it outlives
// the caller during the wait.
engine::Routine Player::TimedBuff(int skill, engine::ObjectRef<> aura) {
  const auto k = static_cast<size_t>(skill - 1);
  SkillActive[k] = true;
  PlayerProperties::PlayerSkinPercentage[k] += Strength(skill);
  if (auto* a = aura.get()) a->SetActive(true);
  co_await engine::Wait(kSkillSeconds);
  if (auto* a = aura.get()) a->SetActive(false);
  PlayerProperties::PlayerSkinPercentage[k] = 1.0f;
  SkillActive[k] = false;
}

engine::Routine Player::Skin_3() { return TimedBuff(3, BuffBlue); }
// Has no aura to show; its slot, 3, is the one Hero::AttackDelay reads.
engine::Routine Player::Skin_4() { return TimedBuff(4, {}); }
engine::Routine Player::Skin_5() { return TimedBuff(5, BuffRed); }
engine::Routine Player::Skin_6() { return TimedBuff(6, BuffYellow); }

}  // namespace game
