/*
 * Hands the scene's template library five named builders for the pick-ups and floating numbers of
 * the battle. Each builder is given an object, dresses it with a sprite or label, adds the
 * component that drives it, and points that component at the body, label or icon it works on. The
 * builders set only what all copies share; ids, amounts and targets come from whoever spawns one.
 */
#include "game/content/PickupTemplates.h"

#include "game/battle/Coin.h"
#include "game/battle/HP.h"
#include "game/battle/Soul.h"
#include "game/battle/SoulMessage.h"
#include "game/content/ContentNodes.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

using content::Node;
using content::Sprite;
using content::Text;

// Adds the body and returns it, so a builder can store its address in the component that moves the
// pick-up.
engine::Rigidbody2D& AddBody(engine::GameObject& o) {
  auto& body = o.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0.0f);
  body.SetLinearDrag(PickupTemplates::kBodyDrag);
  return body;
}
}  // namespace

void PickupTemplates::Register(engine::Scene& scene) {
  auto& lib = scene.templates();

  lib.Register({"Coin", [](engine::GameObject& o) {
                  o.name = "Coin";
                  // A starting look only: the id that chooses among the coin sprites is set after
                  // spawning.
                  Sprite(o, std::string(Coin::kSprites[Coin::kGold]), {0.5f, 0.5f}, kPickupSortingOrder);
                  auto& coin = o.AddComponent<Coin>();
                  coin.Rigid2D = &AddBody(o);
                }});

  lib.Register({"Soul", [](engine::GameObject& o) {
                  o.name = "Soul";
                  // No sprite is named here, because the hero it depends on is known only once
                  // Soul::ID is set.
                  Sprite(o, "", {0.6f, 0.6f}, kPickupSortingOrder);
                  auto& soul = o.AddComponent<Soul>();
                  soul.Rigid2D = &AddBody(o);
                }});

  // Two looks, so a player tells a tap's number from a hero's: big white bold for taps,
  // smaller gold for the heroes, their shots and ultimates.
  lib.Register({kTapNumber, [](engine::GameObject& o) {
                  o.name = kTapNumber;
                  // One order above the hero numbers (31 against 30), so a tap's number stays
                  // readable where the two overlap.
                  auto& label = Text(o, 40.0f, kNumberSortingOrder + 1, engine::Align::Center);
                  label.box = {3.0f, 0.6f};
                  label.font = "font_tap";
                  o.AddComponent<HP>().TxtHP = &label;
                }});
  lib.Register({kHeroNumber, [](engine::GameObject& o) {
                  o.name = kHeroNumber;
                  auto& label = Text(o, 28.0f, kNumberSortingOrder, engine::Align::Center);
                  label.box = {3.0f, 0.5f};
                  label.color = {1.0f, 0.78f, 0.2f, 1.0f};
                  label.font = "font_normal";
                  o.AddComponent<HP>().TxtHP = &label;
                }});

  lib.Register({"SoulMessage", [](engine::GameObject& o) {
                  o.name = "SoulMessage";
                  auto& message = o.AddComponent<SoulMessage>();
                  // Icon and text are children of the message object, so moving that object
                  // carries both along.
                  engine::GameObject& icon =
                      Node(o.scene(), "IconSoul", &o, {-0.4f, 0.0f, 0.0f}, engine::Layers::Default);
                  message.IconSoul = &Sprite(icon, "", {0.5f, 0.5f}, kNumberSortingOrder);
                  engine::GameObject& text =
                      Node(o.scene(), "TxtMessage", &o, {0.9f, 0.0f, 0.0f}, engine::Layers::Default);
                  auto& label = Text(text, 28.0f, kNumberSortingOrder, engine::Align::Left);
                  label.box = {4.0f, 0.5f};
                  message.TxtMessage = &label;
                }});
}

}  // namespace game
