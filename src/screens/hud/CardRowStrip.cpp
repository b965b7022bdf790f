#include "screens/hud/CardRowStrip.h"

#include <algorithm>

#include "cards/holders/HorizontalCardHolder.h"
#include "engine/ui/Layout.h"

namespace {

/// How many cards the row keeps room for: its limit, or what it holds when it has none.
int PlacesOf(const HorizontalCardHolder& row) { return std::max(row.Count(), std::min(row.CardLimit(), 64)); }

float SlotWidthOf(const HorizontalCardHolder& row) {
    const Ref<RectTransform> slot = row.slotTemplate ? row.slotTemplate->GetRectTransform() : nullptr;
    return slot ? slot->Size().x : 0;
}

float WidthFor(const HorizontalCardHolder& row, int places) {
    const Ref<RowLayout> layout = row.slotParent ? row.slotParent->GetComponent<RowLayout>() : nullptr;
    const float spacing = layout ? layout->Spacing : 0;
    return places * SlotWidthOf(row) + std::max(places - 1, 0) * spacing;
}

} // namespace

void CardRowStrip::Describe(Schema<CardRowStrip>& type) {
    type.Field("Rows", &CardRowStrip::Rows);
    type.Field("Left", &CardRowStrip::Left);
    type.Field("Right", &CardRowStrip::Right);
    type.Field("Gap", &CardRowStrip::Gap);
    type.Field("Scale", &CardRowStrip::Scale);
    type.Field("SmallestScale", &CardRowStrip::SmallestScale);
}

// Limits change seldom, so most frames only compare a few numbers.
void CardRowStrip::Tick() {
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (Rows[i] && (i >= arrangedLimits.size() || PlacesOf(*Rows[i]) != arrangedLimits[i])) return Arrange();
}

void CardRowStrip::Arrange() {
    arrangedLimits.clear();
    std::vector<float> widths;
    float total = 0;
    for (const Ref<HorizontalCardHolder>& row : Rows) {
        arrangedLimits.push_back(row ? PlacesOf(*row) : 0);
        widths.push_back(row ? WidthFor(*row, arrangedLimits.back()) : 0);
        total += widths.back() + Gap;
    }
    if (total <= 0) return;

    const float scale = std::clamp((Right - Left) / total, SmallestScale, Scale);
    // What does not fit even at the smallest scale is taken from the rows, whose cards then overlap, rather than run
    // into what stands beyond the strip.
    const float excess = total - (Right - Left) / scale;
    if (excess > 0) {
        float giving = 0;
        for (std::size_t i = 0; i < Rows.size(); ++i)
            if (Rows[i]) giving += std::max(widths[i] - SlotWidthOf(*Rows[i]), 0.0f);
        for (std::size_t i = 0; i < Rows.size() && giving > 0; ++i)
            if (Rows[i]) {
                const float slack = std::max(widths[i] - SlotWidthOf(*Rows[i]), 0.0f);
                widths[i] -= std::min(excess, giving) * slack / giving;
            }
    }
    float at = Left;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (!Rows[i]) continue;
        const Ref<RectTransform> rect = Rows[i]->GetEntity()->GetRectTransform();
        rect->SetSize(Vec2(widths[i], rect->Size().y));
        rect->SetLocalScale(Vec3(scale, scale, 1));
        rect->SetAnchoredPosition(Vec2(at + widths[i] * scale * (rect->Pivot().x), rect->AnchoredPosition().y));
        at += (widths[i] + Gap) * scale;
    }
}
