#pragma once

#include "cards/jokers/Joker.h"
#include "support/game/RulesTest.h"

/// The rules fixture, with a short way to write the assets that carry the effect under test.
class EffectsTest : public RulesTest {
protected:
    /// Adds an asset, with an id of its own, to those that `Begin` loads.
    void Define(std::string_view name, std::string_view kind, std::string_view fields = {}) {
        yaml += Format("{0}: !{1} {{Id: {2}, oldName: {0}, {3}}}\n", name, kind, nextId++, fields);
    }
    void DefineJoker(std::string_view name, std::string_view fields) { Define(name, "JokerDefinition", fields); }

    /// Starts a match, with no money.
    void Begin() {
        StartMatchWith(yaml);
        game->SetMoney(0);
    }

    Ref<Joker> GiveJoker(std::string_view name) { return Give(name).As<Joker>(); }

    /// Destroys a card and waits until it is gone.
    void Crumble(const Ref<Card>& card) {
        game->DestroyCard(card);
        ASSERT_TRUE(StepUntil([&] { return !card; }));
    }

    std::string yaml;

private:
    int nextId = 9100;
};

/// Names each case of a table after its `name`.
inline constexpr auto CaseName = [](const auto& row) { return std::string(row.param.name); };
