/*
 * Implements what cards of different kinds share: field registration, profile queries, tooltip
 * tags and the two-way link between a card and its unlock requirement. Whether a card is
 * discovered or unlocked is asked of the player profile and not stored in the definition. Tooltips
 * join the rarity, looked up by its id, with the modifiers handed in. Editing a card can also
 * change its requirement and the card which that requirement named before.
 */
#include "cards/definitions/CardDefinition.h"

#include "cards/definitions/Rarity.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/modifiers/CardModifier.h"
#include "engine/graphics/Sprite.h"
#include "run/GameManager.h"
#include "run/progression/PlayerDataManager.h"
#include "run/progression/Unlock.h"

namespace {

/// The profile identifies a definition by its handle, through which it changes nothing.
Ref<CardDefinition> HandleOf(const CardDefinition* definition) { return const_cast<CardDefinition*>(definition); }

bool MakesRoom(const Ref<CardModifier>& modifier) {
    const auto limit = modifier.As<CardHolderLimitModifier>();
    return limit && limit->CountModifier() > 0;
}

} // namespace

void CardDefinition::Describe(Schema<CardDefinition>& type) {
    type.Base<DataAssetWithID>();
    DescribeName(type);
    type.Field("Rarity", &CardDefinition::Rarity);
    type.Field("ShowRarity", &CardDefinition::ShowRarity);
    type.Field("Data", &CardDefinition::Data);
    type.Field("FrontSpriteOverride", &CardDefinition::FrontSpriteOverride);
    type.Field("MinimumAnte", &CardDefinition::MinimumAnte);
    type.Field("StartingModifiers", &CardDefinition::StartingModifiers);
    type.Field("UseFrontBG", &CardDefinition::UseFrontBG);
    type.Field("UnlockRequirement", &CardDefinition::UnlockRequirement);
}

// With no profile manager the card counts as discovered, and `IsUnlocked` follows the same rule.
bool CardDefinition::IsDiscovered() const {
    const Ref<PlayerDataManager> profile = PlayerDataManager::Instance();
    return !profile || profile->IsDiscovered(HandleOf(this));
}

bool CardDefinition::IsUnlocked() const {
    const Ref<PlayerDataManager> profile = PlayerDataManager::Instance();
    return !profile || profile->IsUnlocked(HandleOf(this));
}

Ref<Unlock> CardDefinition::GetUnlockRequirement() const { return UnlockRequirement; }

void CardDefinition::Discover() { PlayerDataManager::Profile().DiscoverCard(this); }

// A card without a requirement has nothing to unlock, so the call does nothing.
void CardDefinition::Unlock() {
    if (UnlockRequirement) UnlockRequirement->DoUnlock();
}

Ref<ITooltipTag> CardDefinition::RarityTag() const {
    // `class` is needed here because the integer member `Rarity` hides the type of the same name.
    // An id that finds no asset falls back to id 0, and that lookup may come back empty too.
    const Ref<class Rarity> rarity = ObjectLookupTable::GetObject<class Rarity>(Rarity);
    return rarity ? rarity : ObjectLookupTable::GetObject<class Rarity>(0);
}

std::vector<Ref<ITooltipTag>> CardDefinition::GetTooltipTags(bool debugForceShow) const {
    return TooltipTagsWith(StartingModifiers, debugForceShow);
}

std::vector<Ref<ITooltipTag>> CardDefinition::TooltipTagsWith(const std::vector<Ref<CardModifier>>& modifiers,
                                                              bool debugForceShow) const {
    // `debugForceShow` adds modifiers that would hide their tag, but neither empty entries nor
    // those without a tag name, and it does not reveal a rarity that `ShowRarity` hides.
    std::vector<Ref<ITooltipTag>> tags;
    if (const Ref<ITooltipTag> rarity = ShowRarity ? RarityTag() : nullptr) tags.push_back(rarity);
    for (const Ref<CardModifier>& modifier : modifiers)
        if (modifier && (modifier->ShowTag() || debugForceShow) && !modifier->TooltipTagName().empty())
            tags.emplace_back(modifier);
    return tags;
}

bool CardDefinition::HasSpaceInHolder(const Ref<GameManager>& gameManager, bool) const {
    return gameManager->DeckHolder->FreeSlots() >= 1 && std::ranges::none_of(StartingModifiers, MakesRoom);
}

void CardDefinition::OnEdited() {
    // Nothing to do without a requirement, or when the requirement already names this card.
    if (!UnlockRequirement || UnlockRequirement->CardToUnlock == this) return;

    if (const Ref<CardDefinition> other = UnlockRequirement->CardToUnlock) {
        Log::Error("Mismatched CardToUnlock in unlock requirement {0} for card {1}. Overriding.",
                   UnlockRequirement->ObjectName(), ObjectName());
        if (other->UnlockRequirement != UnlockRequirement) {
            UnlockRequirement = {};
            return;
        }
        // Two cards cannot share one requirement: the card being edited takes it over and the
        // earlier holder loses it.
        other->UnlockRequirement = {};
    }
    UnlockRequirement->CardToUnlock = this;
}

void CardDefinition::DebugGiveToPlayer() {
    // Does nothing when the scene has no run.
    if (const Ref<GameManager> run = Scene::Find<GameManager>()) run->CreateAndAddJokerOrCard(this, true);
}
