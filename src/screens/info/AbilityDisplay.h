#pragma once

#include "screens/info/TooltipIcon.h"

class Ability;
class Image;

/// The icon of a skip ability.
class AbilityDisplay final : public TooltipIcon {
public:
    static void Describe(Schema<AbilityDisplay>& type);

    const Ref<class Ability>& Ability() const { return ability; }
    /// No ability hides the icon.
    void Initialize(const Ref<class Ability>& newAbility);

private:
    Ref<class Ability> ability;
    Ref<Image> spriteImage;
};
