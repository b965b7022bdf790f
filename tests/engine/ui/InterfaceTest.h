#pragma once

#include "engine/core/Regex.h"
#include "engine/platform/Screen.h"
#include "support/engine/EngineTest.h"

/// A canvas on a 1920 x 1080 screen, where a unit is a pixel.
class InterfaceTest : public EngineTest {
protected:
    /// `children` is the YAML map of the entities on the canvas.
    void Show(const std::string& children) {
        LoadSceneYaml(R"(
Scene: !Template
  Children:
    Canvas:
      Rect: {}
      Canvas: {RenderMode: ScreenSpaceCamera}
      GraphicRaycaster: {}
      Children:
        )" + Regex("\n").Replace(children, "\n        "));
        Step();
    }

    static Ref<Entity> Find(std::string_view path) { return Scene::FindByPath(path); }

    /// Left, bottom, width and height on the screen, to the nearest pixel.
    static std::array<int, 4> PixelsOf(std::string_view path) {
        const Rect bounds = At<RectTransform>(path)->WorldBounds();
        const Vec2 low = Screen::FromWorld(Vec3(bounds.Min, 0));
        const Vec2 size = Screen::FromWorld(Vec3(bounds.Max, 0)) - low;
        return {RoundToInt(low.x), RoundToInt(low.y), RoundToInt(size.x), RoundToInt(size.y)};
    }
};
