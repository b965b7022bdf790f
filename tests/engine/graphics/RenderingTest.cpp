/*
 * Draws small scenes with the real renderer and checks the colours of chosen pixels. A test loads
 * its scene, calls Capture, which steps a frame and keeps the picture, and then asks Pixel for
 * colours at world positions. Sprites that use the shared texture have to be created before the
 * YAML that names them. Several tests change something and capture again, to show that the picture
 * follows the change. One world unit is 25 pixels, or 100 interface units, at the fixture's window
 * size.
 */
#include "backend/Offscreen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/PostProcessVolume.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "support/engine/EngineTest.h"

namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

// Compares the three colour channels within 0.03, about 7 steps of 255, and leaves alpha out.
MATCHER_P(Shows, color, "") {
    *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) < 0.03f;
}

/// Draws with the real renderer, at a quarter of a pixel to an interface unit.
class RenderingTest : public EngineTest {
protected:
    // The stage of 19.2 × 10.8 world units fills this window exactly, at 25 pixels to the unit.
    // Pixel relies on that scale and on the centre at (240, 135).
    RenderingTest() { Screen::Resize({480, 270}); }

    void Capture() {
        Step();
        picture = CaptureScreen();
    }

    /// What the last capture shows at a world point.
    Color Pixel(float x, float y) const { return picture.At(ToInt(240 + x * 25), ToInt(135 - y * 25)); }

    /// Rows of `texture`, counted from the top.
    void PaintRows(int top, int count, std::array<std::uint8_t, 4> color) {
        // Writes one texel at a time, left to right and then down; the 16 is the width of the
        // texture.
        for (int i = 0; i < 16 * count; ++i) texture->Write({i % 16, top + i / 16, 1, 1}, color);
    }

    /// The whole of `texture`.
    Ref<Sprite> SpriteOfTexture(const std::string& name, float size) {
        const Ref<Sprite> sprite = Resources::Create<Sprite>(name);
        sprite->Page = texture;
        sprite->Region = {0, 0, 16, 16};
        sprite->Size = Vec2(size);
        return sprite;
    }

    const Pinned<Texture> texture = Texture::Create(16, 16, 4);
    Bitmap picture;
};

TEST_F(RenderingTest, SortsByOrderAndThenByHierarchy) {
    LoadSceneYaml(R"(
Scene: !Template
  Children:
    Front: {Transform: {Position: [-2, 0]}, SpriteRenderer: {Size: 1, Color: "#0000ff", SortingOrder: 5}}
    Canvas:
      Rect: {}
      Canvas: {RenderMode: ScreenSpaceCamera}
      Children:
        Lifted: {Rect: {Position: [200, 0]}, Canvas: {OverrideSorting: true, SortingOrder: 1}, Image: {Color: "#0000ff"}}
        First: {Rect: {Size: [600, 200]}, Image: {Color: "#ff0000"}}
        Second: {Rect: {Size: [600, 50]}, Image: {Color: "#00ff00"}}
    Back: {SpriteRenderer: {Size: 8, SortingOrder: -5}}
)");
    Capture();
    // Back is listed last but has the lowest order, so it shows only where the canvas leaves it
    // free. Front is listed first and has the highest order, so it lies over the canvas at (-2,
    // 0).
    EXPECT_THAT(Pixel(0, 3), Shows(Color::White()));
    EXPECT_THAT(Pixel(0, 0.7f), Shows(Red));
    // First and Second have the same order, so the later sibling wins: green within 0.25 of the
    // middle, red beyond it up to 1.
    EXPECT_THAT(Pixel(0, 0), Shows(Green));
    EXPECT_THAT(Pixel(2, 0), Shows(Blue));
    EXPECT_THAT(Pixel(-2, 0), Shows(Blue));
}

