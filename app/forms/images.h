// Views into the embedded picture and icon files. No pixel is copied, or even touched, until a
// platform draws it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace forms {

using Bytes = std::span<const std::uint8_t>;

struct Rgb {
  std::uint8_t red, green, blue;
};

// An uncompressed picture of 24 bits a pixel.
struct Bitmap {
  int width = 0;
  int height = 0;
  Bytes pixels;  // as in the file: blue, green, red; the bottom row first

  // Row `y`, counted from the top.
  Bytes Row(int y) const;
};

// An opaque icon of 32 x 32 pixels with a table of 256 colours.
struct Icon {
  static constexpr int kSize = 32;

  Bytes image;  // as in the file: header, colour table, pixels, mask

  Rgb Pixel(int x, int y) const;
};

// Each returns nothing for a file that is damaged or of another kind.
std::optional<Bitmap> ReadBitmap(Bytes file);
std::optional<Icon> ReadIcon(Bytes file);

}  // namespace forms
