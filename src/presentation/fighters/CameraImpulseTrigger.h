/*
 * Declares a component whose Fire operation sends a given force to an ImpulseSource.
 */
#pragma once

#include "engine/scene/Component.h"

class ImpulseSource;

/// Jolts the camera.
class CameraImpulseTrigger final : public Component {
public:
    static void Describe(Schema<CameraImpulseTrigger>& type);
    void Fire(float force);

private:
    Ref<ImpulseSource> impulseSource;
};
