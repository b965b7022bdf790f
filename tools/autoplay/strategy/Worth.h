#pragma once

/// The one currency in which the scripted player compares things: 0.1 is a run that is about a tenth stronger for good.
/// These are its opinions on whatever a forecast of damage cannot tell it.
namespace Worth {

inline constexpr double Coin = 0.02;
inline constexpr double HealthPoint = 0.002;
inline constexpr double ExtraPlay = 0.25;
inline constexpr double ExtraDiscard = 0.06;
inline constexpr double ExtraCardInHand = 0.1;
inline constexpr double ExtraJokerSlot = 0.35;
inline constexpr double ExtraConsumableSlot = 0.05;
/// One playing card changed for the better, or a poor one removed.
inline constexpr double BetterCard = 0.015;
/// A kind that the player has no opinion on.
inline constexpr double Unknown = 0.04;
/// The share of all hands in which any one card of the deck scores.
inline constexpr double ShareOfHands = 0.12;

} // namespace Worth
