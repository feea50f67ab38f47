/*
 * Connects the C++ front end to the browser: the wrappers at the end turn string views and bools
 * into plain pointers and numbers, and the EM_JS bodies use them on the page's canvas, audio,
 * storage and dialogs. Strings and pixels are read straight from the program's memory, and what
 * must outlast the call is copied. FitCanvas has to come first, since it creates Module.tf and the
 * drawing context that the drawing and sound calls rely on. Pictures and sounds are then uploaded
 * by id before they are used by id.
 */
#include "frontend/web/WebBridge.h"

#include <emscripten.h>

#include <cstdlib>

// The JavaScript halves. Module.tf holds the page's state: the canvas and its context, the
// pictures by id, tinted copies of them, the sounds and the audio context.

// clang-format off
EM_JS(void, tf_fit, (int* out), {
  const tf = Module.tf || (Module.tf = {tex: [], tinted: new Map(), sounds: [], buffers: [], clipped: false});
  if (!tf.firstFrameAt) tf.firstFrameAt = performance.now();
  if (!tf.canvas) {
    tf.canvas = document.getElementById('game');
    tf.ctx = tf.canvas.getContext('2d', {alpha: false});
  }
  const ratio = window.devicePixelRatio || 1;
  const w = Math.max(1, Math.round(tf.canvas.clientWidth * ratio));
  const h = Math.max(1, Math.round(tf.canvas.clientHeight * ratio));
  if (tf.canvas.width !== w || tf.canvas.height !== h) {
    // Setting a canvas size wipes the picture and resets the context, its clip and its saved
    // states included. It is therefore done on a real change alone, such as 390 CSS pixels at
    // ratio 3 becoming 1170, and clipped is cleared without a restore.
    tf.canvas.width = w;
    tf.canvas.height = h;
    tf.clipped = false;
  }
  tf.ctx.imageSmoothingEnabled = true;
  tf.ctx.imageSmoothingQuality = 'high';
  HEAP32[out >> 2] = w;
  HEAP32[(out >> 2) + 1] = h;
  HEAPF32[(out >> 2) + 2] = ratio;
});

// Copies RGBA bytes into a canvas of their own; slice detaches them from the program's memory,
// which may be reused or moved when it grows. Replacing a picture also drops its tinted copies.
// The colon in the prefix keeps id 1 from matching the keys of id 12.
EM_JS(void, tf_upload, (int id, const void* px, int w, int h), {
  const tf = Module.tf;
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  const data = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, px, w * h * 4).slice(), w, h);
  c.getContext('2d').putImageData(data, 0, 0);
  tf.tex[id] = c;
  for (const key of tf.tinted.keys()) if (key.startsWith(id + ':')) tf.tinted.delete(key);
});

// A canvas clip can only be narrowed or restored away, so the previous one is undone first and at
// most one saved state is open. A new clip thus replaces the old one instead of intersecting it.
// Restoring also brings back the alpha, font and fill style from before the save, which is why the
// drawing calls set their own.
EM_JS(void, tf_clip, (float x, float y, float w, float h, int on), {
  const tf = Module.tf, ctx = tf.ctx;
  if (tf.clipped) { ctx.restore(); tf.clipped = false; }
  if (!on) return;
  ctx.save();
  ctx.beginPath();
  ctx.rect(x, y, w, h);
  ctx.clip();
  tf.clipped = true;
});

// Alpha is set back to 1 because an earlier faded draw leaves its value in the context. Colours
// run from 0 to 1, so 0.5 becomes 128.
EM_JS(void, tf_fill, (float x, float y, float w, float h, float r, float g, float b), {
  const ctx = Module.tf.ctx;
  ctx.globalAlpha = 1;
  ctx.fillStyle = 'rgb(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ')';
  ctx.fillRect(x, y, w, h);
});