TEST_F(RenderingTest, NestedMasksClipOnlyWhatIsUnderThem) {
    LoadSceneYaml(R"(
Scene: !Template
  Rect: {}
  Canvas: {RenderMode: ScreenSpaceCamera}
  Children:
    Outer:
      Rect: {Position: [0, 200], Size: [400, 200]}
      ClipMask: {}
      Children:
        Inner:
          Rect: {Position: [200, 0], Size: [400, 800]}
          ClipMask: {}
          Children:
            Fill: {Rect: {Size: 3000}, Image: {Color: "#ff0000"}}
    After: {Rect: {Position: [0, -300]}, Image: {Color: "#00ff00"}}
)");
    Capture();
    // Outer spans x from -2 to 2 and y from 1 to 3, Inner x from 0 to 4. Fill may show only where
    // they overlap, x from 0 to 2, and each point below lies 0.2 beyond one side of that.
    EXPECT_THAT(Pixel(1, 2), Shows(Red));
    for (const Vec2& outside : {Vec2(-0.2f, 2), Vec2(2.2f, 2), Vec2(1, 3.2f), Vec2(1, 0.8f)})
        EXPECT_THAT(Pixel(outside.x, outside.y), Shows(Color::Black()));
    // Drawn after the masks and outside them both, so it shows that clipping has ended.
    EXPECT_THAT(Pixel(0, -3), Shows(Green));
}

TEST_F(RenderingTest, SlicedSpritesKeepTheirBordersAndFollowTheirTexture) {
    PaintRows(0, 4, {255, 0, 0, 255});
    PaintRows(4, 12, {0, 255, 0, 255});
    // The border of 50 is a quarter of the size of 200, just as the 4 red rows are a quarter of
    // 16. On the panel of 800 the red band therefore stays 50 high, from 3.5 to 4.
    SpriteOfTexture("Banded", 200)->Border = Vec4(50);
    LoadSceneYaml(R"(
Scene: !Template
  Rect: {}
  Canvas: {RenderMode: ScreenSpaceCamera}
  Children:
    Panel: {Rect: {Size: 800}, Image: {Sprite: Banded}}
)");
    Capture();
    EXPECT_THAT(Pixel(0, 3.8f), Shows(Red));
    EXPECT_THAT(Pixel(0, 2.8f), Shows(Green)) << "stretched, the top quarter would reach down to 2";

    // The scene stays as it is; only the texels change, and the next capture has to show them.
    PaintRows(0, 4, {0, 0, 255, 255});
    Capture();
    EXPECT_THAT(Pixel(0, 3.8f), Shows(Blue));
}

TEST_F(RenderingTest, WhatShowsThroughAPictureFollowsItsOpacity) {
    PaintRows(0, 16, {0, 255, 0, 255});
    SpriteOfTexture("Pane", 16);
    LoadSceneYaml(R"(
Scene: !Template
  Children:
    Behind: {SpriteRenderer: {Size: 8, Color: "#ff0000"}}
    Pane: {SpriteRenderer: {Sprite: Pane, Size: 6}}
)");
    Capture();
    EXPECT_THAT(Pixel(0, 2.5f), Shows(Green));

    // These rows cover the pane from 1.5 to 3. The first capture saw the texture as wholly opaque,
    // so what lies behind it must be drawn again as soon as a part is clear.
    PaintRows(0, 4, {0, 0, 0, 0});
    Capture();
    EXPECT_THAT(Pixel(0, 2.5f), Shows(Red)) << "a part of it was made clear";
    EXPECT_THAT(Pixel(0, -2.5f), Shows(Green));

    PaintRows(0, 4, {0, 0, 255, 255});
    Capture();
    EXPECT_THAT(Pixel(0, 2.5f), Shows(Blue));
}

