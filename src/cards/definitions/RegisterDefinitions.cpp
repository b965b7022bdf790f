/*
 * Adds the definition types to the registry that the caller passes in, a few related types per
 * call. The registry is the only thing it touches, and nothing is returned.
 */
#include "cards/definitions/RegisterDefinitions.h"

#include "cards/definitions/BlessingDefinition.h"
#include "cards/definitions/BoosterPackDefinition.h"
#include "cards/definitions/CardDefinitionList.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "cards/definitions/DungeonModePerk.h"
#include "cards/definitions/EnhancementSettings.h"
#include "cards/definitions/GambitDefinition.h"
#include "cards/definitions/HandScoringDefinition.h"
#include "cards/definitions/HealthPotionDefinition.h"
#include "cards/definitions/JokerDefinition.h"
#include "cards/definitions/LevelUpHandDefinition.h"
#include "cards/definitions/Rarity.h"
#include "cards/definitions/ShopCardListDefinition.h"
#include "cards/definitions/Suit.h"

void RegisterDefinitions(TypeRegistry& types) {
    // `CardDefinition` has no include of its own here and arrives through the headers of other
    // definitions, as do `ConsumableCardDefinition`, `PrestigePerk` and `GenericStyleCollection`
    // below.
    types.Add<Suit, Rarity, CardDefinition, JokerDefinition, BlessingDefinition, BoosterPackDefinition>();
    types.Add<ConsumableCardDefinition, HealthPotionDefinition, LevelUpHandDefinition>();
    types.Add<DeckDefinition, DifficultyDefinition, GambitDefinition, DungeonModePerk, PrestigePerk>();
    types.Add<CardDefinitionList, ShopCardListDefinition, GenericStyleCollection, EnhancementSettings>();
    types.Add<HandScoringDefinition, PokerHandsDefinition>();
}
