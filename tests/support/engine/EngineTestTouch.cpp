#include "support/engine/EngineTest.h"

void EngineTest::Hold(std::string_view path, double seconds) {
    EXPECT_TRUE(finger.Hold(Scene::FindByPath(path), seconds)) << "Cannot touch " << path;
}

void EngineTest::Hold(const Ref<Entity>& entity, double seconds) {
    EXPECT_TRUE(finger.Hold(entity, seconds)) << "Cannot touch " << (entity ? entity->Path() : "a missing entity");
}

void EngineTest::Drag(const Ref<Entity>& entity, Vec2 toPixel) {
    EXPECT_TRUE(finger.Drag(entity, toPixel)) << "Cannot drag " << (entity ? entity->Path() : "a missing entity");
}
