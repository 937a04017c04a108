#include "assets/assets.h"

// The assembler takes in megabytes at once, where a C++ array would take long to compile. Each file
// starts 2 bytes past a multiple of 4, which aligns the pixels behind its header as Windows wants.
asm(".section " READ_ONLY_SECTION R"(
    .macro embed symbol, file
      .balign 4
      .skip 2
      .globl \symbol
      \symbol: .incbin "\file"
    .endm

    embed kCourseIcon, course.ico
    embed kSettingsPicture, settings.bmp
    embed kCapturePicture, capture.bmp
    .text
)");
