// The message box. FLTK's own opens under the pointer, where a double click dismisses it unread.
#include "app/platform/fltk/message.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

#include "app/platform/fltk/fonts.h"
#include "app/platform/fltk/frame.h"

namespace platform {
namespace {

// Shows a modal message and blocks the caller until it is dismissed. The prompt is measured first,
// and the window's size, the white sheet and the OK button are all laid out from that rectangle.
// The finished window is centred while still hidden, then opened, and FLTK's loop runs until
// something hides it.
constexpr forms::Font kPromptFont{.points = 11.25};
constexpr forms::Font kButtonFont{.points = 9.75};
constexpr forms::Font kSignFont{.points = 21, .weight = forms::kBold};
constexpr Fl_Color kPaper = FL_WHITE;
constexpr int kMargin = 24;
constexpr int kSignSize = 40;
// 24 + 40 + 16 = 80, which leaves 16 pixels between the disc and the prompt.
constexpr int kPromptLeft = kMargin + kSignSize + 16;
constexpr int kNarrowestPrompt = 190;
constexpr int kWidestPrompt = 360;
constexpr int kFooterHeight = 50;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;

// The white sheet behind the prompt, with the icon: a white sign on a shaded disc.
class Sheet final : public Control {
 public:
  Sheet(const forms::Rect& bounds, forms::MessageStyle style) : Control(bounds), style_(style) {}

 private:
  void draw() noexcept override {
    fl_rectf(x(), y(), w(), h(), kPaper);
    fl_color(Colour(0xDCDCDC));
    fl_xyline(x(), y() + h() - 1, x() + w() - 1);
    if (style_ == forms::MessageStyle::Question) {
      DrawDisc(Colour(0x4C97E8), Colour(0x1B56A8));
      DrawSign("?");
    } else {
      DrawDisc(Colour(0xEC5F54), Colour(0xB3201A));
      DrawSign("×");
    }
  }

  // Pixel by pixel, since FLTK's circles have jagged edges.
  static void DrawDisc(Fl_Color top, Fl_Color bottom) {
    constexpr float kRadius = kSignSize / 2.0F;
    for (int row = 0; row < kSignSize; ++row) {
      const float down = static_cast<float>(row) + 0.5F;
      // The weight belongs to the first colour: row 0 takes 0.5 / 40 of `bottom`, row 39 takes
      // 39.5 / 40.
      const Fl_Color shade = fl_color_average(bottom, top, down / kSignSize);
      for (int column = 0; column < kSignSize; ++column) {
        const float across = static_cast<float>(column) + 0.5F;
        // Distances run from pixel centres. Up to 19.25 from the middle a pixel is solid, and from
        // 20.25 on it is left alone; between them it blends into the paper. Row 20, column 0 lies
        // about 19.51 away, so its cover is about 0.74.
        const float cover = kRadius - std::hypot(across - kRadius, down - kRadius) + 0.25F;
        if (cover > 0) {
          fl_color(cover < 1 ? fl_color_average(shade, kPaper, cover) : shade);
          fl_point(kMargin + column, kMargin + row);
        }
      }
    }
  }

  // Centred by its ink, not by its line.
  static void DrawSign(const char* sign) {
    SelectFont(kSignFont);
    forms::Rect ink;
    // The ink's offset from the drawing origin is subtracted below. Ink 12 wide at offset 2 is
    // drawn from 24 + 14 - 2 = 36, so it starts at 38, with 14 pixels free on either side.
    fl_text_extents(sign, ink.x, ink.y, ink.width, ink.height);
    fl_color(FL_WHITE);
    fl_draw(sign, kMargin + (kSignSize - ink.width) / 2 - ink.x,
            kMargin + (kSignSize - ink.height) / 2 - ink.y);
  }

  forms::MessageStyle style_;
};

// Beside the icon; a short prompt is centred on it.
forms::Rect PromptBounds(std::string_view prompt) {
  // fl_height() below answers for the current font, so the selection comes first.
  SelectFont(kPromptFont);
  const int width = std::clamp(TextWidth(prompt), kNarrowestPrompt, kWidestPrompt);
  const int height =
      fl_height() * static_cast<int>(forms::BreakLines(prompt, width, TextWidth).size());
  return {kPromptLeft, kMargin + std::max(0, (kSignSize - height) / 2), width, height};
}

// In the middle of the visible part of the showing window; of the screen, if that is too small.
forms::Point Centre(const Fl_Window& box) {
  forms::Rect area;
  Fl::screen_xywh(area.x, area.y, area.width, area.height);  // the screen with the pointer
  // The box itself is not shown yet, so this is another window, or null when none is open.
  if (const Fl_Window* owner = Fl::first_window()) {
    Fl::screen_xywh(area.x, area.y, area.width, area.height, owner->x(), owner->y(), owner->w(),
                    owner->h());
    // The overlap of owner and screen. An owner at x = -100, 800 wide, leaves 0 to 700. Without an
    // overlap the width or height is not positive, and the screen's area stands.
    const int left = std::max(area.x, owner->x());
    const int top = std::max(area.y, owner->y());
    const int width = std::min(area.x + area.width, owner->x() + owner->w()) - left;
    const int height = std::min(area.y + area.height, owner->y() + owner->h()) - top;
    if (width >= box.w() && height >= box.h()) {
      area = {left, top, width, height};
    }
  }
  return {area.x + (area.width - box.w()) / 2, area.y + (area.height - box.h()) / 2};
}

class MessageWindow final : public Frame {
 public:
  // A prompt 190 wide and 18 high gives a window of 80 + 190 + 24 = 294 by 40 + 48 + 50 = 138.
  MessageWindow(const forms::Message& message, const forms::Rect& prompt)
      : Frame(prompt.x + prompt.width + kMargin,
              std::max(prompt.height, kSignSize) + 2 * kMargin + kFooterHeight, message.title) {
    const int footer = h() - kFooterHeight;
    const int gap = (kFooterHeight - kButtonHeight) / 2;
    // The prompt goes in before the sheet, which would otherwise cover it.
    Add<Label>(prompt, kPromptFont, message.prompt).color(kPaper);
    Add<Sheet>(forms::Rect{0, 0, w(), footer}, message.style);
    ok_ = &Add<CommandButton>(
        forms::Rect{w() - gap - kButtonWidth, footer + gap, kButtonWidth, kButtonHeight},
        kButtonFont, "OK");
    AddTabStop(*ok_);
    // FLTK wants this before the window is shown; it keeps input from the program's other windows.
    set_modal();
  }

 private:
  void OnClick(const Control& control, std::optional<forms::PointerRelease> /*pointer*/) override {
    if (&control == ok_) {
      hide();
    }
  }
  void OnClose() override { hide(); }
  void OnEscape() override { hide(); }

  Control* ok_;
};

}  // namespace

void ShowMessage(const forms::Message& message) {
  MessageWindow window(message, PromptBounds(message.prompt));
  window.Open(Centre(window));
  // hide() makes shown() zero, so OK, Esc and closing all end the wait.
  WaitUntil([&] { return window.shown() == 0; });
}

}  // namespace platform
