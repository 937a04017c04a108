// A form as it is stored: constant data, with its handlers wired in.
#pragma once

#include <span>
#include <string_view>

#include "app/forms/images.h"
#include "app/forms/text.h"
#include "app/forms/units.h"

namespace forms {

class Form;

// Receives the instance of the window that raised the event.
using Handler = void (*)(Form& self);

enum class ControlClass { Label, CommandButton, PictureBox };

struct ControlLayout {
  std::string_view Name;
  ControlClass Class;
  int TabIndex;
  Twips Left, Top, Width, Height;
  std::string_view Caption{};
  forms::Font Font{};
  Bytes Picture{};  // a BMP file
  Handler Click = nullptr;
};

enum class Placement { Manual = 0, SystemDefault = 3 };

struct FormLayout {
  std::string_view Name;
  std::string_view Caption;
  Bytes Icon;  // an ICO file
  Twips ClientLeft, ClientTop, ClientWidth, ClientHeight;
  Placement StartUpPosition = Placement::Manual;
  std::span<const ControlLayout> Controls;  // the topmost first
  Handler Load = nullptr;
};

}  // namespace forms
