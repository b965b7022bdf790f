/*
 * Puts the engine's graphics types into a type registry in one call, grouped as drawing, camera
 * and post-processing. Only concrete effects are listed, since VolumeEffect is abstract.
 */
#include "engine/graphics/RegisterGraphics.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/PostProcessVolume.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Collider2D.h"

void RegisterGraphics(TypeRegistry& types) {
    types.Add<Texture, Sprite, Picture, Shader, Material, SpriteRenderer, ParticleSystem, Collider2D>();
    types.Add<Camera, CameraNoise, NoiseProfile, ImpulseSource>();
    types.Add<PostProcessVolume, VolumeProfile, Bloom, Vignette, ChromaticAberration, LensDistortion>();
}
