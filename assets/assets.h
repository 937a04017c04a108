// The files of this folder, carried inside the program byte for byte.
#pragma once

#include <array>
#include <cstdint>

namespace assets {

extern "C" const std::array<std::uint8_t, 2'400'054> kSettingsPicture;
extern "C" const std::array<std::uint8_t, 2'400'054> kCapturePicture;
extern "C" const std::array<std::uint8_t, 2'238> kCourseIcon;

}  // namespace assets
