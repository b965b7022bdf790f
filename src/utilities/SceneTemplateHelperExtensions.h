#pragma once

#include "engine/scene/Component.h"

/// Hides entry templates that sit in the scene, and leaves stored ones alone.
namespace Quorvel::Utilkit::SceneTemplateHelperExtensions {

inline void DisableIfSceneObject(const Ref<Entity>& entity) {
    if (entity && entity->IsInScene()) entity->SetActive(false);
}

inline void DisableIfSceneObject(const Ref<Component>& component) {
    if (component) DisableIfSceneObject(component->GetEntity());
}

} // namespace Quorvel::Utilkit::SceneTemplateHelperExtensions

namespace SceneTemplateHelperExtensions = Quorvel::Utilkit::SceneTemplateHelperExtensions;
