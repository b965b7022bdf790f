#include "engine/Application.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Transform.h"

void RegisterEngine(TypeRegistry& types) { types.Add<Entity, Transform, RectTransform, Theme>(); }
