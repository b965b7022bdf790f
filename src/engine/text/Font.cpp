#include "engine/text/Font.h"

#include <map>

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <hb-ot.h>
#include <hb.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/text/GlyphAtlas.h"

namespace {

constexpr int UnitsPerSize = 4096;

constexpr hb_feature_t Feature(hb_tag_t tag, bool on) {
    return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// No ligatures, so that each letter can be coloured and moved; and figures as tall as capitals.
constexpr std::array Features{Feature(HB_TAG('l', 'i', 'g', 'a'), false), Feature(HB_TAG('c', 'l', 'i', 'g'), false),
                              Feature(HB_TAG('c', 'a', 'l', 't'), false), Feature(HB_TAG('l', 'n', 'u', 'm'), true)};

float InSizes(hb_position_t units) { return static_cast<float>(units) / UnitsPerSize; }

struct LoadedFonts {
    std::map<std::string, Font> byName;
};

} // namespace

struct Font::Faces {
    hb_blob_t* file = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;

    explicit Faces(hb_blob_t* contents) : file(contents) {
        hb_face_t* face = hb_face_create(file, 0);
        shaper = hb_font_create(face);
        hb_face_destroy(face);
        hb_font_set_scale(shaper, UnitsPerSize, UnitsPerSize);
    }

    ~Faces() {
        if (library) FT_Done_FreeType(library);
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        hb_blob_destroy(file);
    }

    /// Opened on first use, since a run without a window never draws. Null when the file is no font.
    FT_Face Outlines() {
        if (library || FT_Init_FreeType(&library) != 0) return outlines;
        const FT_Int spread = GlyphAtlas::Spread;
        FT_Property_Set(library, "bsdf", "spread", &spread);
        unsigned length = 0;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file, &length));
        if (FT_New_Memory_Face(library, bytes, length, 0, &outlines) == 0)
            FT_Set_Pixel_Sizes(outlines, 0, GlyphAtlas::PixelsPerSize);
        return outlines;
    }
};

Font& Font::Named(const std::string& name) {
    return Service<LoadedFonts>().byName.try_emplace(name, name).first->second;
}

std::optional<std::filesystem::path> Font::FindFile(const std::string& name) {
    return Resources::FindFile("fonts/" + name + ".ttf");
}

Font::Font(const std::string& name) {
    const auto path = FindFile(name);
    hb_blob_t* file = path ? hb_blob_create_from_file_or_fail(path->c_str()) : nullptr;
    if (!file) {
        Log::Error("The font {0} cannot be read", name);
        return;
    }
    faces = std::make_unique<Faces>(file);
    hb_position_t height = 0;
    if (hb_ot_metrics_get_position(faces->shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &height)) capHeight = InSizes(height);
}

Font::~Font() = default;

std::vector<Font::Glyph> Font::Shape(std::span<const RichCharacter> text) const {
    if (!faces || text.empty()) return {};
    hb_buffer_t* buffer = faces->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer, text[i].Code < ' ' ? U' ' : text[i].Code, i);
    hb_shape(faces->shaper, buffer, Features.data(), Features.size());

    unsigned count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i)
        glyphs[i] = {shaped[i].codepoint, static_cast<int>(shaped[i].cluster), InSizes(places[i].x_advance),
                     Vec2(InSizes(places[i].x_offset), InSizes(places[i].y_offset))};
    return glyphs;
}

const Font::Picture& Font::PictureOf(unsigned glyph) {
    const auto [place, isNew] = pictures.try_emplace(glyph);
    if (isNew) place->second = Render(glyph);
    return place->second;
}

Font::Picture Font::Render(unsigned glyph) {
    const FT_Face face = faces->Outlines();
    // A field made from the filled glyph is quicker than one from its contours, and is right where they overlap.
    if (!face || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) return {};

    const Vec2 topLeft(face->glyph->bitmap_left, face->glyph->bitmap_top);
    constexpr float pixel = 1.0f / GlyphAtlas::PixelsPerSize;
    return {{(topLeft - Vec2(0, bitmap.rows)) * pixel, (topLeft + Vec2(bitmap.width, 0)) * pixel},
            Service<GlyphAtlas>().Add(bitmap.width, bitmap.rows, {bitmap.buffer, bitmap.width * bitmap.rows})};
}
