#pragma once
// The page's side of the browser front end: a handful of JavaScript calls for the 2D canvas,
// Web Audio and local storage. Everything the game draws or plays goes through these, so the
// rest of the front end is plain C++.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace frontend::web {

struct CanvasSize {
  int width = 0, height = 0;  // device pixels
  float pixelRatio = 1;       // device pixels per CSS pixel
};

// Sizes the canvas to the page at the device pixel ratio; returns its size in device pixels.
CanvasSize FitCanvas();

// Textures are picture ids given by the caller; bytes red, green, blue, alpha, row by row,
// straight alpha (the page's ImageData order).
void UploadTexture(int id, const uint8_t* rgba, int width, int height);
void SetClip(float x, float y, float w, float h);
void ClearClip();
void FillRect(float x, float y, float w, float h, float r, float g, float b);
// Draws the part (sx, sy, sw, sh) of a texture into (dx, dy, dw, dh), turned by `degrees` about
// the point (ox, oy) and mirrored on request, tinted by rgb and faded by a.
void DrawTexture(int id, float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh, float ox,
                 float oy, float degrees, bool flipX, bool flipY, float r, float g, float b, float a);
// Text at its top left, `px` pixels high, in the game's face.
void DrawText(std::string_view text, bool bold, float px, float x, float y, float r, float g, float b, float a);
float MeasureText(std::string_view text, bool bold, float px);
float LineHeight(bool bold, float px);

// Sounds are ids too: mono float samples at `rate`.
void CreateSound(int id, const float* samples, int count, int rate);
void PlaySound(int id);
void PlayMusic(int id, bool loop);
void StopMusic();
void SetMusicMuted(bool muted);

// Local storage; nothing when the key is missing or storage is not allowed.
std::optional<std::string> StorageGet(std::string_view key);
// False when the browser refused it (full, or storage is not allowed).
bool StorageSet(std::string_view key, std::string_view value);

void Alert(std::string_view title, std::string_view message);
// A yes/no question on the page; true for yes.
bool Ask(std::string_view question);
// The game has quit: the page says so and offers to play again.
void ShowEnded();
bool OpenUrl(std::string_view url);
double NowSeconds();  // a steady clock, for frame times
// What one frame (its steps and drawing) costs on average, for the page's tests and figures.
void ReportFrameTime(double milliseconds);

}  // namespace frontend::web
