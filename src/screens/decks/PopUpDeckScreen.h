#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "screens/decks/DrawPileCounts.h"

class GameManager;
class Image;
class Sprite;

/// A compact view of the draw pile: its counts, and a mark for each suit and rank that is still to come.
class PopUpDeckScreen final : public Component {
public:
    struct SuitRankVisual {
        Ref<Suit> suit;
        int rank = 0;
        Ref<Image> image;
        Ref<Sprite> hasCardSprite;
        Ref<Sprite> noCardSprite;

        static void Describe(Schema<SuitRankVisual>& type);
    };

    static void Describe(Schema<PopUpDeckScreen>& type);

    void UpdateList(const CardList& cards);
    void RefreshFromCurrentDeck();

private:
    std::vector<SuitRankVisual> SuitRankVisuals;
    Ref<class GameManager> GameManager;
    std::vector<SuitTextPair> SuitCounts;
    std::vector<Ref<Label>> rankCountsMinus2;
    CardList currentDisplayedCards;
};
