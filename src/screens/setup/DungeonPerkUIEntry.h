#pragma once

#include "engine/serialization/DesignerEvent.h"
#include "engine/ui/PointerEvents.h"
#include "screens/menus/BasicUIDisplayable.h"

class Button;
class DungeonModePerk;
class ParticleSystem;
class Tooltip;

/// One perk on the dungeon screen. Its events tell the scene whether the perk is bought, on offer or out of reach.
class DungeonPerkUIEntry final : public BasicUIDisplayable, public IHoverHandler, public IClickHandler {
public:
    Ref<DungeonModePerk> Perk;
    DesignerEvent<> Unlocked;
    DesignerEvent<> CanUnlock;
    DesignerEvent<> CantUnlock;
    DesignerEvent<> OnUnlock;

    static void Describe(Schema<DungeonPerkUIEntry>& type);

    void Refresh() override;
    void DoUnlock();
    /// What a right click does, for a button that a finger can press.
    void Refund();
    /// Lets one large entry serve as the details of whichever small one was tapped.
    void ShowPerkOf(const Ref<DungeonPerkUIEntry>& other);

    void ApplyRedColor() { ApplyColor(color); }
    void ApplyWhiteColor() { ApplyColor(Color::White()); }
    void ApplyColor(Color tint);

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

private:
    void OnCreated() override;
    void AnnounceState();
    void ShowPrestige();
    Routine AnnounceCanUnlock();

    Ref<Label> CostText;
    Ref<Tooltip> tooltip;
    Ref<Entity> IsPrestigeActiveObject;
    Ref<Label> PrestigeUnlockCount;
    Ref<Entity> PanelPrestige;
    Ref<ParticleSystem> LockVFX;
    /// Usable exactly while the perk can be refunded.
    Ref<Button> RefundButton;
    Color color{186 / 255.0f, 161 / 255.0f, 161 / 255.0f, 1};

    bool _playedCanUnlockVFX = false;
};
