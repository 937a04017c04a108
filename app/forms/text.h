#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace forms {

inline constexpr int kRegular = 400;
inline constexpr int kBold = 700;
inline constexpr int kCyrillic = 204;

// Its defaults are the font of a control whose layout gives none.
struct Font {
  std::string_view face = "MS Sans Serif";
  double points = 8.25;
  int weight = kRegular;
  int charset = kCyrillic;

  constexpr int Pixels() const { return static_cast<int>(points * 96 / 72); }
};

// Breaks a label's text at spaces into lines of at most `width` pixels. A run of spaces is kept
// whole inside a line and hangs past the end of one; a word too wide for any line stands alone.
std::vector<std::string_view> BreakLines(std::string_view text, int width,
                                         const std::function<int(std::string_view)>& measure);

}  // namespace forms
