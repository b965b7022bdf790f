#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// An entity's place in the hierarchy and in the world. World matrices are worked out when they are asked for.
class Transform : public Component {
public:
    bool ReadContent(const DataNode& node, ContentReader& reader);

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    const Mat4& LocalToWorld() const {
        if (worldIsStale) RefreshWorld();
        return localToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    Ref<Transform> Parent() const { return parent; }
    /// An empty parent makes it a root of the scene. It becomes the last child.
    void SetParent(const Ref<Transform>& newParent, bool keepWorldPlacement = true);
    bool IsChildOf(const Transform& ancestor) const;

    /// The live list: copy it before a walk that may change the hierarchy.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Transform> GetChild(int index) const { return children.at(index); }
    /// A descendant by the names of the children that lead to it: "Panel/Title".
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// This as a `RectTransform`, or null.
    virtual class RectTransform* AsRect() { return nullptr; }
    /// `GetEntity` without the handle, for walks over the whole scene.
    Entity& Owner() const { return *entity; }

protected:
    /// The local position was set, or the transform has a new parent.
    virtual void OnPlaced() {}
    virtual void OnParentResized() {}
    virtual void CopyPlacement(const Transform& other);
    void Invalidate();

    Vec3 localPosition{0};

private:
    friend class Entity;
    friend class Scene;
    friend class RectTransform;

    void RefreshWorld() const;
    std::vector<Transform*>& Siblings() const;
    void Link(Transform* newParent);
    void Unlink();
    void Notify(void (Component::*callback)());
    void NotifyParentChanged();

    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    mutable Mat4 localToWorld{1};
    mutable bool worldIsStale = true;
};

/// A transform with a rectangle that is anchored in its parent's. The local position is where the pivot is.
class RectTransform final : public Transform {
public:
    bool ReadContent(const DataNode& node, ContentReader& reader);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// Of the pivot, from the anchors' own pivot point.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    /// What the size exceeds the distance between the anchors by.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 point);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);

    Vec2 Size() const { return size; }
    /// Whatever the anchors are.
    void SetSize(Vec2 newSize);
    /// In its own space, where the pivot is the origin.
    Rect LocalRect() const { return {-pivot * size, (Vec2(1) - pivot) * size}; }
    /// The smallest upright rectangle around its corners in the world.
    Rect WorldBounds() const;

    RectTransform* AsRect() override { return this; }

private:
    void OnPlaced() override;
    void OnParentResized() override { Resolve(); }
    void CopyPlacement(const Transform& other) override;
    Rect AnchorRect() const;
    void Resolve();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    Vec2 size{100};
    Vec2 resolvedPivot{0.5f};
};
