/*
 * Tells the type registry which concrete joker types exist, grouped by the effect base that they
 * derive from. A new kind has to be added to its group here to be registered.
 */
#include "cards/jokers/RegisterJokers.h"

#include "cards/jokers/AfterHandScoredEffect.h"
#include "cards/jokers/BeforeHandDiscardedEffect.h"
#include "cards/jokers/Joker.h"
#include "cards/jokers/JokerScoringModification.h"
#include "cards/jokers/MetaJokerEffect.h"
#include "cards/jokers/OnCardTriggeredJokerEffect.h"

void RegisterJokers(TypeRegistry& types) {
    types.Add<Joker>();
    types.Add<CopyOnCardTriggeredJokerEffect, GameEffectOnCardTriggeredEffect, ModifyScoreAndMulitplierOfCardEffect,
              RetriggerPlayedCard>();
    types.Add<CopyAfterHandScoredEffect, GameEffectForEachCardPlayed, ModifyJokerBaseScoreAndMultiplierEffect,
              ModifyScoreAndMultiplierEffect, MultipleAfterHandScoredEffect, ScoreAndMultiplierPerCardInDeckEffect,
              ScorePerX, TriggerGameEffectOnScored>();
    types.Add<CopyBeforeHandDiscardedEffect, GameEffectForEachCardDiscarded, MultipleBeforeHandDiscardedEffect,
              TriggerGameEffectOnDiscarded>();
    types.Add<AllowDebt, AllowDuplicateJokers, CopyMetaJokerEffect, ModifyDeck, ModifyMatchValuesJokerEffect>();
    // The abstract `JokerScoringModification` and `CountingScoringModification` are left out, as
    // no object can be made of them; the two counting kinds that derive from them stand here
    // instead.
    types.Add<CopyJokerScoreValues, CopyJokerScoringModification, PerCardThatMeetsCriteria, PerEmptyJokerSlot>();
}
