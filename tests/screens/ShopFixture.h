/*
 * Gives the shop and pack tests a shop whose stock, prices and purse are known in advance.
 * OpenShop starts a run with the catalogue below, fixes the settings that affect prices and shows
 * the shop; Offer then puts chosen cards on a shelf, and NamesIn and TextAt read back what the
 * rows and labels hold. The shop and packs pointers are set in OpenShop, so nothing that uses them
 * may run earlier.
 */
#pragma once

#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/ShopCardListDefinition.h"
#include "cards/holders/ShopCardHolder.h"
#include "engine/text/Label.h"
#include "presentation/cards/CardMovement.h"
#include "screens/blinds/MatchSelectMenu.h"
#include "screens/packs/BoosterPackUI.h"
#include "screens/shop/ShopUI.h"
#include "support/game/RulesTest.h"

/// An open, empty shop with a small catalogue of its own and $20 in the purse.
class ShopFixture : public RulesTest {
protected:
    // Extra YAML is appended to the catalogue, so its entries start at the first column and can
    // refer to catalogue names such as Roomy. Named can find TestCatalogue only after StartRun has
    // loaded it. A debt limit of 0 and a purse of 20 make 20 the most a test can spend at first.
    void OpenShop(const std::string& yaml = {}) {
        StartRun(Catalogue + yaml);
        game->AllCards = Named<ShopCardListDefinition>("TestCatalogue");
        game->AllowedDebt = 0;
        game->SetMoney(20);
        shop = game->ShopUI;
        shop->EnhancementSettings = nullptr;
        shop->BaseRerollCost = 4;
        packs = shop->BoosterPackUI;
        game->MatchSelectMenu->HideUI();
        game->ShowShop();
        StepSeconds(1);
    }

    // Puts the card on the row without going through stock generation, so no random draw decides
    // what is offered. The half second lets the card settle before a test taps it.
    Ref<Card> Offer(std::string_view definition, const Ref<ShopCardHolder>& row) {
        const Ref<Card> card = game->CreateCardForDefinition(Named<CardDefinition>(definition));
        row->AddCard(card);
        StepSeconds(0.5);
        return card;
    }
    Ref<Card> Offer(std::string_view definition) { return Offer(definition, shop->cardsForSaleHolder); }

    // Lists cards from the start of the row by definition key, such as JokerA, and not by the
    // displayed name, which is Joker A.
    static std::vector<std::string> NamesIn(const Ref<HorizontalCardHolder>& row) {
        std::vector<std::string> names;
        for (const Ref<Card>& card : *row) names.push_back(card->CardDefinition()->ObjectName());
        return names;
    }
    static std::string TextAt(std::string_view path) { return At<Label>(path)->Text(); }

    Ref<ShopUI> shop;
    Ref<BoosterPackUI> packs;

private:
    // Tests count on these numbers: costs appear in expected purses and captions, and joker Ids in
    // the saved order. JokerB's weight of 1000 would show up in the stock if weights were used.
    static constexpr const char* Catalogue = R"(
JokerA: !JokerDefinition {Id: 9100, oldName: Joker A, oldDescription: Does nothing., Data: {BaseCost: 5}}
JokerB: !JokerDefinition {Id: 9101, Data: {BaseCost: 8}}
JokerC: !JokerDefinition {Id: 9102, Data: {BaseCost: 4}}
KeptTonic: !HealthPotionDefinition {Id: 9103, HealAmount: 5, Data: {BaseCost: 6}}
QuickTonic: !HealthPotionDefinition {Id: 9104, HealAmount: 5, useOnBuy: true, Data: {BaseCost: 2}}
PickOne: !BoosterPackDefinition {Id: 9105, Data: {BaseCost: 4}, possibleCards: [JokerA, JokerB, JokerC]}
PickTwo: !BoosterPackDefinition
  {Id: 9106, maxSelectedCards: 2, numberOfCardsToShow: 4, possibleCards: [TwoOfClubs, SixOfClubs, TenOfClubs, AceOfClubs, KingOfClubs]}
FirstBoon: !BlessingDefinition {Id: 9107, Data: {BaseCost: 3}}
SecondBoon: !BlessingDefinition {Id: 9108, Data: {BaseCost: 3}}
Roomy: !CardHolderLimitModifier {Id: 9100, countModifier: 1}
Bound: !CannotBeSold {Id: 9101}
TestJokers: !CardDefinitionList {Cards: {JokerA: 1, JokerB: 1000, JokerC: 1}}
TestPlayingCards: !CardDefinitionList {Cards: [TwoOfClubs, AceOfClubs]}
TestPacks: !CardDefinitionList {Cards: [PickOne, PickTwo]}
TestConsumables: !CardDefinitionList {Cards: [KeptTonic, QuickTonic]}
TestBlessings: !CardDefinitionList {Cards: [FirstBoon, SecondBoon]}
TestCatalogue: !ShopCardListDefinition
  {Jokers: TestJokers, PlayingCards: TestPlayingCards, BoosterPacks: TestPacks, Consumables: TestConsumables, Blessings: TestBlessings}
)";
};
