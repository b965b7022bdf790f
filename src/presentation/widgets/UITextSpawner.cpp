/*
 * Puts a copy of a text template on a canvas, at a world object's place on the screen. The canvas
 * is either set beforehand or found by tag on the first spawn. One copy exists at a time, and
 * DestroyText must remove it before SpawnText will make another.
 */
#include "presentation/widgets/UITextSpawner.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"

void UITextSpawner::Describe(Schema<UITextSpawner>& type) {
    type.Field("textTemplate", &UITextSpawner::textTemplate);
    type.Field("canvas", &UITextSpawner::canvas);
    type.Field("canvasTag", &UITextSpawner::canvasTag);
    type.Field("localizedText", &UITextSpawner::localizedText);
    type.Field("textToDisplay", &UITextSpawner::textToDisplay);
    type.Field("targetTransform", &UITextSpawner::targetTransform);
    type.Field("offset", &UITextSpawner::offset);
    type.Field("customPivot", &UITextSpawner::customPivot);
    type.Field("needTransform", &UITextSpawner::needTransform);
    type.Operation("SpawnText", &UITextSpawner::SpawnText);
    type.Operation("DestroyText", &UITextSpawner::DestroyText);
}

bool UITextSpawner::FindCanvas() {
    // The tag is searched for only while no canvas is held, and a canvas that is found is kept for
    // later spawns.
    if (!canvas)
        if (const Ref<Entity> tagged = Scene::FindWithTag(canvasTag)) canvas = tagged->GetComponent<Canvas>();
    if (!canvas) Log::Warning("No Canvas with tag '{0}' found in the scene.", canvasTag);
    return bool(canvas);
}

void UITextSpawner::SpawnText() {
    if (!FindCanvas() || !textTemplate || !targetTransform || currentInstance) return;
    const Vec2 pixel = Canvas::WorldToScreen(targetTransform->Position());
    // The offset is added after the conversion, so it counts in the canvas's local units and not
    // in pixels or world units.
    const Vec2 point = Canvas::ScreenToLocal(*canvas->GetTransform(), pixel) + offset;
    currentInstance = Instantiate(textTemplate, canvas->GetTransform());
    // With needTransform off, the copy keeps the pivot and position that came with the template.
    if (const Ref<RectTransform> rect = currentInstance->GetRectTransform(); rect && needTransform) {
        rect->SetPivot(customPivot);
        rect->SetAnchoredPosition(point);
    }
    if (const Ref<Label> label = currentInstance->GetComponentInChildren<Label>(true)) label->SetText(TextToDisplay());
    // Switched on last, so a template kept inactive appears with its text and place already set.
    currentInstance->SetActive(true);
}

void UITextSpawner::DestroyText() { Destroy(std::exchange(currentInstance, {})); }
