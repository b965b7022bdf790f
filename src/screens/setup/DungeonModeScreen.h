#pragma once

#include <vector>

#include "engine/scene/Component.h"

class DungeonModePerk;
class DungeonPerkUIEntry;
class GameManager;
class Image;
class Label;

/// The tree of perks that dungeon points buy, and the way into a dungeon run with them.
class DungeonModeScreen final : public Component {
public:
    static void Describe(Schema<DungeonModeScreen>& type);

    void Refresh();
    void StartDungeonMode();
    void RefundPoints();

private:
    void OnCreated() override;
    void Tick() override;
    std::vector<Ref<DungeonModePerk>> VisibleStandardPerks() const;

    Ref<GameManager> gameManager;
    std::vector<Ref<Label>> pointsLabels;
    Ref<Label> pointsSpentLabel;
    Ref<Image> pointsSpentFillImage;
    int maxPointsSpent = 100;
    bool refreshInUpdate = true;
    std::vector<Ref<DungeonPerkUIEntry>> Perks;
    /// A bought perk that has no entry here is kept from the run.
    bool ensureOnlyVisiblePerks = true;
    bool refreshChildrenOnRefresh = true;
};
