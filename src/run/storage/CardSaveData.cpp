/*
 * Turns a live card into plain values for the run save. References to the definition, the suit and
 * the modifiers become ids, while the card's data is copied as it stands. For a joker,
 * AppliedScoring also carries its last scoring contribution, which ApplyTo writes back.
 */
#include "run/storage/CardSaveData.h"

#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/Suit.h"
#include "cards/jokers/Joker.h"
#include "cards/modifiers/CardModifier.h"
#include "run/storage/SavedIds.h"

void CardSaveData::Describe(Schema<CardSaveData>& type) {
    type.Field("CardDefinitionId", &CardSaveData::CardDefinitionId);
    type.Field("CardData", &CardSaveData::CardData);
    type.Field("SuitId", &CardSaveData::SuitId);
    type.Field("Modifiers", &CardSaveData::Modifiers);
    type.Field("LastApplied", &CardSaveData::LastApplied);
}

CardSaveData CardSaveData::From(const Ref<Card>& card) {
    const Ref<Joker> joker = card.As<Joker>();
    // The initializer names no fields, so its order must follow the struct's. A card that is no
    // joker gets the default contribution: a factor of 1 and zeros.
    return {IdOrNone(card->CardDefinition()), card->Data(), IdOrNone(card->Data().Suit), IdsOf(card->CardModifiers()),
            joker ? AppliedScoring::From(*joker) : AppliedScoring()};
}

void CardSaveData::AppliedScoring::Describe(Schema<AppliedScoring>& type) {
    type.Field("Score", &AppliedScoring::Score);
    type.Field("ScoreFactor", &AppliedScoring::ScoreFactor);
    type.Field("FlatMultiplier", &AppliedScoring::FlatMultiplier);
    type.Field("BonusMultiplier", &AppliedScoring::BonusMultiplier);
}

CardSaveData::AppliedScoring CardSaveData::AppliedScoring::From(const Joker& joker) {
    // The first half of the pair is the score and the second its factor. ApplyTo must rebuild the
    // pair in this order.
    const auto [score, factor] = joker.ScoreModificationScoreBaseAndMultiplier;
    return {score, factor, joker.ScoreModificationFlatBonus, joker.ScoreModificationBonusMultiplier};
}

void CardSaveData::AppliedScoring::ApplyTo(Joker& joker) const {
    joker.ScoreModificationScoreBaseAndMultiplier = {Score, ScoreFactor};
    joker.ScoreModificationFlatBonus = FlatMultiplier;
    joker.ScoreModificationBonusMultiplier = BonusMultiplier;
}
