/*
 * Attaches helper components to entities that lack the part they work on, and expects two separate
 * reports: one from loading the content and one from the running game. Each row of the table
 * supplies a component and the part it needs, and the same test runs once per row.
 */
#include "app/Launch.h"
#include "presentation/effects/IdleMotion.h"
#include "presentation/events/ControlEvents.h"
#include "support/engine/EngineTest.h"

namespace {

/// A helper that works on a part of its own entity, written without that part.
struct Row {
    const char* name;
    // Serves both as the component's key in the YAML and as the name in the two messages, so it
    // must match the registered type.
    const char* kind;
    const char* part;
    std::function<void(Entity&)> attach;
};

const Row Rows[] = {
    {"ALockWithoutAToggle", "ToggleLockOnSelected", "toggle",
     [](Entity& entity) { entity.AddComponent<ToggleLockOnSelected>(); }},
    {"LockEventsWithoutAToggle", "ToggleInteractableEvents", "toggle",
     [](Entity& entity) { entity.AddComponent<ToggleInteractableEvents>(); }},
    {"ASpinWithoutParticles", "InfiniteRotatingParticle", "particle system",
     [](Entity& entity) { entity.AddComponent<InfiniteRotatingParticle>(); }},
};

class MissingPartsTest : public EngineTest, public testing::WithParamInterface<Row> {
protected:
    // Loading looks components up by name, so the types are registered before the test body runs.
    MissingPartsTest() { RegisterAllTypes(); }
};

TEST_P(MissingPartsTest, TheContentCheckReportsItAndTheGameSaysSoOnceAndGoesOn) {
    const Row& row = GetParam();
    Content content;
    content.AddText("lacking.yaml",
                    "Scene: !Template\n  Children:\n    Lacking: {" + std::string(row.kind) + ": {}}\n");
    // The component stands on the third line of the text above, hence the 3.
    EXPECT_THAT(content.Load(),
                testing::ElementsAre(Format("lacking.yaml:3: {0} needs a {1} on its own entity", row.kind, row.part)));

    const Ref<Entity> lacking = Entity::Create("Lacking");
    row.attach(*lacking);
    Step(3);
    // Switching the entity off and on again gives the component a second chance to complain. The
    // count of 1 at the end shows that it doesn't.
    lacking->SetActive(false);
    Step();
    lacking->SetActive(true);
    Step(3);
    EXPECT_EQ(TakeLog(LogLevel::Error, Format("{0} on Lacking has no {1} on its own entity", row.kind, row.part)), 1);
}

INSTANTIATE_TEST_SUITE_P(Helpers, MissingPartsTest, testing::ValuesIn(Rows),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
