#pragma once

#include "cards/CardData.h"
#include "cards/CardList.h"
#include "run/HandCriteriaLevel.h"
#include "run/match/SuitMultiplier.h"

class CardCriteria;
class GameManager;
class JokerDefinition;
class ModifyScoringEffect;

/// Everything on the screen that decides what a hand deals, as a copy that can be changed to ask "what if".
struct Loadout {
    struct SeatedJoker {
        const JokerDefinition* Definition = nullptr;
        CardData Numbers;
    };

    std::vector<SeatedJoker> Jokers;
    std::vector<HandCriteriaLevel> Hands;
    std::vector<const ModifyScoringEffect*> Rules;
    std::vector<SuitMultiplier> SuitMultipliers;
    const CardList* OwnedDeck = nullptr;
    float BaseScore = 0;
    float BaseMultiplier = 0;
    float BonusFactor = 1;
    int Money = 0;
    int Health = 0;
    int MaxHealth = 0;
    int JokerSlots = 0;
    double EnemyFullHealth = 0;

    /// With the rules and the saved-up bonuses of the match that is running.
    static Loadout InMatch(const GameManager& run);
    /// For a match to come, with `jokers` in place of the run's own.
    static Loadout Planned(const GameManager& run, const CardList& jokers);

    int CountInDeck(const CardCriteria* criteria) const;

private:
    static Loadout Common(const GameManager& run, const CardList& jokers);
    CardData NumbersAt(const CardList& jokers, int place, int copiesLeft) const;

    mutable std::vector<std::pair<const CardCriteria*, int>> deckCounts;
};
