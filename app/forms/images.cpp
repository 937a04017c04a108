/*
 * Checks the headers of BMP and ICO files once, on reading, and from then on finds rows and pixels
 * by arithmetic alone. The results are views into the caller's bytes, which must outlive them. Row
 * and Pixel test no range, so coordinates must lie inside the image.
 */
#include "app/forms/images.h"

namespace forms {
namespace {

constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kIconSide = Icon::kSize;
constexpr std::size_t kIconPixelsOffset = kInfoHeaderSize + std::size_t{256} * 4;
// The mask adds 4 bytes to each row of 32, so this is 1064 + 32 * 36 = 2216.
constexpr std::size_t kIconImageSize = kIconPixelsOffset + kIconSide * (kIconSide + kIconSide / 8);

// A little-endian field.
std::size_t Field(Bytes bytes, std::size_t offset, std::size_t size) {
  std::size_t value = 0;
  // Starts from the last, highest byte: 2C 01 gives 0x01, then 0x012C, or 300.
  while (size-- > 0) {
    value = value << 8U | bytes[offset + size];
  }
  return value;
}

// The information header, which both formats share.
struct Info {
  std::size_t width, height, depth, compression;

  bool operator==(const Info&) const = default;
};

Info ReadInfo(Bytes header) {
  return {.width = Field(header, 4, 4),
          .height = Field(header, 8, 4),
          .depth = Field(header, 14, 2),
          .compression = Field(header, 16, 4)};
}

std::size_t Stride(std::size_t width) {
  // Rows are padded to a multiple of 4 bytes: 5 pixels need 15, so they take 16.
  return (width * 3 + 3) / 4 * 4;
}

}  // namespace

Bytes Bitmap::Row(int y) const {
  const std::size_t stride = Stride(static_cast<std::size_t>(width));
  return pixels.subspan(static_cast<std::size_t>(height - 1 - y) * stride, stride);
}

Rgb Icon::Pixel(int x, int y) const {
  const auto position =
      static_cast<std::size_t>(kSize - 1 - y) * kIconSide + static_cast<std::size_t>(x);
  // One byte, so it cannot point past the 256 colours.
  const std::size_t index = image[kIconPixelsOffset + position];
  const Bytes colour = image.subspan(kInfoHeaderSize + index * 4);
  return {.red = colour[2], .green = colour[1], .blue = colour[0]};
}

std::optional<Bitmap> ReadBitmap(Bytes file) {
  constexpr std::size_t kFileHeaderSize = 14;
  if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M') {
    return std::nullopt;
  }
  const std::size_t offset = Field(file, 10, 4);
  const Info info = ReadInfo(file.subspan(kFileHeaderSize));
  // Dividing keeps a huge height from overflowing a product. The tests before it keep the
  // subtraction from wrapping and the divisor from being zero.
  if (info.depth != 24 || info.compression != 0 || info.width == 0 || info.height == 0 ||
      offset > file.size() || info.height > (file.size() - offset) / Stride(info.width)) {
    return std::nullopt;
  }
  return Bitmap{static_cast<int>(info.width), static_cast<int>(info.height), file.subspan(offset)};
}

std::optional<Icon> ReadIcon(Bytes file) {
  constexpr std::size_t kDirectorySize = 22;  // with one entry
  // The stored height counts the pixels and the mask together.
  constexpr Info kExpected{
      .width = kIconSide, .height = 2 * kIconSide, .depth = 8, .compression = 0};
  if (file.size() != kDirectorySize + kIconImageSize ||
      ReadInfo(file.subspan(kDirectorySize)) != kExpected) {
    return std::nullopt;
  }
  return Icon{file.subspan(kDirectorySize)};
}

}  // namespace forms
