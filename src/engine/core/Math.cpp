#include "engine/core/Math.h"

namespace {

float WrapDegrees(float angle) {
    const float wrapped = angle - std::floor(angle / 360) * 360;
    return wrapped < 360 ? wrapped : 0;
}

} // namespace

float DeltaAngle(float from, float to) {
    const float delta = WrapDegrees(to - from);
    return delta > 180 ? delta - 360 : delta;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    const Quat aboutZ = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0) return aboutZ;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * aboutZ;
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sineX = Clamp(-m[2][1], -1.0f, 1.0f);
    // Straight up or down, y and z turn about the same axis, so all of the turn is given to y.
    const bool locked = std::abs(sineX) > 0.99999f;
    const Vec3 degrees =
        glm::degrees(Vec3(std::asin(sineX), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                          locked ? 0 : std::atan2(m[0][1], m[1][1])));
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}
