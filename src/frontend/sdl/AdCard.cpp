/*
 * Shows the local ad service's state as a card and turns presses on it into an early close. The
 * card keeps no ad state of its own: showing, Handle and Draw each ask the service afresh through
 * ads, so the card comes and goes with the ad. Layout is in design pixels; Draw converts it to
 * output pixels, and Handle converts presses the other way.
 */
#include "frontend/sdl/AdCard.h"

#include "frontend/art/ScenePainter.h"
#include "platform/scene/Scene.h"
#include "platform/services/LocalAds.h"
#include "platform/services/Services.h"

#include <cmath>
#include <string>

namespace frontend {

namespace {

bool Inside(const SDL_FRect& r, glm::vec2 p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h; }

SDL_FRect ToOutput(const Viewport& v, const SDL_FRect& r) {
  const glm::vec2 at = v.ToOutput({r.x, r.y});
  return {at.x, at.y, r.w * v.scale, r.h * v.scale};
}

// Text centred on a design point, `px` design pixels high.
void Centered(SDL_Renderer* renderer, TextCache& text, const Viewport& v, const std::string& s, glm::vec2 centre,
              float px, SDL_Color colour, bool bold) {
  const float outPx = px * v.scale;
  const int size = ScenePainter::RoundTextSize(outPx);
  // Uses the same size steps as the labels, then stretches the piece by k to the exact height.
  const TextCache::Piece& piece = text.Get(bold, size, s);
  if (!piece.texture) return;
  const float k = outPx / static_cast<float>(size);
  const glm::vec2 c = v.ToOutput(centre);
  const SDL_FRect dst{c.x - piece.width * k / 2, c.y - piece.height * k / 2, piece.width * k, piece.height * k};
  // Colour and alpha stay set on a texture, and a cached piece may be wanted in another colour, so
  // both are set before every draw.
  SDL_SetTextureColorMod(piece.texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(piece.texture, colour.a);
  SDL_RenderCopyF(renderer, piece.texture, nullptr, &dst);
}

}  // namespace

AdCard::AdCard(engine::Scene& scene) : scene_(scene) {}

engine::LocalAds* AdCard::ads() const {
  // Null without services, and also when the ad service is of another type; callers must check.
  return scene_.hasServices() ? dynamic_cast<engine::LocalAds*>(scene_.services().ads) : nullptr;
}

bool AdCard::showing() const {
  const engine::LocalAds* a = ads();
  return a && a->IsShowing();
}

void AdCard::PressAt(glm::vec2 design) {
  engine::LocalAds* a = ads();
  // Only a rewarded video has the button, so on a full-screen ad a press there does nothing.
  if (a && a->ShowingKind() == engine::AdKind::RewardedVideo && Inside(kClose, design)) a->CloseEarly();
}

bool AdCard::Handle(const SDL_Event& e, const Viewport& v, glm::vec2 pixelRatio) {
  if (!showing()) return false;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a touch as a mouse press. That copy is swallowed but not acted on, as
      // the finger event already was.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        PressAt(v.ToDesign(glm::vec2{e.button.x, e.button.y} * pixelRatio));
      return true;
    // Finger positions run from 0 to 1 across the window, so they are scaled by the output size;
    // mouse positions are in window units and need the pixel ratio instead.
    case SDL_FINGERDOWN:
      PressAt(v.ToDesign(glm::vec2{e.tfinger.x, e.tfinger.y} * v.output));
      return true;
    case SDL_MOUSEMOTION:
    case SDL_FINGERMOTION:
    case SDL_KEYDOWN:
    case SDL_MOUSEWHEEL: return true;
    default: return false;
  }
}

void AdCard::Draw(SDL_Renderer* renderer, TextCache& text, const Viewport& v) const {
  const engine::LocalAds* a = ads();
  if (!a || !a->IsShowing()) return;
  const bool rewarded = a->ShowingKind() == engine::AdKind::RewardedVideo;
  // Needed for the cover's alpha of 240, which lets the game show through faintly.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  const SDL_FRect all = ToOutput(v, {0, 0, Viewport::kDesign.x, Viewport::kDesign.y});
  SDL_SetRenderDrawColor(renderer, 18, 20, 32, 240);
  SDL_RenderFillRectF(renderer, &all);
  const SDL_FRect card = ToOutput(v, {80, 420, 560, 440});
  SDL_SetRenderDrawColor(renderer, rewarded ? 40 : 60, rewarded ? 90 : 50, rewarded ? 60 : 90, 255);
  SDL_RenderFillRectF(renderer, &card);

  const SDL_Color white{255, 255, 255, 255}, dim{200, 200, 210, 255};
  Centered(renderer, text, v, "Advertisement", {360, 490}, 44, white, true);
  Centered(renderer, text, v, rewarded ? "Rewarded video" : "Full-screen ad", {360, 550}, 30, dim, false);
  // Rounded up, so 0.2 seconds left still reads 1 and 0 appears only when the time is up.
  const int left = static_cast<int>(std::ceil(a->SecondsLeft()));
  Centered(renderer, text, v, std::to_string(left > 0 ? left : 0), {360, 670}, 120, white, true);
  Centered(renderer, text, v, rewarded ? "Watch to the end for the reward" : "The game goes on after the ad",
           {360, 800}, 26, dim, false);
  if (rewarded) {
    // Drawn from the same rectangle that PressAt tests, so the picture and the press area cannot
    // drift apart.
    const SDL_FRect close = ToOutput(v, kClose);
    SDL_SetRenderDrawColor(renderer, 90, 90, 100, 255);
    SDL_RenderFillRectF(renderer, &close);
    Centered(renderer, text, v, "close", {kClose.x + kClose.w / 2, kClose.y + kClose.h / 2}, 30, white, false);
  }
}

}  // namespace frontend
