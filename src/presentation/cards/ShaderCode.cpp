/*
 * Gives each image its own copy of its material at creation, then writes the parent's tilt to
 * those copies as `_Rotation` when it changes.
 */
#include "presentation/cards/ShaderCode.h"

#include "engine/graphics/Material.h"
#include "engine/ui/Image.h"
#include "presentation/cards/ExtensionMethods.h"

namespace {

// An angle of 350 degrees counts as -10 and gives -0.25. Remap does not clamp, so the limits of 90
// degrees either way give 2.25 either way.
float ShaderTilt(float degrees) {
    return ExtensionMethods::Remap(Clamp(DeltaAngle(0, degrees), -90.0f, 90.0f), -20, 20, -0.5f, 0.5f);
}

} // namespace

void ShaderCode::Describe(Schema<ShaderCode>& type) { type.Field("images", &ShaderCode::images); }

void ShaderCode::OnCreated() {
    if (images.empty()) images = GetComponentsInChildren<Image>(true);
    for (const Ref<Image>& image : images) {
        if (!image || !image->GetMaterial()) continue;
        ms.push_back(image->GetMaterial()->Copy());
        ms.back()->DisableAllKeywords();
        image->SetMaterial(ms.back());
    }
}

void ShaderCode::Tick() {
    const Quat rotation = GetTransform()->Parent()->LocalRotation();
    // The dot product of two unit quaternions nears 1 as they agree; this skips turns under about
    // 0.16 degrees. The comparison is with the last rotation written, so a slow drift still gets
    // through once it adds up.
    if (glm::dot(rotation, lastRotation) > 0.999999f) return;
    lastRotation = rotation;

    const Vec3 angles = ToEuler(rotation);
    for (const Pinned<Material>& material : ms)
        material->SetVector("_Rotation", {ShaderTilt(angles.x), ShaderTilt(angles.y), 0, 0});
}
