// Labels: rich-text runs broken into lines (at "\n" and, inside a box, at spaces), each piece of
// text drawn in its run's colour, inline icons as sprites one line high.
#include "frontend/art/ScenePainter.h"

#include "platform/render/Label.h"
#include "platform/render/RichText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace frontend {

namespace {

// Either text or an inline icon: sprite is -1 for text, otherwise the number handed to the label's
// InlineSprite.
struct Piece {
  std::string text;
  int sprite = -1;
  engine::Color color;
  int width = 0;  // at the rounded font size
};
struct Line {
  std::vector<Piece> pieces;
  int width = 0;
};

// Words and the spaces between them, so a line breaks only at a space.
std::vector<std::string> Tokens(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const bool space = s[i] == ' ';
    size_t j = i;
    while (j < s.size() && (s[j] == ' ') == space) ++j;
    out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

}  // namespace

void ScenePainter::PaintLabel(const engine::Label& l, const View& view, DrawTarget& target) {
  if (l.text.empty()) return;
  const engine::Transform& t = l.transform();
  const glm::vec3 scale = glm::abs(t.lossyScale());
  const float fontPx = l.fontSize / engine::Label::kPixelsPerUnit * view.pixelsPerUnit * scale.y;
  // Written as a negated test so that a NaN size is rejected along with text under 2 pixels.
  if (!(fontPx >= 2) || !std::isfinite(fontPx)) return;
  const bool bold = IsBold(l.font);
  const int size = RoundTextSize(fontPx);
  // Everything is measured at the rounded size and multiplied by k when drawn. A 45 pixel font is
  // measured at 44 with k about 1.023, so the text still scales smoothly between the steps.
  const float k = fontPx / static_cast<float>(size);
  const int lineH = target.LineHeight(bold, size);
  const bool boxed = l.box.x > 0 && l.box.y > 0;
  const float boxW = l.box.x * scale.x * view.pixelsPerUnit;
  // The box is divided by k because piece widths are in unscaled pixels. Without a box the limit
  // is so large that only "\n" breaks a line.
  const float maxWidth = boxed ? boxW / k : 1e9f;

  std::vector<engine::RichRun> runs;
  if (l.richText) runs = engine::RichText::Parse(l.text);
  else runs.push_back({l.text, std::nullopt, -1});

  std::vector<Line> lines(1);
  auto place = [&](Piece p) {
    Line* line = &lines.back();
    const bool isSpace = p.sprite < 0 && p.text.find_first_not_of(' ') == std::string::npos;
    // Only a line that already holds something is broken, so a word wider than the whole box goes
    // on a line of its own and sticks out, without leaving an empty line before it.
    if (line->width + p.width > maxWidth && !line->pieces.empty()) {
      if (isSpace) return;  // a break swallows the space
      lines.emplace_back();
      line = &lines.back();
    }
    Piece* last = line->pieces.empty() ? nullptr : &line->pieces.back();
    // Neighbouring text of one colour is joined and measured again as a whole, since the widths of
    // the parts need not add up to the width of the joined text.
    if (p.sprite < 0 && last && last->sprite < 0 && last->color == p.color) {
      line->width -= last->width;
      last->text += p.text;
      last->width = target.MeasureText(last->text, bold, size);
      line->width += last->width;
    } else {
      line->width += p.width;
      line->pieces.push_back(std::move(p));
    }
  };
  for (const engine::RichRun& run : runs) {
    engine::Color c = l.color;
    // The run's own alpha is multiplied by the label's, so fading the label fades its coloured
    // runs too.
    if (run.color) c = {run.color->r, run.color->g, run.color->b, run.color->a * l.color.a};
    if (run.sprite >= 0) {
      place({{}, run.sprite, c, lineH});
      continue;
    }
    size_t start = 0;
    // The <= lets a text ending in "\n" go round once more with an empty part: "a\n" makes two
    // lines, and the empty one still takes its height.
    while (start <= run.text.size()) {
      const size_t nl = run.text.find('\n', start);
      const std::string part = run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      for (std::string& tok : Tokens(part)) {
        const int w = target.MeasureText(tok, bold, size);
        place({std::move(tok), -1, c, w});
      }
      if (nl == std::string::npos) break;
      lines.emplace_back();
      start = nl + 1;
    }
  }

  const glm::vec2 origin = view.ToOutput(t.position());
  const float lineStep = static_cast<float>(lineH) * k;
  // The block is centred vertically on the label's position: three lines of 40 pixels start 60
  // above it.
  float y = origin.y - lineStep * static_cast<float>(lines.size()) / 2;
  for (const Line& line : lines) {
    const float w = static_cast<float>(line.width) * k;
    float x = origin.x;
    // A box is centred on the position, so left and right alignment work from its edges; without a
    // box the position itself is the edge.
    switch (l.align) {
      case engine::Align::Left: x = boxed ? origin.x - boxW / 2 : origin.x; break;
      case engine::Align::Center: x = origin.x - w / 2; break;
      case engine::Align::Right: x = boxed ? origin.x + boxW / 2 - w : origin.x - w; break;
    }
    for (const Piece& p : line.pieces) {
      const float pw = static_cast<float>(p.width) * k;
      if (p.sprite >= 0) {
        // Icons keep their own colours; only the fade reaches them.
        SpriteDraw icon;
        // The icon's slot is as wide as the line is high; a twentieth is left free on each side.
        icon.target = {x + pw * 0.05f, y + lineStep * 0.05f, pw * 0.9f, lineStep * 0.9f};
        icon.origin = {icon.target.x, icon.target.y};
        icon.a = std::clamp(p.color.a, 0.0f, 1.0f);
        target.Sprite(l.InlineSprite(p.sprite), icon);
      } else if (!p.text.empty()) {
        target.Text(p.text, bold, size, k, {x, y}, p.color.r, p.color.g, p.color.b, p.color.a);
      }
      x += pw;
    }
    y += lineStep;
  }
}

}  // namespace frontend
