/*
 * Creates cards by weighted random choice and gives them to the player. Both spells hand their
 * choices to `GiveOneOf` once for each card. The joker spell is bound by the free joker slots and
 * may take its enhancements from the difficulty, while the playing card spell uses its own list
 * and settings.
 */
#include "cards/spells/CreationSpells.h"

#include "cards/Card.h"
#include "cards/definitions/DifficultyDefinition.h"
#include "cards/definitions/EnhancementSettings.h"
#include "cards/effects/custom/CardAlteration.h"
#include "run/GameManager.h"
#include "utilities/Extensions.h"

namespace {

// Gives nothing if the draw yields no definition, so a spell can create fewer cards than it asks
// for. The enhancements go on before the card is handed over, so it reaches its holder already
// altered.
void GiveOneOf(const GameManager::WeightedCards& choices, const Ref<GameManager>& game,
               const Ref<EnhancementSettings>& enhancements, bool preventAutoUse) {
    const Ref<CardDefinition> definition = Extensions::ChooseRandomWeighted(choices);
    if (!definition) return;
    const Ref<Card> card = game->CreateCardForDefinition(definition);
    if (enhancements) enhancements->ModifyCard(card);
    card->AquireToCorrectHolder(preventAutoUse, true);
}

} // namespace

void CreateJokerSpell::Describe(Schema<CreateJokerSpell>& type) {
    type.Base<SpellDefinition>();
    type.Field("NumberOfCards", &CreateJokerSpell::NumberOfCards);
    type.Field("EnhancementSettings", &CreateJokerSpell::EnhancementSettings);
}

bool CreateJokerSpell::CanUse(const Ref<Card>& card, const Ref<GameManager>& game) const {
    return SpellDefinition::CanUse(card, game) && game->JokerSlotsAvailable() > 0;
}

void CreateJokerSpell::Cast(const Ref<Card>&, const Ref<GameManager>& game) const {
    const Ref<DifficultyDefinition> difficulty = game->Difficulty();
    // The difficulty's settings only replace ones that the spell already has. A spell without any
    // creates plain jokers under every difficulty.
    const bool overridden = EnhancementSettings && difficulty && difficulty->ShopEnhancementSettingsOverride;
    const auto enhancements = overridden ? difficulty->ShopEnhancementSettingsOverride : EnhancementSettings;

    // With 1 free slot and a `NumberOfCards` of 2, one joker is made. A count of 0 or less makes
    // none.
    const int count = std::min(game->JokerSlotsAvailable(), NumberOfCards);
    // The available jokers are fetched again for each draw, so a later draw works from the state
    // after the earlier joker was given.
    for (int i = 0; i < count; ++i) GiveOneOf(game->GetAvailableJokers(), game, enhancements, false);
}

void CreatePlayingCardSpell::Describe(Schema<CreatePlayingCardSpell>& type) {
    type.Base<SpellDefinition>();
    type.Field("NumberOfCards", &CreatePlayingCardSpell::NumberOfCards);
    type.Field("PossibleCards", &CreatePlayingCardSpell::PossibleCards);
    type.Field("EnhancementSettings", &CreatePlayingCardSpell::EnhancementSettings);
    type.Field("IgnoreUseOnBuy", &CreatePlayingCardSpell::IgnoreUseOnBuy);
}

// Blanks the definition of any entry that is not a playing card. The entry itself stays, because
// erasing it would upset the loop over the list, and the binding is by reference so that the
// change reaches the list.
void CreatePlayingCardSpell::OnEdited() {
    SpellDefinition::OnEdited();
    for (auto& [weight, definition] : PossibleCards.Elements) {
        if (!definition || IsPlayingCard(definition)) continue;
        Log::Error("{0} is not a playing card, so {1} cannot create it", definition, ObjectName());
        definition = {};
    }
}

// Unlike the joker spell, this one checks no free slots and makes the full `NumberOfCards`.
// `IgnoreUseOnBuy` is passed on as `preventAutoUse`, which the joker spell leaves off.
void CreatePlayingCardSpell::Cast(const Ref<Card>&, const Ref<GameManager>& game) const {
    for (int i = 0; i < NumberOfCards; ++i)
        GiveOneOf(game->FilterAllowedCards(PossibleCards.Elements), game, EnhancementSettings, IgnoreUseOnBuy);
}
