#pragma once

#include "cards/definitions/CardDefinition.h"

class Card;

/// A definition whose cards can be used up.
class IConsumableCard {
public:
    virtual ~IConsumableCard() = default;
    virtual void Consume(const Ref<Card>& card, const Ref<GameManager>& gameManager) = 0;
};

/// A card that waits in the consumable row until it is used, or is used as soon as it is bought.
class ConsumableCardDefinition : public CardDefinition, public AuthoredDescription, public IConsumableCard {
public:
    bool useOnBuy = false;

    static void Describe(Schema<ConsumableCardDefinition>& type);

    virtual bool UseOnBuy() const { return useOnBuy; }
    virtual bool CanUse(const Ref<Card>& card, const Ref<GameManager>& gameManager) const;
    /// Destroys the card; each kind adds its effect.
    void Consume(const Ref<Card>& card, const Ref<GameManager>& gameManager) override;
    bool HasSpaceInHolder(const Ref<GameManager>& gameManager, bool ignoreUseOnBuy) const override;
};
