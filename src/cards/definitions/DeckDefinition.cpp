/*
 * Registers a deck's fields with the schema. A deck is put together from several bases, each of
 * which adds its own fields through a call here, and the deck's fields follow in between. The
 * includes supply the types that the header only declares.
 */
#include "cards/definitions/DeckDefinition.h"

#include "cards/definitions/DifficultyDefinition.h"
#include "cards/definitions/HandScoringDefinition.h"
#include "cards/definitions/JokerDefinition.h"
#include "engine/graphics/Sprite.h"
#include "presentation/fighters/FighterVisual.h"

void DeckDefinition::Describe(Schema<DeckDefinition>& type) {
    type.Base<DataAssetWithID>();
    DescribeName(type);
    DescribeDescription(type);
    type.Field("TokenImage", &DeckDefinition::TokenImage);
    type.Field("FrontBG", &DeckDefinition::FrontBG);
    type.Field("Back", &DeckDefinition::Back);
    type.Field("DeckSelectionTemplate", &DeckDefinition::DeckSelectionTemplate);
    type.Field("HP", &DeckDefinition::HP);
    type.Field("initialHandScorings", &DeckDefinition::initialHandScorings);
    type.Field("Cards", &DeckDefinition::Cards);
    type.Field("JokerCount", &DeckDefinition::JokerCount);
    type.Field("ConsumableCount", &DeckDefinition::ConsumableCount);
    type.Field("FaceImages", &DeckDefinition::FaceImages);
    type.Field("StartingJokers", &DeckDefinition::StartingJokers);
    // `RuleSet` is a mixin like the two text classes, so its fields come in through a helper and
    // not through `Base`.
    DescribeRules(type);
    type.Field("PlayerVisualTemplate", &DeckDefinition::PlayerVisualTemplate);
    type.Field("Difficulties", &DeckDefinition::Difficulties);
    type.Field("richPresenceKey", &DeckDefinition::richPresenceKey);
}
