/*
 * Checks where rows, columns, grids and the canvas put their children, in screen pixels counted
 * from the bottom left. Each test shows a layout in YAML, compares rectangles, then changes
 * something and looks again after a frame or a forced rebuild. One test also counts measurements,
 * because a layout that nothing has changed must cost none.
 */
#include "engine/ui/Layout.h"

#include "InterfaceTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

using testing::ElementsAre;

namespace {

/// Covers a fixed area, as a wrapping text does, and counts how often it is measured.
class Prose final : public Graphic {
public:
    int measurements = 0;

    void SetArea(float value) {
        area = value;
        // Without this the layout would keep the height it measured for the old area.
        MarkLayoutDirty();
    }
    // The narrower the text, the taller it gets: 20000 at a width of 200 makes 100.
    float PreferredHeight(float width) override {
        ++measurements;
        return area / width;
    }
    void Draw(DrawList&, const Mat4&, Color) override {}

private:
    float area = 20000;
};

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, ARowCentresItsChildrenAndOverlapsThemEvenlyOnceItIsFull) {
    Show(R"(
Row:
  Rect: {Anchor: bottom-left, Size: [260, 200]}
  RowLayout: {Spacing: 20, Overlap: true}
  Children:
    A: {Rect: {Size: [100, 140]}}
    B: {Rect: {Size: [100, 140], Pivot: [0, 1]}}
    C: {Rect: {Size: [100, 140]}, Active: false})");
    // Two children and one gap take 220 of 260, which leaves 20 on either side. The inactive C
    // takes no room, and B's odd pivot makes no difference.
    EXPECT_THAT(PixelsOf("A"), ElementsAre(20, 30, 100, 140));
    EXPECT_THAT(PixelsOf("B"), ElementsAre(140, 30, 100, 140));

    Find("C")->SetActive(true);
    // Lays the row out at once, so the positions can be read without running a frame.
    Layout::RebuildNow(At<Transform>("Row"));
    // Three children and two gaps need 340, more than 260. They now start (260 - 100) / 2 = 80
    // apart, and the last one ends at the row's edge.
    EXPECT_THAT((std::array{PixelsOf("A")[0], PixelsOf("B")[0], PixelsOf("C")[0]}), ElementsAre(0, 80, 160));

    At<Transform>("C")->SetSiblingIndex(0);
    Destroy(Find("B"));
    Step();
    EXPECT_THAT((std::array{PixelsOf("C")[0], PixelsOf("A")[0]}), ElementsAre(20, 140));
}

TEST_F(LayoutTest, FlexibleChildrenShareWhatIsLeftAndIgnoredOnesStayPut) {
    Show(R"(
Row:
  Rect: {Anchor: bottom-left, Size: [550, 100]}
  RowLayout: {Spacing: 10, Padding: [10, 5, 20, 15], Stretch: true}
  Children:
    Fixed: {Rect: {Size: [100, 1]}}
    Back: {LayoutElement: {Ignore: true}}
    One: {LayoutElement: {Flexible: 1}}
    Three: {LayoutElement: {Flexible: 3}})");
    // Padding runs left, top, right, bottom. Of the 550, 30 go to padding, 20 to gaps and 100 to
    // Fixed. The remaining 400 are shared 1 to 3, and Back takes neither a share nor a gap.
    EXPECT_THAT(PixelsOf("Fixed"), ElementsAre(10, 15, 100, 80));
    EXPECT_THAT(PixelsOf("One"), ElementsAre(120, 15, 100, 80));
    EXPECT_THAT(PixelsOf("Three"), ElementsAre(230, 15, 300, 80));
    EXPECT_THAT(PixelsOf("Back"), ElementsAre(0, 0, 550, 100));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndGrowsDownwards) {
    Show(R"(
Grid:
  Rect: {Anchor: top-left, Size: [210, 0]}
  GridLayout: {CellSize: [100, 50], Spacing: 10, Align: top-left}
  FitToContent: {Height: true}
  Children: {A: {}, B: {}, C: {}})");
    // Two cells and a gap fill the 210, so C wraps. Two rows and a gap are 110 high, hanging from
    // the top of the screen at 1080.
    EXPECT_THAT(PixelsOf("Grid"), ElementsAre(0, 970, 210, 110));
    EXPECT_THAT(PixelsOf("B"), ElementsAre(110, 1030, 100, 50));
    EXPECT_THAT(PixelsOf("C"), ElementsAre(0, 970, 100, 50));

    // Now three cells fit in one row. The height of 0 is only a placeholder, which FitToContent
    // replaces with 50.
    At<RectTransform>("Grid")->SetSize({320, 0});
    Step();
    EXPECT_THAT(PixelsOf("Grid"), ElementsAre(0, 1030, 320, 50));
}

TEST_F(LayoutTest, NestedColumnsFitTheirTextAndMeasureItOnlyWhenItChanges) {
    TypeRegistry::Instance().AddAs<Prose>("Prose");
    Show(R"(
Outer:
  Rect: {Anchor: top-left, Size: [220, 0]}
  ColumnLayout: {Padding: 10, Spacing: 5, Stretch: true}
  FitToContent: {Height: true}
  Children:
    Inner:
      ColumnLayout: {Stretch: true}
      FitToContent: {Height: true}
      Children:
        Text: {Prose: {}, FitToContent: {Height: true}}
    Footer: {Rect: {Size: [0, 30]}})");
    EXPECT_THAT(PixelsOf("Text"), ElementsAre(10, 970, 200, 100));
    // The height is 10 + 100 + 5 + 30 + 10 = 155: padding, text, gap, footer, padding.
    EXPECT_THAT(PixelsOf("Outer"), ElementsAre(0, 925, 220, 155));

    const Ref<Prose> text = At<Prose>("Text");
    text->measurements = 0;
    Step(5);
    EXPECT_EQ(text->measurements, 0);

    text->SetArea(1);
    // Two changes within a frame must lead to a single measurement, and only the last area counts.
    text->SetArea(8000);
    Step(5);
    EXPECT_EQ(text->measurements, 1);
    // The text is now 8000 / 200 = 40 high, so the footer moves up and ends at 1080 - 10 - 40 - 5
    // - 30 = 995.
    EXPECT_THAT(PixelsOf("Footer"), ElementsAre(10, 995, 200, 30));
}

TEST_F(LayoutTest, TheCanvasCoversAnyWindowAndTheStageKeepsToTheSafeArea) {
    Show("Stage: {Rect: {Size: [1920, 1080]}, SafeAreaCenter: {}}");

    Screen::Resize({1024, 768});
    Step();
    EXPECT_THAT(PixelsOf("Canvas"), ElementsAre(0, 0, 1024, 768));
    // The width is the tighter side: 1024 / 1920 makes the stage 576 high, and half of the
    // remaining 192 lies below it.
    EXPECT_THAT(PixelsOf("Stage"), ElementsAre(0, 96, 1024, 576));

    Screen::Resize({1600, 720}, {{100, 0}, {1600, 720}});
    Step();
    EXPECT_THAT(PixelsOf("Canvas"), ElementsAre(0, 0, 1600, 720));
    // The height limits the scale to 720 / 1080, so the stage is 1280 wide. It is centred in the
    // safe area, which starts at 100: 100 + (1500 - 1280) / 2 = 210.
    EXPECT_THAT(PixelsOf("Stage"), ElementsAre(210, 0, 1280, 720));
    EXPECT_FLOAT_EQ(At<Canvas>("Canvas")->ScaleFactor(), 2.0f / 3);
}

} // namespace
