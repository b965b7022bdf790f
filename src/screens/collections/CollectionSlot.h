#pragma once

#include "engine/scene/Component.h"

class GenericStyleCollection;
class Image;

/// One place on a page of the collection, with the three images that a style dresses.
class CollectionSlot : public Component {
public:
    Ref<Image> baseSlotTarget;
    Ref<Image> active;
    Ref<Image> hover;

    static void Describe(Schema<CollectionSlot>& type);

protected:
    /// Leaves alone whatever the style has nothing for.
    void Wear(const GenericStyleCollection& style) const;
};

/// Lets the collection dress a display card.
class CardStyleReceiver final : public CollectionSlot {
public:
    Ref<Entity> tooltip;

    static void Describe(Schema<CardStyleReceiver>& type);

    void ApplyStyle(const Ref<GenericStyleCollection>& style) const;
    void RemoveTooltip() const;
};
