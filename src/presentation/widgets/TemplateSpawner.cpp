/*
 * Makes a copy of a template on a canvas, places it over a world point and fills in its text and
 * pictures. The spawner owns the copy and keeps at most one. The display component on the copy
 * knows which label and images take the content, and a template without it is placed but not
 * filled.
 */
#include "presentation/widgets/TemplateSpawner.h"

#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

void TemplateTextDisplay::Describe(Schema<TemplateTextDisplay>& type) {
    type.Field("textComponent", &TemplateTextDisplay::textComponent);
    type.Field("targetImages", &TemplateTextDisplay::targetImages);
    type.Operation("SetText", &TemplateTextDisplay::SetText);
    type.Operation("SetImages", &TemplateTextDisplay::SetImages);
    type.Operation("SetImageParentScales", &TemplateTextDisplay::SetImageParentScales);
}

void TemplateTextDisplay::SetText(std::string_view text) {
    if (textComponent) textComponent->SetText(text);
}

// Pairs sprites and images by index and stops at the shorter list. With three sprites and two
// images the third sprite is unused, and an empty image slot still uses up its index.
void TemplateTextDisplay::SetImages(const std::vector<Ref<Sprite>>& sprites) {
    for (std::size_t i = 0; i < std::min(sprites.size(), targetImages.size()); ++i)
        if (targetImages[i]) targetImages[i]->SetSprite(sprites[i]);
}

// Scales the parent of each image rather than the image itself. Indexes pair up as in SetImages,
// and an image without a parent is passed over.
void TemplateTextDisplay::SetImageParentScales(const std::vector<Vec3>& scales) {
    for (std::size_t i = 0; i < std::min(scales.size(), targetImages.size()); ++i)
        if (const Ref<Transform> parent = targetImages[i] ? targetImages[i]->GetTransform()->Parent() : nullptr)
            parent->SetLocalScale(scales[i]);
}

void TemplateSpawner::Describe(Schema<TemplateSpawner>& type) {
    type.Field("templateToSpawn", &TemplateSpawner::templateToSpawn);
    type.Field("spawnPoint", &TemplateSpawner::spawnPoint);
    type.Field("targetCanvas", &TemplateSpawner::targetCanvas);
    type.Field("textToDisplay", &TemplateSpawner::textToDisplay);
    type.Field("spritesToAssign", &TemplateSpawner::spritesToAssign);
    type.Field("imageParentScales", &TemplateSpawner::imageParentScales);
    type.Operation("SpawnTemplateAtPosition", &TemplateSpawner::SpawnTemplateAtPosition);
    type.Operation("DestroySpawnedTemplate", &TemplateSpawner::DestroySpawnedTemplate);
}

void TemplateSpawner::SpawnTemplateAtPosition() {
    // Checked before the old copy is destroyed, so a call with a missing reference leaves that
    // copy in place.
    if (!templateToSpawn || !spawnPoint || !targetCanvas) return Log::Warning("Missing references.");
    DestroySpawnedTemplate();
    currentInstance = Instantiate(templateToSpawn, targetCanvas->GetTransform());

    // The world point becomes a screen pixel and then a point local to the canvas, which is the
    // parent of the copy. This happens once, so the copy does not follow the spawn point
    // afterwards.
    if (const Ref<RectTransform> rect = currentInstance->GetRectTransform())
        rect->SetAnchoredPosition(
            Canvas::ScreenToLocal(*targetCanvas->GetTransform(), Canvas::WorldToScreen(spawnPoint->Position())));
    if (const Ref<TemplateTextDisplay> display = currentInstance->GetComponent<TemplateTextDisplay>()) {
        display->SetText(textToDisplay);
        display->SetImages(spritesToAssign);
        display->SetImageParentScales(imageParentScales);
    }
}

// The reference is emptied as the copy is handed over, so currentInstance never names a destroyed
// copy.
void TemplateSpawner::DestroySpawnedTemplate() { Destroy(std::exchange(currentInstance, {})); }
