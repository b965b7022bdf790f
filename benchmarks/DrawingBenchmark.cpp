/*
 * Measures how long it takes to build a draw list on its own, and how long whole frames take in an
 * off-screen renderer. Each benchmark makes a `Stage`, which loads the content together with the
 * small scenes written here and places one of them; where cards are wanted, `Deal` fills the
 * canvas and steps once. The timed loops never step the application, so their iterations all work
 * on the same unchanged scene.
 */
#include <benchmark/benchmark.h>

#include "app/Launch.h"
#include "backend/Offscreen.h"
#include "engine/assets/Resources.h"
#include "engine/graphics/Material.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/ui/Image.h"

namespace {

// YAML wants the keys of one mapping to be unique, so the repeated renderers carry `#2` and `#3`.
// The alias gives all three the same fields.
constexpr const char* Scenes = R"(
LayeredCard: !Template
  Rect: {Size: [172, 240]}
  Children:
    Shadow: {Image: {Sprite: ui/rounded, Color: ink 0.5}}
    Tilt:
      Children:
        Face: {Image: {Sprite: particles/smoke, Material: Materials/CardShader}}
        Emblem: {Image: {Sprite: particles/star, Material: Materials/CardShader}}
        Seal: {Rect: {Anchor: bottom-left, Size: 50}, Image: {Sprite: particles/coin, Material: Materials/CardShader}}
        Rank: {Rect: {Anchor: top-left, Size: 60}, Label: {Style: Figure, Text: "10"}}
TableNote: !Template {Rect: {Size: [260, 50]}, Label: {Style: Body, Text: "742 / 1,200"}}
CardTable: !Template
  Children:
    Camera: {Template: Camera}
    Hall: {SpriteRenderer: {Sprite: backdrops/lantern-hall, CoverScreen: true, SortingOrder: -100}}
    Embers: {Template: Embers}
    Canvas: {Rect: {}, Canvas: {RenderMode: ScreenSpaceCamera}}
ThreeLayers: !Template
  SpriteRenderer: &layer {Sprite: backdrops/lantern-hall, CoverScreen: true, Color: white 0.5}
  SpriteRenderer#2: *layer
  SpriteRenderer#3: *layer
)";

/// The shipped content, with one of the scenes above in a window of the first size.
class Stage {
public:
    // The order matters: content names the registered types, and the text must be added before
    // `Load` for `LoadScene` to find its templates.
    explicit Stage(const char* scene) {
        Log::SetLevel(LogLevel::Warning);
        RegisterAllTypes();
        Content content = Content::BesideExecutable();
        content.AddText("benchmark.yaml", Scenes);
        if (const auto mistakes = content.Load(); !mistakes.empty()) throw std::runtime_error(Join("\n", mistakes));
        Screen::Resize({1600, 720});
        app.LoadScene(scene);
    }

    /// Every image has a material of its own, as on real cards, and every tenth card has an edition.
    void Deal(int cards, int labels) {
        for (int i = 0; i < cards; ++i) {
            for (const Ref<Image>& image : Place("LayeredCard", i)->GetComponentsInChildren<Image>()) {
                if (!image->GetMaterial()) continue;
                // Without a copy, the settings below would land on the material that all the cards
                // share.
                image->SetMaterial(image->GetMaterial()->Copy());
                image->GetMaterial()->SetVector("_Rotation", Vec4(static_cast<float>(i) / 100));
                // Of 60 cards, numbers 0, 10, 20, 30, 40 and 50 get the keyword, on the face and
                // the emblem.
                if (i % 10 == 0 && image->ObjectName() != "Seal") image->GetMaterial()->EnableKeyword("_EDITION_PRISM");
            }
        }
        for (int i = 0; i < labels; ++i) Place("TableNote", i);
        app.Step(0.016);
    }

private:
    static Ref<Entity> Place(std::string_view name, int index) {
        const Ref<Entity> copy =
            Instantiate(Resources::Load<Entity>(name), Scene::FindByPath("Canvas")->GetTransform());
        // Rows hold fifteen, 120 apart from -840 to 840, and each row lies 260 lower. Index 17 is
        // column 2 of row 1, at (-600, 130). Labels count from 0 again, so they lie over the first
        // cards.
        copy->GetRectTransform()->SetAnchoredPosition(Vec2(index % 15 * 120 - 840, 390 - index / 15 * 260));
        return copy;
    }

    // Declared before the application, which takes its paths from it and must be gone before the
    // folder is.
    TemporaryFolder folder;
    Application app{GameOptions(folder.Path() / "data", folder.Path() / "cache")};
};

void DrawListOf60CardsAnd40Labels(benchmark::State& state) {
    Stage stage("CardTable");
    stage.Deal(60, 40);
    DrawList list;
    for ([[maybe_unused]] auto iteration : state) list.BuildFromScene();
    state.counters["draw calls"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(DrawListOf60CardsAnd40Labels)->Unit(benchmark::kMillisecond);

void RenderRepeatedly(benchmark::State& state) {
    Offscreen renderer;
    // One render goes untimed, so that work done only for the first frame stays out of the
    // figures.
    renderer.Render();
    for ([[maybe_unused]] auto iteration : state) renderer.Render();
}

/// The yardstick for whole frames on this device.
void RenderThreeLayers(benchmark::State& state) {
    const Stage stage("ThreeLayers");
    RenderRepeatedly(state);
}
// Wall time decides how many iterations run, and the CPU column counts every thread of the
// process, not only this one.
BENCHMARK(RenderThreeLayers)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void Render20CardsWithBloom(benchmark::State& state) {
    Stage stage("CardTable");
    stage.Deal(20, 20);
    RenderRepeatedly(state);
}
BENCHMARK(Render20CardsWithBloom)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
