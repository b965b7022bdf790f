/*
 * Passes a force from a designer event to an impulse source, taken from its own entity when none
 * is set and remembered after that.
 */
#include "presentation/fighters/CameraImpulseTrigger.h"

#include "engine/graphics/Camera.h"

void CameraImpulseTrigger::Describe(Schema<CameraImpulseTrigger>& type) {
    type.Field("impulseSource", &CameraImpulseTrigger::impulseSource);
    type.Operation("Fire", &CameraImpulseTrigger::Fire);
}

void CameraImpulseTrigger::Fire(float force) {
    if (!impulseSource) impulseSource = GetComponent<ImpulseSource>();
    if (impulseSource) impulseSource->GenerateImpulse(force);
}
