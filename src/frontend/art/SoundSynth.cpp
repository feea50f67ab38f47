/*
 * Builds sounds as sample buffers by adding simple voices together. Effect and Music each make a
 * Synth of a fixed length, lay tones and hiss into it at chosen start times, and finish with Done,
 * which limits the sum and gives the buffer away. The noise starts from a fixed seed, so a name
 * produces the same samples every time.
 */
#include "frontend/art/SoundSynth.h"

#include <cmath>
#include <cstdint>

namespace frontend {

namespace {

constexpr float kTau = 6.2831853f;

struct Synth {
  std::vector<float> out;
  uint32_t noise = 0x1234567;
  explicit Synth(float seconds) : out(static_cast<size_t>(seconds * SoundSynth::kRate), 0.0f) {}
  float Noise() {
    // A xorshift step: a state that is not zero never becomes zero, so the seed must not be zero.
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    return static_cast<float>(noise % 20000) / 10000.0f - 1;
  }
  // A tone from `start` for `len` seconds, its pitch gliding from f0 to f1, with a quick attack
  // and an exponential decay; `square` adds bite.
  void Tone(float start, float len, float f0, float f1, float gain, float decay = 6, bool square = false) {
    const size_t a = static_cast<size_t>(start * SoundSynth::kRate);
    const size_t n = static_cast<size_t>(len * SoundSynth::kRate);
    float phase = 0;
    // A voice that runs past the end of the buffer is cut there.
    for (size_t i = 0; i < n && a + i < out.size(); ++i) {
      const float t = static_cast<float>(i) / SoundSynth::kRate;
      const float f = f0 + (f1 - f0) * (t / len);
      // The phase is summed in turns, sample by sample, so the pitch follows f exactly. Using
      // sin(kTau * f * t) for a glide from 300 to 700 would end up sounding at 1100.
      phase += f / SoundSynth::kRate;
      float s = std::sin(kTau * phase);
      if (square) s = s > 0 ? 0.6f : -0.6f;
      // Rises over the first 2.5 ms, since starting at full level would be heard as a click.
      const float env = std::min(1.0f, t * 400) * std::exp(-decay * t);
      out[a + i] += s * env * gain;
    }
  }
  void Hiss(float start, float len, float gain, float decay) {
    const size_t a = static_cast<size_t>(start * SoundSynth::kRate);
    const size_t n = static_cast<size_t>(len * SoundSynth::kRate);
    float lp = 0;
    for (size_t i = 0; i < n && a + i < out.size(); ++i) {
      const float t = static_cast<float>(i) / SoundSynth::kRate;
      // Each sample moves 35% of the way to the new noise value, which takes the sharpest highs
      // off.
      lp += (Noise() - lp) * 0.35f;
      out[a + i] += lp * std::exp(-decay * t) * gain * std::min(1.0f, t * 300);
    }
  }
  std::vector<float> Done() {
    // Overlapping voices can add up past 1; tanh bends them back into -1..1 while hardly touching
    // quiet samples. The buffer is moved out, so call this last.
    for (float& s : out) s = std::tanh(s);
    return std::move(out);
  }
};

bool Has(std::string_view n, std::string_view w) { return n.find(w) != std::string_view::npos; }

// Reads at most the last four digits: "a123456" gives 3456, and a name without digits gives 0.
int TrailingNumber(std::string_view n) {
  int v = 0, mul = 1;
  for (size_t i = n.size(); i > 0 && n[i - 1] >= '0' && n[i - 1] <= '9' && mul < 10000; --i, mul *= 10)
    v += (n[i - 1] - '0') * mul;
  return v;
}

float Semitones(float base, int steps) { return base * std::pow(2.0f, static_cast<float>(steps) / 12.0f); }

}  // namespace

// The tests run from top to bottom and the first match wins, so a name with both "level" and
// "skill" gets the level sound.
std::vector<float> SoundSynth::Effect(std::string_view name) {
  const int k = TrailingNumber(name);
  if (Has(name, "attack")) {
    Synth s(0.22f);
    s.Hiss(0, 0.16f, 0.5f, 18);
    s.Tone(0.03f, 0.15f, Semitones(180, k * 2), 70, 0.7f, 20);
    return s.Done();
  }
  if (Has(name, "click")) {
    Synth s(0.06f);
    s.Tone(0, 0.05f, 1800, 1200, 0.35f, 60);
    return s.Done();
  }
  if (Has(name, "gold") || Has(name, "coin")) {
    Synth s(0.3f);
    s.Tone(0, 0.12f, 1976, 1976, 0.3f, 14);
    s.Tone(0.07f, 0.22f, 2637, 2637, 0.3f, 10);
    return s.Done();
  }
  if (Has(name, "open_windows") || Has(name, "close_windows")) {
    const bool open = Has(name, "open");
    Synth s(0.25f);
    s.Hiss(0, 0.2f, 0.15f, 10);
    s.Tone(0, 0.22f, open ? 300 : 700, open ? 700 : 300, 0.35f, 8);
    return s.Done();
  }
  if (Has(name, "upgrade") || Has(name, "level")) {
    Synth s(0.5f);
    // Four notes, each four semitones above the last; the final one slides up into place from a
    // semitone below.
    for (int i = 0; i < 4; ++i) s.Tone(i * 0.08f, 0.2f, Semitones(523, i * 4 - (i > 2 ? 1 : 0)), Semitones(523, i * 4), 0.3f, 9, true);
    return s.Done();
  }
  if (Has(name, "unlock") || Has(name, "scene")) {
    Synth s(0.9f);
    const int notes[] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i) s.Tone(i * 0.12f, i == 3 ? 0.7f : 0.2f, Semitones(392, notes[i]), Semitones(392, notes[i]), 0.3f, i == 3 ? 3 : 8, true);
    return s.Done();
  }
  if (Has(name, "get_item") || Has(name, "reward") || Has(name, "prize")) {
    Synth s(0.6f);
    for (int i = 0; i < 3; ++i) s.Tone(i * 0.09f, 0.4f, Semitones(1047, i * 5), Semitones(1047, i * 5), 0.25f, 6);
    return s.Done();
  }
  if (Has(name, "voice") || Has(name, "skill") || Has(name, "ulti")) {
    Synth s(0.45f);
    // The number wraps at twelve, so the pitch stays within one octave: 14 sounds like 2.
    const float f = Semitones(110, k % 12);
    s.Tone(0, 0.4f, f * 1.3f, f, 0.45f, 4, true);
    s.Tone(0, 0.4f, f * 2.6f, f * 2, 0.2f, 5);
    s.Hiss(0, 0.3f, 0.12f, 8);
    return s.Done();
  }
  // Any other name gets a short blip.
  Synth s(0.12f);
  s.Tone(0, 0.1f, Semitones(660, k % 12), Semitones(600, k % 12), 0.25f, 25);
  return s.Done();
}

std::vector<float> SoundSynth::Music(std::string_view name) {
  // Eight bars of a calm minor arpeggio over a bass note, 100 beats a minute.
  const float beat = 0.6f;
  Synth s(beat * 32);
  // Semitone offsets from the base note; the four chords are played twice over the eight bars.
  const int chords[4][3] = {{0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}, {-5, -1, 2}};
  for (int bar = 0; bar < 8; ++bar) {
    const int* c = chords[bar % 4];
    s.Tone(bar * beat * 4, beat * 4, Semitones(110, c[0]), Semitones(110, c[0]), 0.12f, 0.8f);
    for (int i = 0; i < 8; ++i) {
      // Up the chord, again an octave higher, then its first two notes: 0, 3, 7 plays 0 3 7 12 15
      // 19 0 3.
      const int note = c[i % 3] + (i >= 3 && i < 6 ? 12 : 0);
      s.Tone(bar * beat * 4 + i * beat / 2, beat, Semitones(440, note), Semitones(440, note), 0.05f, 5);
    }
  }
  return s.Done();
}

}  // namespace frontend
