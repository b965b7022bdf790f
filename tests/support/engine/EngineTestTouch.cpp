/*
 * Waits until an entity can be touched, then hands the gesture to `finger`, which passes frames
 * through `Step`.
 */
#include "support/engine/EngineTest.h"

void EngineTest::Hold(std::string_view path, double seconds) {
    const Ref<Entity> entity = Scene::FindByPath(path);
    // ASSERT returns from this overload at once, so the other one is called only with an entity
    // that was found.
    ASSERT_TRUE(entity) << "There is no " << path;
    Hold(entity, seconds);
}

void EngineTest::Hold(const Ref<Entity>& entity, double seconds) {
    AwaitTouchable(entity);
    finger.Hold(entity, seconds);
}

void EngineTest::Drag(const Ref<Entity>& entity, Vec2 toPixel) {
    AwaitTouchable(entity);
    finger.Drag(entity, toPixel);
}

void EngineTest::AwaitTouchable(const Ref<Entity>& entity) {
    // Two simulated seconds are at most 120 frames.
    EXPECT_TRUE(StepUntil([&] { return PointerDriver::CanTouch(entity); }, 2))
        << "Cannot touch " << (entity ? entity->Path() : "a missing entity");
}
