#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "screens/decks/DrawPileCounts.h"

class GameManager;

/// The whole deck laid out by suit, with the cards that have left the draw pile greyed out.
class DeckDisplayScreen final : public Component {
public:
    struct SuitHolderPair {
        Ref<class Suit> Suit;
        Ref<HorizontalCardHolder> Holder;

        static void Describe(Schema<SuitHolderPair>& type);
    };

    static void Describe(Schema<DeckDisplayScreen>& type);

    /// Shows copies, which it keeps until the next time.
    void Show(const CardList& cards);
    void Hide();
    void Clear();

private:
    void OnCreated() override;

    void PlaceCopyOf(const Ref<Card>& card);

    std::vector<SuitHolderPair> SuitHolders;
    Ref<class GameManager> GameManager;
    Ref<Label> StatsText;
    Ref<Entity> ActiveObject;
    std::vector<SuitTextPair> SuitCounts;
    std::vector<Ref<Label>> rankCountsMinus2;
    CardList currentDisplayedCards;
};
