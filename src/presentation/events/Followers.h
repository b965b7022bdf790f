#pragma once

#include "engine/scene/Transform.h"

class Camera;
class Sprite;

/// Trails the pointer. On a screen-overlay canvas it stays where it is.
class FollowCursorUI final : public Component {
public:
    /// In world units.
    Vec2 offset{0};
    float followSpeed = 10;

    static void Describe(Schema<FollowCursorUI>& type);

private:
    void OnCreated() override;
    void OnStarted() override { Approach(1); }
    void Tick() override;
    void Approach(float share) const;

    Ref<RectTransform> rectTransform;
    Ref<Camera> uiCamera;
};

/// Stays at another object's place.
class FollowTransform final : public Component {
public:
    Ref<Transform> target;
    Vec3 offset{0};
    /// Takes over the target's local scale, once.
    bool alsoScale = false;

    static void Describe(Schema<FollowTransform>& type);

private:
    void OnStarted() override;
    void Tick() override;
};

/// Gives the mouse pointer the game's own picture.
class CursorManager final : public Component {
public:
    Ref<Sprite> cursorTexture;
    /// In pixels from the top left.
    Vec2 hotspot{0};

    static void Describe(Schema<CursorManager>& type);

private:
    void OnStarted() override;
};