// Draws the source rectangle (sx, sy, sw, sh) of a picture into the destination (dx, dy, dw, dh),
// turned clockwise by deg about the point (ox, oy), which is in canvas pixels. An id without a
// picture draws nothing. Colours of 0.999 and up count as white and use the picture untinted.
EM_JS(void, tf_draw, (int id, float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh,
                      float ox, float oy, float deg, int flipX, int flipY, float r, float g, float b, float a), {
  const tf = Module.tf, ctx = tf.ctx;
  let img = tf.tex[id];
  if (!img) return;
  if (r < 0.999 || g < 0.999 || b < 0.999) {
    // A tinted copy, made once per colour: multiply, then keep the picture's own alpha.
    const key = id + ':' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255);
    let t = tf.tinted.get(key);
    if (!t) {
      t = document.createElement('canvas');
      t.width = img.width;
      t.height = img.height;
      const tc = t.getContext('2d');
      tc.drawImage(img, 0, 0);
      // Multiply also fills the see-through parts with the flat colour, so the second pass cuts
      // the result back to the picture's shape.
      tc.globalCompositeOperation = 'multiply';
      tc.fillStyle = 'rgb(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ')';
      tc.fillRect(0, 0, t.width, t.height);
      tc.globalCompositeOperation = 'destination-in';
      tc.drawImage(img, 0, 0);
      // A steadily changing colour would add a canvas per shade, so past 512 the whole store is
      // emptied; the copy just made goes in afterwards.
      if (tf.tinted.size > 512) tf.tinted.clear();
      tf.tinted.set(key, t);
    }
    img = t;
  }
  ctx.globalAlpha = Math.min(1, Math.max(0, a));
  if (deg === 0 && !flipX && !flipY) {
    // Upright pictures need no transform, which spares them the save and restore.
    ctx.drawImage(img, sx, sy, sw, sh, dx, dy, dw, dh);
    return;
  }
  ctx.save();
  ctx.translate(ox, oy);
  ctx.rotate(deg * Math.PI / 180);
  ctx.translate(-ox, -oy);
  if (flipX || flipY) {
    // Mirrors about the centre of the destination: with dx 100 and dw 40 the centre is 120, so x
    // 100 lands on 140. Canvas transforms reach the points last one first, so the flip happens
    // before the turn.
    ctx.translate(dx + dw / 2, dy + dh / 2);
    ctx.scale(flipX ? -1 : 1, flipY ? -1 : 1);
    ctx.translate(-(dx + dw / 2), -(dy + dh / 2));
  }
  ctx.drawImage(img, sx, sy, sw, sh, dx, dy, dw, dh);
  ctx.restore();
});

// Here y is the top of the text, not its baseline.
EM_JS(void, tf_text, (const char* s, int len, int bold, float px, float x, float y, float r, float g, float b, float a), {
  const ctx = Module.tf.ctx;
  ctx.globalAlpha = Math.min(1, Math.max(0, a));
  ctx.font = px + 'px ' + (bold ? 'TenfoldSansBold' : 'TenfoldSans');
  ctx.textBaseline = 'top';
  ctx.fillStyle = 'rgb(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ')';
  ctx.fillText(UTF8ToString(s, len), x, y);
});

// The font string has to match the one in tf_text, or measured widths would not fit the drawn
// text.
EM_JS(float, tf_measure, (const char* s, int len, int bold, float px), {
  const ctx = Module.tf.ctx;
  ctx.font = px + 'px ' + (bold ? 'TenfoldSansBold' : 'TenfoldSans');
  return ctx.measureText(UTF8ToString(s, len)).width;
});

// Browsers that do not report the font's box get estimates from the size: 20 px gives 18.6 + 4.8 =
// 23.4, rounded up to 24.
EM_JS(float, tf_line, (int bold, float px), {
  const ctx = Module.tf.ctx;
  ctx.font = px + 'px ' + (bold ? 'TenfoldSansBold' : 'TenfoldSans');
  const m = ctx.measureText('Mg');
  const h = (m.fontBoundingBoxAscent || px * 0.93) + (m.fontBoundingBoxDescent || px * 0.24);
  return Math.ceil(h);
});

// The samples are copied because the caller's buffer may be gone after the call. Clearing the
// built buffer makes tf_play build it again from the new data.
EM_JS(void, tf_sound, (int id, const float* samples, int count, int rate), {
  Module.tf.sounds[id] = {data: new Float32Array(HEAPF32.buffer, samples, count).slice(), rate: rate};
  Module.tf.buffers[id] = null;
});

// Does nothing until the audio context exists and is running, or when the id has no samples; such
// a play is dropped, not queued. The audio buffer is built at the first audible play, as it takes
// a context to make one.
EM_JS(void, tf_play, (int id, int music, int loop), {
  const tf = Module.tf;
  const ac = tf.audio;
  const s = tf.sounds[id];
  if (!ac || !s || ac.state !== 'running') return;
  let buf = tf.buffers[id];
  if (!buf) {
    buf = ac.createBuffer(1, s.data.length, s.rate);
    buf.copyToChannel(s.data, 0);
    tf.buffers[id] = buf;
  }
  const src = ac.createBufferSource();
  src.buffer = buf;
  src.loop = !!loop;
  if (music) {
    // Starting a tune ends the one before, so two never overlap. Music passes through its own gain
    // node, which lets muting leave the effects alone.
    if (tf.music) tf.music.stop();
    tf.music = src;
    src.connect(tf.musicGain);
  } else {
    src.connect(ac.destination);
  }
  src.start();
});

EM_JS(void, tf_music_stop, (), {
  const tf = Module.tf;
  if (tf.music) { tf.music.stop(); tf.music = null; }
});

// Muting turns the gain down instead of stopping the source, so the tune keeps its place. The flag
// is stored even when there is no gain node yet.
EM_JS(void, tf_music_mute, (int muted), {
  const tf = Module.tf;
  tf.musicMuted = !!muted;
  if (tf.musicGain) tf.musicGain.gain.value = muted ? 0 : 1;
});

