#pragma once

#include "engine/scene/Component.h"

class Blind;
class GameManager;

/// Shows a blind's portrait.
class ShowBlindUIVisual final : public Component {
public:
    static void Describe(Schema<ShowBlindUIVisual>& type);

    /// The blind of the running match, or of the last one.
    void ShowCurrentBlind();
    void Display(const Ref<Blind>& blind);

private:
    void OnActivated() override;

    Ref<GameManager> gameManager;
    Ref<Transform> spawnParent;
    bool CurrentBlindOnActivated = true;
    Ref<Entity> spawnedVisual;
};
