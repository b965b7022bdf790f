#pragma once

#include "cards/definitions/IAdditionalSubTooltips.h"
#include "utilities/WeightedList.h"

class Card;
class CardDefinition;
class CardModifier;
class GameManager;
class Suit;

// The steps that the fixed spells share with the custom effects.

/// True for a plain `CardDefinition`, and for none of its kinds.
bool IsPlayingCard(const Ref<CardDefinition>& definition);

/// Brings a rank back to between two and the ace: round the corner with `wrap`, or else to the nearer end.
int LegalRank(int rank, bool wrap);

/// Gives a card a new rank and suit, with the picture and (if the catalogue has one) the definition that go with them.
void ChangeRankAndSuit(const Ref<GameManager>& game, const Ref<Card>& source, const Ref<Card>& card, int rank,
                       Ref<Suit> suit);

/// The modifiers that a tooltip should explain, out of those that may be drawn.
std::vector<Ref<ITooltipTag>> ShownTags(const WeightedList<Ref<CardModifier>>& modifiers);
