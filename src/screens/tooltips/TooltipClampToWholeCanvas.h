#pragma once

#include "engine/scene/Transform.h"

class Canvas;

/// Keeps a tooltip, and everything under it, on the screen.
class TooltipClampToWholeCanvas final : public Component {
public:
    Ref<RectTransform> parentRect;
    Ref<Canvas> targetCanvas;
    Vec2 padding{8, 8};
    Vec2 desiredOffset{0, 0};
    /// Where the tooltip would have to be pushed back over what it grows away from, it moves this far aside instead,
    /// towards the middle of the screen, so that it leaves the card and its buttons clear. In canvas units; 0 for
    /// never.
    float stepAside = 0;
    /// In world space, what the tooltip must leave uncovered wherever it is pushed, such as the buttons that stand
    /// beside its card; it moves past it sideways where there is room. Empty for nothing.
    Rect keepClear;
    bool runEveryFrame = true;
    bool refitOnRectChanges = true;

    static void Describe(Schema<TooltipClampToWholeCanvas>& type);

    void RefitNow();
    void RefreshCanvas();

private:
    void OnActivated() override;
    void OnRectChanged() override;
    void LateTick() override;

    Rect ContentBounds() const;
    Rect AllowedBounds() const;
    Vec2 ShiftInside() const;
    Vec2 ShiftPastKept(Vec2 shift) const;

    Ref<RectTransform> self;
    Ref<RectTransform> canvasRect;
    Rect lastChildrenBounds;
    Rect lastAllowedBounds;
    Rect lastKeptBounds;
};
