#pragma once

#include "engine/core/Services.h"
#include "engine/scene/Component.h"

/// Marks the part of the scene in which cards are shown.
class VisualCardsHandler final : public Component {
public:
    /// The one that was created last.
    static Ref<VisualCardsHandler>& instance() { return Service<Ref<VisualCardsHandler>>(); }

private:
    void OnCreated() override { instance() = this; }
};
