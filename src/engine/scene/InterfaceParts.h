#pragma once

/// An entity's active toolkit components, one of each family at most. They enter and remove themselves here, so that
/// ray casts and layout need not search each entity that they pass.
struct InterfaceParts {
    class Graphic* graphic = nullptr;
    class Canvas* canvas = nullptr;
    class CanvasGroup* group = nullptr;
    class ClipMask* mask = nullptr;
    class LayoutGroup* layout = nullptr;
    class FitToContent* fit = nullptr;
    class LayoutElement* element = nullptr;
};
