// The three windows, for the host. They reach one another by name and know nothing else of each
// other.
#pragma once

#include "app/forms/layout.h"

namespace screens {

extern const forms::FormLayout Form1;  // the start window
extern const forms::FormLayout Form2;  // the settings step
extern const forms::FormLayout Form3;  // the capture step

}  // namespace screens
