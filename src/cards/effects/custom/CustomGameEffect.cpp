/*
 * Carries out authored effects on a run: affecting cards, creating cards, changing game values,
 * running one randomly chosen effect, or repeating a spell. Describe registers the authored fields
 * under string names, and DoEffect reads them as const data, so an effect keeps no state of its
 * own between calls. What carries over lives in the GameManager, such as LastUsedSpell. Effects
 * can nest: RandomGameEffect hands game and source on unchanged to the effect it picks.
 */
#include "cards/effects/custom/CustomGameEffect.h"

#include "cards/Card.h"
#include "cards/definitions/EnhancementSettings.h"
#include "cards/effects/custom/CardDefinitionSource.h"
#include "cards/effects/custom/CardSource.h"
#include "cards/effects/custom/CustomCardEffect.h"
#include "cards/spells/SpellDefinition.h"
#include "run/GameManager.h"
#include "utilities/Utils.h"

void AffectCards::Describe(Schema<AffectCards>& type) {
    type.Field("CardList", &AffectCards::CardList).Required();
    type.Field("Effect", &AffectCards::Effect).Required();
}

void AffectCards::DoEffect(const Ref<GameManager>& game, const Ref<Card>& source) const {
    // The list is evaluated once, before the first card is affected.
    for (const Ref<Card>& card : CardList->GetCards(game).ToList()) Effect->AffectCard(game, source, card);
}

std::vector<Ref<ITooltipTag>> AffectCards::GetAdditionalTooltipTags() const {
    // An effect that does not implement the tooltip interface casts to null and adds no tags.
    const auto* explained = dynamic_cast<const IAdditionalSubTooltips*>(Effect.get());
    return explained ? explained->GetAdditionalTooltipTags() : std::vector<Ref<ITooltipTag>>();
}

void AffectEachCardDifferently::Describe(Schema<AffectEachCardDifferently>& type) {
    type.Field("CardList", &AffectEachCardDifferently::CardList).Required();
    type.Field("Effects", &AffectEachCardDifferently::Effects).Required();
    type.Field("LoopEffectsList", &AffectEachCardDifferently::LoopEffectsList);
}

void AffectEachCardDifferently::DoEffect(const Ref<GameManager>& game, const Ref<Card>& source) const {
    for (int index = 0; const Ref<Card>& card : CardList->GetCards(game).ToList()) {
        // With three effects and five cards, looping uses effects 0, 1, 2, 0, 1, while clamping
        // uses 0, 1, 2, 2, 2.
        const auto& effect = LoopEffectsList ? Utils::GetValueAtLoopedIndex(Effects, index)
                                             : Utils::GetValueAtClampedIndex(Effects, index);
        effect->AffectCard(game, source, card);
        ++index;
    }
}

void CreateCard::Describe(Schema<CreateCard>& type) {
    type.Field("CardDefinitionSource", &CreateCard::CardDefinitionSource).Required();
    type.Field("MinAmount", &CreateCard::MinAmount);
    type.Field("MaxAmount", &CreateCard::MaxAmount);
    type.Field("EnhancementSettings", &CreateCard::EnhancementSettings);
    type.Field("RequiresSpaceInHolder", &CreateCard::RequiresSpaceInHolder);
    type.Field("IgnoreUseOnBuy", &CreateCard::IgnoreUseOnBuy);
    type.Field("CanAddToHand", &CreateCard::CanAddToHand);
}

void CreateCard::DoEffect(const Ref<GameManager>& game, const Ref<Card>& source) const {
    // Bounds of 1 and 3 give one or two cards, and bounds of 2 and 2 give exactly two. A count of
    // zero skips the loop.
    const int count = Random::Global().Range(MinAmount, MaxAmount);
    Log::Info("Create Card Effect spawning {0} cards (between {1}-{2}) from {3}", count, MinAmount, MaxAmount, source);
    for (int i = 0; i < count; ++i) {
        // Asked anew for each card, so the definitions may differ within one call.
        const Ref<CardDefinition> definition = CardDefinitionSource->GetDefinition(game);
        // A skipped turn is not made up for, so fewer cards than the logged count may appear.
        // Space is checked again each time because the cards acquired before may have used it up.
        if (!definition || (RequiresSpaceInHolder && !definition->HasSpaceInHolder(game, IgnoreUseOnBuy))) continue;
        const Ref<Card> card = game->CreateCardForDefinition(definition);
        // Enhancements are optional, and go on before the card reaches its holder.
        if (EnhancementSettings) EnhancementSettings->ModifyCard(card);
        card->AquireToCorrectHolder(IgnoreUseOnBuy, CanAddToHand);
    }
}

void ModifyGameManagerValues::Describe(Schema<ModifyGameManagerValues>& type) {
    type.Field("ModifyGameValues", &ModifyGameManagerValues::ModifyGameValues);
}

void ModifyGameManagerValues::DoEffect(const Ref<GameManager>& game, const Ref<Card>& source) const {
    // Modifiers run in list order on the same game, so a later one works on what the earlier ones
    // left.
    for (const auto& modifier : ModifyGameValues) {
        Log::Info("{0} performing modification {1}", source, modifier);
        modifier->DoModification(game);
    }
}

void RandomGameEffect::Describe(Schema<RandomGameEffect>& type) {
    type.Field("PossibleEffects", &RandomGameEffect::PossibleEffects);
}

void RandomGameEffect::DoEffect(const Ref<GameManager>& game, const Ref<Card>& source) const {
    // A chosen entry without an effect does nothing, so a weighted entry can stand for no outcome.
    if (const auto effect = PossibleEffects.GetRandomElement().Element) effect->DoEffect(game, source);
}

// Collects the text of every possible effect, not just the one that will be drawn, and ends each
// with a newline. The result stays nullopt, rather than an empty string, when no choice has a
// description.
std::optional<std::string> RandomGameEffect::HasCustomDescription(const Ref<GameManager>& game) const {
    std::optional<std::string> lines;
    for (const auto& [weight, choice] : PossibleEffects.Elements)
        if (const auto line = choice.Element ? choice.Element->HasCustomDescription(game) : std::nullopt)
            lines = lines.value_or("") + *line + "\n";
    return lines;
}

void RepeatLastUsedSpellEffect::DoEffect(const Ref<GameManager>& game, const Ref<Card>& source) const {
    // Holding its own Ref keeps the spell that was checked the same as the one consumed, even if
    // LastUsedSpell changes meanwhile.
    const Ref<SpellDefinition> spell = game->LastUsedSpell;
    // Without the IsBeingCast test, a spell carrying this effect could consume itself again and
    // again once it is the last one recorded.
    if (spell && !spell->IsBeingCast()) spell->Consume(source, game);
}

std::optional<std::string> RepeatLastUsedSpellEffect::HasCustomDescription(const Ref<GameManager>& game) const {
    if (!game || !game->LastUsedSpell) return {};
    // Set off by its colour: brackets would read as markup that was never filled in.
    return "<color=gold>" + game->LastUsedSpell->Name() + "</color>";
}
