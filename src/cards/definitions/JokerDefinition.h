/*
 * Holds a joker's authored data: two picture overrides, and one field for each kind of effect. The
 * class adds no scoring code of its own.
 */
#pragma once

#include "cards/definitions/CardDefinition.h"

class AfterHandScoredEffect;
class BeforeHandDiscardedEffect;
class JokerScoringModification;
class MetaJokerEffect;
class OnCardTriggeredJokerEffect;

/// A joker: its look, and an effect for each moment at which it can act.
class JokerDefinition final : public CardDefinition, public AuthoredDescription {
public:
    Ref<Sprite> FrontBGOverride;
    Ref<Sprite> BackSpriteOverride;
    Inline<OnCardTriggeredJokerEffect> OnCardScoredEffect;
    // The word `class` is needed here and on the next field, because each field takes the same
    // name as its type.
    Inline<class AfterHandScoredEffect> AfterHandScoredEffect;
    Inline<class BeforeHandDiscardedEffect> BeforeHandDiscardedEffect;
    Inline<MetaJokerEffect> MetaEffect;
    Inline<JokerScoringModification> ScoringModification;

    static void Describe(Schema<JokerDefinition>& type);

    bool HasSpaceInHolder(const Ref<GameManager>& gameManager, bool ignoreUseOnBuy) const override;
};
