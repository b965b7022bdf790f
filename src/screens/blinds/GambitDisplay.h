#pragma once

#include <string>

#include "cards/ITriggeredVisual.h"
#include "screens/info/TooltipIcon.h"

class GambitDefinition;
class Image;
class Label;

/// A gambit's icon: on blind selection, and in the match, where it flashes when the gambit scores.
class GambitDisplay final : public TooltipIcon, public ITriggeredVisual {
public:
    static void Describe(Schema<GambitDisplay>& type);

    Ref<GambitDefinition> Gambit() const { return gambit; }
    /// No gambit hides the icon.
    void Initialize(const Ref<GambitDefinition>& newGambit);

    /// Without a text it only punches the icon.
    Routine OnTrigger(std::string text, Color color, Ref<AudioClip> audio) override;
    Routine ShowTextPopup(std::string text, Color color);

private:
    Ref<GambitDefinition> gambit;
    Ref<Image> spriteImage;
    Ref<Label> costText;
    Ref<Transform> shakeParent;
    Ref<Label> TextPopupTemplate;
};
