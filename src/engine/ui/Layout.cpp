/*
 * Sizes and places interface rectangles under layout groups. A change marks the outermost of the
 * directly nested groups, and that nest waits in a queue until the layout phase or a call to
 * RebuildNow. A rebuild settles x before y; on each axis it fits sizes from the innermost
 * rectangles outwards, then hands out room and positions from the outermost group inwards.
 * Components register in their entity's Interface, where these passes find them.
 */
#include "engine/ui/Layout.h"

#include "engine/Application.h"
#include "engine/serialization/ContentReader.h"
#include "engine/ui/Graphic.h"

namespace {

bool TakesPart(const Transform& transform) {
    const InterfaceParts& parts = transform.Owner().Interface;
    return parts.layout || parts.fit;
}

/// The outermost of the groups that are nested directly in one another around `transform`.
Transform& NestOf(Transform& transform) {
    // Only the direct parent counts, so a plain container between two groups splits them into
    // separate nests.
    Transform* parent = transform.Parent().Get();
    return parent && parent->Owner().Interface.layout ? NestOf(*parent) : transform;
}

void FitInsideOut(Transform& transform, int axis) {
    const InterfaceParts& parts = transform.Owner().Interface;
    // Children go first because a group's preferred size is worked out from their present sizes.
    if (parts.layout)
        for (Transform* child : transform.Children()) FitInsideOut(*child, axis);
    if (parts.fit) parts.fit->Fit(axis);
}

void ArrangeOutsideIn(Transform& transform, int axis) {
    LayoutGroup* group = transform.Owner().Interface.layout;
    if (!group) return;
    // Arranging may resize the children, so it comes before the groups inside them read their own
    // room.
    group->Arrange(axis);
    for (Transform* child : transform.Children()) ArrangeOutsideIn(*child, axis);
}

/// The nests that wait to be laid out in this frame.
class LayoutQueue {
public:
    LayoutQueue() {
        Application::Current().OnPhase(FramePhase::Layout, [this] { Flush(); });
    }

    void Add(Transform& nest) {
        // Resizing a child during a rebuild reports back through MarkDirty; without the first test
        // the nest would queue itself again.
        if (&nest != rebuilding && std::ranges::find(dirty, &nest) == dirty.end()) dirty.emplace_back(&nest);
    }

    void Rebuild(Transform& nest) {
        const Transform* outer = std::exchange(rebuilding, &nest);
        Guarded(&nest, [&] {
            // Width comes first because PreferredHeight and a grid's column count depend on it.
            for (const int axis : {0, 1}) {
                FitInsideOut(nest, axis);
                ArrangeOutsideIn(nest, axis);
            }
        });
        rebuilding = outer;
    }

    // One nest may resize another. The rounds are limited in case two keep resizing each other.
    void Flush() {
        // The list is swapped out first, so nests marked during a rebuild join the next round
        // instead of the vector being walked. What is left after the eighth round waits for the
        // next flush.
        for (int round = 0; round < 8 && !dirty.empty(); ++round)
            for (const Ref<Transform>& nest : std::exchange(dirty, {}))
                if (nest && nest->Owner().ActiveInHierarchy()) Rebuild(NestOf(*nest));
    }

private:
    std::vector<Ref<Transform>> dirty;
    const Transform* rebuilding = nullptr;
};

float FlexibilityOf(const RectTransform& item) {
    const LayoutElement* element = item.Owner().Interface.element;
    return element ? element->Flexible : 0;
}

void Resize(RectTransform& rect, int axis, float length) {
    Vec2 size = rect.Size();
    if (size[axis] == length) return;
    size[axis] = length;
    rect.SetSize(size);
}

} // namespace

void Layout::MarkDirty(Transform& changed) {
    if (Transform& nest = NestOf(changed); TakesPart(nest)) Service<LayoutQueue>().Add(nest);
}

void Layout::RebuildNow(const Ref<Transform>& transform) {
    if (!transform) return;
    MarkDirty(*transform);
    // Lays out every waiting nest, not just this one.
    Service<LayoutQueue>().Flush();
}

void Insets::Describe(Schema<Insets>& type) {
    type.Field("Left", &Insets::Left);
    type.Field("Top", &Insets::Top);
    type.Field("Right", &Insets::Right);
    type.Field("Bottom", &Insets::Bottom);
    type.Positional();
}

