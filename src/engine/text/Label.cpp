/*
 * Shows a styled text through two caches: the shaped layout and the quads built from it. Changing
 * the text drops both, while moving a character drops only the quads. Measuring and drawing
 * rebuild what is absent, so several changes before a frame cost one rebuild.
 */
#include "engine/text/Label.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Theme.h"
#include "engine/core/Format.h"
#include "engine/core/Services.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Layout.h"

/// The quads as they were last drawn, and what they were built for.
struct Label::Geometry {
    Rect rect;
    Color tint;
    std::vector<GlyphQuad> letters;
    /// Shadows and outlines go first, so that none covers the letter beside it.
    std::vector<GlyphQuad> backing;

    void AddBacking(Color ink, float weight, float drop) {
        // Works on copies of the finished letters, so these must be built first. The ink's alpha
        // is multiplied by the letter's, which lets shadows and outlines fade along with it.
        for (GlyphQuad quad : letters) {
            for (Vec2& corner : quad.Corners) corner.y -= drop;
            quad.Tint = ink.WithAlpha(ink.a * quad.Tint.a);
            quad.Weight += weight;
            backing.push_back(quad);
        }
    }
};

Label::Label() : align(LayoutAlign::Center) {}
Label::~Label() = default;

void Label::Describe(Schema<Label>& type) {
    type.Base<Graphic>();
    type.Field("Style", &Label::styleName);
    type.Field("Key", &Label::key);
    type.Field("Text", &Label::text);
    type.Field("Align", &Label::align);
    // The style's fields are written as the label's own. Its colour is the graphic's.
    for (const FieldInfo& field : TypeOf<TextStyle>().fields) {
        if (field.name == "Color") continue;
        FieldInfo& own = type.Field(field.name, &Label::style);
        own.type = field.type;
        // The entry begins where `style` lies in the label; adding the field's offset within the
        // style leads to the member itself.
        own.offset += field.offset;
    }
    type.Operation("SetText", &Label::SetText);
}

bool Label::ReadContent(const DataNode& node, ContentReader& reader) {
    ApplyStyle(node, reader);
    // A style that is taken over whole is not checked here, only one whose font or sizes the node
    // changes.
    if (node.Find("Font") || node.Find("Size") || node.Find("MinSize"))
        reader.CheckLater(node, [this](ContentProblems& problems) { style.Validate(problems); });
    return false;
}

void Label::ApplyStyle(const DataNode& node, ContentReader& reader) {
    const Ref<Theme> theme = Resources::Load<Theme>("Theme");
    const DataNode* name = node.Find("Style");
    // A node that names no style gets "Body", and if that is absent too, the label keeps its
    // defaults without a report.
    if (const TextStyle* found = theme ? theme->TextStyles.Find(name ? name->text : "Body") : nullptr) {
        style = *found;
        color = style.Color;
    } else if (name) {
        std::vector<std::string> choices;
        if (theme)
            for (const auto& entry : theme->TextStyles) choices.push_back(entry.Key);
        reader.Report(*name, Format("unknown text style '{0}'; the styles are {1}", name->text, Join(", ", choices)));
    }
}

const std::string& Label::Text() const {
    // The key is emptied as it is read, so it is looked up once and later calls return the stored
    // text.
    if (!key.IsEmpty()) text = std::exchange(key, {}).Text();
    return text;
}

void Label::SetText(std::string_view value) {
    // While a key is waiting, `text` does not yet hold what the label shows, so comparing against
    // it would prove nothing.
    if (key.IsEmpty() && value == text) return;
    key = {};
    text = value;
    // Offsets belong to character indices, which mean nothing in another text.
    offsets.clear();
    Invalidate();
}

void Label::Invalidate() {
    layout.reset();
    geometry.reset();
    MarkLayoutDirty();
}

TextLayout& Label::Shaped() const {
    if (!layout) layout = std::make_unique<TextLayout>(Text(), style);
    return *layout;
}

TextLayout& Label::Fitted() const {
    // Cheap to call repeatedly, since the layout returns at once when the room is the same as last
    // time.
    Shaped().FitInto(LocalRect().Size());
    return *layout;
}

float Label::EffectiveSize() const { return Fitted().Size(); }
bool Label::Overflows() const { return Fitted().Overflows(); }
int Label::CharacterCount() const { return Shaped().CharacterCount(); }
// A width of 0 measures without wrapping. Rounding up keeps the text from being a fraction wider
// than the space it asked for.
float Label::PreferredWidth() { return std::ceil(Shaped().Measure(0).x); }
float Label::PreferredHeight(float width) { return std::ceil(Shaped().Measure(width).y); }

void Label::SetCharacterOffset(int index, Vec2 offset) {
    if (index < 0 || index >= CharacterCount()) return;
    // The list stays empty until a character is moved; the entries added here are zero.
    offsets.resize(CharacterCount());
    offsets[index] = offset;
    geometry.reset();
}

Vec2 Label::CharacterOffset(int index) const {
    return index >= 0 && index < std::ssize(offsets) ? offsets[index] : Vec2(0);
}

void Label::BuildGeometry(const Rect& rect, Color tint) {
    if (!geometry) geometry = std::make_unique<Geometry>();
    geometry->rect = rect;
    geometry->tint = tint;
    const int place = static_cast<int>(align);
    // The alignment counts through a grid of three by three, row by row from the top: 5 is column
    // 2 and row 1, which gives (1, 0.5), right and halfway down. This call also settles the size
    // that the shadow uses below.
    Fitted().BuildQuads(rect, Vec2(place % 3, place / 3) / 2.0f, tint, offsets, geometry->letters);

    geometry->backing.clear();
    const float weight = GlyphAtlas::FieldWidth(style.Outline);
    // The shadow has the outline's weight as well, so it matches the outlined letter.
    if (style.Shadow > 0) geometry->AddBacking(style.OutlineColor, weight, style.Shadow * layout->Size());
    if (style.Outline > 0) geometry->AddBacking(style.OutlineColor, weight, 0);
}

void Label::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
    if (Text().empty()) return;
    const Rect rect = LocalRect();
    if (!geometry || geometry->rect != rect || geometry->tint != tint) BuildGeometry(rect, tint);
    Texture& page = Service<GlyphAtlas>().Page();
    if (!geometry->backing.empty()) list.AddGlyphs(toWorld, page, geometry->backing);
    if (!geometry->letters.empty()) list.AddGlyphs(toWorld, page, geometry->letters);
}
