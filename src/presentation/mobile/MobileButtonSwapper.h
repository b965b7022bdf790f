#pragma once

#include "engine/scene/Component.h"

class Button;
class Label;
class MatchManager;

/// Hands the match the phone's play and discard buttons and its hand-name label, in place of the desktop's.
class MobileButtonSwapper final : public Component {
public:
    static void Describe(Schema<MobileButtonSwapper>& type);
    void ApplySwap();

private:
    void OnCreated() override;

    Ref<MatchManager> matchManager;
    Ref<Button> mobilePlayButton;
    Ref<Button> mobileDiscardButton;
    Ref<Label> mobileCriteriaNameText;
    bool applyOnCreated = true;
    bool swapped = false;
};
