#pragma once

#include <vector>

#include "engine/serialization/Schema.h"

class Card;
class CardCriteria;
class CardModifier;
class GameManager;
class Suit;

/// A rule that keeps a modifier on every matching card. A test that is left empty matches any card.
class AddCardModifier {
public:
    std::vector<Ref<Suit>> AffectedSuits;
    std::vector<int> AffectedRanks;
    Inline<class CardCriteria> CardCriteria;
    Ref<CardModifier> Modifier;

    static void Describe(Schema<AddCardModifier>& type);

    void ModifyCard(const Ref<GameManager>& game, const Ref<Card>& card) const;
    /// A card that no longer matches loses the modifier, and one that now matches gains it.
    void OnCardChanged(const Ref<GameManager>& game, const Ref<Card>& card) const;

private:
    bool Matches(const Ref<Card>& card) const;

    mutable bool adding = false;
};
