#pragma once

#include "cards/rules/Requirements.h"
#include "engine/routines/Routine.h"
#include "utilities/BaseAndMultiplier.h"

class CurrentHandData;
class ITriggeredVisual;

/// A rule that changes the score and multiplier of every played hand that meets its requirements.
class ModifyScoringEffect : public Polymorphic {
public:
    HandRequirements Requirements;
    BaseAndMultiplier ScoreIncrease;
    BaseAndMultiplier MultiplierIncrease;
    /// Whether the match names the rule's owner while applying it.
    bool ShowSource = true;

    static void Describe(Schema<ModifyScoringEffect>& type);

    bool WillModify(const Ref<CurrentHandData>& hand) const;
    virtual Routine ModifyPlayedHand(Ref<CurrentHandData> hand, Ref<ITriggeredVisual> visual) const;
};

/// Applies its increases once for every `PerX` of some quantity.
class ModifyScoringPerX final : public ModifyScoringEffect {
public:
    enum class PerXValueSource {
        Gold,
        CurrentHP,
        MaxHP,
        CardsInHand,
        CardsInDeck,
        CardsInDiscard,
        PlayedCards,
        NumberOfJokers,
        DiscardsLeft,
        AttacksLeft,
        PlayingCardsOwned
    };
    enum class Rounding { DontRound, Round, Floor, Ceiling };

    PerXValueSource PerXType = PerXValueSource::Gold;
    float PerX = 5;
    bool CanGoNegative = false;
    Rounding rounding = Rounding::DontRound;

    static void Describe(Schema<ModifyScoringPerX>& type);
    void Validate(ContentProblems& problems) const;
    /// How often the increases apply for that much of the quantity.
    float TimesFor(int quantity) const;
    Routine ModifyPlayedHand(Ref<CurrentHandData> hand, Ref<ITriggeredVisual> visual) const override;

private:
    int SourceValue(const CurrentHandData& hand) const;
    float Rounded(float times) const;
};

void Describe(Schema<ModifyScoringPerX::PerXValueSource>& type);
void Describe(Schema<ModifyScoringPerX::Rounding>& type);
