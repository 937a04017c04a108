// The three kinds of control. They only draw; their Frame takes the input.
//
// FLTK's own buttons and focus box would not do: they consult Fl::option, whose first call writes a
// preferences file into the user's home. Nothing in this platform may reach that function.
#pragma once

#include <FL/Fl_Widget.H>

#include <string>
#include <string_view>

#include "app/forms/platform.h"

namespace platform {

constexpr Fl_Color Colour(unsigned rgb) {
  return rgb << 8U;
}

inline constexpr Fl_Color kButtonFace = Colour(0xF0F0F0);
inline constexpr Fl_Color kButtonText = FL_BLACK;

class Control : public Fl_Widget {
 public:
  // How a control shows what the user is doing to it.
  struct Look {
    bool focused = false;
    bool pressed = false;

    bool operator==(const Look&) const = default;
  };

  explicit Control(const forms::Rect& bounds);

  forms::Rect Bounds() const { return {x(), y(), w(), h()}; }
  // Gets ready, ahead of the first drawing, the letters that it will need.
  virtual void LoadFont() const {}
  virtual void SetLook(Look /*look*/) {}
};

class TextControl : public Control {
 public:
  TextControl(const forms::Rect& bounds, const forms::Font& font, std::string_view caption)
      : Control(bounds), font_(font), caption_(caption) {}

  void LoadFont() const override;
  void SetCaption(std::string_view caption);

 protected:
  forms::Font font_;
  std::string caption_;
};

class Label final : public TextControl {
 public:
  using TextControl::TextControl;

 private:
  void draw() noexcept override;
};

class CommandButton final : public TextControl {
 public:
  using TextControl::TextControl;

  void SetLook(Look look) override;

 private:
  void draw() noexcept override;

  Look look_;
};

class PictureBox final : public Control {
 public:
  PictureBox(const forms::Rect& bounds, const forms::Bitmap& picture)
      : Control(bounds), picture_(picture) {}

 private:
  void draw() noexcept override;

  forms::Bitmap picture_;
};

}  // namespace platform
