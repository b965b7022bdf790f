#pragma once

#include "run/progression/StatDisplay.h"
#include "run/progression/StatNames.h"

class GameManager;

/// Names the poker hand that was played most often in this run.
class MostPlayedHandDisplay final : public Component {
public:
    static void Describe(Schema<MostPlayedHandDisplay>& type);
    void Refresh();

private:
    void OnActivated() override { Refresh(); }
    void Tick() override;

    Ref<Label> Text;
    LocalizedString TextFormat;
    Ref<GameManager> gameManager;
    bool RefreshInUpdate = false;
};

/// A lifetime count of the profile.
class PlayerStatDisplay final : public StatDisplay<PlayerIntStats> {
    FormatArgument GetStatValue() const override;
};

/// A lifetime amount of the profile.
class PlayerFloatStatDisplay final : public StatDisplay<PlayerFloatStats> {
    FormatArgument GetStatValue() const override;
};

/// A count of the current run.
class RunStatDisplay final : public StatDisplay<RunIntStats> {
public:
    static void Describe(Schema<RunStatDisplay>& type);

private:
    void OnCreated() override;
    FormatArgument GetStatValue() const override;

    Ref<GameManager> gameManager;
};

/// An amount of the current run.
class RunFloatStatDisplay final : public StatDisplay<RunFloatStats> {
public:
    static void Describe(Schema<RunFloatStatDisplay>& type);

private:
    void OnCreated() override;
    FormatArgument GetStatValue() const override;

    Ref<GameManager> gameManager;
};
