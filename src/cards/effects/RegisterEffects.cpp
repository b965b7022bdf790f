/*
 * Adds the concrete card criteria, the card effects and the building blocks of custom effects to
 * the registry, one group per call. The abstract bases `CardCriteria` and `CardGameEffect` are not
 * in the lists.
 */
#include "cards/effects/RegisterEffects.h"

#include "cards/effects/CardCriteria.h"
#include "cards/effects/ChanceEffects.h"
#include "cards/effects/CustomCardGameEffect.h"
#include "cards/effects/ResourceEffects.h"
#include "cards/effects/ScoreEffects.h"
#include "cards/effects/custom/CardDefinitionSource.h"
#include "cards/effects/custom/CardSource.h"
#include "cards/effects/custom/CustomCardEffect.h"
#include "cards/effects/custom/CustomGameEffect.h"

void RegisterEffects(TypeRegistry& types) {
    types.Add<CardHasModifier, CardHasUniqueModifierType, IsFaceCard, Not, OneOfCardCriteria, RankIs, SuitIs>();
    // The enum `ModifyHealth::Target` is not listed; its names are given by a free `Describe`
    // beside that effect.
    types.Add<AddAttacks, AddDiscards, AddCoin, ModifyHealth>();
    types.Add<AddCardScoreToBaseScore, ModifyCardValues, ModifyCurrentScoringEffect>();
    types.Add<DestroyCard, RandomCardGameEffect, CustomCardGameEffect>();
    types.Add<Deck, Hand, Jokers, Filtered>();
    types.Add<ChooseNumberOfCards, CriteriaFilter, Randomize, SelectedCardsOnly>();
    types.Add<FromAvailableJokers, FromListDataAsset, RandomPlayingCard>();
    types.Add<MultipleCardDefinitionCriteria, RarityCritera>();
    // `DestroyCardEffect` is a separate type from the `DestroyCard` added above, which is a
    // `CardGameEffect`.
    types.Add<AddModifier, DestroyCardEffect, Duplicate, ModifyRankEffect, ModifySuitEffect, RandomEffect,
              RemoveModifier>();
    types.Add<AffectCards, AffectEachCardDifferently, CreateCard, ModifyGameManagerValues, RandomGameEffect,
              RepeatLastUsedSpellEffect>();
}
