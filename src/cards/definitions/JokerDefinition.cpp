/*
 * Binds a joker's look and its effects to their serialized names, and decides whether the run has
 * room for another joker. The effect headers are included here because the joker's own header only
 * forward-declares those types.
 */
#include "cards/definitions/JokerDefinition.h"

#include "cards/holders/HorizontalCardHolder.h"
#include "cards/jokers/AfterHandScoredEffect.h"
#include "cards/jokers/BeforeHandDiscardedEffect.h"
#include "cards/jokers/JokerScoringModification.h"
#include "cards/jokers/MetaJokerEffect.h"
#include "cards/jokers/OnCardTriggeredJokerEffect.h"
#include "engine/graphics/Sprite.h"
#include "run/GameManager.h"

void JokerDefinition::Describe(Schema<JokerDefinition>& type) {
    type.Base<CardDefinition>();
    type.Field("FrontBGOverride", &JokerDefinition::FrontBGOverride);
    type.Field("BackSpriteOverride", &JokerDefinition::BackSpriteOverride);
    DescribeDescription(type);
    type.Field("OnCardScoredEffect", &JokerDefinition::OnCardScoredEffect);
    type.Field("AfterHandScoredEffect", &JokerDefinition::AfterHandScoredEffect);
    type.Field("BeforeHandDiscardedEffect", &JokerDefinition::BeforeHandDiscardedEffect);
    type.Field("MetaEffect", &JokerDefinition::MetaEffect);
    type.Field("ScoringModification", &JokerDefinition::ScoringModification);
}

// The second argument is ignored: a joker needs at least one free slot whatever the caller passes,
// so 0 free slots gives false.
bool JokerDefinition::HasSpaceInHolder(const Ref<GameManager>& gameManager, bool) const {
    return gameManager->JokerHolder->FreeSlots() >= 1;
}
