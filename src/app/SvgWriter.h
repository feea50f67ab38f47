#pragma once
// A small writer of SVG drawings: lines, polylines, rectangles and text in user units, with
// text escaped, closed into one document a browser opens.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

class SvgWriter {
 public:
  SvgWriter(double width, double height);

  void Rect(double x, double y, double w, double h, std::string_view fill, std::string_view stroke = "none");
  void Line(double x1, double y1, double x2, double y2, std::string_view stroke, double width = 1,
            std::string_view dash = {});
  void Polyline(const std::vector<std::pair<double, double>>& points, std::string_view stroke, double width = 1.5);
  // anchor: "start", "middle" or "end".
  void Text(double x, double y, std::string_view text, double size = 12, std::string_view anchor = "start",
            std::string_view fill = "#222");

  // The whole document.
  std::string Finish() const;

  static std::string Escape(std::string_view text);

 private:
  double width_, height_;
  std::string body_;
};

}  // namespace app
