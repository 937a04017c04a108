#pragma once

#include "app/forms/text.h"
#include "app/platform/win32/win32.h"

namespace platform {

using OwnedFont = Owned<HFONT, DeleteObject>;

// `font`, or what Windows lets stand in for it. Null when it refuses.
OwnedFont OpenFont(const forms::Font& font);

// In the font selected into `surface`.
SIZE TextSize(HDC surface, std::wstring_view text);

}  // namespace platform
