#include "screens/hud/CardRowStrip.h"

#include <algorithm>

#include "cards/holders/HorizontalCardHolder.h"
#include "engine/platform/Screen.h"
#include "engine/text/Label.h"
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
    type.Field("Fingertip", &CardRowStrip::Fingertip);
    type.Field("CounterOnRow", &CardRowStrip::CounterOnRow);
}

void CardRowStrip::OnStarted() {
    for (const Ref<HorizontalCardHolder>& row : Rows) {
        const Ref<RectTransform> counter =
            row && row->CapacityText ? row->CapacityText->GetEntity()->GetRectTransform() : nullptr;
        countersBeside.push_back(counter ? std::optional(std::pair(counter->Pivot(), counter->AnchoredPosition()))
                                         : std::nullopt);
    }
    Arrange();
}

// Limits change seldom, so most frames only compare a few numbers.
void CardRowStrip::Tick() {
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (Rows[i] && (i >= arrangedLimits.size() || PlacesOf(*Rows[i]) != arrangedLimits[i])) return Arrange();
    if (countersOnRows) ShowCounters();
}

// A counter on the last place of its row would be drawn over the buttons of the card chosen there, so it gives way
// while a card of its row is chosen.
void CardRowStrip::ShowCounters() {
    for (std::size_t i = 0; i < countersBeside.size(); ++i)
        if (countersBeside[i] && Rows[i])
            Rows[i]->CapacityText->SetEnabled(!countersOnRows || Rows[i]->GetSelectedCards().empty());
}

CardRowStrip::Fit CardRowStrip::FitWith(float gap) const {
    Fit fit;
    float total = 0;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        fit.widths.push_back(Rows[i] ? WidthFor(*Rows[i], arrangedLimits[i]) : 0);
        total += fit.widths.back() + gap;
    }
    if (total <= 0) return fit;

    fit.scale = std::clamp((Right - Left) / total, SmallestScale, Scale);
    const float toScreen = GetTransform()->WorldScale().x * Screen::UnitsPerWorldUnit;
    // What does not fit even at the smallest scale is taken from the rows, whose cards then overlap, rather than run
    // into what stands beyond the strip.
    const float excess = total - (Right - Left) / fit.scale;
    float giving = 0;
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (Rows[i]) giving += std::max(fit.widths[i] - SlotWidthOf(*Rows[i]), 0.0f);
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (!Rows[i]) continue;
        const float slack = std::max(fit.widths[i] - SlotWidthOf(*Rows[i]), 0.0f);
        if (excess > 0 && giving > 0) fit.widths[i] -= std::min(excess, giving) * slack / giving;
        if (arrangedLimits[i] > 1)
            fit.closest = std::min(fit.closest, (fit.widths[i] - SlotWidthOf(*Rows[i])) /
                                                    static_cast<float>(arrangedLimits[i] - 1) * fit.scale * toScreen);
    }
    return fit;
}

void CardRowStrip::Arrange() {
    arrangedLimits.clear();
    for (const Ref<HorizontalCardHolder>& row : Rows) arrangedLimits.push_back(row ? PlacesOf(*row) : 0);
    Fit fit = FitWith(Gap);
    // The counters give up their room beside the rows before the cards come closer than a fingertip.
    countersOnRows = fit.closest < Fingertip;
    if (countersOnRows) fit = FitWith(0);
    if (fit.scale <= 0) return;
    PlaceCounters(countersOnRows);
    ShowCounters();

    float at = Left;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (!Rows[i]) continue;
        const float width = fit.widths[i];
        const Ref<RectTransform> rect = Rows[i]->GetEntity()->GetRectTransform();
        rect->SetSize(Vec2(width, rect->Size().y));
        rect->SetLocalScale(Vec3(fit.scale, fit.scale, 1));
        rect->SetAnchoredPosition(Vec2(at + width * fit.scale * (rect->Pivot().x), rect->AnchoredPosition().y));
        at += (width + (countersOnRows ? 0 : Gap)) * fit.scale;
    }
}

void CardRowStrip::PlaceCounters(bool onRows) {
    for (std::size_t i = 0; i < countersBeside.size(); ++i) {
        if (!countersBeside[i] || !Rows[i]) continue;
        const Ref<RectTransform> rect = Rows[i]->CapacityText->GetEntity()->GetRectTransform();
        rect->SetPivot(onRows ? Vec2(1, 0) : countersBeside[i]->first);
        rect->SetAnchoredPosition(onRows ? CounterOnRow : countersBeside[i]->second);
    }
}
