#include "app/Launch.h"
#include "backend/Offscreen.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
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
    // The title's page leaves the device when the big page, which holds all of it again, comes in.
    const Ref<Texture> titlePage = Resources::Load<Sprite>("ui/button-gold")->EarlyPage;
    for (const Ref<Texture>& page : Resources::All<Texture>())
        if (page != titlePage) bytes += 4.0 * page->Width() * page->Height() * (page->WantsMipmaps() ? 1.32 : 1);
    EXPECT_LT(bytes, 95e6);
}

/// The sprites that a batch shows from a shared page other than the title's, found by their texture coordinates.
void AddSpritesFromOtherPages(const DrawList& list, const DrawList::Batch& batch, std::set<std::string>& names) {
    const Ref<Texture> titlePage = Resources::Load<Sprite>("ui/button-gold")->Page;
    if (!batch.Picture || batch.Picture == titlePage.Get() || !batch.Picture->WantsMipmaps()) return;
    for (const Ref<Sprite>& sprite : Resources::All<Sprite>()) {
        if (sprite->Page.Get() != batch.Picture) continue;
        // The bottom-left corner has the larger v, since a page's rows run down.
        const Rect uv = sprite->Uv();
        const Vec2 low = glm::min(uv.Min, uv.Max), high = glm::max(uv.Min, uv.Max);
        for (std::size_t i = batch.FirstIndex; i < batch.FirstIndex + batch.IndexCount; ++i) {
            const DrawList::Vertex& corner = list.Vertices()[list.Indices()[i]];
            // A glyph's coordinates are on its font's texture, and a plain fill has none.
            const bool glyph = corner.Detail.z == 1, plain = corner.Detail.x < 0;
            if (!glyph && !plain && glm::all(glm::greaterThanEqual(corner.Uv, low)) &&
                glm::all(glm::lessThanEqual(corner.Uv, high)))
                names.insert(sprite->ObjectName());
        }
    }
}

TEST_F(ArtTest, TheTitleDrawsFromItsOwnPageAloneSoThatTheCardsPageCanComeLater) {
    Launch();
    for (const Ref<Sprite>& sprite : Resources::All<Sprite>()) sprite->StartOnEarlyPage();
    EXPECT_NE(Resources::Load<Sprite>("ui/button-gold")->Page, Resources::Load<Sprite>("art/CurfewBell")->Page);

    std::set<std::string> elsewhere;
    DrawList list;
    const auto drawFor = [&](double seconds) {
        for (int frame = 0; frame < ToInt(seconds * 60); ++frame) {
            Step();
            list.BuildFromScene();
            for (const DrawList::Batch& batch : list.Batches()) AddSpritesFromOtherPages(list, batch, elsewhere);
        }
    };
    drawFor(2);
    for (int outfit = 0; outfit < 3; ++outfit) {
        Tap("TitleScreen/OutfitOn");
        drawFor(0.5);
    }
    EXPECT_THAT(elsewhere, testing::IsEmpty()) << "the title's sprites are listed in content/art/title-page.txt";
}

// The heroes are drawn from the big page, whether it came in strips behind the title or all at once when they needed
// it.
TEST_F(ArtTest, APageBroughtInBehindTheTitleLooksAsOneLoadedWhenFirstDrawn) {
    Launch();
    for (const int titleFrames : {2, 60}) {
        SCOPED_TRACE(titleFrames);
        Relaunch();
        Bitmap preloaded;
        std::size_t preloadedBytes = 0;
        {
            Offscreen device;
            device.UseEarlyPages();
            device.PreloadPages();
            for (int frame = 0; frame < titleFrames; ++frame) {
                Step();
                device.Render();
            }
            Tap("TitleScreen/NewRun");
            StepSeconds(1);
            // The frame in which the page comes in still draws the title's sprites from their own page.
            device.Render();
            preloaded = device.Capture();
            preloadedBytes = device.TextureBytes();
        }
        Offscreen device;
        const Bitmap loadedWhenDrawn = device.Capture();
        EXPECT_TRUE(preloaded.Bytes == loadedWhenDrawn.Bytes);
        EXPECT_EQ(preloadedBytes, device.TextureBytes()) << "the title's page has left the device";
    }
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
