/*
 * Registers the concrete visuals and modifiers by name of type; `CardModifier` is among them
 * because it is not abstract and can serve as a modifier by itself.
 */
#include "cards/modifiers/RegisterModifiers.h"

#include "cards/modifiers/EffectModifiers.h"
#include "cards/modifiers/ScoringModifiers.h"

void RegisterModifiers(TypeRegistry& types) {
    types.Add<CustomLayer, Edition, Enhancement, Seal>();
    types.Add<CardModifier, WildSuit, CannotBeSold, FaceCard, DisableScoringForCardModifier, ShopOnlyModifier,
              CardHolderLimitModifier, OLDJokerCountModifier>();
    types.Add<StoneCard, ModifyScoringCardModifier, ModifyScoreWhileInHand>();
    types.Add<GameEffectInHand, TriggerGameEffects, TriggerCustomGameEffects>();
}
