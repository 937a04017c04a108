#pragma once

#include <string_view>

#include "app/forms/text.h"

namespace platform {

// Makes `font`, or what stands in for it here, the one that FLTK measures and draws with.
void SelectFont(const forms::Font& font);

// In the selected font.
int TextWidth(std::string_view text);

}  // namespace platform
