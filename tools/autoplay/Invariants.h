#pragma once

#include "engine/core/Object.h"

#include <string>

class Card;
class GameManager;

/// What is wrong with the run at the end of a frame; empty when nothing is.
std::string FindBrokenInvariant(const GameManager& run);

/// Throws when paying has left the player deeper in debt than is allowed. This cannot be asked of every frame:
/// selling the joker that allows a debt leaves the debt standing.
void RequireDebtAllowed(const GameManager& run, int price);

/// Throws when a card that was just bought or picked has overfilled its row. Spells and sales may overfill one.
void RequireRoomFor(const Ref<Card>& card, int freeSlotsBefore);