bool Insets::ReadContent(const DataNode& node, ContentReader& reader) {
    // A pair such as [8, 4] gives 8 to left and right and 4 to top and bottom. Other lists return
    // false with nothing read.
    const bool isPair = node.IsList() && node.children.size() == 2;
    if (!isPair && !node.IsScalar()) return false;
    reader.Read(isPair ? node.children[0] : node, Left);
    reader.Read(isPair ? node.children[1] : node, Top);
    Right = Left;
    Bottom = Top;
    return true;
}

void Describe(Schema<LayoutAlign>& type) {
    // The names must keep the order of the enumerators, because each value is the position in this
    // list.
    int value = 0;
    for (const char* name :
         {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"})
        type.Enumerator(name, static_cast<LayoutAlign>(value++));
}

void LayoutGroup::Describe(Schema<LayoutGroup>& type) {
    type.Field("Padding", &LayoutGroup::Padding);
    type.Field("Align", &LayoutGroup::Align);
}

float LayoutGroup::PreferredSize(int axis) const { return ContentSize(CollectItems(), axis) + PaddingAlong(axis); }

void LayoutGroup::Arrange(int axis) {
    const RectTransform* rect = GetTransform()->AsRect();
    const Items items = CollectItems();
    if (rect && !items.empty()) ArrangeItems(items, axis, rect->Size()[axis] - PaddingAlong(axis));
}

float LayoutGroup::AlignShare(int axis) const {
    // The enumerators run row by row in threes. BottomLeft is 6, so 6 % 3 gives a share of 0
    // across and 6 / 3 a share of 1 down.
    const int place = static_cast<int>(Align);
    return 0.5f * static_cast<float>(axis == 0 ? place % 3 : place / 3);
}

void LayoutGroup::Place(RectTransform& item, int axis, float start, float size) const {
    const Vec2 topLeft(0, 1);
    if (item.AnchorMin() != topLeft || item.AnchorMax() != topLeft) {
        // Read before the anchors move and set again after, so that the child keeps its size on
        // both axes.
        const Vec2 ownSize = item.Size();
        item.SetAnchors(topLeft, topLeft);
        item.SetSize(ownSize);
    }
    Resize(item, axis, size);

    Vec2 position = item.AnchoredPosition();
    // Positions below the top-left anchor are negative. With Padding.Top 10, start 0, size 40 and
    // a centred pivot, y is -(10 + 0 + 20) = -30.
    position[axis] =
        axis == 0 ? Padding.Left + start + size * item.Pivot().x : -(Padding.Top + start + size * (1 - item.Pivot().y));
    if (position != item.AnchoredPosition()) item.SetAnchoredPosition(position);
}

LayoutGroup::Items LayoutGroup::CollectItems() const {
    Items items;
    for (Transform* child : GetTransform()->Children()) {
        const Entity& entity = child->Owner();
        const bool ignored = entity.Interface.element && entity.Interface.element->Ignore;
        if (entity.ActiveSelf() && !ignored && child->AsRect()) items.push_back(child->AsRect());
    }
    return items;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom;
}

void LayoutGroup::OnActivated() {
    // Registered first, since MarkDirty looks for the group in Interface to decide whether to
    // queue.
    GetEntity()->Interface.layout = this;
    MarkDirty();
}

void LayoutGroup::OnDeactivated() { GetEntity()->Interface.layout = nullptr; }

void LineLayout::Describe(Schema<LineLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("Spacing", &LineLayout::Spacing);
    type.Field("Stretch", &LineLayout::Stretch);
    type.Field("Overlap", &LineLayout::Overlap);
}

float LineLayout::ContentSize(const Items& items, int axis) const {
    float size = 0;
    for (const RectTransform* item : items) {
        // Along the line a flexible child counts as 0 but keeps its spacing: 100, flexible and 50
        // with Spacing 10 make 170.
        if (axis != mainAxis) size = std::max(size, item->Size()[axis]);
        else size += (FlexibilityOf(*item) > 0 ? 0 : item->Size()[axis]) + (item == items.front() ? 0 : Spacing);
    }
    return size;
}

void LineLayout::ArrangeItems(const Items& items, int axis, float room) {
    if (axis == mainAxis) return ArrangeAlong(items, room);
    for (RectTransform* item : items) {
        const float size = Stretch ? room : item->Size()[axis];
        Place(*item, axis, (room - size) * AlignShare(axis), size);
    }
}

void LineLayout::ArrangeAlong(const Items& items, float room) {
    float shares = 0;
    for (const RectTransform* item : items) shares += FlexibilityOf(*item);

    const float spare = room - ContentSize(items, mainAxis);
    const bool overlaps = Overlap && spare < 0 && items.size() > 1;
    // The shortage is split over the gaps, hence the need for two children. Three of 100 with
    // Spacing 10 need 320; in a room of 240 the gap is 10 - 40 = -30, and the last child ends
    // exactly at 240.
    const float gap = Spacing + (overlaps ? spare / static_cast<float>(items.size() - 1) : 0);
    float start = overlaps || shares > 0 ? 0 : spare * AlignShare(mainAxis);
    for (RectTransform* item : items) {
        const float share = FlexibilityOf(*item);
        // With 200 to spare, children with Flexible 1 and 3 get 50 and 150. Without spare room
        // they get 0.
        const float size = share > 0 ? std::max(spare, 0.0f) * share / shares : item->Size()[mainAxis];
        Place(*item, mainAxis, start, size);
        start += size + gap;
    }
}

void GridLayout::Describe(Schema<GridLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("CellSize", &GridLayout::CellSize);
    type.Field("Spacing", &GridLayout::Spacing);
    type.Field("Columns", &GridLayout::Columns);
}

int GridLayout::ColumnsFor(const Items& items) const {
    const float room = GetEntity()->GetRectTransform()->Size().x - Padding.Left - Padding.Right;
    // The last column needs no spacing, so one is added to the room before dividing. A room of 320
    // with cells of 100 and spacing 10 gives 330.01 / 110, so 3 columns.
    const int fitting = FloorToInt((room + Spacing.x + 0.01f) / (CellSize.x + Spacing.x));
    // The list must not be empty, or the upper bound would be 0; Arrange and ContentSize both see
    // to that.
    return Clamp(Columns > 0 ? Columns : fitting, 1, static_cast<int>(items.size()));
}

float GridLayout::ContentSize(const Items& items, int axis) const {
    if (items.empty()) return 0;
    const int columns = ColumnsFor(items);
    // Rounds up, so 7 items in 3 columns take 3 rows.
    const int cells = axis == 0 ? columns : (static_cast<int>(items.size()) + columns - 1) / columns;
    return static_cast<float>(cells) * (CellSize[axis] + Spacing[axis]) - Spacing[axis];
}

void GridLayout::ArrangeItems(const Items& items, int axis, float room) {
    const int columns = ColumnsFor(items);
    const float first = (room - ContentSize(items, axis)) * AlignShare(axis);
    for (int index = 0; RectTransform * item : items) {
        const int cell = axis == 0 ? index % columns : index / columns;
        Place(*item, axis, first + static_cast<float>(cell) * (CellSize[axis] + Spacing[axis]), CellSize[axis]);
        ++index;
    }
}

void FitToContent::Describe(Schema<FitToContent>& type) {
    type.Field("Width", &FitToContent::Width);
    type.Field("Height", &FitToContent::Height);
    type.Field("MinSize", &FitToContent::MinSize);
    type.Field("MaxSize", &FitToContent::MaxSize);
}

void FitToContent::Fit(int axis) {
    RectTransform* rect = GetTransform()->AsRect();
    if (!rect || !(axis == 0 ? Width : Height)) return;

    const InterfaceParts& parts = GetEntity()->Interface;
    float length = 0;
    if (parts.layout) length = parts.layout->PreferredSize(axis);
    else if (parts.graphic)
        length = axis == 0 ? parts.graphic->PreferredWidth() : parts.graphic->PreferredHeight(rect->Size().x);
    if (MaxSize[axis] > 0) length = std::min(length, MaxSize[axis]);
    // The minimum is applied last and wins: MaxSize 80 with MinSize 100 gives 100.
    Resize(*rect, axis, std::max(length, MinSize[axis]));
}

void FitToContent::OnActivated() {
    GetEntity()->Interface.fit = this;
    MarkDirty();
}

void FitToContent::OnDeactivated() { GetEntity()->Interface.fit = nullptr; }

void LayoutElement::Describe(Schema<LayoutElement>& type) {
    type.Field("Ignore", &LayoutElement::Ignore);
    type.Field("Flexible", &LayoutElement::Flexible);
}

void LayoutElement::OnActivated() {
    GetEntity()->Interface.element = this;
    MarkDirty();
}

void LayoutElement::OnDeactivated() {
    GetEntity()->Interface.element = nullptr;
    MarkDirty();
}
