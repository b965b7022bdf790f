/*
 * Renders a single square with shipped materials and judges the result by the captured pixels. The
 * fixture sets up the scene, Wear puts a material on the square, and the tests then change its
 * keywords and values and capture the screen again.
 */
#include <set>

#include "backend/Offscreen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Screen.h"
#include "support/game/GameTest.h"

namespace {

/// Shows one square of the shipped materials, alone, on the real renderer.
class ShaderTest : public GameTest {
protected:
    // At this screen size the square of 10 units covers 100 by 100 pixels, the full count that the
    // tests start from.
    ShaderTest() {
        Launch("Square: !Template {SpriteRenderer: {Size: 10}}");
        Screen::Resize({192, 108});
        app->LoadScene("Square");
    }

    // Uses a copy, so that what a test sets does not alter the loaded asset.
    Ref<Material> Wear(std::string_view name) {
        material = Resources::Load<Material>(name)->Copy();
        return At<SpriteRenderer>("Square")->Material = material;
    }

    // Counts pixels whose red byte is above 127, so the square must be bright and its background
    // dark.
    static int LitPixels() {
        const Bitmap picture = CaptureScreen();
        int count = 0;
        for (std::size_t red = 0; red < picture.Bytes.size(); red += 4) count += picture.Bytes[red] > 127;
        return count;
    }

    Pinned<Material> material;
};

TEST_F(ShaderTest, EachEditionHasALookOfItsOwnThatMovesWithTheTilt) {
    // Starts with the square before it wears the material, so an edition that changes nothing
    // fails as well.
    std::set<std::vector<std::uint8_t>> looks{CaptureScreen().Bytes};
    for (const std::string& edition : Wear("Materials/CardShader")->Shader->Keywords) {
        material->DisableAllKeywords();
        material->EnableKeyword(edition);
        for (const float tilt : {0.0f, 0.3f}) {
            material->SetVector("_Rotation", {tilt, 0, 0, 0});
            // The insertion fails if any earlier picture is identical, whichever edition or tilt
            // it came from.
            EXPECT_TRUE(looks.insert(CaptureScreen().Bytes).second) << edition << " at " << tilt;
        }
    }
}

TEST_F(ShaderTest, TearingTakesTheTopOffAndDissolvingTakesEverything) {
    Wear("Materials/CardShader_Open");
    EXPECT_EQ(LitPixels(), 100 * 100);
    material->SetFloat("_Torn", 1);
    // About 15 percent of the 10000 pixels are torn off.
    EXPECT_NEAR(LitPixels(), 8450, 300);

    Wear("Materials/Dissolve");
    EXPECT_EQ(LitPixels(), 100 * 100);
    material->SetFloat("_Dissolve", 0.55f);
    EXPECT_NEAR(LitPixels(), 5000, 3000);
    material->SetFloat("_Dissolve", 1);
    EXPECT_EQ(LitPixels(), 0);
}

} // namespace
