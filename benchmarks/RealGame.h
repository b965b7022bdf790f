#pragma once

#include <limits>
#include <stdexcept>

#include "app/Launch.h"
#include "cards/Card.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/modifiers/CardModifier.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/TemporaryFolder.h"
#include "presentation/cards/CardMovement.h"
#include "run/GameManager.h"
#include "run/match/MatchManager.h"

/// Plays five cards whenever it can, in a match that neither side can win.
inline void KeepPlaying(MatchManager& match) {
    match.enemyCurrentHealth = match.enemyMaxHealth = 1e9;
    match.GameManager()->SetHealth(match.GameManager()->MaxHealth());
    if (!match.IsWaitingForPlayer()) return;
    for (const Ref<Card>& card : CardList(match.Hand()->Cards()))
        if (std::ssize(match.Hand()->GetSelectedCards()) < match.maxSelectedCards) card->Movement->Select();
    match.PlaySelectedCards();
}

constexpr double FrameTime = 1.0 / 60;

/// The real scene in a window of the first size, at the title screen. Saves skip the waits for the disk.
class RealGame {
public:
    RealGame() {
        RegisterAllTypes();
        Log::SetLevel(LogLevel::Warning);
        Screen::Resize({1600, 720});
        app.GetServices().Provide<FileSystem>(std::make_shared<UnflushedFileSystem>());
        if (!StartGame(Content::BesideExecutable()).empty()) throw std::runtime_error("The content has mistakes");
        Step();
    }

    void Step() { app.Step(FrameTime); }

    /// A run with the first deck, at the choice of its first match.
    static Ref<GameManager> StartRun() {
        Random::SeedAll(1);
        const Ref<GameManager> game = Scene::Find<GameManager>();
        game->StartGameWithDeck(Resources::Load<DeckDefinition>("LamplighterDeck"), 0);
        return game;
    }

    /// As many jokers as there are slots for, at the most.
    MatchManager& StartMatch(int jokers, const Ref<CardModifier>& edition = {}) {
        const Ref<GameManager> game = StartRun();
        for (int i = 0; i < jokers && game->JokerSlotsAvailable() > 0; ++i)
            game->CreateAndAddJokerOrCard(game->GetAvailableJokers().at(0).element, true);
        if (edition) {
            for (const Ref<Card>& joker : CardList(game->JokerHolder->Cards())) joker->AddModifier(edition);
            for (const Ref<Card>& card : game->OwnedDeck) card->AddModifier(edition);
        }
        game->PlayNextMatch(false);
        return *game->MatchManager;
    }

    /// Every joker slot filled, and an edition on every joker and card.
    MatchManager& StartBusiestMatch() {
        return StartMatch(std::numeric_limits<int>::max(), Resources::Load<CardModifier>("Smouldering"));
    }

private:
    TemporaryFolder folder;
    Application app{GameOptions(folder.Path() / "data", folder.Path() / "cache")};
};
