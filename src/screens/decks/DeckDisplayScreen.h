#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Card;

/// The whole deck laid out by suit, with the cards that have left the draw pile greyed out.
class DeckDisplayScreen final : public Component {
public:
    static void Describe(Schema<DeckDisplayScreen>& type);

    void Show(const std::vector<Ref<Card>>& cards);
    void Hide();
    void Clear();
};