TEST_F(RenderingTest, PicturesPlainFillsAndWordsInOneDrawCallKeepTheirOrder) {
    PaintRows(0, 16, {0, 255, 0, 255});
    SpriteOfTexture("Pane", 16);
    // Left to right: the pane alone; the word over it; a fill over the word; the pane over the word again.
    LoadSceneYaml(R"(
Theme: !Theme
  TextStyles: {Body: {Font: Lato-Bold, Size: 300, Color: "#0000ff"}}
Scene: !Template
  Rect: {}
  Canvas: {RenderMode: ScreenSpaceCamera}
  Children:
    Pane: {Rect: {Size: [1200, 400]}, Image: {Sprite: Pane}}
    Word: {Rect: {Size: [1000, 400]}, Label: {Text: "HHHH", Size: 200, Align: center}}
    Fill: {Rect: {Position: [-150, 0], Size: [100, 400]}, Image: {Color: "#ff0000"}}
    Cover: {Rect: {Position: [150, 0], Size: [100, 400]}, Image: {Sprite: Pane}}
)");
    DrawList list;
    // Built separately, just to count the draw calls before the picture is examined.
    list.BuildFromScene();
    ASSERT_EQ(list.Batches().size(), 1u) << "the fault would hide in separate draw calls";
    Capture();
    const auto blueBetween = [&](float left, float right) {
        int count = 0;
        // A step of 0.04 is one pixel, so this counts each pixel of the area once.
        for (float x = left; x < right; x += 0.04f)
            for (float y = -1; y < 1; y += 0.04f) count += Pixel(x, y).b > 0.5f;
        return count;
    };
    EXPECT_THAT(Pixel(-5.5f, 0), Shows(Green));
    // The word is visible between the fill, which spans -2 to -1, and the cover, which spans 1 to
    // 2. The two counts of zero below lie inside those spans, where not one pixel of the word may
    // come through.
    EXPECT_GT(blueBetween(-1, 1), 100);
    EXPECT_THAT(Pixel(-1.5f, 0.5f), Shows(Red));
    EXPECT_EQ(blueBetween(-1.9f, -1.1f), 0);
    EXPECT_EQ(blueBetween(1.1f, 1.9f), 0);
}

TEST_F(RenderingTest, OnlyAPictureOverTheWholeScreenLeavesTheLastFrameUncleared) {
    struct Case {
        std::string_view transform;
        Color corner;
    };
    const Case cases[] = {
        {"{}", Green}, {"{Position: [0.5, 0]}", Color::Black()}, {"{Rotation: [0, 0, 10]}", Color::Black()}};
    for (const auto& [transform, corner] : cases) {
        SCOPED_TRACE(transform);
        // Fills the screen with red first. Red left in a corner later would mean that the old
        // frame was neither covered nor cleared.
        LoadSceneYaml(R"(Scene: !Template {SpriteRenderer: {Size: 30, Color: "#ff0000"}})");
        Capture();
        // The sprite exceeds the stage by 0.4 at each side and 0.1 above and below. A shift of 0.5
        // puts its left edge at -9.5 and bares the corner at -9.58; a turn of 10 degrees bares it
        // as well.
        LoadSceneYaml("Scene: !Template {Transform: " + std::string(transform) +
                      ", SpriteRenderer: {Size: [20, 11], Color: \"#00ff00\"}}");
        Capture();
        EXPECT_THAT(Pixel(0, 0), Shows(Green));
        EXPECT_THAT(Pixel(-9.58f, 5.38f), Shows(corner));
    }
}

TEST_F(RenderingTest, TiltedThingsAreForeshortened) {
    LoadSceneYaml("Scene: !Template {Transform: {Rotation: [0, 60, 0]}, SpriteRenderer: {Size: 8}}");
    Capture();
    // The right edge has come nearer, and reaches up to 4.5 where it reached 4; the left one to 3.6.
    EXPECT_THAT(Pixel(2.15f, 4.3f), Shows(Color::White()));
    EXPECT_THAT(Pixel(-1.5f, 3.85f), Shows(Color::Black()));
}

TEST_F(RenderingTest, AnImpulseShakesTheWorldButNotTheInterfaceAndDiesAway) {
    LoadSceneYaml(R"(
Scene: !Template
  Children:
    Camera: {Camera: {}, ImpulseSource: {Amplitude: [3, 0], Frequency: 1, Duration: 1}}
    Thing: {Transform: {Position: [0, 2]}, SpriteRenderer: {Size: 1, Color: "#ff0000"}}
    Canvas:
      Rect: {}
      Canvas: {RenderMode: ScreenSpaceCamera}
      Children: {Button: {Rect: {}, Image: {Color: "#00ff00"}}}
)");
    At<ImpulseSource>("Camera")->GenerateImpulse(1);
    StepSeconds(0.2);
    Capture();
    // The sprite is 1 wide, so black at its centre means that it has moved by more than half a
    // unit. The button stays in place although its canvas is drawn by the camera.
    EXPECT_THAT(Pixel(0, 2), Shows(Color::Black()));
    EXPECT_THAT(Pixel(0, 0), Shows(Green));

    // Now 1.2 s have passed since the impulse, more than its duration of 1.
    StepSeconds(1);
    Capture();
    EXPECT_THAT(Pixel(0, 2), Shows(Red));
}

TEST_F(RenderingTest, EachPostProcessingEffectChangesThePictureOnlyWhileActive) {
    LoadSceneYaml(R"(
Effects: !VolumeProfile
  Effects:
    - !Bloom {Active: false, Intensity: 1}
    - !Vignette {Active: false, Intensity: 0.5}
    - !ChromaticAberration {Active: false, Intensity: 1}
    - !LensDistortion {Active: false, Intensity: 0.5}
Scene: !Template
  PostProcessVolume: {Profile: Effects}
  Children:
    Lamp: {SpriteRenderer: {Size: 4, Color: "#ff0000"}}
    Edge: {Transform: {Position: [8, 0]}, SpriteRenderer: {Size: [2, 10]}}
    Overlay:
      Rect: {}
      Canvas: {RenderMode: ScreenSpaceOverlay}
      Children: {Note: {Rect: {Position: [-800, 400]}, Image: {Color: "#00ff00"}}}
)");
    struct Case {
        Vec2 point;
        Color without;
        std::function<bool(Color)> with;
    };
    // In the order of the profile's effects, which the loop relies on. Bloom spills red past the
    // lamp's edge at 2; the vignette darkens the white near the corner; the aberration puts a blue
    // fringe just outside the edge at 7; the distortion enlarges the lamp until it covers 2.2.
    const Case cases[] = {{{2.2f, 0}, Color::Black(), [](Color c) { return c.r > 0.1f && c.g == 0; }},
                          {{8, 4}, Color::White(), [](Color c) { return c.r < 0.7f; }},
                          {{6.94f, 0}, Color::Black(), [](Color c) { return c.b > 0.9f && c.r < 0.1f; }},
                          {{2.2f, 0}, Color::Black(), [](Color c) { return c.r > 0.9f; }}};

    const auto& effects = Resources::Load<VolumeProfile>("Effects")->Effects;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        SCOPED_TRACE(effects[i]->ToString());
        const auto& [point, without, with] = cases[i];
        Capture();
        EXPECT_THAT(Pixel(point.x, point.y), Shows(without));

        effects[i]->Active = true;
        Capture();
        EXPECT_TRUE(with(Pixel(point.x, point.y)));
        // The overlay canvas is drawn on top of the processed picture, so its colour stays the
        // same under each effect.
        EXPECT_THAT(Pixel(-8, 4), Shows(Green));
        // Switched off again so that effects are tested singly, and so that the next capture
        // without one starts from the plain picture.
        effects[i]->Active = false;
    }
}

