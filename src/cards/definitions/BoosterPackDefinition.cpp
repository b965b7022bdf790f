#include "cards/definitions/BoosterPackDefinition.h"

#include "cards/definitions/EnhancementSettings.h"

void BoosterPackDefinition::Describe(Schema<BoosterPackDefinition>& type) {
    type.Base<CardDefinition>();
    DescribeDescription(type);
    type.Field("maxSelectedCards", &BoosterPackDefinition::maxSelectedCards);
    type.Field("numberOfCardsToShow", &BoosterPackDefinition::numberOfCardsToShow);
    type.Field("possibleCards", &BoosterPackDefinition::possibleCards);
    type.Field("EnhancementSettings", &BoosterPackDefinition::EnhancementSettings);
    type.Field("IgnoreUseOnBuy", &BoosterPackDefinition::IgnoreUseOnBuy);
}
