/*
 * Draws the local ad over the frame and takes the presses made while it runs. The card keeps no ad
 * state of its own: showing, Press and Paint each ask ads() afresh and treat a missing service
 * like no ad. The layout is written in design units and turned into output pixels through the
 * viewport, while presses arrive already in design units. Press returns false when no ad shows,
 * which leaves the press to the game.
 */
#include "frontend/art/AdCard.h"

#include "platform/scene/Scene.h"
#include "platform/services/LocalAds.h"
#include "platform/services/Services.h"

#include <cmath>
#include <string>

namespace frontend {

namespace {

struct Rgb {
  float r, g, b;
};

PixelRect ToOutput(const Viewport& v, const PixelRect& r) {
  const glm::vec2 at = v.ToOutput({r.x, r.y});
  return {at.x, at.y, r.w * v.scale, r.h * v.scale};
}

// Text centred on a design point, `px` design pixels high.
void Centered(DrawTarget& target, const Viewport& v, const std::string& s, glm::vec2 centre, float px, Rgb c,
              bool bold) {
  // Text is measured at a rounded size and k scales it back to the wanted height: 44 wanted and 40
  // rounded give 1.1. Width and height need the same k, or the centring drifts.
  const float outPx = px * v.scale;
  const int size = ScenePainter::RoundTextSize(outPx);
  const float k = outPx / static_cast<float>(size);
  const float w = static_cast<float>(target.MeasureText(s, bold, size)) * k;
  const float h = static_cast<float>(target.LineHeight(bold, size)) * k;
  const glm::vec2 at = v.ToOutput(centre) - glm::vec2(w, h) * 0.5f;
  target.Text(s, bold, size, k, at, c.r, c.g, c.b, 1.0f);
}

// The right and bottom edges lie outside: kClose takes x from 560 up to, but not including, 690.
bool Inside(const PixelRect& r, glm::vec2 p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h; }

}  // namespace

engine::LocalAds* AdCard::ads() const {
  return scene_.hasServices() ? dynamic_cast<engine::LocalAds*>(scene_.services().ads) : nullptr;
}

bool AdCard::showing() const {
  const engine::LocalAds* a = ads();
  return a && a->IsShowing();
}

bool AdCard::Press(glm::vec2 design) {
  engine::LocalAds* a = ads();
  if (!a || !a->IsShowing()) return false;
  // A full-screen ad cannot be ended here, yet its presses are swallowed too.
  if (a->ShowingKind() == engine::AdKind::RewardedVideo && Inside(kClose, design)) a->CloseEarly();
  return true;
}

void AdCard::Paint(const Viewport& v, DrawTarget& target) const {
  const engine::LocalAds* a = ads();
  if (!a || !a->IsShowing()) return;
  const bool rewarded = a->ShowingKind() == engine::AdKind::RewardedVideo;
  // Lifts any clip left by the game's frame, which would cut the card.
  target.Clip(std::nullopt);
  target.Fill(ToOutput(v, {0, 0, Viewport::kDesign.x, Viewport::kDesign.y}), 0.07f, 0.08f, 0.12f);
  const Rgb card = rewarded ? Rgb{0.16f, 0.35f, 0.24f} : Rgb{0.24f, 0.2f, 0.35f};
  target.Fill(ToOutput(v, {80, 420, 560, 440}), card.r, card.g, card.b);

  const Rgb white{1, 1, 1}, dim{0.8f, 0.8f, 0.84f};
  Centered(target, v, "Advertisement", {360, 490}, 44, white, true);
  Centered(target, v, rewarded ? "Rewarded video" : "Full-screen ad", {360, 550}, 30, dim, false);
  // Rounded up, so 0.3 seconds left still reads 1.
  const int left = static_cast<int>(std::ceil(a->SecondsLeft()));
  Centered(target, v, std::to_string(left > 0 ? left : 0), {360, 670}, 120, white, true);
  Centered(target, v, rewarded ? "Watch to the end for the reward" : "The game goes on after the ad", {360, 800},
           26, dim, false);
  if (rewarded) {
    target.Fill(ToOutput(v, kClose), 0.35f, 0.35f, 0.39f);
    Centered(target, v, "close", {kClose.x + kClose.w / 2, kClose.y + kClose.h / 2}, 30, white, false);
  }
}

}  // namespace frontend
