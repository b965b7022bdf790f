/*
 * Finds content that a run can never come across. A recursive walk starts at the components of the
 * `Scene` entity and follows authored fields through references, inline values, lists and records,
 * gathering the assets and record types it meets. `AuditContent` then checks each asset that the
 * loader hands it: unlocks by rules of their own, other assets with an ID against what the walk
 * found.
 */
#include "app/ContentAudit.h"

#include <optional>

#include "cards/blinds/Ability.h"
#include "cards/blinds/Blind.h"
#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/GambitDefinition.h"
#include "cards/definitions/Rarity.h"
#include "engine/assets/Content.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "run/progression/UnlockTriggers.h"

namespace {

using Kind = TypeInfo::Kind;

// Designer events are not followed: they lead to the collection's lists, and being on show there is not being offered.
void Visit(const AnyValue& value, ReachableContent& found) {
    if (!value) return;
    const TypeInfo& type = *value.type;
    if (type.kind == Kind::Reference) {
        const auto* asset = dynamic_cast<const Asset*>(type.getObject(value.data));
        // Only the first meeting with an asset is followed, which also ends the walk where assets
        // refer to each other in a circle.
        if (asset && found.Assets.insert(asset).second) Visit(AnyValue::Of(asset), found);
    } else if (type.kind == Kind::Inline) {
        Visit(value.Dereferenced(), found);
    } else if (type.kind == Kind::List) {
        for (std::size_t i = 0; i < type.size(value.data); ++i) Visit({&type.element(), type.at(value.data, i)}, found);
    } else if (type.kind == Kind::Record) {
        found.Kinds.insert(&type);
        // The cards and blinds that an unlock asks for must be offered by something else.
        const bool isUnlock = type.FindField("CardToUnlock") != nullptr;
        // Of an unlock, only inline fields are followed; its references and lists are passed over.
        for (const FieldInfo& field : type.fields)
            if (!isUnlock || field.type().kind == Kind::Inline) Visit({&field.type(), field.In(value.data)}, found);
    }
}

// A range from 3 to 3 still holds one ante, while 4 to 3 holds none. Assets of other kinds have no
// range and pass.
bool HasNoAnte(const Ref<Object>& asset) {
    if (const auto blind = asset.As<Blind>()) return blind->minimumAnte > blind->maximumAnte;
    if (const auto gambit = asset.As<GambitDefinition>()) return gambit->minimumAnte > gambit->maximumAnte;
    const auto ability = asset.As<Ability>();
    return ability && ability->MinimumAnte > ability->MaximumAnte;
}

// Beating blinds needs at least one blind to beat, and an unlock by discovery must not ask for the
// very card it unlocks, which would wait on itself. Other kinds need only a card.
bool CanBeEarned(const Ref<CardDefinitionUnlock>& unlock) {
    if (!unlock->CardToUnlock) return false;
    if (const auto byBlind = unlock.As<BeatBlindUnlock>()) return !byBlind->BeatOneOfThese.empty();
    const auto byDiscovery = unlock.As<DiscoveredCardsBasedUnlock>();
    return !byDiscovery || std::ranges::count(byDiscovery->DiscoveredCardRequirements, unlock->CardToUnlock) == 0;
}

void Audit(const Ref<Object>& asset, const ReachableContent& reachable, ContentProblems& problems) {
    if (const auto unlock = asset.As<CardDefinitionUnlock>()) {
        if (!CanBeEarned(unlock)) problems.Report(Format("{0} can never be earned", asset->ObjectName()));
        return;
    }
    // Cards name their rarity by its id, not by a reference.
    if (!asset.Is<IObjectWithID>() || asset.Is<Rarity>()) return;
    // An asset gets one of these two reports at most, and its range is looked at only if something
    // leads to it.
    if (!reachable.Assets.contains(asset.Get()))
        problems.Report(Format("{0} can never be offered: nothing leads to it", asset->ObjectName()));
    else if (HasNoAnte(asset))
        problems.Report(Format("{0} can never be offered: no ante is in its range", asset->ObjectName()));
}

} // namespace

// Without a `Scene` entity the result is empty, and the audit would then report every asset with
// an ID, apart from rarities and unlocks.
ReachableContent ReachableContent::Find() {
    ReachableContent found;
    if (const Ref<Entity> scene = Resources::Load<Entity>("Scene"))
        for (const Ref<Component>& component : scene->GetComponentsInChildren<Component>(true))
            Visit(AnyValue::Of(component.Get()), found);
    return found;
}

std::vector<std::string> AuditContent(const Content& content) {
    std::optional<ReachableContent> reachable;
    return content.Load(Content::Checks::Authoring, [&](const Ref<Object>& asset, ContentProblems& problems) {
        // Found at the first asset handed over, because the walk reads loaded content, and then
        // kept for the rest.
        if (!reachable) reachable = ReachableContent::Find();
        Audit(asset, *reachable, problems);
    });
}
