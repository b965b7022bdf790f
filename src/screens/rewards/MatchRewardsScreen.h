#pragma once

#include <string>

#include "engine/scene/Component.h"

class MatchManager;

/// Lists what a won match pays, pays it, and counts the coins into the purse.
class MatchRewardsScreen final : public Component {
public:
    static void Describe(Schema<MatchRewardsScreen>& type);

    /// Ends when the player has left the screen.
    Routine Show(Ref<MatchManager> matchManager);
    void Hide();
};
