#include "app/Launch.h"
#include "engine/graphics/Sprite.h"
#include "support/game/GameTest.h"

namespace {

using ArtTest = GameTest;
using testing::AllOf;
using testing::HasSubstr;

TEST_F(ArtTest, ASpriteFindsItsOwnPixelsOnThePage) {
    Launch();
    const Ref<Sprite> coin = Resources::Load<Sprite>("particles/coin");
    const Bitmap pixels = Texture::CopyOf(coin->Page, coin->TextureRect())->Read({0, 0, 72, 72});
    EXPECT_EQ(pixels.At(0, 0), Color::Clear());
    EXPECT_EQ(pixels.At(36, 62), Color::FromHex("#f2b950")) << "the theme's gold";
    EXPECT_GT(pixels.At(19, 19).b, 0.7f) << "the gleam is at the top left";
}

TEST_F(ArtTest, AllPagesTogetherFitTheMemoryBudget) {
    Launch();
    double bytes = 0;
    for (const Ref<Texture>& page : Resources::All<Texture>())
        bytes += 4.0 * page->Width() * page->Height() * (page->WantsMipmaps() ? 1.32 : 1);
    EXPECT_LT(bytes, 95e6);
}

TEST_F(ArtTest, MistakesInPicturesShadersAndMaterialsAreReportedWithTheirLines) {
    Content content = Content::BesideExecutable();
    content.AddText("bad.yaml", R"(A: !Picture {Frame: no-such-frame}
B: !Picture {Frame: joker, Emblem: no-such-icon}
C: !Shader {File: shaders/none.glsl}
D: !Material {Shader: TearShader, Properties: {_Tron: 1}})");
    EXPECT_THAT(StartGame(content),
                testing::UnorderedElementsAre(AllOf(HasSubstr("bad.yaml:1:"), HasSubstr("no-such-frame")),
                                              AllOf(HasSubstr("bad.yaml:2:"), HasSubstr("no-such-icon")),
                                              AllOf(HasSubstr("bad.yaml:3:"), HasSubstr("none.glsl")),
                                              AllOf(HasSubstr("bad.yaml:4:"), HasSubstr("_Tron"))));
}

} // namespace
