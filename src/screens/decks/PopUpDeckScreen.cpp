/*
 * Shows counts and suit-and-rank marks for the draw pile, without making copies of cards.
 * RefreshFromCurrentDeck passes the pile's own cards to UpdateList, which can also be called with
 * another list.
 */
#include "screens/decks/PopUpDeckScreen.h"

#include "cards/Card.h"
#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/Suit.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "run/GameManager.h"

void PopUpDeckScreen::SuitRankVisual::Describe(Schema<SuitRankVisual>& type) {
    type.Field("suit", &SuitRankVisual::suit);
    type.Field("rank", &SuitRankVisual::rank);
    type.Field("image", &SuitRankVisual::image).Required();
    type.Field("hasCardSprite", &SuitRankVisual::hasCardSprite);
    type.Field("noCardSprite", &SuitRankVisual::noCardSprite);
    type.Positional();
}

void PopUpDeckScreen::Describe(Schema<PopUpDeckScreen>& type) {
    type.Field("SuitRankVisuals", &PopUpDeckScreen::SuitRankVisuals);
    type.Field("GameManager", &PopUpDeckScreen::GameManager);
    type.Field("SuitCounts", &PopUpDeckScreen::SuitCounts);
    type.Field("rankCountsMinus2", &PopUpDeckScreen::rankCountsMinus2);
    type.Operation("RefreshFromCurrentDeck", &PopUpDeckScreen::RefreshFromCurrentDeck);
}

void PopUpDeckScreen::UpdateList(const CardList& cards) {
    currentDisplayedCards = cards;
    const HorizontalCardHolder& drawPile = *GameManager->DeckHolder;
    DrawPileCounts(cards, drawPile).Show(SuitCounts, rankCountsMinus2);

    for (const SuitRankVisual& mark : SuitRankVisuals) {
        // Looks through the whole draw pile, not the given list, and compares the printed suit and
        // rank. The labels use the effective rank instead, so a printed 5 that counts as a 6
        // lights the mark of the 5 but adds to the label of the 6.
        const bool isToCome = std::ranges::any_of(drawPile, [&](const Ref<Card>& card) {
            const CardData& printed = card->CardDefinition()->Data;
            return printed.Suit == mark.suit && printed.Rank == mark.rank;
        });
        mark.image->SetSprite(isToCome ? mark.hasCardSprite : mark.noCardSprite);
        mark.image->SetEnabled(true);
    }
}

void PopUpDeckScreen::RefreshFromCurrentDeck() {
    // UpdateList dereferences both without a check, so a direct caller must be sure that they are
    // set.
    if (GameManager && GameManager->DeckHolder) UpdateList(GameManager->DeckHolder->Cards());
}
