/*
 * Shows messages in a single toast that is created for the first message and reused after that.
 * Message fills and shows it and starts a timer, which ends in HideWarning. Hiding keeps the toast
 * for the next message, while destroying it makes the next one build a new toast.
 */
#include "presentation/widgets/WarningManager.h"

#include "engine/scene/Scene.h"
#include "presentation/widgets/WarningScreen.h"

void WarningManager::Describe(Schema<WarningManager>& type) {
    type.Field("warningScreen", &WarningManager::warningScreen).Required();
    type.Field("warningParent", &WarningManager::warningParent);
    type.Field("lifeSeconds", &WarningManager::lifeSeconds);
    type.Field("useUnscaledTime", &WarningManager::useUnscaledTime);
    // The cast picks the overload without a duration, so a call by name uses lifeSeconds.
    type.Operation("Message", static_cast<void (WarningManager::*)(const std::string&)>(&WarningManager::Message));
    type.Operation("HideWarning", &WarningManager::HideWarning);
    type.Operation("DestroyWarning", &WarningManager::DestroyWarning);
}

void WarningManager::Message(const std::string& message, float duration) {
    if (!warning) CreateWarning();
    warning->SetActive(true);
    if (cachedText) cachedText->SetText(message);
    // The old timer has to stop, or it would hide the new message early. With 2 seconds each, a
    // message sent 1.5 seconds after another would vanish after 0.5.
    hideRoutine.Stop();
    hideRoutine = StartRoutine(HideAfter(duration));
}

void WarningManager::HideWarning() {
    hideRoutine.Stop();
    if (warning) warning->SetActive(false);
}

void WarningManager::DestroyWarning() {
    hideRoutine.Stop();
    Destroy(std::exchange(warning, nullptr));
    // The label belongs to the destroyed toast, so its reference goes too.
    cachedText = nullptr;
}

void WarningManager::CreateWarning() {
    warning = Instantiate(warningScreen, warningParent);
    const Ref<WarningScreen> screen = warning->GetComponent<WarningScreen>();
    // The label named by WarningScreen comes first, and a toast without one uses a label found
    // among its children.
    cachedText =
        screen && screen->descriptionText ? screen->descriptionText : warning->GetComponentInChildren<Label>(true);
}

Routine WarningManager::HideAfter(float seconds) {
    co_await (useUnscaledTime ? WaitRealSeconds(seconds) : WaitSeconds(seconds));
    HideWarning();
}
