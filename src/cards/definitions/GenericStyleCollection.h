#pragma once

#include "engine/assets/Asset.h"

class Material;
class Sprite;

/// The look of a slot in the collection. Every part is optional.
class GenericStyleCollection final : public Asset {
public:
    Ref<Sprite> baseSlotSprite;
    Ref<Sprite> activeSprite;
    Ref<Material> activeMaterial;
    Ref<Sprite> hoverSprite;
    Ref<Material> hoverMaterial;

    static void Describe(Schema<GenericStyleCollection>& type);
};

/// A list that the collection can show, with the look of its slots.
class StyledList : public Asset {
public:
    Ref<GenericStyleCollection> genericStyleCollection;

    static void Describe(Schema<StyledList>& type);

    Ref<Sprite> baseSlotSprite() const { return Part(&GenericStyleCollection::baseSlotSprite); }
    Ref<Sprite> activeSprite() const { return Part(&GenericStyleCollection::activeSprite); }
    Ref<Material> activeMaterial() const { return Part(&GenericStyleCollection::activeMaterial); }
    Ref<Sprite> hoverSprite() const { return Part(&GenericStyleCollection::hoverSprite); }
    Ref<Material> hoverMaterial() const { return Part(&GenericStyleCollection::hoverMaterial); }

private:
    template <class T>
    T Part(T GenericStyleCollection::* part) const {
        return genericStyleCollection ? (*genericStyleCollection).*part : T();
    }
};
