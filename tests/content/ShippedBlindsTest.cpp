/*
 * Applies the starting rules of deck, difficulty, blind and gambit to a match, for each
 * combination that can occur, and checks that plays, discards, hand size and selection limit stay
 * usable. No match is played: the values are reset from the game, changed by the rules and read
 * back.
 */
#include "cards/blinds/Blind.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "cards/definitions/GambitDefinition.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"
#include "support/game/GameTest.h"

namespace {

using ShippedBlindsTest = GameTest;

// The gambit must be allowed by the blind, and their ante ranges must overlap. Both ends are
// inclusive: a gambit for antes 3 to 5 can meet a blind for antes 1 to 3, at ante 3.
bool CanMeet(const Ref<Blind>& blind, const Ref<GambitDefinition>& gambit) {
    return blind->CanHaveGambit && std::ranges::count(blind->UnallowedGambits, gambit) == 0 &&
           gambit->minimumAnte <= blind->maximumAnte && blind->minimumAnte <= gambit->maximumAnte;
}

// With no plays a turn ends as soon as it starts, and the enemy hits until the player is dead. Jokers, blessings and
// skips only ever add, so the deck, its difficulty, the blind and its gambit must leave something to play with.
TEST_F(ShippedBlindsTest, EveryDeckCanPlayAgainstEveryBlindWithAnyGambitThatItCanBring) {
    Launch();
    const Ref<GameManager> game = Scene::Find<GameManager>();
    const Ref<MatchManager> match = game->MatchManager;

    // The empty reference at the front stands for a blind without a gambit, so that case is tested
    // too. It must not reach CanMeet, which reads the gambit's fields.
    std::vector<Ref<GambitDefinition>> gambits{Ref<GambitDefinition>()};
    std::ranges::copy(Resources::All<GambitDefinition>(), std::back_inserter(gambits));
    for (const Ref<DeckDefinition>& deck : Resources::All<DeckDefinition>())
        for (const Ref<DifficultyDefinition>& difficulty : deck->Difficulties)
            for (const Ref<Blind>& blind : Resources::All<Blind>())
                for (const Ref<GambitDefinition>& gambit : gambits) {
                    if (gambit && !CanMeet(blind, gambit)) continue;
                    SCOPED_TRACE(Format("{0}, {1}, {2} with {3}", deck->ObjectName(), difficulty->ObjectName(),
                                        blind->ObjectName(), gambit ? gambit->ObjectName() : "no gambit"));
                    // The rules change the match in place, so all four values are set back for
                    // each combination; otherwise the changes of earlier ones would pile up.
                    match->SetPlaysLeft(game->MaxPlays);
                    match->SetDiscardsLeft(game->MaxDiscards);
                    match->HandSize = game->CardsPerHand;
                    match->maxSelectedCards = game->MaxSelectLimit;

                    // The rules of all sources act on the same match, so their reductions add up.
                    // Without a gambit the last entry is null and is skipped.
                    for (const auto* source :
                         {&deck->MatchValueModifications, &difficulty->MatchValueModifications,
                          &blind->MatchValueModifications, gambit ? &gambit->MatchValueModifications : nullptr})
                        if (source)
                            for (const ModifyMatchValues& rule : *source) rule.DoEffectAtStartOfMatch(match);

                    EXPECT_GE(match->PlaysLeft(), 1);
                    // Unlike the other three, discards may drop to zero, since a turn can be
                    // played without them.
                    EXPECT_GE(match->DiscardsLeft(), 0);
                    EXPECT_GE(match->HandSize, 1);
                    EXPECT_GE(match->maxSelectedCards, 1);
                }
}

} // namespace
