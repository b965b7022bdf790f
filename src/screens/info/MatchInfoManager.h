/*
 * Declares a list of blind entries and the manager that fills them. The manager owns no match
 * data: it passes shared matches from the run to its entries, and each entry keeps its own share.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"

class GameManager;
class Label;
class ShowBlindUIVisual;
struct MatchSettings;

/// One blind of the ante, marked as defeated, current or locked.
class MatchInfoEntry final : public Component {
public:
    static void Describe(Schema<MatchInfoEntry>& type);

    void Initialize(const Ref<GameManager>& gameManager, std::shared_ptr<MatchSettings> match, int index);

private:
    // Invokes exactly one of the three events below, judged by `matchIndex`, which must be set
    // before.
    void AnnounceState(const GameManager& run);

    Ref<Label> nameLabel;
    Ref<Label> descriptionLabel;
    Ref<Label> requiredScoreLabel;
    Ref<ShowBlindUIVisual> portrait;
    DesignerEvent<> OnBlindDefeated;
    DesignerEvent<> OnBlindCurrent;
    DesignerEvent<> OnBlindLocked;

    std::shared_ptr<MatchSettings> matchSettings;
    // Position among the run's generated matches, counted from 0.
    int matchIndex = 0;
};

/// Lists the blinds of the present ante.
class MatchInfoManager final : public Component {
public:
    static void Describe(Schema<MatchInfoManager>& type);

    void ShowMatchInfo();

private:
    Ref<GameManager> gameManager;
    std::vector<Ref<MatchInfoEntry>> infoEntries;
};
