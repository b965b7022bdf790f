/*
 * Checks how a label parses tags, takes its text and style, measures, wraps, shrinks and draws.
 * The fixture loads one label whose text comes from a string table and whose colour, minimum size
 * and line spacing come from the Body style, while its own Size of 40 overrides the style's 20. A
 * line is therefore 40 * 1.5 = 60 high throughout.
 */
#include "engine/text/Label.h"

#include "engine/graphics/DrawList.h"
#include "engine/text/RichText.h"
#include "support/engine/EngineTest.h"

namespace {

class LabelTest : public EngineTest {
protected:
    LabelTest() {
        LoadSceneYaml(R"(
Theme: !Theme
  Colors: {red: "#ff0000", blue: "#0000ff"}
  TextStyles:
    Body: {Font: Lato-Bold, Size: 20, MinSize: 20, LineSpacing: 1.5, Color: blue}
Words: !StringTable {greeting: Hello}
Scene: !Template
  Children:
    Text:
      Rect: {Size: [300, 100]}
      Label: {Key: greeting, Size: 40, Align: top-right}
)");
        label = At<Label>("Text");
    }

    // The text stays on the label, and callers rely on that when they go on to ask for its height
    // or size.
    float WidthOf(std::string_view text) {
        label->SetText(text);
        return label->PreferredWidth();
    }

    std::vector<DrawList::Vertex> Drawn() {
        DrawList list;
        label->Draw(list, Mat4(1), label->GetColor());
        return list.Vertices();
    }

    Ref<Label> label;
};

TEST_F(LabelTest, TagsNestAndStrayOnesAreHarmless) {
    const auto text = ParseRichText("</color><color=red>a<color=blue><size=50%>×</color></size>c</color></b><No>", 40);
    // The seven are a, ×, c and the four characters of <No>, as an unknown tag is kept as text.
    // Stray closing tags vanish.
    ASSERT_EQ(text.size(), 7u);
    EXPECT_EQ(text[0].Tint, Color::Red());
    EXPECT_EQ(text[1].Tint, (Color{0, 0, 1, 1}));
    EXPECT_EQ(text[1].Code, U'×');
    EXPECT_EQ(text[1].Scale, 0.5f);
    EXPECT_EQ(text[2].Tint, Color::Red());
    EXPECT_EQ(text[3].Tint, std::nullopt);
    EXPECT_EQ(text[3].Code, U'<');
    // A lone continuation byte and a sequence that is cut short count as one character each.
    EXPECT_EQ(ParseRichText("\x80\xe2\x82", 40).size(), 2u);
}

TEST_F(LabelTest, ACloneKeepsTheStyleTheOverridesAndTheKey) {
    const Ref<Label> clone = Instantiate(label);
    EXPECT_EQ(clone->Text(), "Hello");
    EXPECT_EQ(clone->GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(clone->PreferredHeight(300), 60);
    // An explicit empty text must stay empty and not fall back to the key.
    label->SetText("");
    EXPECT_EQ(label->Text(), "");
}

TEST_F(LabelTest, KernsAndWrapsBetweenWords) {
    EXPECT_LT(WidthOf("AVAV"), WidthOf("AAVV") - 2);
    const float width = WidthOf("one two");
    EXPECT_EQ(label->PreferredHeight(width), 60);
    EXPECT_EQ(label->PreferredHeight(width - 2), 120);
    label->SetText("one two one two\nunbreakable");
    // The first line of text wraps into two. The long word is wider than the label but isn't
    // split, so it makes the third.
    EXPECT_EQ(label->PreferredHeight(width), 180);
}

TEST_F(LabelTest, ShrinksToFitButNotBelowItsMinimum) {
    EXPECT_EQ(label->EffectiveSize(), 40);
    const float width = WidthOf("1,234,567,890,123,456");
    // The preferred width is measured at the full size of 40, so the size that fits 300 follows by
    // proportion.
    EXPECT_NEAR(label->EffectiveSize(), 40 * 300 / width, 0.2);
    EXPECT_FALSE(label->Overflows());
    label->GetRectTransform()->SetSize({100, 100});
    EXPECT_EQ(label->EffectiveSize(), 20);
    EXPECT_TRUE(label->Overflows());
}

TEST_F(LabelTest, DrawsAlignedQuadsThatCanBeMoved) {
    label->SetText("H <b>H</b>");
    const auto atRest = Drawn();
    // Four vertices for each H and none for the space.
    ASSERT_EQ(atRest.size(), 8u);
    Vec3 middle(0);
    for (int i = 4; i < 8; ++i) middle += atRest[i].Position / 4.0f;
    // The text ends at the right edge, 150, and half an H is about 15 wide. Its line starts at the
    // top, 50, and half of it is 30.
    EXPECT_NEAR(middle.x, 150 - 15, 2);
    EXPECT_NEAR(middle.y, 50 - 30, 1);

    // The index counts the space but not the tags, so 2 is the bold H.
    label->SetCharacterOffset(2, {0, 5});
    const auto moved = Drawn();
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(moved[i].Position.y - atRest[i].Position.y, i < 4 ? 0 : 5, 1e-4);
}

} // namespace
