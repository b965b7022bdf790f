/*
 * Extends the card row for goods on sale, passing each card's buy press on to `ShopUI`. `AddCard`
 * lets the base row take the card first and then adds the tilt and borders. In a row for packs,
 * `PrepareTear` also ties the buy button to the tearing of the pack.
 */
#include "cards/holders/ShopCardHolder.h"

#include "cards/Card.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "presentation/cards/BoosterPackTear.h"
#include "presentation/cards/CardMovement.h"
#include "presentation/cards/CardVisual.h"
#include "screens/shop/ShopUI.h"

void ShopCardHolder::Describe(Schema<ShopCardHolder>& type) {
    type.Base<HorizontalCardHolder>();
    type.Field("ShopUI", &ShopCardHolder::ShopUI);
    type.Field("isForPack", &ShopCardHolder::isForPack);
    type.Field("itemHoverMat", &ShopCardHolder::itemHoverMat);
    type.Field("itemActiveMat", &ShopCardHolder::itemActiveMat);
    type.Field("openParticles", &ShopCardHolder::openParticles);
}

void ShopCardHolder::AddCard(Ref<Card> card) {
    if (!ShopUI) ShopUI = Scene::Find<class ShopUI>(true);
    HorizontalCardHolder::AddCard(card);
    // The base refuses cards when there is no `slotTemplate`, and such a card must not get this
    // row's handlers.
    if (card->CurrentHolder() != this) return;

    card->Movement->BuyCardPressed.Add(this, &ShopCardHolder::BuyCard);
    card->Visual->ApplyManualTiltOverride();
    if (isForPack) PrepareTear(*card);
    card->Visual->SetBorders(itemActiveMat, itemHoverMat);
}

void ShopCardHolder::PrepareTear(Card& pack) {
    const Ref<Entity> face = pack.Visual->FrontImage->GetEntity();
    Ref<BoosterPackTear> tear = face->GetComponent<BoosterPackTear>();
    // A pack that already has the component keeps it, so its face never carries a second one from
    // here.
    if (!tear) tear = face->AddComponent<BoosterPackTear>();
    tear->SetPackParticles(openParticles);

    pack.Movement->isForPacks = true;
    if (pack.Movement->BuyButton) pack.Movement->BuyButton->OnClick.Add(tear.Get(), &BoosterPackTear::TearPack);
}

void ShopCardHolder::BuyCard(const Ref<Card>& card) { ShopUI->BuyCard(card); }
