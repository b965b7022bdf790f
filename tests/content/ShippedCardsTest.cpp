/*
 * Puts shipped jokers and consumables through real play. Jokers are gathered until their slots are
 * full and then face discards and hands of modified cards, while each consumable of the game's
 * list is given, used on a selection and awaited until its card is gone.
 */
#include "cards/definitions/CardDefinitionList.h"
#include "cards/definitions/ConsumableCardDefinition.h"
#include "cards/definitions/JokerDefinition.h"
#include "cards/definitions/ShopCardListDefinition.h"
#include "support/game/RulesTest.h"

// What these look for is an error line, which fails any test: an effect at a moment when it cannot act, or a
// placeholder that does not resolve.

namespace {

using ShippedCardsTest = RulesTest;

TEST_F(ShippedCardsTest, EveryJokerLastsThroughATurnOfModifiedCards) {
    StartMatch();
    const std::vector<Ref<CardModifier>> modifiers = Resources::All<CardModifier>();
    // Runs on across hands and jokers, so that the modifiers take turns on different cards. The
    // remainder below requires at least one modifier.
    std::size_t nextModifier = 0;
    for (const Ref<JokerDefinition>& definition : Resources::All<JokerDefinition>()) {
        SCOPED_TRACE(definition->ObjectName());
        Give(definition->ObjectName())->GetTooltipText();
        // Goes on to the next joker while a slot is free; the turns below are played with a full
        // row.
        if (game->JokerSlotsAvailable() > 0) continue;

        // A full house and a royal flush, each after a discard of its own.
        for (const auto& [hand, discarded] : {std::pair{"KH KS KD 2C 2D", "7C 7D 7S"}, {"10H JH QH KH AH", "QS"}}) {
            game->Health = 100;
            // Enough health that the hand should not end the match before the other turn.
            match->enemyCurrentHealth = match->enemyMaxHealth = 1e12;
            match->SetDiscardsLeft(1);
            SetHand(discarded);
            Discard(discarded);
            // The 9C is dealt but not played, so a modifier is also tried on a card that stays in
            // the hand.
            for (const Ref<Card>& card : SetHand(Format("{0} 9C", hand)))
                card->AddModifier(modifiers[nextModifier++ % modifiers.size()]);
            Play(hand);
        }
        game->JokerHolder->ClearCards(true);
    }
}

TEST_F(ShippedCardsTest, EveryConsumableCanBeUsedOnSomeSelection) {
    StartMatch();
    for (const auto& [weight, definition] : game->AllCards->Consumables->Cards.Elements) {
        SCOPED_TRACE(definition->ObjectName());
        const Ref<ConsumableCardDefinition> consumable = definition.As<ConsumableCardDefinition>();
        // Each consumable starts with the same single joker and the same four cards, one of them
        // modified, whatever the one before it did.
        game->JokerHolder->ClearCards(true);
        Give("RustyHalberd");
        Modify(SetHand("4H 9D QS AC").back(), "Snuffed");
        const Ref<Card> card = Give(definition->ObjectName());
        card->GetTooltipText();

        Select("4H 9D QS");
        // Some consumables accept fewer cards than three, so a single card is tried next.
        if (!consumable->CanUse(card, game)) Select("4H");
        ASSERT_TRUE(consumable->CanUse(card, game));
        consumable->Consume(card, game);
        // The reference turns false once the card is destroyed, which may take some steps after
        // Consume.
        ASSERT_TRUE(StepUntil([&] { return !card; }));
    }
}

} // namespace
