#pragma once

#include <memory>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Event.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Mesh.h"

/// Names an animation of a rig. Content writes just the name.
struct AnimationReference {
    std::string Name;

    static void Describe(Schema<AnimationReference>& type);
    bool ReadContent(const DataNode& node, ContentReader& reader);

    bool IsEmpty() const { return Name.empty(); }
};

/// One playing of an animation.
struct TrackEntry {
    std::string Name;
    const SkeletonClip* Clip = nullptr;
    bool Loop = false;
    /// For a queued entry: the seconds between the end of the one before it and its own start.
    float Delay = 0;
    float Time = 0;
    /// It has played through once, or was replaced.
    bool Ended = false;
    std::shared_ptr<TrackEntry> Next;
    Event<> Complete;
};

/// Plays a rig's animations on one track, and draws it: in the world at 100 units to the world unit.
/// The pose is only worked out when somebody looks. The events of the animation that plays go to the components of its
/// entity; where none has the operation that an event calls, as on a rig shown in a menu, nothing happens.
class SkeletonAnimation : public Renderer {
public:
    Ref<SkeletonData> Data;
    struct Color Color = Color::White();
    /// Raised each time that an entry has played through.
    Event<const TrackEntry&> Complete;

    static void Describe(Schema<SkeletonAnimation>& type);
    void Validate(ContentProblems& problems) const;

    bool HasAnimation(std::string_view name) const { return Data && Data->FindAnimation(name); }
    /// Replaces what plays and what is queued. Throws for an animation that the rig lacks.
    std::shared_ptr<TrackEntry> SetAnimation(std::string_view name, bool loop);
    /// Queues an animation after the last one.
    std::shared_ptr<TrackEntry> AddAnimation(std::string_view name, bool loop, float delay);
    const std::shared_ptr<TrackEntry>& Current() const { return current; }
    /// Waits until the entry has ended, or this component is gone.
    RoutineWait WaitForEnd(std::shared_ptr<TrackEntry> entry);

    /// An empty skin shows the slots' own attachments.
    void SetSkin(Skin newSkin) { skin = std::move(newSkin); }
    /// The present pose, in interface units.
    const Mesh& CurrentMesh();

    void Advance(float seconds);
    void Draw(DrawList& list) override;

protected:
    void OnCreated() override;

private:
    std::shared_ptr<TrackEntry> MakeEntry(std::string_view name, bool loop) const;
    void SwitchTo(std::shared_ptr<TrackEntry> entry);
    /// Those that fall from `from` up to but not including `to`, in seconds of the entry.
    void RaiseEvents(const TrackEntry& entry, float from, float to);
    void Raise(const SkeletonEvent& event);

    std::vector<std::string> startingSkins;
    AnimationReference startingAnimation;
    Skin skin;
    std::shared_ptr<TrackEntry> current;
    std::shared_ptr<TrackEntry> fadingOut;
    Mesh mesh;
};

/// A rig as an element of the interface, standing at its rectangle's pivot.
class SkeletonView final : public SkeletonAnimation {};
