#include "presentation/effects/ClickVFXEmitter2D.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"

void ClickVFXEmitter2D::Describe(Schema<ClickVFXEmitter2D>& type) {
    type.Field("vfxTemplate", &ClickVFXEmitter2D::vfxTemplate).Required();
    type.Field("raycaster", &ClickVFXEmitter2D::raycaster);
    type.Field("mainCamera", &ClickVFXEmitter2D::mainCamera);
    type.Field("validLayers", &ClickVFXEmitter2D::validLayers);
    type.Field("Debugging", &ClickVFXEmitter2D::Debugging);
}

void ClickVFXEmitter2D::Tick() {
    if (!Input::WasPressed(PointerButton::Left)) return;
    const Vec2 pixel = Input::PointerPosition();
    if (IsOverControl(pixel)) return Trace("Clic fue sobre UI interactiva");

    if (!mainCamera) mainCamera = Camera::Main();
    const std::optional<RaycastHit2D> hit = Collider2D::Raycast(mainCamera->ScreenToWorldPoint(pixel), validLayers);
    if (!hit) return Trace("Raycast 2D no golpeó ningún objeto en capas válidas");
    Trace("¡Hit 2D en: " + hit->Entity->ObjectName() + "!");
    Instantiate(vfxTemplate, Vec3(hit->Point, 0), FromEuler(Vec3(0)));
}

// Only a control of the toolkit (a button, toggle, drop-down or slider) on a hit entity itself keeps the spark away:
// a card, the deck button, anything else that merely takes a press, or a picture inside a control that does not
// cover the tap, still sparks. The ray hits every graphic under the tap, so a control's own picture is among them.
bool ClickVFXEmitter2D::IsOverControl(Vec2 pixel) const {
    const auto isControl = [](const Ref<Entity>& hit) { return static_cast<bool>(hit->GetComponent<Control>()); };
    return raycaster && std::ranges::any_of(raycaster->Raycast(pixel), isControl);
}

void ClickVFXEmitter2D::Trace(std::string_view line) const {
    if (Debugging) Log::Info(line);
}
