/*
 * Puts a modifier's look on a card and takes it off again, by changing images and materials of the
 * card's visual. The kinds keep no record of what was there before. Removing therefore sets a
 * known state: no seal, the shader keyword off, or the background of the chosen deck.
 */
#include "cards/modifiers/CardModificationVisualType.h"

#include "cards/Card.h"
#include "cards/definitions/DeckDefinition.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "presentation/cards/CardVisual.h"
#include "run/GameManager.h"
#include "utilities/Utils.h"

namespace {

// An empty icon also switches the image off, which is how `Seal::Remove` hides the seal.
void ShowSeal(const Ref<Card>& card, const Ref<Sprite>& icon) {
    card->Visual->SealImage->SetSprite(icon);
    card->Visual->SealImage->SetEnabled(static_cast<bool>(icon));
}

} // namespace

void CustomLayer::Describe(Schema<CustomLayer>& type) {
    type.Field("layerIndex", &CustomLayer::layerIndex);
    type.Field("Image", &CustomLayer::Image);
}

void CustomLayer::Apply(const Ref<Card>& card) const {
    if (IsValid(card)) card->Visual->SetVisual(*this);
}

void CustomLayer::Remove(const Ref<Card>& card) const {
    if (IsValid(card)) card->Visual->RemoveVisual(*this);
}

bool CustomLayer::IsValid(const Ref<Card>& card) const {
    const auto& layers = card->Visual->CustomLayers;
    // The bounds test has to come first, since the next one indexes the list. Either failure is
    // logged and makes `Apply` and `Remove` leave the card as it is.
    if (!Utils::BoundsCheck(layers, layerIndex)) Log::Error("Visual CustomLayer index {0} out of bounds.", layerIndex);
    else if (!layers[layerIndex]) Log::Error("Visual custom layer image (index: {0}) is null", layerIndex);
    else return true;
    return false;
}

void Edition::Describe(Schema<Edition>& type) {
    type.Field("ShaderKeyword", &Edition::ShaderKeyword);
    type.Field("Swatch", &Edition::Swatch);
}

void Edition::SetKeyword(const Ref<Card>& card, bool enabled) const {
    if (ShaderKeyword.empty()) return;
    // Background and picture are separate images, so both need the keyword for the effect to cover
    // the whole front. One without a material is skipped, and the other is still changed.
    for (const Ref<Image>& image : {card->Visual->FrontBG, card->Visual->FrontImage}) {
        const Ref<Material>& material = image->GetMaterial();
        if (!material) continue;
        if (enabled) material->EnableKeyword(ShaderKeyword);
        else material->DisableKeyword(ShaderKeyword);
    }
}

void Enhancement::Describe(Schema<Enhancement>& type) { type.Field("FaceBackground", &Enhancement::FaceBackground); }

void Enhancement::Apply(const Ref<Card>& card) const { card->Visual->FrontBG->SetSprite(FaceBackground); }

void Enhancement::Remove(const Ref<Card>& card) const {
    // The plain background belongs to the deck, so with no game manager or no chosen deck there is
    // nothing to go back to and the current one stays.
    if (card->GameManager && card->GameManager->ChosenDeck)
        card->Visual->FrontBG->SetSprite(card->GameManager->ChosenDeck->FrontBG);
}

void Seal::Describe(Schema<Seal>& type) { type.Field("SealIcon", &Seal::SealIcon); }

void Seal::Apply(const Ref<Card>& card) const { ShowSeal(card, SealIcon); }

void Seal::Remove(const Ref<Card>& card) const { ShowSeal(card, {}); }
