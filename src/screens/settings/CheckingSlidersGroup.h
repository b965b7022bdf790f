#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Slider;

/// Shows a "muted" mark beside each slider for as long as it stands at zero.
class CheckingSlidersGroup final : public Component {
public:
    struct SliderCheckmarkPair {
        Ref<Slider> slider;
        Ref<Entity> checkmark;

        static void Describe(Schema<SliderCheckmarkPair>& type);
    };

    std::vector<SliderCheckmarkPair> pairs;
    float zeroThreshold = 0.0001f;

    static void Describe(Schema<CheckingSlidersGroup>& type);

    void RefreshAll() const;
    void RefreshPair(const SliderCheckmarkPair& pair) const;

private:
    void OnActivated() override;
    void OnStarted() override { StartRoutine(RefreshNextFrame()); }
    void OnDeactivated() override;
    Routine RefreshNextFrame();
};
