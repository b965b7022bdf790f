/*
 * Lays out copies of the given cards in one row per suit and shows how many of the originals are
 * still in the draw pile. Show clears the previous copies, places and sorts new ones, then counts.
 * Hide only hides, so the copies stay until the next Show or Clear.
 */
#include "screens/decks/DeckDisplayScreen.h"

#include "cards/Card.h"
#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/Suit.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/text/Label.h"
#include "engine/ui/PanelTransition.h"
#include "presentation/cards/CardVisual.h"
#include "run/GameManager.h"
#include "utilities/UIUtils.h"

void DeckDisplayScreen::SuitHolderPair::Describe(Schema<SuitHolderPair>& type) {
    type.Field("Suit", &SuitHolderPair::Suit);
    type.Field("Holder", &SuitHolderPair::Holder).Required();
    type.Positional();
}

void DeckDisplayScreen::Describe(Schema<DeckDisplayScreen>& type) {
    type.Field("SuitHolders", &DeckDisplayScreen::SuitHolders);
    type.Field("GameManager", &DeckDisplayScreen::GameManager).Required();
    type.Field("StatsText", &DeckDisplayScreen::StatsText);
    type.Field("ActiveObject", &DeckDisplayScreen::ActiveObject);
    type.Field("SuitCounts", &DeckDisplayScreen::SuitCounts);
    type.Field("rankCountsMinus2", &DeckDisplayScreen::rankCountsMinus2);
    type.Operation("Hide", &DeckDisplayScreen::Hide);
}

void DeckDisplayScreen::OnCreated() {
    if (!ActiveObject) ActiveObject = GetEntity();
    // Starts hidden, unless cards have already been placed.
    if (currentDisplayedCards.empty()) ActiveObject->SetActive(false);
}

void DeckDisplayScreen::Show(const CardList& cards) {
    PanelTransition::SetEntityShown(ActiveObject, true);
    Clear();
    for (const Ref<Card>& card : cards) PlaceCopyOf(card);
    for (const SuitHolderPair& row : SuitHolders) row.Holder->SortRank();

    // Counts the originals: the copies sit in the suit rows, so none of them would be found in the
    // draw pile.
    const DrawPileCounts counts(cards, *GameManager->DeckHolder);
    counts.Show(SuitCounts, rankCountsMinus2);
    UIUtils::TrySetText(StatsText, counts.Summary());
}

void DeckDisplayScreen::PlaceCopyOf(const Ref<Card>& card) {
    const auto row = std::ranges::find(SuitHolders, card->CardDefinition()->Data.Suit, &SuitHolderPair::Suit);
    // A card whose suit has no row is not laid out, though it can still be counted.
    if (row == SuitHolders.end()) return;
    const Ref<Card> copy = GameManager->CopyCard(card);
    row->Holder->AddCard(copy);
    // Asks the original where it is, since the copy is now in the row.
    copy->Visual->SetGreyedOut(card->CurrentHolder() != GameManager->DeckHolder);
    currentDisplayedCards.push_back(copy);
}

void DeckDisplayScreen::Hide() { PanelTransition::SetEntityShown(ActiveObject, false); }

void DeckDisplayScreen::Clear() {
    for (const SuitHolderPair& row : SuitHolders) row.Holder->ClearCards(true);
    currentDisplayedCards.clear();
    UIUtils::TrySetText(StatsText, "");
}
