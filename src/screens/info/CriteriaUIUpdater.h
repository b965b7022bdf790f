#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class HandCriteria;
class Label;
class MatchManager;

/// One poker hand's row of the hand table.
class CriteriaUIEntry final : public Component {
public:
    Ref<class HandCriteria> HandCriteria;
    /// The row is hidden until the run has played the hand this often.
    int MinHandCount = 0;
    Ref<Label> nameText;
    Ref<Label> levelText;
    Ref<Label> scoreText;
    Ref<Label> multiplierText;
    Ref<Label> playCountText;

    static void Describe(Schema<CriteriaUIEntry>& type);

    /// `level` counts from 0.
    void SetInfo(const std::string& name, int level, float score, float multiplier, int playCount);
};

/// The hand table: what each poker hand pays at its present level, and how often it has been played.
class CriteriaUIUpdater final : public Component {
public:
    static void Describe(Schema<CriteriaUIUpdater>& type);

    void UpdateCriteriaDisplay();

private:
    void OnActivated() override { UpdateCriteriaDisplay(); }

    Ref<MatchManager> matchManager;
    std::vector<Ref<CriteriaUIEntry>> entries;
};