// Returns a string from malloc that the caller must free, or 0 when the key is absent or the
// browser refuses storage by throwing.
EM_JS(char*, tf_storage_get, (const char* key, int len), {
  try {
    const v = window.localStorage.getItem(UTF8ToString(key, len));
    if (v === null) return 0;
    // The byte length leaves out the terminator: "é" takes 2 bytes, so 3 are reserved.
    const n = lengthBytesUTF8(v) + 1;
    const p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
  } catch (e) {
    return 0;
  }
});

// Storing throws when the quota is full or storage is blocked; that becomes 0 instead of reaching
// the C++ side.
EM_JS(int, tf_storage_set, (const char* key, int klen, const char* value, int vlen), {
  try {
    window.localStorage.setItem(UTF8ToString(key, klen), UTF8ToString(value, vlen));
    return 1;
  } catch (e) {
    return 0;
  }
});

// A page that sets onAlert shows the message its own way; otherwise the browser's dialog blocks
// until it is closed.
EM_JS(void, tf_alert, (const char* title, int tlen, const char* message, int mlen), {
  const t = UTF8ToString(title, tlen), m = UTF8ToString(message, mlen);
  console.log(t + ': ' + m);
  if (Module.onAlert) Module.onAlert(t, m); else window.alert(t + '\n\n' + m);
});

EM_JS(int, tf_ask, (const char* q, int len), {
  return window.confirm(UTF8ToString(q, len)) ? 1 : 0;
});

EM_JS(void, tf_ended, (), {
  if (Module.onEnded) Module.onEnded();
});

EM_JS(void, tf_frame_ms, (double ms), {
  Module.tf.frameMs = ms;
});

EM_JS(int, tf_open, (const char* url, int len), {
  return window.open(UTF8ToString(url, len), '_blank', 'noopener') ? 1 : 0;
});
// clang-format on

namespace frontend::web {

namespace {
// An empty view may hold a null pointer, so it is swapped for a real empty string. Views need not
// end in a zero byte, hence the length passed along with the pointer.
const char* Ptr(std::string_view s) { return s.empty() ? "" : s.data(); }
int Len(std::string_view s) { return static_cast<int>(s.size()); }
}  // namespace

CanvasSize FitCanvas() {
  // tf_fit writes three consecutive 4-byte slots from the address of w, so the order and types of
  // these fields must match it.
  struct {
    int w, h;
    float ratio;
  } out{};
  tf_fit(&out.w);
  return {out.w, out.h, out.ratio};
}

void UploadTexture(int id, const uint8_t* rgba, int width, int height) { tf_upload(id, rgba, width, height); }
void SetClip(float x, float y, float w, float h) { tf_clip(x, y, w, h, 1); }
void ClearClip() { tf_clip(0, 0, 0, 0, 0); }
void FillRect(float x, float y, float w, float h, float r, float g, float b) { tf_fill(x, y, w, h, r, g, b); }

void DrawTexture(int id, float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh, float ox,
                 float oy, float degrees, bool flipX, bool flipY, float r, float g, float b, float a) {
  tf_draw(id, sx, sy, sw, sh, dx, dy, dw, dh, ox, oy, degrees, flipX, flipY, r, g, b, a);
}

void DrawText(std::string_view text, bool bold, float px, float x, float y, float r, float g, float b, float a) {
  tf_text(Ptr(text), Len(text), bold, px, x, y, r, g, b, a);
}
float MeasureText(std::string_view text, bool bold, float px) { return tf_measure(Ptr(text), Len(text), bold, px); }
float LineHeight(bool bold, float px) { return tf_line(bold, px); }

void CreateSound(int id, const float* samples, int count, int rate) { tf_sound(id, samples, count, rate); }
// The two numbers are the music and loop flags; an effect plays once.
void PlaySound(int id) { tf_play(id, 0, 0); }
void PlayMusic(int id, bool loop) { tf_play(id, 1, loop); }
void StopMusic() { tf_music_stop(); }
void SetMusicMuted(bool muted) { tf_music_mute(muted); }

std::optional<std::string> StorageGet(std::string_view key) {
  char* p = tf_storage_get(Ptr(key), Len(key));
  if (!p) return std::nullopt;
  std::string out(p);
  // Pairs with the _malloc in tf_storage_get, after the text has been copied out.
  std::free(p);
  return out;
}

bool StorageSet(std::string_view key, std::string_view value) {
  return tf_storage_set(Ptr(key), Len(key), Ptr(value), Len(value)) != 0;
}

void Alert(std::string_view title, std::string_view message) { tf_alert(Ptr(title), Len(title), Ptr(message), Len(message)); }
bool Ask(std::string_view question) { return tf_ask(Ptr(question), Len(question)) != 0; }
void ShowEnded() { tf_ended(); }
bool OpenUrl(std::string_view url) { return tf_open(Ptr(url), Len(url)) != 0; }
// The browser's clock counts milliseconds, so 1500 becomes 1.5.
double NowSeconds() { return emscripten_get_now() / 1000.0; }
void ReportFrameTime(double milliseconds) { tf_frame_ms(milliseconds); }

}  // namespace frontend::web
