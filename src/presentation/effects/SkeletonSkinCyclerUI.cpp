/*
 * Combines one chosen skin per body part into a single skin on the skeleton. Creation prepares the
 * lists, selects the starting entries and wires the buttons; the skin itself is first applied on
 * start, if applyOnStart is set. From then on a button goes through Next or Prev to SetIndex,
 * which selects and then rebuilds everything. The chosen positions live in _indices, keyed by
 * part, so the list is expected to hold one entry for each part.
 */
#include "presentation/effects/SkeletonSkinCyclerUI.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "utilities/Utils.h"

void Describe(Schema<SkeletonSkinCyclerUI::Part>& type) {
    using enum SkeletonSkinCyclerUI::Part;
    type.Enumerator("BaseBody", BaseBody);
    type.Enumerator("Head", Head);
    type.Enumerator("Torso", Torso);
    type.Enumerator("Pants", Pants);
    type.Enumerator("Weapon", Weapon);
}

void SkeletonSkinCyclerUI::PartUI::Describe(Schema<PartUI>& type) {
    type.Field("part", &PartUI::part);
    type.Field("skins", &PartUI::skins);
    type.Field("startIndex", &PartUI::startIndex);
    type.Field("leftButton", &PartUI::leftButton);
    type.Field("rightButton", &PartUI::rightButton);
    type.Field("label", &PartUI::label);
}

void SkeletonSkinCyclerUI::PartIndex::Describe(Schema<PartIndex>& type) {
    type.Field("part", &PartIndex::part);
    type.Field("index", &PartIndex::index);
    type.Positional();
}

void SkeletonSkinCyclerUI::Describe(Schema<SkeletonSkinCyclerUI>& type) {
    type.Field("skeletonView", &SkeletonSkinCyclerUI::skeletonView);
    type.Field("parts", &SkeletonSkinCyclerUI::parts);
    type.Field("includeNoneOption", &SkeletonSkinCyclerUI::includeNoneOption);
    type.Field("noneLabel", &SkeletonSkinCyclerUI::noneLabel);
    type.Field("applyOnStart", &SkeletonSkinCyclerUI::applyOnStart);
    type.Operation("Next", &SkeletonSkinCyclerUI::Next);
    type.Operation("Prev", &SkeletonSkinCyclerUI::Prev);
    // SetIndex is overloaded, so the cast names the version that takes one PartIndex.
    type.Operation("SetIndex", static_cast<void (SkeletonSkinCyclerUI::*)(PartIndex)>(&SkeletonSkinCyclerUI::SetIndex));
    type.Operation("RebuildAndApplyCombinedSkin", &SkeletonSkinCyclerUI::RebuildAndApplyCombinedSkin);
}

void SkeletonSkinCyclerUI::OnCreated() {
    if (!skeletonView) skeletonView = GetComponent<SkeletonView>();
    HasSkeleton();
    for (PartUI& entry : parts) {
        // The none entry goes in before startIndex is used: with skins [A, B] the list becomes
        // [(None), A, B], and startIndex 1 means A.
        if (includeNoneOption && (entry.skins.empty() || !IsNone(entry.skins.front())))
            entry.skins.insert(entry.skins.begin(), noneLabel);
        Select(entry, entry.startIndex);
        if (entry.leftButton) entry.leftButton->OnClick.Add(this, [this, part = entry.part] { Prev(part); });
        if (entry.rightButton) entry.rightButton->OnClick.Add(this, [this, part = entry.part] { Next(part); });
    }
}

void SkeletonSkinCyclerUI::OnStarted() {
    if (applyOnStart) RebuildAndApplyCombinedSkin();
}

bool SkeletonSkinCyclerUI::HasSkeleton() const {
    if (!skeletonView) Log::Error("[SkeletonSkinCyclerUI] SkeletonView is null.");
    return skeletonView && skeletonView->Data;
}

std::string SkeletonSkinCyclerUI::SelectedSkin(const PartUI& entry) {
    // Indexing the map adds 0 for a part not yet selected, and an empty list gives an empty name.
    return Utils::BoundsCheck(entry.skins, _indices[entry.part]) ? entry.skins[_indices[entry.part]] : "";
}

void SkeletonSkinCyclerUI::Select(const PartUI& entry, int index) {
    const int count = static_cast<int>(entry.skins.size());
    // An empty list would make the remainder divide by zero, so it takes index 0. With four skins,
    // Next from 3 gives 4 % 4 = 0, and Prev from 0 gives -1, which WrapIndex turns into 3.
    _indices[entry.part] = count == 0 ? 0 : Utils::WrapIndex(index % count, count);
    const std::string name = SelectedSkin(entry);
    if (entry.label) entry.label->SetText(name.empty() ? noneLabel : name);
}

void SkeletonSkinCyclerUI::SetIndex(Part part, int index) {
    const auto entry = std::ranges::find(parts, part, &PartUI::part);
    if (entry == parts.end()) return;
    Select(*entry, index);
    RebuildAndApplyCombinedSkin();
}

void SkeletonSkinCyclerUI::RebuildAndApplyCombinedSkin() {
    if (!HasSkeleton()) return;
    // Starting from an empty skin drops whatever the last choice wore. A name that isn't found is
    // logged and skipped, and the other parts are still applied.
    Skin combined;
    for (const PartUI& entry : parts) {
        const std::string name = SelectedSkin(entry);
        if (IsNone(name)) continue;
        if (const Skin* skin = skeletonView->Data->FindSkin(name)) combined.AddSkin(*skin);
        else Log::Warning("[SkeletonSkinCyclerUI] Skin '{0}' not found in SkeletonData.", name);
    }
    skeletonView->SetSkin(std::move(combined));
}
