#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Curve.h"
#include "engine/graphics/Sprite.h"
#include "engine/serialization/SerializableDictionary.h"

class AudioClip;

/// One value's course through an animation, over fractions of its duration. Content writes evenly spaced values,
/// `[0, 10, 0]`, or pairs, `[[0, 0], [0.2, 10], [1, 0]]`; either way it eases in and out of each turning point.
struct SkeletonChannel {
    Curve Values;

    static void Describe(Schema<SkeletonChannel>&) {}
    bool ReadContent(const DataNode& node, ContentReader& reader);

    float At(float fraction, float rest) const { return Values.Keys.empty() ? rest : Values.Evaluate(fraction); }
};

/// How one bone departs from its rest pose. `Alpha` fades what the bone and those under it carry.
struct BoneTimeline {
    SkeletonChannel Rotate, X, Y, ScaleX, ScaleY, Alpha;

    static void Describe(Schema<BoneTimeline>& type);
};

/// A moment of an animation at which the rig's entity is told of it: `{At: 0.3, Call: PlaySound, Sound: Footfall}`
/// calls the operation `PlaySound` of whichever component on that entity has one, with the sound if it takes one.
struct SkeletonEvent {
    float At = 0; ///< A fraction of the duration, as in a channel.
    std::string Call;
    Ref<AudioClip> Sound;

    static void Describe(Schema<SkeletonEvent>& type);
};

struct SkeletonClip {
    float Duration = 1;
    SerializableDictionary<std::string, BoneTimeline> Bones;
    /// Raised once as the clip passes them, and once a lap when it loops.
    std::vector<SkeletonEvent> Events;

    static void Describe(Schema<SkeletonClip>& type);
    void Validate(ContentProblems& problems) const;
};

/// Animations that several rigs share. A rig plays them on whichever of the named bones it has.
class SkeletonMoves final : public Asset {
public:
    SerializableDictionary<std::string, SkeletonClip> Animations;

    static void Describe(Schema<SkeletonMoves>& type);
};

/// What a slot shows. In a skin, one without a sprite only tints the slot's own.
struct Attachment {
    Ref<class Sprite> Sprite;
    struct Color Color = Color::White();

    static void Describe(Schema<Attachment>& type);
};

/// Attachments by the name of their slot, and tints by the name of their dye.
struct Skin {
    SerializableDictionary<std::string, Attachment> Attachments;

    static void Describe(Schema<Skin>&) {}
    bool ReadContent(const DataNode& node, ContentReader& reader);

    /// Lays another skin over this one.
    void AddSkin(const Skin& other);
};

/// A cut-out rig: a tree of bones, and slots that hang sprites on them, measured in interface units from between its
/// feet.
class SkeletonData final : public Asset {
public:
    struct Bone {
        std::string Parent; ///< Listed before it; none for a root.
        Vec2 At{0};         ///< Where its joint rests, in the rig's own space.
        int ParentIndex = -1;

        static void Describe(Schema<Bone>& type);
    };

    /// Its sprite's pivot sits on the bone's joint.
    struct Slot : Attachment {
        std::string Bone; ///< By default, the bone of the slot's own name.
        std::string Dye;  ///< A name by which a skin tints several slots at once.
        Vec2 Offset{0};
        float Rotation = 0;
        Vec2 Scale{1};
        int BoneIndex = -1;

        static void Describe(Schema<Slot>& type);
    };

    SerializableDictionary<std::string, Bone> Bones;
    /// From the back to the front.
    SerializableDictionary<std::string, Slot> Slots;
    SerializableDictionary<std::string, Skin> Skins;
    SerializableDictionary<std::string, SkeletonClip> Animations;
    /// Searched in order for what `Animations` lacks.
    std::vector<Ref<SkeletonMoves>> Moves;

    static void Describe(Schema<SkeletonData>& type);
    void OnAfterDeserialize();
    void Validate(ContentProblems& problems) const;

    const SkeletonClip* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const { return Skins.Find(name); }
    /// -1 when there is none.
    int BoneIndex(std::string_view name) const;
};
