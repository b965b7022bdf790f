#pragma once

#include <set>

#include "autoplay/Device.h"
#include "autoplay/RunResult.h"
#include "autoplay/strategy/Appraiser.h"
#include "cards/CardList.h"
#include "engine/core/Random.h"
#include "run/GameManager.h"

class Button;
class HorizontalCardHolder;

/// Looks at the screen and does the next sensible thing. It plans no further than that, so it can be interrupted at
/// any frame and carry on from whatever it then finds. It decides only once the game has come to rest, which makes its
/// decisions the same at any frame rate.
class Player {
public:
    Player(Device& phone, const RunSettings& runSettings, RunResult& record)
        : device(phone), settings(runSettings), result(record), imagination(runSettings.Seed) {}

    /// False once the run is over and the player is back at the title screen.
    bool Act();
    /// Keeps the result up to date; to be called after every frame.
    void Watch();

private:
    enum class Place { Nowhere, Title, Blinds, Match, Rewards, Shop, Pack, Victory, Defeat };

    GameManager& Game() const { return device.Game(); }
    Place Where() const;
    bool IsAtRest() const;
    bool HasGoneFarEnough() const;
    void ListenToMatch();
    void NoteEnding();
    template <class... Args>
    void Note(std::string_view format, const Args&... arguments) {
        AddToTrace(Format(format, arguments...));
    }
    void AddToTrace(const std::string& event);

    void Press(std::string_view controlName);
    /// Leaves exactly these cards of the row selected.
    void Select(const HorizontalCardHolder& row, const CardList& cards);
    void LetEffectsPlay();

    bool AtTitle();
    void ChooseDeck();
    void AtBlinds();
    void InMatch();
    bool UseConsumable();
    void AtVictory();

    Appraiser Appraise() const;
    void InShop();
    bool SellIdleConsumable();
    bool Buy(const Appraiser& appraiser);
    bool Reroll(const Appraiser& appraiser);
    double WorthOfPaying(int price, const Appraiser& appraiser) const;
    int Savings(const Appraiser& appraiser) const;
    void Sell(const Ref<Card>& card);
    /// One of a chosen card's own buttons: tapped, or held where they float over the card.
    void Press(const Ref<Card>& card, const Ref<Button>& action);
    void ArrangeJokers();
    void InPack();

    /// Calls `OnScreen` for a screen that has not been shown yet, and says whether it did.
    bool Show(const std::string& screen);
    void TourMenus();
    void TourMatch();
    void ShowJoker();
    void ShowOwnCardsInShop();
    void ShowPackCard();
    void ShowFullHand();
    void Visit(const Ref<Entity>& opener, const std::string& screen);
    void BrowseShelf(const std::string& screen);

    Device& device;
    const RunSettings& settings;
    RunResult& result;
    Random imagination;
    Ref<GameManager> watched;
    std::set<std::string> shownScreens;
    /// The consumables that were carried out of the last shop.
    CardList carried;
    CardList arrangedJokers;
    int anteOfLastBossReroll = -1;
    bool started = false;
    bool over = false;
};
