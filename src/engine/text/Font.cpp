/*
 * Loads typefaces by name, shapes text with HarfBuzz and draws glyphs with FreeType, both reading
 * the same file contents. `Shape` yields glyph ids and advances for layout. `PictureOf` then takes
 * such an id, renders its distance field into the shared atlas on first request, and remembers
 * where it went.
 */
#include "engine/text/Font.h"

#include <map>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb-ot.h>
#include <hb.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/text/DistanceField.h"
#include "engine/text/GlyphAtlas.h"

namespace {

// HarfBuzz positions are whole numbers, so a size is cut into this many steps: an advance of 2048
// reads as 0.5.
constexpr int UnitsPerSize = 4096;

constexpr hb_feature_t Feature(hb_tag_t tag, bool on) {
    return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// No ligatures, so that each letter can be coloured and moved; and figures as tall as capitals.
constexpr std::array Features{Feature(HB_TAG('l', 'i', 'g', 'a'), false), Feature(HB_TAG('c', 'l', 'i', 'g'), false),
                              Feature(HB_TAG('c', 'a', 'l', 't'), false), Feature(HB_TAG('l', 'n', 'u', 'm'), true)};

float InSizes(hb_position_t units) { return static_cast<float>(units) / UnitsPerSize; }

/// FreeType counts in 64ths of a pixel, upwards.
Vec2 InPixels(const FT_Vector* point) { return Vec2(point->x, -point->y) / 64.0f; }

void Trace(FT_Outline& outline, DistanceField& field) {
    using Point = const FT_Vector*;
    // The callbacks return 0 because FreeType stops the walk at any other value. The shift and
    // delta left out here are zero, so points arrive unchanged.
    const FT_Outline_Funcs steps{
        [](Point to, void* into) { return static_cast<DistanceField*>(into)->MoveTo(InPixels(to)), 0; },
        [](Point to, void* into) { return static_cast<DistanceField*>(into)->LineTo(InPixels(to)), 0; },
        [](Point by, Point to, void* into) {
            return static_cast<DistanceField*>(into)->CurveTo(InPixels(by), InPixels(to)), 0;
        },
        [](Point first, Point second, Point to, void* into) {
            return static_cast<DistanceField*>(into)->CurveTo(InPixels(first), InPixels(second), InPixels(to)), 0;
        }};
    FT_Outline_Decompose(&outline, &steps, &field);
}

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
        // The font keeps its own reference to the face, and the face one to the file, so the local
        // face can be released at once.
        hb_face_t* face = hb_face_create(file, 0);
        shaper = hb_font_create(face);
        hb_face_destroy(face);
        hb_font_set_scale(shaper, UnitsPerSize, UnitsPerSize);
    }

    ~Faces() {
        // Closing the library also frees the face opened from it. That face reads straight from
        // the file's memory, so the blob has to go last.
        if (library) FT_Done_FreeType(library);
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        hb_blob_destroy(file);
    }

    /// Opened on first use, since a run without a window never draws. Null when the file is no font.
    FT_Face Outlines() {
        // Once the library exists, the stored face is returned even when it is null, so a file
        // that FreeType rejects is not parsed again for every glyph.
        if (library || FT_Init_FreeType(&library) != 0) return outlines;
        unsigned length = 0;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file, &length));
        if (FT_New_Memory_Face(library, bytes, length, 0, &outlines) == 0)
            FT_Set_Pixel_Sizes(outlines, 0, GlyphAtlas::PixelsPerSize);
        return outlines;
    }
};

Font& Font::Named(const std::string& name) {
    // The font is built only when the name is new. A map does not move its entries, so the
    // references handed out stay valid as more fonts are loaded.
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
        // Without faces `Shape` returns nothing, and the cap height stays at its default.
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
    // Clearing also resets the direction and script, which is why they are set again for each
    // text. The buffer is shared by all calls on this font, so two of them must not overlap.
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    // Control characters such as line breaks are shaped as spaces, so they still get a glyph
    // without showing a missing-character box. The index goes in as the cluster, which leads each
    // glyph back to its character.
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

// The glyph must come from this font's `Shape`, since `Render` relies on the faces being there.
// Empty pictures are remembered too, and the reference stays valid while the map grows.
const Font::Picture& Font::PictureOf(unsigned glyph) {
    const auto [place, isNew] = pictures.try_emplace(glyph);
    if (isNew) place->second = Render(glyph);
    return place->second;
}

Font::Picture Font::Render(unsigned glyph) {
    const FT_Face face = faces->Outlines();
    if (!face || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline& outline = face->glyph->outline;
    // A space has no points and takes no room in the atlas.
    if (outline.n_points == 0) return {};

    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    constexpr int margin = GlyphAtlas::Spread;
    // The box is widened to whole pixels and then by the margin, so that the field can fade out
    // fully. An `xMin` of 70 is 1.09 pixels, which gives a left of 1 - 10 = -9.
    const int left = FloorToInt(box.xMin / 64.0) - margin;
    const int top = CeilToInt(box.yMax / 64.0) + margin;
    const int width = CeilToInt(box.xMax / 64.0) + margin - left;
    const int height = top - FloorToInt(box.yMin / 64.0) + margin;
    // Moves the top-left corner of the box to the origin. `InPixels` then flips the axis, so the
    // outline runs downwards from row 0.
    FT_Outline_Translate(&outline, -left * 64, -top * 64);
    DistanceField field(width, height, margin);
    Trace(outline, field);

    constexpr float pixel = 1.0f / GlyphAtlas::PixelsPerSize;
    return {{Vec2(left, top - height) * pixel, Vec2(left + width, top) * pixel},
            Service<GlyphAtlas>().Add(width, height, field.Bytes())};
}
