#include "game/content/PickupTemplates.h"

#include "game/battle/Coin.h"
#include "game/battle/HP.h"
#include "game/battle/Soul.h"
#include "game/battle/SoulMessage.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

engine::Rigidbody2D& AddBody(engine::GameObject& o) {
  auto& body = o.AddComponent<engine::Rigidbody2D>();
  body.gravityScale = 0.0f;
  body.linearDrag = PickupTemplates::kBodyDrag;
  return body;
}

engine::SpriteRenderer& AddSprite(engine::GameObject& o, glm::vec2 size, int order) {
  auto& sprite = o.AddComponent<engine::SpriteRenderer>();
  sprite.size = size;
  sprite.sortingOrder = order;
  return sprite;
}

}  // namespace

void PickupTemplates::Register(engine::Scene& scene) {
  auto& lib = scene.templates();

  lib.Register({"Coin", [](engine::GameObject& o) {
                  o.name = "Coin";
                  AddSprite(o, {0.5f, 0.5f}, kPickupSortingOrder).sprite =
                      std::string(Coin::kSprites[Coin::kGold]);
                  auto& coin = o.AddComponent<Coin>();
                  coin.Rigid2D = &AddBody(o);
                }});

  lib.Register({"Soul", [](engine::GameObject& o) {
                  o.name = "Soul";
                  AddSprite(o, {0.6f, 0.6f}, kPickupSortingOrder);
                  auto& soul = o.AddComponent<Soul>();
                  soul.Rigid2D = &AddBody(o);
                }});

  lib.Register({"HP", [](engine::GameObject& o) {
                  o.name = "HP";
                  auto& label = o.AddComponent<engine::Label>();
                  label.fontSize = 36.0f;
                  label.align = engine::Align::Center;
                  label.box = {3.0f, 0.6f};
                  label.richText = true;
                  label.sortingOrder = kNumberSortingOrder;
                  o.AddComponent<HP>().TxtHP = &label;
                }});

  lib.Register({"SoulMessage", [](engine::GameObject& o) {
                  o.name = "SoulMessage";
                  auto& message = o.AddComponent<SoulMessage>();
                  engine::GameObject& icon = o.scene().CreateObject("IconSoul", &o);
                  icon.transform().localPosition = {-0.4f, 0.0f, 0.0f};
                  message.IconSoul = &AddSprite(icon, {0.5f, 0.5f}, kNumberSortingOrder);
                  engine::GameObject& text = o.scene().CreateObject("TxtMessage", &o);
                  text.transform().localPosition = {0.9f, 0.0f, 0.0f};
                  auto& label = text.AddComponent<engine::Label>();
                  label.fontSize = 28.0f;
                  label.align = engine::Align::Left;
                  label.box = {4.0f, 0.5f};
                  label.richText = true;
                  label.sortingOrder = kNumberSortingOrder;
                  message.TxtMessage = &label;
                }});
}

}  // namespace game
