#pragma once

#include <optional>

#include "presentation/mobile/Placement.h"

/// Moves the hand panel out of the way of a played hand, and back.
class MobileCardsBehavior final : public Component {
public:
    static void Describe(Schema<MobileCardsBehavior>& type);

    void Show();
    void Hide();
    float ToAnchoredUnits(float yAsPixels);

private:
    void OnCreated() override { Show(); }
    /// Remembers the authored placement the first time it is asked for.
    Transform& Panel();

    Ref<Entity> target;
    float hideY = -100;
    bool useCanvasScaleFactor = true;
    Ref<Transform> mobileReference;
    bool useMobileReferenceForShow = true;

    std::optional<Placement> original;
    bool isHidden = false;
};
