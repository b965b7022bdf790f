#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/PointerEvents.h"

class Label;
class ParticleSystem;

/// Sends a wave through the letters of a label.
class DancingText final : public Component {
public:
    /// By default the one on its own entity.
    Ref<Label> textComponent;
    float amplitude = 5;
    float frequency = 5;
    /// How far each letter is ahead of the one before it, in radians.
    float speed = 1;

    static void Describe(Schema<DancingText>& type);

private:
    void OnCreated() override;
    void Tick() override;
};

/// Bobs and rocks an element, each one out of step with the others.
class FloatingUI final : public Component {
public:
    /// By default its own rectangle.
    Ref<RectTransform> target;
    float amplitude = 10;
    float frequency = 1;
    float rotationAmplitude = 5;
    float rotationFrequency = 1;

    static void Describe(Schema<FloatingUI>& type);

private:
    void OnCreated() override;
    void Tick() override;

    Vec3 initialLocalPosition{0};
    float movementOffset = 0;
    float rotationOffset = 0;
};

/// Keeps one particle of the system on its entity alive and turning.
class InfiniteRotatingParticle final : public Component {
public:
    float rotationSpeed = 90;

    static void Describe(Schema<InfiniteRotatingParticle>& type);
    void Validate(ContentProblems& problems) const;

private:
    void OnStarted() override;
    void Tick() override;

    Ref<ParticleSystem> ps;
    float accumulatedRotation = 0;
};

/// Tilts something by a random angle on its first frame.
class RandomRotation final : public Component {
public:
    Ref<Transform> pivot;
    float min = -30;
    float max = 30;

    static void Describe(Schema<RandomRotation>& type);

private:
    void OnStarted() override;
};

/// Leans an element towards a hovering mouse. On a touch device, which has no hovering, it does nothing.
class UICursorTilt final : public Component, public IHoverHandler {
public:
    /// By default its own rectangle.
    Ref<RectTransform> targetUI;
    float maxRotation = 10;
    float smoothSpeed = 5;

    static void Describe(Schema<UICursorTilt>& type);

    void OnPointerEnter(PointerEvent&) override { isHovering = true; }
    void OnPointerExit(PointerEvent&) override { isHovering = false; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void Tick() override;
    Vec3 AnglesTowardsPointer() const;

    Vec3 initialRotation{0};
    bool isHovering = false;
    bool isMobile = false;
};
