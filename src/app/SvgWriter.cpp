/*
 * Builds an SVG document as text. Each drawing call appends one element to body_, and Finish wraps
 * what has gathered in the XML header and the svg root. SVG paints in document order, so a later
 * call covers an earlier one. Strings from the caller pass through Escape before they enter an
 * attribute or a text node.
 */
#include "app/SvgWriter.h"

#include <fmt/format.h>

namespace app {

SvgWriter::SvgWriter(double width, double height) : width_(width), height_(height) {}

std::string SvgWriter::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // One pass over the source, so the ampersand of an entity written here is not escaped again:
  // "a<b" becomes "a&lt;b".
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      // The unsigned cast matters for UTF-8: where char is signed, bytes from 0x80 up are negative
      // and would be dropped as control characters. Newlines do go.
      default:
        // Control characters have no place in an SVG text.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
    }
  }
  return out;
}

void SvgWriter::Rect(double x, double y, double w, double h, std::string_view fill, std::string_view stroke) {
  body_ += fmt::format("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\" stroke=\"{}\"/>\n",
                       x, y, w, h, Escape(fill), Escape(stroke));
}

void SvgWriter::Line(double x1, double y1, double x2, double y2, std::string_view stroke, double width,
                     std::string_view dash) {
  // The tag stays open here so that a dash pattern can still join its attributes.
  body_ += fmt::format("<line x1=\"{:.1f}\" y1=\"{:.1f}\" x2=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"{}\" stroke-width=\"{:g}\"",
                       x1, y1, x2, y2, Escape(stroke), width);
  if (!dash.empty()) body_ += fmt::format(" stroke-dasharray=\"{}\"", Escape(dash));
  body_ += "/>\n";
}

void SvgWriter::Polyline(const std::vector<std::pair<double, double>>& points, std::string_view stroke, double width) {
  if (points.empty()) return;
  body_ += "<polyline fill=\"none\" stroke=\"" + Escape(stroke) + fmt::format("\" stroke-width=\"{:g}\" points=\"", width);
  for (const auto& [x, y] : points) body_ += fmt::format("{:.1f},{:.1f} ", x, y);
  body_ += "\"/>\n";
}

void SvgWriter::Text(double x, double y, std::string_view text, double size, std::string_view anchor,
                     std::string_view fill) {
  body_ += fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" font-size=\"{:g}\" text-anchor=\"{}\" fill=\"{}\">{}</text>\n", x,
                       y, size, Escape(anchor), Escape(fill), Escape(text));
}

// Leaves body_ as it is, so more can be drawn afterwards and the document asked for again.
std::string SvgWriter::Finish() const {
  return fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:g}\" height=\"{1:g}\" "
                     "viewBox=\"0 0 {0:g} {1:g}\" font-family=\"sans-serif\">\n",
                     width_, height_) +
         body_ + "</svg>\n";
}

}  // namespace app
