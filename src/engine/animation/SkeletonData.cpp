/*
 * Reads rigs and their clips from content, resolves bone names and checks that the parts fit
 * together. Channels become curves with smoothed inner keys, while the other types register their
 * fields with the schema. After loading, the names of parent and slot bones are turned into
 * positions in the bone list, which validation and posing then use. Those positions hold only as
 * long as the order of the bones stays the same.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"

// Accepts a single value, which becomes one key, or a list of values or pairs. Anything else
// returns false.
bool SkeletonChannel::ReadContent(const DataNode& node, ContentReader& reader) {
    std::vector<Curve::Key>& keys = Values.Keys;
    if (node.IsScalar()) reader.Read(node, keys.emplace_back().Value);
    if (!node.IsList()) return node.IsScalar();

    keys.resize(node.children.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Even spacing is filled in first, and a pair then overwrites it: three plain values land
        // at 0, 0.5 and 1. A lone key gets 0, which avoids dividing by zero.
        keys[i].Time = keys.size() > 1 ? static_cast<float>(i) / static_cast<float>(keys.size() - 1) : 0;
        if (node.children[i].IsList()) reader.Read(node.children[i], keys[i]);
        else reader.Read(node.children[i], keys[i].Value);
        // Equal times are reported as well, since the slopes below divide by the gap between
        // neighbours.
        if (keys[i].Time > 1 || (i > 0 && keys[i].Time <= keys[i - 1].Time))
            reader.Report(node, "a channel's times must rise from 0 to 1");
    }

    // Passing through a value on the way to another should not come to a halt there.
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        const float before = (keys[i].Value - keys[i - 1].Value) / (keys[i].Time - keys[i - 1].Time);
        const float after = (keys[i + 1].Value - keys[i].Value) / (keys[i + 1].Time - keys[i].Time);
        // The harmonic mean of both slopes, which stays below twice the gentler one. Values 0, 10
        // and 40 at even times have slopes 20 and 60, and the middle key gets 2 * 1200 / 80 = 30.
        // Where the direction turns or one side is flat, the key's slopes are left alone.
        if (before * after > 0) keys[i].SlopeIn = keys[i].SlopeOut = 2 * before * after / (before + after);
    }
    return true;
}

void BoneTimeline::Describe(Schema<BoneTimeline>& type) {
    type.Field("Rotate", &BoneTimeline::Rotate);
    type.Field("X", &BoneTimeline::X);
    type.Field("Y", &BoneTimeline::Y);
    type.Field("ScaleX", &BoneTimeline::ScaleX);
    type.Field("ScaleY", &BoneTimeline::ScaleY);
    type.Field("Alpha", &BoneTimeline::Alpha);
}

void SkeletonEvent::Describe(Schema<SkeletonEvent>& type) {
    type.Field("At", &SkeletonEvent::At);
    type.Field("Call", &SkeletonEvent::Call).Required();
    type.Field("Sound", &SkeletonEvent::Sound);
}

void SkeletonClip::Describe(Schema<SkeletonClip>& type) {
    type.Field("Duration", &SkeletonClip::Duration);
    type.Field("Bones", &SkeletonClip::Bones);
    type.Field("Events", &SkeletonClip::Events);
}

void SkeletonClip::Validate(ContentProblems& problems) const {
    // Playback divides by the duration. Both checks here are written as negations so that a NaN is
    // reported too.
    if (!(Duration > 0)) problems.Report("an animation's Duration must be above 0");
    for (const SkeletonEvent& event : Events)
        if (!(event.At >= 0 && event.At <= 1)) problems.Report("an event's At must be from 0 to 1");
}

void SkeletonMoves::Describe(Schema<SkeletonMoves>& type) { type.Field("Animations", &SkeletonMoves::Animations); }

void Attachment::Describe(Schema<Attachment>& type) {
    type.Field("Sprite", &Attachment::Sprite);
    type.Field("Color", &Attachment::Color);
}

bool Skin::ReadContent(const DataNode& node, ContentReader& reader) {
    // The node is itself the dictionary, with no field name around it.
    reader.Read(node, Attachments);
    return true;
}

void Skin::AddSkin(const Skin& other) {
    // An attachment is replaced whole: laying one that only tints over one with a sprite drops
    // that sprite, and the slot's own shows again.
    for (const auto& [slot, attachment] : other.Attachments) Attachments[slot] = attachment;
}

void SkeletonData::Bone::Describe(Schema<Bone>& type) {
    type.Field("Parent", &Bone::Parent);
    type.Field("At", &Bone::At);
}

void SkeletonData::Slot::Describe(Schema<Slot>& type) {
    type.Base<Attachment>();
    type.Field("Bone", &Slot::Bone);
    type.Field("Dye", &Slot::Dye);
    type.Field("Offset", &Slot::Offset);
    type.Field("Rotation", &Slot::Rotation);
    type.Field("Scale", &Slot::Scale);
}

void SkeletonData::Describe(Schema<SkeletonData>& type) {
    type.Field("Bones", &SkeletonData::Bones).Required();
    type.Field("Slots", &SkeletonData::Slots);
    type.Field("Skins", &SkeletonData::Skins);
    type.Field("Animations", &SkeletonData::Animations);
    type.Field("Moves", &SkeletonData::Moves);
}

void SkeletonData::OnAfterDeserialize() {
    // A parent that is not found gives -1, which posing treats as a root. Validate tells a
    // misspelt parent from a real root by looking at the name.
    for (auto& [name, bone] : Bones) bone.ParentIndex = BoneIndex(bone.Parent);
    for (auto& [name, slot] : Slots) slot.BoneIndex = BoneIndex(slot.Bone.empty() ? name : slot.Bone);
}

void SkeletonData::Validate(ContentProblems& problems) const {
    // Posing goes through the bones once, in order, and reads the parent's finished joint. A bone
    // that names itself or a later bone as its parent is therefore reported.
    for (const auto& [name, bone] : Bones)
        if (!bone.Parent.empty() && (bone.ParentIndex < 0 || bone.ParentIndex >= BoneIndex(name)))
            problems.Report(Format("the bone {0} needs its parent {1} listed before it", name, bone.Parent));
    for (const auto& [name, slot] : Slots)
        if (slot.BoneIndex < 0) problems.Report(Format("the slot {0} hangs on no bone", name));
    // Skins keep slots and dyes in the same dictionary, so a key is known if it is either.
    const auto isDye = [&](const std::string& name) {
        return std::ranges::any_of(Slots, [&](const auto& slot) { return slot.Value.Dye == name; });
    };
    for (const auto& [name, skin] : Skins)
        for (const auto& [slot, attachment] : skin.Attachments)
            if (!Slots.Contains(slot) && !isDye(slot))
                problems.Report(Format("the skin {0} fills the unknown slot {1}", name, slot));
    // Only the rig's own animations are checked; shared ones may move bones that this rig does not
    // have.
    for (const auto& [name, clip] : Animations)
        for (const auto& [bone, timeline] : clip.Bones)
            if (BoneIndex(bone) < 0)
                problems.Report(Format("the animation {0} moves the unknown bone {1}", name, bone));
}

// The rig's own animation hides a shared one of the same name, and empty references in Moves are
// skipped. Track entries keep the result as a plain pointer, so the clip must outlive them.
const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
    if (const SkeletonClip* own = Animations.Find(name)) return own;
    for (const Ref<SkeletonMoves>& shared : Moves)
        if (const SkeletonClip* clip = shared ? shared->Animations.Find(name) : nullptr) return clip;
    return nullptr;
}

int SkeletonData::BoneIndex(std::string_view name) const {
    const auto found = std::ranges::find_if(Bones, [&](const auto& entry) { return entry.Key == name; });
    return found == Bones.end() ? -1 : static_cast<int>(found - Bones.begin());
}
