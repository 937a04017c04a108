// The least that any X11 program must do to show our heading in a titled window with an icon.
// The benchmark measures the course against it.
#include <X11/Xatom.h>
#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>

#include <array>
#include <string_view>

namespace {

const unsigned char* Data(const void* data) {
  return static_cast<const unsigned char*>(data);
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    return 1;
  }
  const int screen = DefaultScreen(display);
  const Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 312, 68, 0, 0, 0xF0F0F0);

  constexpr std::string_view kTitle = "Захват кадра клавенто";
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  Data(kTitle.data()), kTitle.size());
  std::array<unsigned long, 2 + 32 * 32> icon{};
  icon.fill(0xFF90EE18);
  icon[0] = icon[1] = 32;
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                  PropModeReplace, Data(icon.data()), icon.size());
  XSelectInput(display, window, ExposureMask);
  XMapWindow(display, window);
  XFlush(display);  // the window manager frames it while the font loads, as in the course

  XftFont* font = XftFontOpenName(display, screen, "Liberation Sans:bold:pixelsize=18");
  XftDraw* surface = XftDrawCreate(display, window, DefaultVisual(display, screen),
                                   DefaultColormap(display, screen));
  const XftColor black{.pixel = 0, .color = {0, 0, 0, 0xFFFF}};
  while (true) {
    XEvent event;
    XNextEvent(display, &event);
    int baseline = 8 + font->ascent;
    for (const std::string_view line : {"Клавенто: Как захватить кадр с", "фильма?"}) {
      XftDrawStringUtf8(surface, &black, font, 8, baseline, Data(line.data()),
                        static_cast<int>(line.size()));
      baseline += font->height;
    }
  }
}
