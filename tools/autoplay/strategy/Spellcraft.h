#pragma once

#include <optional>

#include "cards/CardList.h"

class CardSource;
class GameManager;
class Suit;

/// The suit of which the deck has the most cards.
Ref<Suit> FavouriteSuit(const GameManager& run);
/// No other suit is clearly ahead of this one.
bool LeansTo(const GameManager& run, const Ref<Suit>& suit);
/// The row that a source takes its cards from, behind all filters.
const CardSource* RootOf(const CardSource& source);

/// The cards of the hand to select before using the consumable, often none. Nothing when it is better kept for now.
std::optional<CardList> TargetsFor(const GameManager& run, const Ref<Card>& consumable);
