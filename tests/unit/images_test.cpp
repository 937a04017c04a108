#include "app/forms/images.h"

#include <gtest/gtest.h>

#include <vector>

#include "assets/assets.h"

namespace {

std::vector<std::uint8_t> Changed(forms::Bytes file, std::size_t offset, std::uint8_t value) {
  std::vector<std::uint8_t> copy(file.begin(), file.end());
  copy.at(offset) = value;
  return copy;
}

TEST(Images, RefusesAPictureThatCannotBeDrawnSafely) {
  const forms::Bytes file = assets::kSettingsPicture;
  ASSERT_TRUE(forms::ReadBitmap(file));
  EXPECT_FALSE(forms::ReadBitmap(file.first(20)));
  EXPECT_FALSE(forms::ReadBitmap(file.first(file.size() - 1)));
  // The top bytes of the signature, pixel offset, width, height, depth and compression.
  for (const std::size_t offset : {1U, 13U, 21U, 25U, 29U, 33U}) {
    EXPECT_FALSE(forms::ReadBitmap(Changed(file, offset, 0xFF))) << offset;
  }
}

TEST(Images, RefusesAnIconOfAnotherLayout) {
  const forms::Bytes file = assets::kCourseIcon;
  ASSERT_TRUE(forms::ReadIcon(file));
  EXPECT_FALSE(forms::ReadIcon(file.first(file.size() - 1)));
  EXPECT_FALSE(forms::ReadIcon(Changed(file, 36, 4)));  // 4 bits a pixel
}

}  // namespace
