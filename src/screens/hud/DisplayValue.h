#pragma once

#include <optional>

#include "engine/core/Format.h"
#include "engine/scene/Component.h"

class GameManager;
class Label;
class MatchManager;

/// A label that shows one live value through a format such as "{0}".
class DisplayValue : public Component {
public:
    static void Describe(Schema<DisplayValue>& type);
    virtual FormatArgument GetValue() const = 0;

protected:
    /// Takes the label on the same entity when none is set.
    void OnEdited();
    void OnCreated() override { OnEdited(); }

    Ref<Label> text;
    std::string textFormat;

private:
    void Tick() override;

    std::optional<FormatArgument> shown;
};

/// A value of the run.
class DisplayRunValue : public DisplayValue {
public:
    static void Describe(Schema<DisplayRunValue>& type);

protected:
    void OnCreated() override;

    Ref<GameManager> gameManager;
};

/// A value of the match.
class DisplayMatchValue : public DisplayValue {
public:
    static void Describe(Schema<DisplayMatchValue>& type);

protected:
    void OnCreated() override;

    Ref<MatchManager> matchManager;
};

/// Its format also gets the ante that wins the run, as {1}. Beyond that one, the number stands alone.
class DisplayAnte final : public DisplayRunValue {
public:
    FormatArgument GetValue() const override;

private:
    void Tick() override;

    std::optional<int> shownAnte;
};

class DisplayRound final : public DisplayRunValue {
public:
    FormatArgument GetValue() const override;
};

class DisplayMoney final : public DisplayRunValue {
public:
    FormatArgument GetValue() const override;
};

/// Its format also gets the maximum, as {1}.
class DisplayHealth final : public DisplayRunValue {
public:
    FormatArgument GetValue() const override;

private:
    void Tick() override;

    std::optional<std::pair<int, int>> shownHealth;
};

class DisplayJokerCount final : public DisplayRunValue {
public:
    FormatArgument GetValue() const override;
};

/// The name of the run's deck, which is also its hero's.
class DisplayDeckName final : public DisplayRunValue {
public:
    FormatArgument GetValue() const override;
};

/// The enemy's health.
class DisplayFinalScore final : public DisplayMatchValue {
public:
    FormatArgument GetValue() const override;
};

/// The enemy's full health.
class DisplayRequiredScore final : public DisplayMatchValue {
public:
    FormatArgument GetValue() const override;
};
