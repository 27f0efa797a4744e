// Build tool: turns a bitmap font into the source file that defines `glyphs`.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "console/screen/font/glyphs.hpp"

namespace velkora {
namespace {

// Turns a failed check into an exception, which `main` reports.
void require(bool condition, const std::string& otherwise) {
    if (!condition) {
        throw std::runtime_error(otherwise);
    }
}

// Starts with all rows zero, so a code without a glyph becomes a blank cell.
Glyph read_glyph(FT_Face face, FT_ULong code) {
    Glyph glyph{};
    const FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0) {
        return glyph;  // The font leaves a few control codes out.
    }
    // The mono target renders one bit for each pixel, with the leftmost in the highest bit, just
    // as `Glyph` stores it.
    require(FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0,
            "cannot load glyph " + std::to_string(code));
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // The copy below takes one byte from each of 16 rows, so any other size or pixel format has to
    // be refused first.
    require(bitmap.width == glyph_width && bitmap.rows == glyph_height &&
                bitmap.pixel_mode == FT_PIXEL_MODE_MONO,
            "glyph " + std::to_string(code) + " does not fill an 8 by 16 cell");

    const unsigned char* source = bitmap.buffer;
    for (std::uint8_t& row : glyph) {
        row = *source;
        // The pitch is the distance in bytes from one row to the next. It can exceed the single
        // byte used here because rows may be padded.
        source += bitmap.pitch;
    }
    return glyph;
}

// The library must be started before the face is opened, and the charmap and the size must be
// chosen before a glyph is loaded.
Glyphs read_font(const std::string& path) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    require(FT_Init_FreeType(&library) == 0, "cannot start FreeType");
    require(FT_New_Face(library, path.c_str(), 0, &face) == 0, "cannot read " + path);
    // FreeType selects a charmap by itself only when it is Unicode.
    require(face->num_charmaps == 1 && FT_Set_Charmap(face, face->charmaps[0]) == 0 &&
                FT_Select_Size(face, 0) == 0,
            path + " is not a bitmap font with one charmap");

    Glyphs font{};
    // The code goes unchanged to the font's own charmap, so the position in the table is the
    // character code that the font uses.
    for (FT_ULong code = 0; code < font.size(); ++code) {
        font[code] = read_glyph(face, code);
    }
    // This also releases the face that was opened from the library.
    FT_Done_FreeType(library);
    return font;
}

void write_source(const Glyphs& font, const std::string& path) {
    std::ofstream source(path);
    source
        << "#include \"console/screen/font/glyphs.hpp\"\n\nconst velkora::Glyphs velkora::glyphs{{\n";
    for (const Glyph& glyph : font) {
        source << "    {";
        // The row is widened to int because a stream would write a uint8_t as a character, not as
        // a number.
        for (const int row : glyph) {
            source << row << ',';
        }
        source << "},\n";
    }
    source << "}};\n";
    // Closing flushes what is still buffered, so the check that follows also notices a write that
    // fails only now.
    source.close();
    require(source.good(), "cannot write " + path);
}

}  // namespace
}  // namespace velkora

int main(int argc, char** argv) {
    // Any failure ends with exit status 1, by which a calling build can tell that the source file
    // is not usable.
    try {
        velkora::require(argc == 3, "usage: bake_font FONT SOURCE");
        velkora::write_source(velkora::read_font(argv[1]), argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bake_font: " << error.what() << '\n';
        return 1;
    }
}
