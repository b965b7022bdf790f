#pragma once

#include "cards/holders/HorizontalCardHolder.h"

/// The row of consumables, whose cards have a use button.
class ConsumableCardHolder final : public HorizontalCardHolder {
protected:
    void OnCardAdded(const Ref<Card>& card) override;
    void OnCardRemoved(const Ref<Card>& card) override;

private:
    void UseCard(const Ref<Card>& card);
};
