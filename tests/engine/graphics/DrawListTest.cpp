/*
 * Checks what is decided before anything reaches the graphics card: how sprites are gathered into
 * draw calls, where the stage lies in a window, which collider a ray meets and which panels are
 * left out. Most tests build a scene and inspect the resulting DrawList by its batches or
 * vertices, so no picture is needed.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Collider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/engine/EngineTest.h"

namespace {

using DrawListTest = EngineTest;

TEST_F(DrawListTest, MaterialCopiesShareADrawCallUntilTheyLookDifferent) {
    const Pinned<Material> original = Make<Material>();
    original->Shader = Resources::Create<Shader>("Shine");
    original->Shader->Keywords = {"SHINY"};
    original->Shader->PlainWithoutKeywords = true;

    std::vector<Pinned<Material>> copies;
    for (int i = 0; i < 3; ++i) {
        const Ref<SpriteRenderer> renderer = Entity::Create("Card")->AddComponent<SpriteRenderer>();
        renderer->Size = Vec2(1);
        // The vector pins each copy for the length of the test, and gives access to it for the
        // changes below.
        renderer->Material = copies.emplace_back(original->Copy());
    }
    DrawList list;
    const auto drawCalls = [&] {
        list.BuildFromScene();
        return list.Batches().size();
    };

    copies[0]->SetFloat("_Tilt", 1);
    copies[1]->EnableKeyword("UNHEARD_OF");
    // Neither change shows yet. The first copy has a new value but no keyword, and this shader is
    // plain without one; the second enabled a keyword that the shader does not list.
    EXPECT_EQ(drawCalls(), 1);
    copies[1]->EnableKeyword("SHINY");
    copies[2]->EnableKeyword("SHINY");
    // The plain sprite makes one call, and the two shiny ones, still alike, share the other.
    EXPECT_EQ(drawCalls(), 2);
    copies[2]->SetFloat("_Tilt", 1);
    EXPECT_EQ(drawCalls(), 3);
}

TEST_F(DrawListTest, TheStageFitsTheSafeAreaOfAnyWindow) {
    // The stage is 16:9, centred in the safe area, and its upper right corner is at (9.6, 5.4) in
    // the world. In 1600 × 720 it is 1280 wide with 160 left at each side, so the corner is at
    // 1440. In the last case the area is 960 wide from 100, the stage 540 high, and the corner at
    // 30 + 540 = 570.
    const struct {
        Vec2 window;
        Rect safeArea;
        Vec2 stageCorner;
    } cases[] = {{{1600, 720}, {{0, 0}, {1600, 720}}, {1440, 720}},
                 {{1024, 768}, {{0, 0}, {1024, 768}}, {1024, 672}},
                 {{1060, 600}, {{100, 0}, {1060, 600}}, {1060, 570}}};
    for (const auto& [window, safeArea, corner] : cases) {
        Screen::Resize(window, safeArea);
        // Takes clip space, -1 to 1, to pixels of the window.
        const Vec2 projected = (Vec2(Screen::Projection() * Vec4(9.6f, 5.4f, 0, 1)) + 1.0f) / 2.0f * window;
        EXPECT_LT(glm::distance(projected, corner), 0.01f);
        EXPECT_LT(glm::distance(Screen::FromWorld({9.6f, 5.4f, 0}), corner), 0.01f);
        EXPECT_LT(glm::distance(Screen::ToWorld(corner), Vec2(9.6f, 5.4f)), 0.001f);
    }
}

TEST_F(DrawListTest, ARayHitsTheNearestColliderOfItsLayers) {
    LoadSceneYaml(R"(
Scene: !Template
  Children:
    Floor: {Layer: 1, Transform: {Position: [0, 0, 1]}, Collider2D: {Size: 10}}
    Crate: {Layer: 2, Transform: {Position: [3, 0], Scale: 2}, Collider2D: {}}
    Hidden: {Active: false, Collider2D: {Size: 100}}
)");
    const auto hit = [](Vec2 point, int layers) {
        const auto result = Collider2D::Raycast(point, layers);
        return result ? result->Entity->ObjectName() : "";
    };
    // Crate spans 2 to 4 and lies in front of Floor, which reaches to 5. Hidden would cover all of
    // these points, but is inactive.
    EXPECT_EQ(hit({3.9f, 0}, ~0), "Crate");
    EXPECT_EQ(hit({4.1f, 0}, ~0), "Floor");
    EXPECT_EQ(hit({3.9f, 0}, 1 << 1), "Floor");
    EXPECT_EQ(hit({6, 0}, ~0), "");
}

TEST_F(DrawListTest, APanelIsLeftUndrawnOnlyWhileAnotherLiesWhollyAndOpaquelyOverIt) {
    // Under, its child Mark and Cover are one quad apiece. Fully covered, Under is dropped
    // together with Mark, which leaves 1; any gap or transparency brings back all 3; without Cover
    // there are 2.
    const struct {
        const char* change;
        std::function<void()> make;
        std::size_t quads;
    } cases[] = {
        {"none", [] {}, 1},
        {"the cover fading in", [] { At<CanvasGroup>("Over")->Alpha = 0.99f; }, 3},
        {"the cover see-through", [] { At<Image>("Over/Cover")->SetAlpha(0.9f); }, 3},
        {"the cover moved aside", [] { At<RectTransform>("Over/Cover")->SetAnchoredPosition({0, 10}); }, 3},
        {"the cover gone", [] { Scene::FindByPath("Over/Cover")->SetActive(false); }, 2},
    };
    for (const auto& [change, make, quads] : cases) {
        // Loaded afresh for each case, so that one change does not carry over into the next. The
        // functions look their objects up by path for the same reason.
        LoadSceneYaml(R"(
Scene: !Template
  Rect: {}
  Canvas: {RenderMode: ScreenSpaceCamera}
  Children:
    Under:
      Rect: {Size: [400, 200]}
      Image: {}
      HiddenUnder: {Cover: Over/Cover}
      Children: {Mark: {Rect: {Size: 50}, Image: {}}}
    Over:
      Rect: {}
      CanvasGroup: {}
      Children: {Cover: {Rect: {Size: [400, 200]}, Image: {}}}
)");
        make();
        Step();
        DrawList list;
        list.BuildFromScene();
        EXPECT_EQ(list.Vertices().size(), 4 * quads) << change;
    }
}

} // namespace
