#pragma once

#include "engine/scene/Component.h"

class MatchManager;

/// Shows the name of the recognised hand only while a card of the hand is selected.
class CriteriaTextVisibility final : public Component {
public:
    static void Describe(Schema<CriteriaTextVisibility>& type);

private:
    void Tick() override;

    Ref<MatchManager> matchManager;
};
