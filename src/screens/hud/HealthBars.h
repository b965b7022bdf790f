#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class GameManager;
class Image;
class MatchManager;

/// Fills an image by the share of its health that the enemy has left.
class EnemyHealthBar final : public Component {
public:
    static void Describe(Schema<EnemyHealthBar>& type);

private:
    void OnCreated() override;
    void Tick() override;

    Ref<Image> healthFill;
    Ref<MatchManager> matchManager;
};

/// A bar in two layers: the front one shows a fighter's health, and the one behind eases after it.
class FlexibleHealthBarUpdater final : public Component {
public:
    enum class HealthSource { Player, Enemy };

    static void Describe(Schema<FlexibleHealthBarUpdater>& type);

private:
    void OnCreated() override;
    void Tick() override;
    float HealthShare() const;

    HealthSource source = HealthSource::Player;
    Ref<Image> healthBar;
    Ref<Image> lerpHealthBar;
    float lerpDuration = 0.5f;
    Curve lerpCurve = Curve::Linear(0, 0, 1, 1);
    Ref<GameManager> gameManager;
    Ref<MatchManager> matchManager;

    float startValue = 0;
    float targetValue = 0;
    float elapsed = 0;
    bool isAnimating = false;
};

void Describe(Schema<FlexibleHealthBarUpdater::HealthSource>& type);
