/*
 * Plays skeleton clips and builds the mesh that shows them. A per-frame service advances each
 * active component; that moves the current entry's time, raises the clip's events, reports
 * completion and hands over to the queued entry. Drawing is separate: it reads the times of the
 * current and the fading entry, poses the bones from parent to child and hangs the slots' sprites
 * on them. Listeners may change the track in the middle of an advance, so the code checks after
 * calling them that its entry is still the current one.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/platform/DrawPacing.h"
#include "engine/scene/Transform.h"

namespace {

constexpr float BlendSeconds = 0.12f;
constexpr float WorldUnitsPerUnit = 0.01f;

struct Skeletons {
    std::vector<Ref<SkeletonAnimation>> all;

    Skeletons() {
        Application::Current().OnPhase(FramePhase::Skeletons, [this] { Advance(); });
    }

    void Advance() {
        std::erase_if(all, std::logical_not());
        // The count is taken up front and the list is read by index, because a listener may create
        // another skeleton and make the list grow. The new one is first advanced on the next
        // frame.
        for (std::size_t i = 0, count = all.size(); i < count; ++i)
            if (all[i]->IsActiveAndEnabled()) all[i]->Advance(Time::Delta());
    }
};

struct BonePose {
    Vec2 shift{0};
    Vec2 scale{1};
    float rotation = 0;
    float alpha = 1;
};

// With no entry, or no timeline for the bone, the default pose comes back, which leaves the bone
// at rest.
BonePose PoseOf(const TrackEntry* entry, const std::string& bone) {
    const BoneTimeline* timeline = entry ? entry->Clip->Bones.Find(bone) : nullptr;
    if (!timeline) return {};
    const float laps = entry->Time / entry->Clip->Duration;
    // At 2.5 s of a 2 s clip, laps is 1.25: a loop reads its curves at 0.25, while a clip that
    // plays once asks for 1.25, since its time runs on after the end.
    const float t = entry->Loop ? laps - std::floor(laps) : laps;
    return {.shift = {timeline->X.At(t, 0), timeline->Y.At(t, 0)},
            .scale = {timeline->ScaleX.At(t, 1), timeline->ScaleY.At(t, 1)},
            .rotation = timeline->Rotate.At(t, 0),
            .alpha = timeline->Alpha.At(t, 1)};
}

// Rotation is measured back from the target, so t = 1 lands exactly on it. From 350 to 10 degrees,
// a difference of 20 makes it run from -10 to 10 instead of turning the long way round.
BonePose Blend(const BonePose& from, const BonePose& to, float t) {
    return {Lerp(from.shift, to.shift, t), Lerp(from.scale, to.scale, t),
            to.rotation - DeltaAngle(from.rotation, to.rotation) * (1 - t), Lerp(from.alpha, to.alpha, t)};
}

// Builds the matrix column by column: scale applies first, then the rotation in degrees, then the
// position.
Mat4 Placement(Vec2 position, float rotation, Vec2 scale) {
    const float sine = std::sin(glm::radians(rotation));
    const float cosine = std::cos(glm::radians(rotation));
    return {Vec4(cosine, sine, 0, 0) * scale.x, Vec4(-sine, cosine, 0, 0) * scale.y, Vec4(0, 0, 1, 0),
            Vec4(position, 0, 1)};
}

} // namespace

void AnimationReference::Describe(Schema<AnimationReference>& type) { type.Field("Name", &AnimationReference::Name); }

bool AnimationReference::ReadContent(const DataNode& node, ContentReader& reader) {
    reader.Read(node, Name);
    return true;
}

void SkeletonAnimation::Describe(Schema<SkeletonAnimation>& type) {
    type.Base<Renderer>();
    type.Field("Data", &SkeletonAnimation::Data);
    type.Field("Skins", &SkeletonAnimation::startingSkins);
    type.Field("Animation", &SkeletonAnimation::startingAnimation);
    type.Field("Color", &SkeletonAnimation::Color);
}

void SkeletonAnimation::Validate(ContentProblems& problems) const {
    if (!Data) return;
    if (!startingAnimation.IsEmpty() && !HasAnimation(startingAnimation.Name))
        problems.Report(Format("{0} has no animation \"{1}\"", Data, startingAnimation.Name));
    for (const std::string& name : startingSkins)
        if (!Data->FindSkin(name)) problems.Report(Format("{0} has no skin \"{1}\"", Data, name));
}

void SkeletonAnimation::OnCreated() {
    // Registering comes before the check of Data, so a component that gets its rig later is
    // advanced too.
    Service<Skeletons>().all.emplace_back(this);
    if (!Data) return;
    // Each starting skin must exist in the rig, as the result is dereferenced. Skins are laid on
    // in list order, so a later one wins a slot that both fill.
    for (const std::string& name : startingSkins) skin.AddSkin(*Data->FindSkin(name));
    // An animation that was set before creation takes precedence over the starting one.
    if (!current && !startingAnimation.IsEmpty()) SetAnimation(startingAnimation.Name, true);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::MakeEntry(std::string_view name, bool loop) const {
    if (!HasAnimation(name)) throw std::runtime_error(Format("{0} has no animation \"{1}\"", ObjectName(), name));
    return std::make_shared<TrackEntry>(std::string(name), Data->FindAnimation(name), loop);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    // The entry is made first, so that an unknown name throws before anything that plays or waits
    // has been touched.
    std::shared_ptr<TrackEntry> entry = MakeEntry(name, loop);
    // The whole queue is marked, not just the playing entry, so that waits on entries that never
    // got their turn finish as well.
    for (TrackEntry* dropped = current.get(); dropped; dropped = dropped->Next.get()) dropped->Ended = true;
    SwitchTo(entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(std::string_view name, bool loop, float delay) {
    // With nothing on the track the entry starts at once and the delay is not used.
    if (!current) return SetAnimation(name, loop);
    TrackEntry* last = current.get();
    while (last->Next) last = last->Next.get();
    last->Next = MakeEntry(name, loop);
    last->Next->Delay = delay;
    return last->Next;
}

// What played becomes the source of the blend, and a blend still under way loses its older source.
// The outgoing entry is no longer advanced, so its pose stands still while it fades.
void SkeletonAnimation::SwitchTo(std::shared_ptr<TrackEntry> entry) {
    fadingOut = std::exchange(current, std::move(entry));
}

RoutineWait SkeletonAnimation::WaitForEnd(std::shared_ptr<TrackEntry> entry) {
    // The wait shares ownership of the entry, so its Ended flag can still be read after the track
    // has let go of it.
    return WaitUntil([self = Ref<SkeletonAnimation>(this), entry = std::move(entry)] { return !self || entry->Ended; });
}

void SkeletonAnimation::Advance(float seconds) {
    // A copy, since a listener may set another animation.
    const std::shared_ptr<TrackEntry> entry = current;
    if (!entry) return;
    // An idle loop is idle motion; an attack, a hit or the blend into the next clip is something happening.
    if (fadingOut || (!entry->Loop && !entry->Ended)) DrawPacing::Current().Stir();
    const float duration = entry->Clip->Duration;
    // Comparing whole laps before and after the step finds the end of a lap: in a 0.5 s clip,
    // going from 0.45 to 0.55 takes the count from 0 to 1. A step across several laps completes
    // only once.
    const float lapsBefore = std::floor(entry->Time / duration);
    const float before = std::exchange(entry->Time, entry->Time + seconds);
    if (entry->Time >= BlendSeconds) fadingOut = nullptr;
    if (!entry->Clip->Events.empty()) RaiseEvents(*entry, before, entry->Time);
    // An event's receiver may have replaced the entry. The replacement then waits for the next
    // frame to advance.
    if (current != entry) return;

    if (std::floor(entry->Time / duration) > lapsBefore && (entry->Loop || !entry->Ended)) {
        // Set before the listeners run, so they already see the entry as ended. It also stops a
        // clip that plays once from completing again as its time runs on.
        entry->Ended = true;
        entry->Complete.Invoke();
        Complete.Invoke(*entry);
    }
    // Checked again because a Complete listener may have switched the track. A looping entry hands
    // over too, once its first lap and the delay are over: with a duration of 1 and a delay of
    // 0.5, on the first frame at or after 1.5 s.
    if (current == entry && entry->Next && entry->Ended && entry->Time >= duration + entry->Next->Delay)
        SwitchTo(entry->Next);
}

// Events go out in the clip's list order, even when one step covers several. For a looping 1 s
// clip stepping from 0.9 to 1.4, an event at 0.3 is first tried at 0.3 + ceil(0.6) = 1.3, which
// lies inside the step and is raised.
void SkeletonAnimation::RaiseEvents(const TrackEntry& entry, float from, float to) {
    const float duration = entry.Clip->Duration;
    for (const SkeletonEvent& event : entry.Clip->Events) {
        const float at = event.At * duration;
        if (!entry.Loop) {
            // The end of a clip that plays once is passed on the frame that reaches it, even exactly: the next clip
            // may take over on that same frame.
            if (from < duration && at >= from && (at < to || to >= duration)) Raise(event);
            continue;
        }
        // The first lap whose moment is not yet past.
        for (float moment = at + std::ceil((from - at) / duration) * duration; moment < to; moment += duration)
            if (moment >= from) Raise(event);
    }
}

void SkeletonAnimation::Raise(const SkeletonEvent& event) {
    // A copy, since a receiver may add or remove components.
    const std::vector<Pinned<Component>> components = GetEntity()->Components();
    for (const Pinned<Component>& component : components) {
        const AnyValue receiver = AnyValue::Of(component.Get());
        if (!receiver) continue;
        // An operation matches by name and must take either nothing or a sound; one with another
        // parameter is passed over and the search goes on. At most one operation is called per
        // component, but several components may answer the same event.
        for (const OperationInfo& operation : receiver.type->operations) {
            if (operation.name != event.Call) continue;
            const TypeInfo* parameter = operation.parameter ? &operation.parameter() : nullptr;
            if (parameter && parameter != &TypeOf<Ref<AudioClip>>()) continue;
            Guarded(component.Get(), [&] {
                operation.invoke(static_cast<std::byte*>(receiver.data) + operation.offset,
                                 const_cast<Ref<AudioClip>*>(&event.Sound));
            });
            break;
        }
    }
}

// Rebuilds the one mesh that the component owns, so the next call overwrites what an earlier
// returned reference shows.
const Mesh& SkeletonAnimation::CurrentMesh() {
    mesh.Clear();
    if (!Data) return mesh;

    struct Joint {
        Mat4 placement{1};
        Vec2 rest{0};
        float alpha = 1;
    };
    std::vector<Joint> joints;
    joints.reserve(Data->Bones.size());
    for (const auto& [name, bone] : Data->Bones) {
        BonePose pose = PoseOf(current.get(), name);
        // The weight follows the new entry's time: 0.03 s into it, the new pose counts for 0.25.
        if (fadingOut) pose = Blend(PoseOf(fadingOut.get(), name), pose, Clamp01(current->Time / BlendSeconds));
        // Reads a joint that this loop has already pushed, which is why a parent must be listed
        // before its children.
        const Joint parent = bone.ParentIndex < 0 ? Joint() : joints[bone.ParentIndex];
        // Rest positions are in rig space, so the parent's is subtracted: a bone at (0, 80) under
        // one at (0, 50) sits (0, 30) from it before its shift. Alpha multiplies down the chain.
        joints.push_back({parent.placement * Placement(bone.At - parent.rest + pose.shift, pose.rotation, pose.scale),
                          bone.At, parent.alpha * pose.alpha});
    }

    for (const auto& [name, slot] : Data->Slots) {
        const Attachment* worn = skin.Attachments.Find(name);
        const Ref<Sprite>& sprite = worn && worn->Sprite ? worn->Sprite : slot.Sprite;
        const Joint& joint = joints[slot.BoneIndex];
        // A worn attachment's colour replaces the slot's own, even when the slot's sprite is kept.
        // A dye then multiplies whichever was chosen.
        struct Color tint = worn ? worn->Color : slot.Color;
        if (const Attachment* dye = skin.Attachments.Find(slot.Dye)) tint = tint * dye->Color;
        if (sprite)
            mesh.AddSprite(*sprite, joint.placement * Placement(slot.Offset, slot.Rotation, slot.Scale),
                           tint.WithAlpha(tint.a * Clamp01(joint.alpha)));
    }
    return mesh;
}

void SkeletonAnimation::Draw(DrawList& list) {
    const Vec2 scale(list.State.InCanvas ? 1 : WorldUnitsPerUnit);
    list.AddMesh(GetTransform()->LocalToWorld() * Placement(Vec2(0), 0, scale), CurrentMesh(), Color);
}
