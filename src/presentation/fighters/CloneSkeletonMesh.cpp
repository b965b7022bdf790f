/*
 * Copies a skeleton's current mesh into a particle system, so that a particle can show the
 * fighter's pose. CopyPose checks for a mesh, has ParticleShapeOf scale down a copy, then gives
 * the particle system the shape, texture and size; it returns false after a warning if there is
 * nothing to copy. It doesn't start the particles.
 */
#include "presentation/fighters/CloneSkeletonMesh.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/graphics/Material.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"

namespace {

constexpr float ParticleSize = 2;

/// The first part of the pose, at the scale at which a particle of `ParticleSize` covers the fighter.
std::shared_ptr<Mesh> ParticleShapeOf(const Mesh& pose) {
    auto shape = std::make_shared<Mesh>(pose);
    // Needs at least one submesh, which CopyPose checks beforehand.
    shape->SubMeshes.resize(1);
    for (Mesh::Vertex& vertex : shape->Vertices) vertex.Position /= ParticleSize * Screen::UnitsPerWorldUnit;
    return shape;
}

} // namespace

void CloneSkeletonMesh::Describe(Schema<CloneSkeletonMesh>& type) {
    type.Field("particleSystemTemplate", &CloneSkeletonMesh::particleSystemTemplate);
}

bool CloneSkeletonMesh::CopyPose() {
    const Ref<SkeletonAnimation> skeleton = GetComponent<SkeletonAnimation>();
    if (!skeleton || skeleton->CurrentMesh().SubMeshes.empty()) {
        Log::Warning(skeleton ? "No mesh to clone" : "No SkeletonRenderer found");
        return false;
    }

    const std::shared_ptr<Mesh> shape = ParticleShapeOf(skeleton->CurrentMesh());
    ParticleSystem& flash = *particleSystemTemplate;
    flash.GetTransform()->SetLocalPosition(Vec3(0));
    flash.GetTransform()->SetLocalScale(Vec3(1));
    flash.SetMesh(shape);
    if (const Ref<Texture>& texture = shape->SubMeshes.front().Texture)
        flash.OwnMaterial()->SetTexture("_MainTex", texture);
    // The factor 2 cancels the division of the vertices: at scale 1.5 the start size is 3, and 3 /
    // 2 leaves 1.5.
    flash.StartSize = ParticleSize * GetTransform()->LocalScale().x;
    return true;
}
