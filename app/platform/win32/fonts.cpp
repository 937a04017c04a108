#include "app/platform/win32/fonts.h"

namespace platform {

OwnedFont OpenFont(const forms::Font& font) {
  LOGFONTW wanted{};
  wanted.lfHeight = -font.Pixels();  // negative: the height of the letters, not of the line
  wanted.lfWeight = font.weight;
  wanted.lfCharSet = static_cast<BYTE>(font.charset);
  wanted.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;  // a stand-in is sans-serif too
  Wide(font.face).copy(wanted.lfFaceName, LF_FACESIZE - 1);
  return OwnedFont(CreateFontIndirectW(&wanted));
}

SIZE TextSize(HDC surface, std::wstring_view text) {
  SIZE size{};
  GetTextExtentPoint32W(surface, text.data(), static_cast<int>(text.size()), &size);
  return size;
}

}  // namespace platform
