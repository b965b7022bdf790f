#include "support/engine/EngineTest.h"

constexpr double Patience = 2;

void EngineTest::Hold(std::string_view path, double seconds) {
    ASSERT_TRUE(StepUntil([&] { return CanTap(path); }, Patience)) << "Cannot touch " << path;
    finger.Hold(Scene::FindByPath(path), seconds);
}

void EngineTest::Hold(const Ref<Entity>& entity, double seconds) {
    EXPECT_TRUE(StepUntil([&] { return finger.Hold(entity, seconds); }, Patience)) << "Cannot touch " << (entity ? entity->Path() : "a missing entity");
}

void EngineTest::Drag(const Ref<Entity>& entity, Vec2 toPixel) {
    EXPECT_TRUE(StepUntil([&] { return finger.Drag(entity, toPixel); }, Patience)) << "Cannot drag " << (entity ? entity->Path() : "a missing entity");
}
