#pragma once

#include <vector>

#include "engine/scene/Component.h"

class HorizontalCardHolder;

/// Lays rows of cards side by side between two edges, each as wide as its limit of cards, each followed by the room
/// for its counter. When they would not fit, all of them are drawn smaller, down to a least scale.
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

    static void Describe(Schema<CardRowStrip>& type);

private:
    void OnStarted() override { Arrange(); }
    void Tick() override;
    void Arrange();

    std::vector<int> arrangedLimits;
};
