#pragma once

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

class HorizontalCardHolder;

/// Lays rows of cards side by side between two edges, each as wide as its limit of cards, each followed by the room
/// for its counter. When they would not fit, all of them are drawn smaller, down to a least scale; when even that is
/// not enough, each counter moves onto the last place of its row and gives its room to the cards.
class CardRowStrip final : public Component {
public:
    std::vector<Ref<HorizontalCardHolder>> Rows;
    /// In the parent's units.
    float Left = 0;
    float Right = 0;
    /// After each row, in the row's own units, so that it shrinks with the cards.
    float Gap = 0;
    float Scale = 1;
    float SmallestScale = 1;
    /// In units of the screen: the least distance between the cards of a row that the counters give up their room for.
    float Fingertip = 0;
    /// Where a counter that has moved onto its row stands: its bottom-right corner, from the row's.
    Vec2 CounterOnRow{0};

    static void Describe(Schema<CardRowStrip>& type);

private:
    void OnStarted() override;
    void Tick() override;
    void Arrange();

    struct Fit {
        float scale = 0;
        std::vector<float> widths;
        /// Between the cards of the most crowded row, in units of the screen.
        float closest = std::numeric_limits<float>::max();
    };

    Fit FitWith(float gap) const;
    void PlaceCounters(bool onRows);
    void ShowCounters();

    std::vector<int> arrangedLimits;
    bool countersOnRows = false;
    /// The pivot and the place that the scene gave each row's counter, beside its row.
    std::vector<std::optional<std::pair<Vec2, Vec2>>> countersBeside;
};
