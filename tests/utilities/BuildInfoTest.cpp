/*
 * Checks the text that a build record and its label give for a full, an empty and a hidden record.
 */
#include "support/engine/EngineTest.h"
#include "utilities/BuildInfoLabel.h"

namespace {

using BuildInfoTest = EngineTest;

TEST_F(BuildInfoTest, TheLabelAndTheLogLineNameTheBuild) {
    const Pinned<BuildInfoLabel> label = Make<BuildInfoLabel>();
    // The branch is trimmed, the commit cut to seven characters, and "dirty" adds the `*`. The
    // final 3 becomes " (+3)" in the record's text, but a bare "3" in the label's.
    BuildInfoData record{"1.2.3", " main ", "0123456789abcdef", "today", "Android", "57", "dirty", 3};
    EXPECT_EQ(record.ToString(), "v1.2.3 • main@0123456* • #57 • Android • today (+3)");
    EXPECT_EQ(label->TextFor(record), "v1.2.3 • main@0123456* • #57 • Android • today3");
    EXPECT_EQ(BuildInfoData().ToString(), "v?.?.? • unknown@unknown • #n/a • UnknownTarget • n/a");
    // For an empty record the label takes the version and platform from the launch options of
    // `EngineTest`.
    EXPECT_EQ(label->TextFor({}), "v0.0.0 • unknown@unknown • #n/a • Test • n/a");

    label->hideIfClean = label->hideIfMissing = true;
    record.dirty = "clean";
    EXPECT_EQ(label->TextFor(record), "");
    EXPECT_EQ(label->TextFor({}), "");
}

} // namespace
