#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Transform.h"

class CanvasGroup;

/// Slides and fades its entity in whenever that is activated, and out again on `Hide`. It runs in real time.
class PanelTransition final : public Component {
public:
    /// Where it comes from and goes to, from its authored place. Leave it at zero inside a layout group.
    Vec2 Offset{0};
    /// The scale that it grows from.
    float Scale = 1;
    float Duration = 0.22f;

    /// Also the operations Show, Hide and SetShown.
    static void Describe(Schema<PanelTransition>& type);

    /// Activates the entity, or brings it back while it is leaving.
    void Show();
    /// Lets touches through from now on, and deactivates the entity once it is out.
    void Hide();
    void SetShown(bool shown) { shown ? Show() : Hide(); }
    /// `SetActive` for any entity, through its transition when it has one.
    static void SetEntityShown(const Ref<Entity>& entity, bool shown);

    bool IsMoving() const { return tween.IsActive(); }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void MoveTo(float target);
    void SetPresence(float value);

    Ref<CanvasGroup> group;
    Tween tween;
    Vec3 restScale{1};
    Vec2 restPosition{0};
    float presence = 1;
    bool leaving = false;
};
