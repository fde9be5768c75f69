/*
 * Loads every font of kProgramFonts once, in table order and in proof quality.
 */
#include "app/program_fonts.h"

#include "toolkit/draw/fonts.h"

namespace app {

void LoadProgramFonts() {
  for (const ProgramFont& font : kProgramFonts) {
    tk::LoadFont(font.number, font.face, font.points, tk::kFontProofQuality);
  }
}

}  // namespace app
