/*
 * Draws one perk, raises events for its state, and passes purchases and refunds on to the perk and
 * the player's profile. Refresh is the centre: it works out the state through AnnounceState, then
 * updates the prestige widgets, the cost and the refund button. It may run every tick, so a flag
 * keeps the lock effect from starting over each time. The tooltip is filled only when the pointer
 * enters.
 */
#include "screens/setup/DungeonPerkUIEntry.h"

#include "cards/definitions/DungeonModePerk.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "run/progression/PlayerDataManager.h"
#include "screens/tooltips/Tooltip.h"
#include "utilities/UIUtils.h"

void DungeonPerkUIEntry::Describe(Schema<DungeonPerkUIEntry>& type) {
    type.Base<BasicUIDisplayable>();
    type.Field("Perk", &DungeonPerkUIEntry::Perk);
    type.Field("CostText", &DungeonPerkUIEntry::CostText);
    type.Field("tooltip", &DungeonPerkUIEntry::tooltip);
    type.Field("Unlocked", &DungeonPerkUIEntry::Unlocked);
    type.Field("CanUnlock", &DungeonPerkUIEntry::CanUnlock);
    type.Field("CantUnlock", &DungeonPerkUIEntry::CantUnlock);
    type.Field("OnUnlock", &DungeonPerkUIEntry::OnUnlock);
    type.Field("IsPrestigeActiveObject", &DungeonPerkUIEntry::IsPrestigeActiveObject);
    type.Field("PrestigeUnlockCount", &DungeonPerkUIEntry::PrestigeUnlockCount);
    type.Field("color", &DungeonPerkUIEntry::color);
    type.Field("PanelPrestige", &DungeonPerkUIEntry::PanelPrestige);
    type.Field("LockVFX", &DungeonPerkUIEntry::LockVFX);
    type.Field("RefundButton", &DungeonPerkUIEntry::RefundButton);
    type.Operation("DoUnlock", &DungeonPerkUIEntry::DoUnlock);
    type.Operation("Refund", &DungeonPerkUIEntry::Refund);
    type.Operation("ShowPerkOf", &DungeonPerkUIEntry::ShowPerkOf);
    type.Operation("ApplyRedColor", &DungeonPerkUIEntry::ApplyRedColor);
    type.Operation("ApplyWhiteColor", &DungeonPerkUIEntry::ApplyWhiteColor);
    type.Operation("ApplyColor", &DungeonPerkUIEntry::ApplyColor);
}

void DungeonPerkUIEntry::OnCreated() {
    BasicUIDisplayable::OnCreated();
    SetDisplayable(Perk);
    if (tooltip) tooltip->GetEntity()->SetActive(false);
}

void DungeonPerkUIEntry::Refresh() {
    BasicUIDisplayable::Refresh();
    AnnounceState();
    if (Perk) ShowPrestige();
    UIUtils::TrySetText(CostText, Perk ? Format("{0}", Perk->PointCost()) : "");
    if (RefundButton)
        RefundButton->SetInteractable(Perk && Perk->IsUnlocked() && PlayerDataManager::Profile().CanRefund(Perk));
}

// The order of the tests matters: a perk that is unlocked but can be unlocked again is announced
// as on offer, not as bought. An entry without a perk counts as out of reach.
void DungeonPerkUIEntry::AnnounceState() {
    if (Perk && PlayerDataManager::Profile().CanUnlockPerk(Perk)) {
        // Leaving before the flag is touched saves the effect for the first refresh at which the
        // entry can be seen.
        if (!GetEntity()->ActiveInHierarchy()) return;
        // The exchange sets the flag and yields its old value, so the effect plays once. Only the
        // out of reach branch clears it, after which the effect can play again.
        if (!std::exchange(_playedCanUnlockVFX, true) && LockVFX) LockVFX->Play();
        StartRoutine(AnnounceCanUnlock());
    } else if (Perk && Perk->IsUnlocked()) {
        Unlocked.Invoke();
    } else {
        CantUnlock.Invoke();
        _playedCanUnlockVFX = false;
    }
}

Routine DungeonPerkUIEntry::AnnounceCanUnlock() {
    co_await WaitSeconds(0.25);
    // It may have been bought meanwhile.
    if (Perk && PlayerDataManager::Profile().CanUnlockPerk(Perk)) CanUnlock.Invoke();
}

void DungeonPerkUIEntry::ShowPrestige() {
    const Ref<PrestigePerk> prestige = Perk.As<PrestigePerk>();
    if (prestige) UIUtils::TrySetText(PrestigeUnlockCount, PlayerDataManager::Profile().GetPrestigePerkCount(prestige));
    // For a standard perk the cast yields null, which switches both prestige objects off. This
    // matters when ShowPerkOf swaps a prestige perk for a standard one.
    if (IsPrestigeActiveObject) IsPrestigeActiveObject->SetActive(bool(prestige));
    if (PanelPrestige) PanelPrestige->SetActive(bool(prestige));
}

void DungeonPerkUIEntry::DoUnlock() {
    if (Perk) Perk->Unlock();
    // Redrawn before the event, so that listeners find the entry already showing the outcome.
    Refresh();
    OnUnlock.Invoke();
}

void DungeonPerkUIEntry::Refund() { PlayerDataManager::Profile().RefundPerk(Perk, false); }

void DungeonPerkUIEntry::ShowPerkOf(const Ref<DungeonPerkUIEntry>& other) {
    Perk = other->Perk;
    SetDisplayable(Perk);
}

void DungeonPerkUIEntry::ApplyColor(Color tint) {
    if (image) image->SetColor(tint);
}

void DungeonPerkUIEntry::OnPointerEnter(PointerEvent&) {
    if (!tooltip) return;
    // Set on each entry of the pointer, because ShowPerkOf may have changed the perk since the
    // last time.
    tooltip->SetDisplayable(Perk);
    tooltip->GetEntity()->SetActive(true);
}

void DungeonPerkUIEntry::OnPointerExit(PointerEvent&) {
    if (tooltip) tooltip->GetEntity()->SetActive(false);
}

void DungeonPerkUIEntry::OnPointerClick(PointerEvent& event) {
    // Other buttons leave the event unused, so only a right click is claimed here.
    if (event.Button != PointerButton::Right) return;
    Refund();
    event.Used = true;
}
