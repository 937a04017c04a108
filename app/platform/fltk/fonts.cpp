#include "app/platform/fltk/fonts.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <fontconfig/fontconfig.h>

#include <array>
#include <map>
#include <string>

namespace platform {
namespace {

// Faces as narrow as the one that the layouts were made for.
constexpr std::array kStandIns{"Liberation Sans", "Arimo", "Arial", "Nimbus Sans"};

const FcChar8* Utf8(const char* text) {
  return reinterpret_cast<const FcChar8*>(text);
}

// Asked to match a face, fontconfig silently answers with any other; a listing tells the truth.
bool HasCyrillicFace(const char* family) {
  FcPattern* pattern = FcNameParse(Utf8(":lang=ru:outline=true"));
  FcPatternAddString(pattern, FC_FAMILY, Utf8(family));
  FcObjectSet* no_details = FcObjectSetCreate();
  FcFontSet* fonts = FcFontList(nullptr, pattern, no_details);
  const bool found = fonts != nullptr && fonts->nfont > 0;
  FcFontSetDestroy(fonts);
  FcObjectSetDestroy(no_details);
  FcPatternDestroy(pattern);
  return found;
}

// The last resort. The usual default, DejaVu Sans, is so wide that the labels would lose words, so
// it is condensed, for this process only.
const char* CondensedDefaultFace() {
  FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), Utf8(R"(
      <fontconfig><match target="pattern">
        <edit name="lang" binding="strong"><string>ru</string></edit>
        <edit name="matrix"><matrix>
          <double>0.85</double><double>0</double><double>0</double><double>1</double>
        </matrix></edit>
      </match></fontconfig>)"),
                                 FcTrue);
  return "sans-serif";
}

std::string ChooseFace(std::string wanted) {
  if (HasCyrillicFace(wanted.c_str())) {
    return wanted;
  }
  for (const char* face : kStandIns) {
    if (HasCyrillicFace(face)) {
      return face;
    }
  }
  return CondensedDefaultFace();
}

// A face in FLTK's font table, which keeps pointers to the names.
struct Face {
  Fl_Font number;       // of the regular weight; the bold one follows it
  std::string regular;  // FLTK reads the weight from a name's first character
  std::string bold;
};

Fl_Font Register(std::string_view wanted) {
  static std::map<std::string_view, Face> faces;
  if (!faces.contains(wanted)) {
    const std::string name = ChooseFace(std::string(wanted));
    const Fl_Font number = FL_FREE_FONT + 2 * static_cast<int>(faces.size());
    const Face& face = faces[wanted] = {number, " " + name, "B" + name};
    Fl::set_font(number, face.regular.c_str());
    Fl::set_font(number + 1, face.bold.c_str());
  }
  return faces[wanted].number;
}

}  // namespace

void SelectFont(const forms::Font& font) {
  fl_font(Register(font.face) + (font.weight >= forms::kBold ? 1 : 0), font.Pixels());
}

int TextWidth(std::string_view text) {
  return static_cast<int>(fl_width(text.data(), static_cast<int>(text.size())));
}

}  // namespace platform
