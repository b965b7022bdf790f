#pragma once

#include "engine/scene/Component.h"

class Animator;

/// Puts away the consumables and the deck together while they cannot be used, and brings them back.
class ConsumableGroupMobile final : public Component {
public:
    static void Describe(Schema<ConsumableGroupMobile>& type);

    bool UseMobileLogic() const { return isMobile || forceMobile; }
    void Show() { Play("Show"); }
    void Hide() { Play("Hide"); }
    void Reset() { Play("Base"); }

private:
    void OnCreated() override { isMobile = true; }
    void Play(std::string_view state);

    bool isMobile = false;
    bool forceMobile = false;
    Ref<Animator> consumableAnimator;
    Ref<Animator> deckAnimator;
};
