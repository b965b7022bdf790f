#pragma once

#include <vector>

#include "engine/scene/Transform.h"

/// Layout is worked out once a frame, and only where something changed.
namespace Layout {

void MarkDirty(Transform& changed);
/// Lays out at once the whole nest of groups that `transform` belongs to.
void RebuildNow(const Ref<Transform>& transform);

} // namespace Layout

/// Content writes `[left, top, right, bottom]`, `[horizontal, vertical]` or one number.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static void Describe(Schema<Insets>& type);
    bool ReadContent(const DataNode& node, ContentReader& reader);
};

enum class LayoutAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
void Describe(Schema<LayoutAlign>& type);

/// A component whose coming, going and resizing changes the layout around it.
class LayoutComponent : public Component {
protected:
    void MarkDirty() { Layout::MarkDirty(*GetTransform()); }
    void OnRectChanged() override { MarkDirty(); }
};

/// Places the active children of its entity, which keep their own sizes unless something says otherwise. A child's
/// `Rect` needs only a `Size`.
class LayoutGroup : public LayoutComponent {
public:
    Insets Padding;
    LayoutAlign Align = LayoutAlign::Center;

    static void Describe(Schema<LayoutGroup>& type);

    // Axis 0 is x and 1 is y. All widths are settled before any height.
    float PreferredSize(int axis) const;
    void Arrange(int axis);

protected:
    using Items = std::vector<RectTransform*>;

    virtual float ContentSize(const Items& items, int axis) const = 0;
    virtual void ArrangeItems(const Items& items, int axis, float room) = 0;

    /// How much of the spare room lies before the content.
    float AlignShare(int axis) const;
    /// `start` is measured from inside the padding, rightwards or downwards.
    void Place(RectTransform& item, int axis, float start, float size) const;

private:
    Items CollectItems() const;
    float PaddingAlong(int axis) const;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnChildrenChanged() override { MarkDirty(); }
};

/// Children one after another.
class LineLayout : public LayoutGroup {
public:
    float Spacing = 0;
    /// Gives every child the whole height of a row, or the whole width of a column.
    bool Stretch = false;
    /// Children that do not fit overlap evenly instead of running over.
    bool Overlap = false;

    static void Describe(Schema<LineLayout>& type);

protected:
    explicit LineLayout(int along) : mainAxis(along) {}

private:
    float ContentSize(const Items& items, int axis) const override;
    void ArrangeItems(const Items& items, int axis, float room) override;
    void ArrangeAlong(const Items& items, float room);

    int mainAxis;
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Children in cells of one size, row by row.
class GridLayout final : public LayoutGroup {
public:
    Vec2 CellSize{100};
    Vec2 Spacing{0};
    /// 0 for as many as fit.
    int Columns = 0;

    static void Describe(Schema<GridLayout>& type);

private:
    float ContentSize(const Items& items, int axis) const override;
    void ArrangeItems(const Items& items, int axis, float room) override;
    int ColumnsFor(const Items& items) const;
};

/// Sizes the rectangle to the layout group on its entity, or else to its graphic (a label's text).
class FitToContent final : public LayoutComponent {
public:
    bool Width = false;
    bool Height = false;
    Vec2 MinSize{0};
    /// 0 for no limit.
    Vec2 MaxSize{0};

    static void Describe(Schema<FitToContent>& type);

    void Fit(int axis);

private:
    void OnActivated() override;
    void OnDeactivated() override;
};

/// Tells the parent's layout group how to treat this child.
class LayoutElement final : public LayoutComponent {
public:
    /// Left where it was authored, and given no room.
    bool Ignore = false;
    /// Above 0, its length along a row or column is this share of the room that the others leave.
    float Flexible = 0;

    static void Describe(Schema<LayoutElement>& type);

private:
    void OnActivated() override;
    void OnDeactivated() override;
};
