/*
 * Finds two installed fonts through fontconfig and turns their glyphs into measures and pictures
 * through FreeType. The file paths are looked up once per process, while each Font opens a library
 * and faces of its own. Letters are rendered at a fixed size and become distance fields; emoji are
 * copied as colour bitmaps. Loading a glyph overwrites the face's glyph slot, so the pixels are
 * copied out before a method returns.
 */
#include "engine/ui/font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftmodapi.h>

#include <stdexcept>
#include <string>

namespace holdout {
namespace {

// Puts the C release function into the pointer's type, so no deleter has to be passed along. A
// unique_ptr does not call it for null.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Library = Owned<FT_LibraryRec_, FT_Done_FreeType>;
using Face = Owned<FT_FaceRec_, FT_Done_Face>;

/// The file of the installed font with exactly this name, or nothing: a look-alike would not fit the layouts.
std::string FindFont(FcConfig& config, const char* pattern) {
    const Owned<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern)));
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(&config, wanted.get(), fields.get()));
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch)
        return {};
    // The string belongs to the pattern inside `found`, so it is copied before `found` is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

struct FontFiles {
    std::string letters;
    std::string emoji;
};

/// Reading the system's font list is slow and its answer never changes, so all games of a process share it.
const FontFiles& InstalledFonts() {
    static const FontFiles kFiles = [] {
        const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
        // Without a configuration both paths stay empty, which shows up in OpenFace as a missing
        // font.
        if (!config) return FontFiles{};
        return FontFiles{FindFont(*config, ":fullname=Roboto Black"), FindFont(*config, ":family=Noto Color Emoji")};
    }();
    return kFiles;
}

Library OpenLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not be started");
    const FT_Int spread = GlyphField::kSpread;
    // "bsdf" is the FreeType renderer that makes distance fields from bitmaps, the way that Glyph
    // takes. The spread has to be set before the first field is rendered.
    FT_Property_Set(library, "bsdf", "spread", &spread);
    return Library(library);
}

Face OpenFace(const Library& library, const std::string& file, const std::string& package) {
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), file.c_str(), 0, &face) != 0) {
        throw std::runtime_error("A font is missing: install the package " + package);
    }
    return Face(face);
}

/// Copies a FreeType bitmap, turning each pixel of `depth` bytes into ours with `convert`.
Pixels Copy(const FT_Bitmap& bitmap, int depth, Rgba (*convert)(const unsigned char*)) {
    Pixels pixels(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < pixels.height; ++y) {
        // Rows are stepped by `pitch`, the bytes from one row to the next, which can be more than
        // width times depth.
        for (int x = 0; x < pixels.width; ++x) pixels.At(x, y) = convert(bitmap.buffer + y * bitmap.pitch + x * depth);
    }
    return pixels;
}

}  // namespace

// The order of the members matters: the library is opened before the faces that need it, and
// destruction in reverse releases the faces while the library still exists.
struct Font::Faces {
    Library library = OpenLibrary();
    Face letters = OpenFace(library, InstalledFonts().letters, "fonts-roboto-unhinted");
    Face emoji = OpenFace(library, InstalledFonts().emoji, "fonts-noto-color-emoji");
};

Font::Font() : faces_(std::make_unique<Faces>()) {
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(faces_->letters.get(), 0, GlyphField::kEm);
    // The emoji come as bitmaps of fixed sizes, so a size is selected by its index rather than
    // asked for in pixels.
    FT_Select_Size(faces_->emoji.get(), 0);
}

Font::~Font() = default;

bool Font::HasLetter(char32_t letter) const { return FT_Get_Char_Index(faces_->letters.get(), letter) != 0; }

bool Font::HasEmoji(char32_t emoji) const { return FT_Get_Char_Index(faces_->emoji.get(), emoji) != 0; }

float Font::Advance(char32_t letter) const {
    FT_Face face = faces_->letters.get();
    FT_Fixed advance = 0;
    // Unscaled advances are in font units, so the result does not depend on the pixel size set
    // above: 1024 units in a font with 2048 to the em give 0.5.
    FT_Get_Advance(face, FT_Get_Char_Index(face, letter), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
}

GlyphField Font::Glyph(char32_t letter) const {
    FT_Face face = faces_->letters.get();
    // Going through a bitmap first is faster than measuring the outline, and copes with contours that overlap.
    if (FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    // A blank such as a space has an advance but no pixels, and gives an empty field. Otherwise
    // the bitmap in the slot is replaced by its distance field.
    if (face->glyph->bitmap.width == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) return {};
    return {Copy(face->glyph->bitmap, 1,
                 [](const unsigned char* grey) {
                     return Rgba{*grey, *grey, *grey, *grey};
                 }),
            Vec2(face->glyph->bitmap_left, -face->glyph->bitmap_top)};
}

Pixels Font::Emoji(char32_t emoji) const {
    FT_Face face = faces_->emoji.get();
    if (!HasEmoji(emoji) || FT_Load_Char(face, emoji, FT_LOAD_COLOR) != 0) return {};
    // The copy below reads four bytes a pixel, which holds for this pixel mode alone.
    if (face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    return Copy(face->glyph->bitmap, 4, [](const unsigned char* bgra) {
        return Rgba{bgra[2], bgra[1], bgra[0], bgra[3]};
    });
}

}  // namespace holdout
