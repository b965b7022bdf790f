/*
 * Draws random modifiers for a card from weighted lists, and can log a trial of the joker odds
 * when the asset is edited.
 */
#include "cards/definitions/EnhancementSettings.h"

#include "cards/jokers/Joker.h"
#include "cards/modifiers/CardModifier.h"
#include "engine/core/Log.h"

void EnhancementSettings::Describe(Schema<EnhancementSettings>& type) {
    type.Field("CardEnhancement", &EnhancementSettings::CardEnhancement);
    type.Field("JokerEditions", &EnhancementSettings::JokerEditions);
    type.Field("CardEditions", &EnhancementSettings::CardEditions);
    type.Field("CardSeals", &EnhancementSettings::CardSeals);
    type.Field("test", &EnhancementSettings::test);
}

void EnhancementSettings::ModifyCard(const Ref<Card>& card) const {
    // A joker gets a single draw from its own list and stops here. Other cards get three
    // independent draws, so they may end up with an edition, an enhancement and a seal together.
    if (card.Is<Joker>()) return card->AddModifier(JokerEditions.GetRandomElement());
    card->AddModifier(CardEditions.GetRandomElement());
    card->AddModifier(CardEnhancement.GetRandomElement());
    card->AddModifier(CardSeals.GetRandomElement());
}

void EnhancementSettings::OnEdited() {
    if (test) TestJokerEnhancements();
}

void EnhancementSettings::TestJokerEnhancements() const {
    constexpr int Draws = 100000;
    if (JokerEditions.Count() == 0) return;

    Random dice;
    std::vector<int> counts(JokerEditions.Elements.size());
    // Counts by index and not by modifier, so empty entries are counted too and repeated ones stay
    // apart. 25,000 hits are logged as 25%.
    for (int draw = 0; draw < Draws; ++draw) ++counts[JokerEditions.GetRandomElementIndex(dice.Value())];
    for (int i = 0; i < JokerEditions.Count(); ++i)
        Log::Info("Rolled: {0} {1} times. ({2}%)", JokerEditions[i] ? JokerEditions[i]->ObjectName() : "Empty",
                  counts[i], 100.0 * counts[i] / Draws);
}
