#pragma once

#include <functional>
#include <vector>

#include "cards/CardList.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "utilities/BaseAndMultiplier.h"

class HandCriteria;
class ITriggeredVisual;
class MatchManager;

/// The running score and multiplier of one turn. It is passed around as a `Ref`, so a routine that was handed it can
/// finish after the match has moved on to the next turn.
class CurrentHandData final : public Object {
public:
    using AdditionalTriggers = std::function<Routine()>;

    Ref<class MatchManager> MatchManager;
    /// The new value, the old one, and whether the change should be heard.
    Event<float, float, bool> OnScoreChanged;
    Event<float, float, bool> OnMultiplierChanged;
    /// In play order. One that is destroyed during the hand tests false, but can be read until the turn ends.
    CardList playedCards;
    /// The played cards that score: those that form the poker hand, then those that always score.
    CardList matchedCards;
    Ref<HandCriteria> matchingCriteria;

    /// Starts from the match's base values.
    explicit CurrentHandData(Ref<class MatchManager> match);

    const std::string& ObjectName() const override;

    void SetPlayedCards(CardList cards);

    float Score() const { return score; }
    float Multiplier() const { return multiplier; }

    void UpdateScore(float newScore, bool playSound = true);
    void UpdateMultiplier(float newMultiplier, bool playSound = true);

    /// Adds the base and then applies the factor, each with a popup beside which `additionalTriggers` runs.
    Routine UpdateScore(Ref<ITriggeredVisual> triggerVisual, BaseAndMultiplier baseAndMultiplier,
                        AdditionalTriggers additionalTriggers = {});
    Routine UpdateMultiplier(Ref<ITriggeredVisual> triggerVisual, BaseAndMultiplier baseAndMultiplier,
                             AdditionalTriggers additionalTriggers = {});

private:
    enum class Figure { Score, Multiplier };

    Routine Apply(Figure figure, Ref<ITriggeredVisual> visual, BaseAndMultiplier change, AdditionalTriggers beside);

    float score = 0;
    float multiplier = 0;
    std::vector<Pin> playedCardPins;
};
