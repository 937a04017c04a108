/*
 * Draws labels, buttons and picture boxes from the state that each one holds. A new caption or
 * look is only stored and a redraw asked for; FLTK calls draw later. Text is measured and drawn in
 * the font last selected, so a control with text selects its own before doing either.
 */
#include "app/platform/fltk/controls.h"

#include <FL/fl_draw.H>

#include <algorithm>

#include "app/platform/fltk/fonts.h"

namespace platform {
namespace {

forms::Rect Inset(const forms::Rect& box, int by) {
  return {box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by};
}

// An outline of one pixel.
void DrawBevel(const forms::Rect& box, Fl_Color top_left, Fl_Color bottom_right) {
  const int right = box.x + box.width - 1;
  const int bottom = box.y + box.height - 1;
  fl_color(top_left);
  fl_yxline(box.x, bottom, box.y, right);
  // The second stroke covers the two corners that both share, bottom left and top right.
  fl_color(bottom_right);
  fl_xyline(box.x, bottom, right, box.y);
}

void DrawText(std::string_view text, int x, int top) {
  fl_color(kButtonText);
  // FLTK places text by its baseline: a top of 10, a height of 14 and a descent of 3 give 21.
  fl_draw(text.data(), static_cast<int>(text.size()), x, top + fl_height() - fl_descent());
}

// FLTK asks for the picture a row at a time, as red, green, blue.
void ConvertRow(void* picture, int x, int y, int width, uchar* out) {
  const std::uint8_t* in = static_cast<const forms::Bitmap*>(picture)->Row(y).data() + 3L * x;
  for (; width > 0; --width, in += 3, out += 3) {
    out[0] = in[2];
    out[1] = in[1];
    out[2] = in[0];
  }
}

}  // namespace

Control::Control(const forms::Rect& bounds)
    : Fl_Widget(bounds.x, bounds.y, bounds.width, bounds.height) {
  color(kButtonFace);
}

void TextControl::LoadFont() const {
  SelectFont(font_);
  // The width is not wanted; measuring is what makes FLTK look up the letters.
  TextWidth(caption_);
}

void TextControl::SetCaption(std::string_view caption) {
  caption_ = caption;
  redraw();
}

void Label::draw() noexcept {
  // A word too wide, or a line too many, would otherwise run out over the neighbours.
  fl_push_clip(x(), y(), w(), h());
  // Covers the old caption, which may have been longer.
  fl_rectf(x(), y(), w(), h(), color());
  SelectFont(font_);
  int top = y();
  for (const std::string_view line : forms::BreakLines(caption_, w(), TextWidth)) {
    DrawText(line, x(), top);
    top += fl_height();
  }
  fl_pop_clip();
}

void CommandButton::SetLook(Look look) {
  // The frame sets looks after each event it handles itself, mostly without a change, so equal
  // ones must not cost a redraw.
  if (look != look_) {
    look_ = look;
    redraw();
  }
}

void CommandButton::draw() noexcept {
  const Fl_Color top = Colour(look_.pressed ? 0xBDD6EC : 0xFFFFFF);
  const Fl_Color bottom = Colour(look_.pressed ? 0xD3E6F7 : 0xE0E0E0);
  for (int row = 0; row < h(); ++row) {
    // The weight belongs to the first colour: row 0 is all top, and row 10 of 20 is an even mix.
    fl_color(fl_color_average(bottom, top, static_cast<float>(row) / static_cast<float>(h())));
    fl_xyline(x(), y() + row, x() + w() - 1);
  }

  const Fl_Color edge = Colour(look_.focused ? 0x2A6FC2 : 0x858585);
  DrawBevel(Bounds(), edge, edge);
  if (look_.focused) {
    DrawBevel(Inset(Bounds(), 1), Colour(0x7FB2EA), Colour(0x7FB2EA));
  }
  fl_color(fl_color_average(edge, color(), 0.3F));  // softens the corners
  for (const int corner_x : {x(), x() + w() - 1}) {
    fl_point(corner_x, y());
    fl_point(corner_x, y() + h() - 1);
  }

  SelectFont(font_);
  DrawText(caption_, x() + (w() - TextWidth(caption_)) / 2,
           y() + (h() - fl_height()) / 2 + (look_.pressed ? 1 : 0));
}

void PictureBox::draw() noexcept {
  DrawBevel(Bounds(), Colour(0xA0A0A0), Colour(0xFFFFFF));
  DrawBevel(Inset(Bounds(), 1), Colour(0x696969), Colour(0xE3E3E3));
  // What the picture leaves free shows the window's background, which is the box's too.
  const forms::Rect inside = Inset(Bounds(), 2);
  // The picture is not scaled: the smaller sizes crop it on the right and at the bottom, which
  // keeps it off the bevel.
  fl_draw_image(ConvertRow, &picture_, inside.x, inside.y, std::min(picture_.width, inside.width),
                std::min(picture_.height, inside.height));
}

}  // namespace platform
