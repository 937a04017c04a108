/*
 * Creates the controls of a form and paints those that Windows does not paint itself. A picture
 * box gets a window class of its own, whose procedure finds its Control through the attached
 * pointer; a button is the system's. A label has no window: its caption is broken into lines once,
 * and the form has them drawn whenever it repaints. Create must come before SetCaption, because it
 * opens the font that measures the lines.
 */
#include "app/platform/win32/controls.h"

namespace platform {
namespace {

void DrawPicture(HDC surface, const forms::Bitmap& picture) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.width;
  // A positive height means that the rows run from the bottom up. At 24 bits each row is padded to
  // a multiple of four bytes: 10 pixels take 32 bytes, not 30.
  info.bmiHeader.biHeight = picture.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  const auto width = static_cast<DWORD>(picture.width);
  const auto height = static_cast<DWORD>(picture.height);
  SetDIBitsToDevice(surface, 0, 0, width, height, 0, 0, 0, height, picture.pixels.data(), &info,
                    DIB_RGB_COLORS);
}

LRESULT CALLBACK PictureBoxProcedure(HWND box, UINT message, WPARAM wparam,
                                     LPARAM lparam) noexcept {
  if (message != WM_PAINT) {
    return DefWindowProcW(box, message, wparam, lparam);
  }
  // BeginPaint also marks the area as painted; without it WM_PAINT would keep coming.
  PAINTSTRUCT paint;
  DrawPicture(BeginPaint(box, &paint), Attached<Control>(box)->Plan().picture);
  EndPaint(box, &paint);
  return 0;
}

}  // namespace

bool Control::Create(HWND form) {
  if (plan_.kind == forms::ControlClass::PictureBox) {
    static const wchar_t* const kClass =
        RegisterWindowClass(L"klavento.picture", PictureBoxProcedure);
    handle_ = CreateChild(form, kClass, 0, WS_EX_CLIENTEDGE);
    // The window keeps a bare pointer, so this object must not move or go while the box can still
    // be painted.
    Attach(handle_, this);
    return handle_ != nullptr;
  }
  font_ = OpenFont(plan_.font);
  if (!font_) {
    return false;
  }
  if (plan_.kind == forms::ControlClass::Label) {
    return SetCaption(plan_.caption);
  }
  // With BS_NOTIFY the form hears when a press of the mouse gives the button the focus.
  handle_ = CreateChild(form, L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY, 0);
  // The button does not copy the font, so `font_` has to last as long as the button is in use.
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  return handle_ != nullptr;
}

// Replaces the lines but repaints nothing; that is left to the caller. `plan_.caption` keeps the
// first text.
bool Control::SetCaption(std::string_view caption) {
  const Owned<HDC, DeleteDC> ruler(CreateCompatibleDC(nullptr));
  if (!ruler) {
    return false;
  }
  SelectObject(ruler.get(), font_.get());
  const auto measure = [&](std::string_view text) { return TextSize(ruler.get(), Wide(text)).cx; };
  lines_.clear();
  for (const std::string_view line : forms::BreakLines(caption, plan_.bounds.width, measure)) {
    lines_.push_back(Wide(line));
  }
  return true;
}

void Control::DrawLabel(HDC form_surface) const {
  const RECT clip = Corners(plan_.bounds);
  // The surface is shared with the other labels and belongs to the form, so its font is put back
  // at the end.
  HGDIOBJ previous_font = SelectObject(form_surface, font_.get());
  SetTextColor(form_surface, GetSysColor(COLOR_BTNTEXT));
  SetBkColor(form_surface, GetSysColor(COLOR_BTNFACE));
  int top = clip.top;
  for (const std::wstring& line : lines_) {
    // Text beyond the label's bounds is cut off, to the right and below.
    ExtTextOutW(form_surface, clip.left, top, ETO_CLIPPED, &clip, line.data(),
                static_cast<UINT>(line.size()), nullptr);
    top += TextSize(form_surface, line).cy;
  }
  SelectObject(form_surface, previous_font);
}

HWND Control::CreateChild(HWND form, const wchar_t* window_class, DWORD style,
                          DWORD extended_style) const {
  const forms::Rect& box = plan_.bounds;
  // The child gets no identifier of its own, so the form must tell its buttons apart by handle.
  return CreateWindowExW(extended_style, window_class, Wide(plan_.caption).c_str(),
                         WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, box.x, box.y, box.width,
                         box.height, form, nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace platform
