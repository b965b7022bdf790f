/*
 * Moves a UI element towards the pointer, keeps a transform at another's position and sets the
 * mouse cursor's image. FollowCursorUI chooses its camera at creation, jumps to the pointer on
 * start and then closes part of the gap on each Tick.
 */
#include "presentation/events/Followers.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

void FollowCursorUI::Describe(Schema<FollowCursorUI>& type) {
    type.Field("offset", &FollowCursorUI::offset);
    type.Field("followSpeed", &FollowCursorUI::followSpeed);
}

void FollowCursorUI::OnCreated() {
    rectTransform = GetEntity()->GetRectTransform();
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas) return Log::Warning("Canvas no encontrado.");
    // Leaving uiCamera empty is what makes Approach do nothing on an overlay canvas.
    if (canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay) return;

    uiCamera = canvas->WorldCamera();
    if (uiCamera) return;
    Log::Warning("Cámara del canvas no asignada. Asignando cámara principal.");
    uiCamera = Camera::Main();
}

// At speed 10, a 0.02 second frame closes 0.2 of the gap; from 0.1 seconds on the clamp gives 1,
// so a long frame doesn't overshoot.
void FollowCursorUI::Tick() { Approach(Clamp01(followSpeed * Time::Delta())); }

void FollowCursorUI::Approach(float share) const {
    if (!rectTransform || !uiCamera) return;
    const Vec3 target = uiCamera->ScreenToWorldPoint(Input::PointerPosition()) + Vec3(offset, 0);
    rectTransform->SetPosition(Lerp(rectTransform->Position(), target, share));
}

void FollowTransform::Describe(Schema<FollowTransform>& type) {
    type.Field("target", &FollowTransform::target);
    type.Field("offset", &FollowTransform::offset);
    type.Field("alsoScale", &FollowTransform::alsoScale);
}

void FollowTransform::OnStarted() {
    if (alsoScale && target) GetTransform()->SetLocalScale(target->LocalScale());
}

void FollowTransform::Tick() {
    if (target) GetTransform()->SetPosition(target->Position() + offset);
}

void CursorManager::Describe(Schema<CursorManager>& type) {
    type.Field("cursorTexture", &CursorManager::cursorTexture).Required();
    type.Field("hotspot", &CursorManager::hotspot);
}

void CursorManager::OnStarted() {
    // Reads just the sprite's rectangle out of its page, not the whole page.
    Platform::Current().SetCursor(cursorTexture->Page->Read(cursorTexture->TextureRect()), hotspot);
}