TEST_F(RenderingTest, GlowLooksTheSameAloneAsAmongTheOtherEffects) {
    // Made at a half, a quarter and an eighth of the window, the glow is the same both ways where those are whole.
    Screen::Resize({640, 360});
    LoadSceneYaml(R"(
Effects: !VolumeProfile
  Effects:
    - !Bloom {Intensity: 1, Threshold: 0.3}
    - !Vignette {Active: false, Intensity: 0.0001}
Scene: !Template
  PostProcessVolume: {Profile: Effects}
  Children:
    Lamp: {SpriteRenderer: {Size: 4, Color: "#ff8000"}}
    Sky: {Transform: {Position: [6, 2]}, SpriteRenderer: {Size: [3, 5], Color: "#4080ff"}}
    Wall: {Transform: {Position: [-6, -2]}, SpriteRenderer: {Size: [3, 3], Color: "#ffffff"}}
)");
    Capture();
    const Bitmap alone = picture;
    // So faint a vignette changes nothing that can be seen, but the glow is then composited with it.
    Resources::Load<VolumeProfile>("Effects")->Effects[1]->Active = true;
    Capture();

    // Has to hold before the loop, which uses one index for both pictures.
    ASSERT_EQ(alone.Bytes.size(), picture.Bytes.size());
    int largest = 0;
    for (std::size_t i = 0; i < alone.Bytes.size(); ++i)
        largest = std::max(largest, std::abs(alone.Bytes[i] - picture.Bytes[i]));
    EXPECT_LE(largest, 1);
    // Guards against two pictures that agree because neither glows. At this size a unit is 33.3
    // pixels, so column 400 is at 2.4, outside the lamp's edge at 2; Pixel assumes 25 and cannot
    // be used.
    EXPECT_GT(picture.At(400, 180).r, 0.1f) << "the lamp glows";
}

} // namespace
