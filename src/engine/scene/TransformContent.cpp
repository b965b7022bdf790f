// How content writes a placement, which is friendlier than how a transform keeps it.

#include "engine/core/Format.h"
#include "engine/scene/Transform.h"
#include "engine/serialization/ContentReader.h"

namespace {

// A single number turns around z, the usual case for flat content: 90 becomes (0, 0, 90).
struct Angles {
    Vec3 degrees{0};

    static void Describe(Schema<Angles>&) {}

    bool ReadContent(const DataNode& node, ContentReader& reader) {
        if (node.IsScalar()) reader.Read(node, degrees.z);
        else reader.Read(node, degrees);
        return true;
    }
};

struct Placement {
    Vec3 position{0};
    Angles rotation;
    Vec3 scale{1};

    static void Describe(Schema<Placement>& type) {
        type.Field("Position", &Placement::position);
        type.Field("Rotation", &Placement::rotation);
        type.Field("Scale", &Placement::scale);
    }
};

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Y points up, so "top" is 1. The first entry is also what a value-initialized `Anchor` selects,
// so changing it changes the default.
const AnchorPreset AnchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
};

/// An index into the presets.
enum class Anchor {};

// Enumerators are numbered by table position, which `RectTransform::ReadContent` uses as the
// index: "left" is 1. Entries can be added without touching this.
void Describe(Schema<Anchor>& type) {
    int index = 0;
    for (const AnchorPreset& preset : AnchorPresets) type.Enumerator(preset.name, Anchor{index++});
}

struct RectPlacement : Placement {
    Anchor anchor{};
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 size;
    Vec4 margin;

    static void Describe(Schema<RectPlacement>& type) {
        type.Base<Placement>();
        type.Field("Anchor", &RectPlacement::anchor);
        type.Field("AnchorMin", &RectPlacement::anchorMin);
        type.Field("AnchorMax", &RectPlacement::anchorMax);
        type.Field("Pivot", &RectPlacement::pivot);
        type.Field("Size", &RectPlacement::size);
        type.Field("Margin", &RectPlacement::margin);
    }
};

} // namespace

bool Transform::ReadContent(const DataNode& node, ContentReader& reader) {
    Placement placement;
    reader.Read(node, placement);
    SetLocalPosition(placement.position);
    SetLocalEulerAngles(placement.rotation.degrees);
    SetLocalScale(placement.scale);
    return true;
}

// Sets the fields directly and resolves once at the end, so components do not hear of half-read
// placements.
bool RectTransform::ReadContent(const DataNode& node, ContentReader& reader) {
    RectPlacement placement;
    reader.Read(node, placement);
    const AnchorPreset& preset = AnchorPresets[static_cast<int>(placement.anchor)];
    anchorMin = node.Find("AnchorMin") ? placement.anchorMin : preset.min;
    anchorMax = node.Find("AnchorMax") ? placement.anchorMax : preset.max;
    // By default the pivot is the middle of the preset's anchors: (0, 1) for "top-left", (0.5,
    // 0.5) for "stretch".
    pivot = node.Find("Pivot") ? placement.pivot : (preset.min + preset.max) * 0.5f;
    anchoredPosition = placement.position;

    // Margins are written left, top, right, bottom. The low ends are left and bottom, hence x with
    // w.
    const Vec2 lowMargin(placement.margin.x, placement.margin.w);
    const Vec2 highMargin(placement.margin.z, placement.margin.y);
    for (const int axis : {0, 1}) {
        // Margins count only on an axis whose anchors differ; on others the size is 100 unless
        // content gives one.
        const bool stretches = anchorMin[axis] != anchorMax[axis];
        sizeDelta[axis] = node.Find("Size") || stretches ? placement.size[axis] : 100;
        if (!stretches) continue;
        sizeDelta[axis] -= lowMargin[axis] + highMargin[axis];
        // Margins of 10 left and 30 right with size 0 and a middle pivot give a delta of -40 and a
        // shift of -10. A parent from -200 to 200 then holds a rectangle from -190 to 170.
        anchoredPosition[axis] += Lerp(lowMargin[axis], -highMargin[axis], pivot[axis]);
    }

    localPosition.z = placement.position.z;
    SetLocalEulerAngles(placement.rotation.degrees);
    SetLocalScale(placement.scale);
    // `Resolve` keeps the z it finds, so it would not notice that only z has changed.
    Invalidate();
    Resolve();
    return true;
}
