#pragma once

namespace forms {

// The unit of the stored layouts: 1/1440 inch. A plain int is always pixels.
struct Twips {
  int value = 0;
};

constexpr Twips operator""_tw(unsigned long long value) {
  return {static_cast<int>(value)};
}

// Layouts are fixed at 96 dots per inch, whatever the desktop says: the pictures cannot scale.
constexpr int ToPixels(Twips length) {
  return length.value / 15;
}

struct Point {
  int x = 0;
  int y = 0;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr bool Contains(Point point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
};

constexpr Rect ToPixels(Twips left, Twips top, Twips width, Twips height) {
  return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
}

}  // namespace forms
