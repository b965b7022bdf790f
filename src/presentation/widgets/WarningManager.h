#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;

/// Shows a short message in a toast that goes away by itself.
class WarningManager final : public Component {
public:
    static void Describe(Schema<WarningManager>& type);

    void Message(const std::string& message) { Message(message, lifeSeconds); }
    /// Each message starts the full duration afresh.
    void Message(const std::string& message, float duration);
    void HideWarning();
    void DestroyWarning();

private:
    /// The timer stops with the screen, so the toast would be there for good when that opens again.
    void OnDeactivated() override { HideWarning(); }
    void CreateWarning();
    Routine HideAfter(float seconds);

    Ref<Entity> warningScreen;
    Ref<Transform> warningParent;
    float lifeSeconds = 2;
    bool useUnscaledTime = true;

    Ref<Entity> warning;
    Ref<Label> cachedText;
    RoutineHandle hideRoutine;
};
