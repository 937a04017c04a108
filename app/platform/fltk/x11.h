// Xlib and FLTK's door to it. Include this after the forms layer's headers.
#pragma once

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/XKBlib.h>

// Xlib's macro would replace forms::Status.
#undef Status
