#pragma once

#include <optional>
#include <string>

#include "cards/ITriggeredVisual.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

class GambitDefinition;
class Image;
class Label;
class Tooltip;

/// A gambit's icon: on blind selection, and in the match, where it flashes when the gambit scores.
class GambitDisplay final : public Component,
                            public IPointerEnterHandler,
                            public IPointerExitHandler,
                            public ITriggeredVisual {
public:
    static void Describe(Schema<GambitDisplay>& type);

    Ref<GambitDefinition> Gambit() const { return gambit; }
    /// No gambit hides the icon.
    void Initialize(const Ref<GambitDefinition>& newGambit);
    void SetVisible(bool visible);

    Routine OnTrigger(std::optional<std::string> text, Color color, Ref<AudioClip> audio) override;
    Routine ShowTextPopup(std::string text, Color color);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    Ref<GambitDefinition> gambit;
    Ref<Image> spriteImage;
    Ref<Tooltip> tooltip;
    Ref<Label> costText;
    Ref<Transform> shakeParent;
    Ref<Label> TextPopupTemplate;
};
