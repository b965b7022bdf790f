/*
 * Applies a style collection's sprites and materials to the images of a slot. Wear passes each
 * image to Dress, which changes only what both sides provide, and CardStyleReceiver opens this to
 * outside callers through ApplyStyle.
 */
#include "screens/collections/CollectionSlot.h"

#include "cards/definitions/GenericStyleCollection.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"

namespace {

// The image, sprite and material may each be missing. A missing sprite or material keeps the one
// that the image already has.
void Dress(const Ref<Image>& image, const Ref<Sprite>& sprite, const Ref<Material>& material) {
    if (image && sprite) image->SetSprite(sprite);
    if (image && material) image->SetMaterial(material);
}

} // namespace

void CollectionSlot::Describe(Schema<CollectionSlot>& type) {
    type.Field("baseSlotTarget", &CollectionSlot::baseSlotTarget);
    type.Field("active", &CollectionSlot::active);
    type.Field("hover", &CollectionSlot::hover);
}

void CollectionSlot::Wear(const GenericStyleCollection& style) const {
    // The base slot gets no material from the style, so it keeps its own.
    Dress(baseSlotTarget, style.baseSlotSprite, {});
    Dress(active, style.activeSprite, style.activeMaterial);
    Dress(hover, style.hoverSprite, style.hoverMaterial);
}

void CardStyleReceiver::Describe(Schema<CardStyleReceiver>& type) {
    type.Base<CollectionSlot>();
    type.Field("tooltip", &CardStyleReceiver::tooltip);
}

void CardStyleReceiver::ApplyStyle(const Ref<GenericStyleCollection>& style) const {
    // No style leaves the card as it is.
    if (style) Wear(*style);
}

void CardStyleReceiver::RemoveTooltip() const {
    if (tooltip) tooltip->SetActive(false);
}
