/*
 * Registers a gambit's fields, records its discovery in the profile and applies its rules to a
 * match over several frames.
 */
#include "cards/definitions/GambitDefinition.h"

#include "cards/blinds/BlindReward.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "engine/graphics/Sprite.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"
#include "run/progression/PlayerDataManager.h"

void GambitDefinition::Describe(Schema<GambitDefinition>& type) {
    type.Base<DataAssetWithID>();
    DescribeName(type);
    DescribeDescription(type);
    type.Field("Sprite", &GambitDefinition::Sprite);
    type.Field("minimumAnte", &GambitDefinition::minimumAnte);
    type.Field("maximumAnte", &GambitDefinition::maximumAnte);
    type.Field("cost", &GambitDefinition::cost);
    DescribeRules(type);
    type.Field("AdditionalRewards", &GambitDefinition::AdditionalRewards);
    type.Field("RewardMultiplier", &GambitDefinition::RewardMultiplier);
}

bool GambitDefinition::IsDiscovered() const {
    return PlayerDataManager::Instance()->IsDiscovered(Ref<GambitDefinition>(const_cast<GambitDefinition*>(this)));
}

void GambitDefinition::Discover() { PlayerDataManager::Instance()->DiscoverGambit(this); }

// The handle is taken by value, so the routine keeps its own copy across the waits. It also reads
// this gambit's lists after each wait, so the gambit must outlive it. Two match rules and one card
// rule take three waits.
Routine GambitDefinition::InitializeGameEffects(Ref<MatchManager> matchManager) const {
    for (const ModifyMatchValues& rule : MatchValueModifications) {
        rule.DoEffectAtStartOfMatch(matchManager);
        co_await NextFrame();
    }
    for (const AddCardModifier& rule : CardModifiers) {
        // The cards are fetched anew for each rule, so later rules see a row that changed during a
        // wait.
        for (const CardList deck = matchManager->Deck()->Cards(); const Ref<Card>& card : deck)
            rule.ModifyCard(matchManager->GameManager(), card);
        co_await NextFrame();
    }
}

void GambitDefinition::DebugSetGambit() {
    const Ref<GameManager> run = Scene::Find<GameManager>();
    // The missing run is tested first, since the other tests read through it.
    if (!run || !run->IsInGame() || run->IsInShop() || run->MatchManager->IsInMatch())
        return Log::Error("Can only be used on Match Selection Screen");
    run->GeneratedMatches.at(run->BlindSelectIndex)->gambit = this;
    // Follows the assignment, so that the menu is shown with the gambit already in place.
    run->ShowMatchSelectMenu();
}
