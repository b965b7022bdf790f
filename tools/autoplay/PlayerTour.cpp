// The screens that a run can do without.

#include "autoplay/Player.h"

#include "cards/Card.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/holders/ShopCardHolder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Toggle.h"
#include "presentation/cards/CardMovement.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"
#include "run/storage/GameSaveData.h"
#include "screens/collections/GenericCollectionDisplay.h"
#include "screens/collections/GenericCollectionEntry.h"
#include "screens/collections/JokerCollection.h"
#include "screens/packs/BoosterPackUI.h"
#include "screens/shop/ShopUI.h"

namespace {

/// The largest hand that the tour shows: what a joker for a larger hand and a skip together deal.
constexpr int FullHand = 13;

} // namespace

bool Player::Show(const std::string& screen) {
    if (!settings.OnScreen || !shownScreens.insert(screen).second) return false;
    device.Wait(1.5);
    settings.OnScreen(screen);
    return true;
}

void Player::Visit(const Ref<Entity>& opener, const std::string& screen) {
    device.Tap(opener);
    Show(screen);
    if (const Ref<Entity> shelves = Scene::FindByPath("CollectionScreen/Shelves"); shelves->ActiveInHierarchy())
        for (const Ref<Toggle>& shelf : shelves->GetComponentsInChildren<Toggle>()) {
            // The shelf on show is locked until another is chosen.
            if (!shelf->IsOn()) device.Tap(shelf->GetEntity());
            BrowseShelf(screen + '-' + shelf->ObjectName());
        }
    if (!device.CloseScreen()) throw Fault(Format("dead end: there is no way back from {0}", screen));
    device.Wait(1);
}

// Every item on every page, each read in the panel beside it.
void Player::BrowseShelf(const std::string& screen) {
    Ref<PagedCollection> pages;
    for (const Ref<PagedCollection>& collection : Scene::FindAll<PagedCollection>())
        if (collection->IsActiveAndEnabled()) pages = collection;
    // An item that is selected already would be deselected by a tap.
    const auto itemsOnPage = [&] {
        std::vector<std::pair<Ref<Entity>, bool>> items;
        if (const Ref<JokerCollection> cards = pages.As<JokerCollection>())
            for (const Ref<Card>& card : cards->SpawnedCards)
                items.emplace_back(card->GetEntity(), card->Movement->selected);
        else
            for (const Ref<GenericCollectionEntry>& entry : pages.As<GenericCollectionDisplay>()->SpawnedEntries)
                items.emplace_back(entry->GetEntity(), entry->GetComponentInChildren<Toggle>()->IsOn());
        return items;
    };
    int shown = 0;
    for (int page = 0; page < pages->maxPages; ++page) {
        if (page > 0) device.Tap(pages->GetTransform()->Find("NextPage")->GetEntity());
        for (const auto& [item, selected] : itemsOnPage()) {
            if (!selected) device.Tap(item);
            Show(Format("{0}-{1:000}", screen, ++shown));
        }
    }
}

void Player::TourMenus() {
    if (started) {
        if (Game().ReadSavedRun().IsInGame && Show("title-with-run"))
            Visit(Scene::FindByPath("TitleScreen/Continue"), "saved-run");
        return;
    }
    if (!Show("title")) return;
    Visit(Device::FindControl("Credits"), "credits");
    Visit(Device::FindControl("Dungeon"), "dungeon");
    Visit(Device::FindControl("Collection"), "collection");
    Visit(Device::FindControl("Settings"), "settings");
}

// Well into the run, when there is something to see.
void Player::TourMatch() {
    if (!settings.OnScreen) return;
    // Nothing that is looked at here may change the run, not even the sounds that it draws at random.
    const Random::State stream = Random::Global().GetState();
    ShowJoker();
    if (Game().Ante >= 2 && Show("match-begun")) {
        Visit(Device::FindControl("InfoButton"), "run-information");
        Visit(Scene::FindByPath("MatchScreen/DeckButton"), "deck-viewer");
        Visit(Device::FindControl("SettingsButton"), "settings-in-run");
        ShowFullHand();
    }
    Random::Global().SetState(stream);
}

// Its tooltip opens in the middle of the table.
void Player::ShowJoker() {
    const HorizontalCardHolder& jokers = *Game().JokerHolder;
    if (jokers.Count() == 0 || shownScreens.contains("match-joker")) return;
    Select(jokers, {jokers.Cards().back()});
    Show("match-joker");
    Select(jokers, {});
}

// Each floats its Sell beside it, and its tooltip opens in the shop's side panel.
void Player::ShowOwnCardsInShop() {
    if (!settings.OnScreen) return;
    const Random::State stream = Random::Global().GetState();
    const GameManager& run = Game();
    for (const auto& [row, screen] :
         {std::pair{run.JokerHolder, "shop-joker"}, {run.ConsumableCardHolder, "shop-spell"}})
        if (row->Count() > 0 && !shownScreens.contains(screen)) {
            Select(*row, {row->Cards().back()});
            Show(screen);
            Select(*row, {});
        }
    // A full row of spells leaves a chosen one's buttons nowhere but over itself.
    if (const HorizontalCardHolder& spells = *run.ConsumableCardHolder;
        spells.Count() >= 3 && !shownScreens.contains("shop-spells-crowded")) {
        Select(spells, {spells.Cards()[1]});
        Show("shop-spells-crowded");
        Select(spells, {});
    }
    // The offer with the most keywords explains them in notes beside its tooltip.
    Ref<Card> noted;
    std::size_t notes = 0;
    for (const Ref<ShopCardHolder>& row : run.ShopUI->AllCardHolders())
        for (const Ref<Card>& offer : *row)
            if (const std::size_t tags = offer->GetTooltipTags().size(); tags > notes) {
                noted = offer;
                notes = tags;
            }
    if (noted && !shownScreens.contains("shop-notes")) {
        const Ref<HorizontalCardHolder> row = noted->CurrentHolder();
        Select(*row, {noted});
        Show("shop-notes");
        Select(*row, {});
    }
    Random::Global().SetState(stream);
}

// A card of a pack held up to be read.
void Player::ShowPackCard() {
    const HorizontalCardHolder& cards = *Game().ShopUI->BoosterPackUI->cardHolder;
    if (!settings.OnScreen || cards.Count() == 0 || shownScreens.contains("pack-card")) return;
    const Random::State stream = Random::Global().GetState();
    Select(cards, {cards.Cards().front()});
    Show("pack-card");
    Select(cards, {});
    Random::Global().SetState(stream);
}

// As large a hand as jokers and skips can make, dealt from the bottom of the deck and put back there.
void Player::ShowFullHand() {
    const MatchManager& match = *Game().MatchManager;
    HorizontalCardHolder& hand = *match.Hand();
    HorizontalCardHolder& deck = *match.Deck();
    const CardList order = hand.Cards();
    const int dealt = std::min(FullHand - hand.Count(), deck.Count());
    CardList extra;
    for (int i = deck.Count() - dealt; i < deck.Count(); ++i) extra.push_back(deck.Cards()[i]);
    for (const Ref<Card>& card : extra) deck.SendCardTo(match.Hand(), card, true);
    Show("match-full-hand");
    for (const Ref<Card>& card : extra) hand.SendCardTo(match.Deck(), card, true);
    hand.ArrangeAs(order);
    device.Wait(1);
}
