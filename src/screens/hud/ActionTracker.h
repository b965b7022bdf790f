#pragma once

#include <vector>

#include "engine/scene/Component.h"

class MatchManager;

/// Shows the plays and discards that are left as two rows of markers, which empty as they are used.
class ActionTracker final : public Component {
public:
    static constexpr int MAX_TRACKERS = 100;

    static void Describe(Schema<ActionTracker>& type);
    static constexpr bool IsMobile() { return true; }

private:
    struct MarkerRow {
        Ref<Entity> marker;
        /// For those beyond the turn's starting count.
        Ref<Entity> overMarker;
        Ref<Transform> parent;
        std::vector<Ref<Entity>> instances;
        int previousMax = 0;
        int previousLeft = 0;

        void Show(int left, int starting);
        void Rebuild(int left, int starting);
    };

    void OnCreated() override;
    void Tick() override;

    Ref<MatchManager> matchmanager;
    Ref<Entity> playTemplate;
    Ref<Entity> overPlayTemplate;
    Ref<Transform> playParent;
    Ref<Entity> discardTemplate;
    Ref<Entity> overDiscardTemplate;
    Ref<Transform> discardParent;
    Ref<Transform> playParentMobile;
    Ref<Transform> discardParentMobile;

    MarkerRow plays;
    MarkerRow discards;
};
