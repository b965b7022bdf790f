#pragma once

#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"

class Animator;
class Label;
class UIScalePulse;

/// Watches a counter's label, and holds the animator's "isChanging" true for as long as the number runs.
class TextChangeAnimator final : public Component {
public:
    Ref<Label> textMesh;
    Ref<Animator> animator;
    float stopDelay = 0.2f;
    /// Hides the label while it reads "0", and pulses it when it comes back.
    bool hideIfZero = false;
    DesignerEvent<> onZeroValue;
    DesignerEvent<> onNonZeroValue;

    static void Describe(Schema<TextChangeAnimator>& type);

private:
    void OnStarted() override;
    void Tick() override;
    void ShowUnlessZero();
    void CheckZero();
    void SetChanging(bool changing);

    Ref<UIScalePulse> scalePulse;
    std::string previousText;
    float timeSinceLastChange = 0;
    bool isChanging = false;
    bool wasZero = false;
    bool pulseCalled = false;
};
