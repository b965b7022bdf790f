/*
 * Draws a card as a picture that trails the card's own transform instead of sitting on it.
 * LateTick does the steady work: it works out the fan offset of the row, eases position, size and
 * tilt towards it, and puts the card to rest once it has arrived in a pile. CardMovement's events
 * drive the rest, as short tweens on scale and on shakeParent, so they add to the following motion
 * without fighting over the same values. Initialize has to run first, since it supplies the card
 * to follow and subscribes to those events. Overlays, borders, greying and the shattering at the
 * end are called from outside.
 */
#include "presentation/cards/CardVisual.h"

#include "cards/Card.h"
#include "cards/holders/HorizontalCardHolder.h"
#include "cards/modifiers/CardModificationVisualType.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/DrawPacing.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/cards/CardMovement.h"
#include "presentation/cards/CurveParameters.h"
#include "presentation/cards/SpriteToTexture.h"
#include "utilities/Utils.h"

namespace {

// Compared with a squared length, so the card snaps when it is within about 0.32 units.
constexpr float SnapSquaredDistance = 0.1f;
constexpr float MotionSmoothing = 25;
constexpr float GreatestSway = 60;
// Hovering cuts the idle sway to a fifth, so that the tilt towards the pointer stands out.
constexpr float TwirlWhileHovered = 0.2f;
constexpr float TriggerPunch = 40;
constexpr float TriggerSeconds = 0.2f;
/// Sideways, when a hold that only showed the tooltip lets go of a card that a tap would have chosen.
constexpr float UnchosenShake = 14;
constexpr float UnchosenShakeSeconds = 0.35f;
constexpr double ShatterSeconds = 2;
constexpr Vec3 Forward{0, 0, 1};

/// The share of the remaining way that this frame covers.
float StepAt(float rate) { return Clamp01(rate * Time::Delta()); }

/// Moving a transform costs work for everything under it, so a card at rest is left alone.
bool Differs(Vec3 first, Vec3 second) { return glm::dot(first - second, first - second) > 1e-8f; }

void Show(const Ref<Entity>& entity, bool shown) {
    if (entity) entity->SetActive(shown);
}

void OverrideSorting(const Ref<Canvas>& canvas, bool overridden) {
    if (canvas) canvas->OverrideSorting = overridden;
}

void ShowIfItHasSprite(const Ref<Image>& image) {
    if (image) image->SetEnabled(static_cast<bool>(image->GetSprite()));
}

// With no frame or no such material the present border stays as it is.
void SetBorder(const Ref<Entity>& frame, const std::string& materialName) {
    const Ref<Material> material = Resources::Load<Material>("Materials/" + materialName);
    if (const Ref<Image> image = frame && material ? frame->GetComponent<Image>() : nullptr)
        image->SetMaterial(material);
}

// The picture is copied only now, because spells and enhancements change it over a card's life.
void Shatter(const Ref<ParticleSystem>& shards, const Image& image, float angle) {
    if (!shards) return;
    // A disabled image yields no picture, and the shards' renderer is then switched off below, so
    // they don't fly with whatever texture they had.
    const Pinned<Texture> picture = image.Enabled() ? SpriteToTexture::ToTexture(image.GetSprite()) : nullptr;
    if (picture) shards->OwnMaterial()->SetTexture("_MainTex", picture);
    shards->RendererEnabled = static_cast<bool>(picture);
    shards->StartRotation = angle;
    shards->GetEntity()->SetActive(true);
}

} // namespace

void CardVisual::Describe(Schema<CardVisual>& type) {
    // This reference, like shakeParent, tiltParent, FrontImage and FrontBG, is dereferenced below
    // without a null check, which is why it must be Required.
    type.Field("visualShadow", &CardVisual::visualShadow).Required();
    type.Field("shadowOffset", &CardVisual::shadowOffset);
    type.Field("shakeParent", &CardVisual::shakeParent).Required();
    type.Field("tiltParent", &CardVisual::tiltParent).Required();
    type.Field("FrontImage", &CardVisual::FrontImage).Required();
    type.Field("FrontBG", &CardVisual::FrontBG).Required();
    type.Field("SealImage", &CardVisual::SealImage);
    type.Field("BackImage", &CardVisual::BackImage).Required();
    type.Field("CustomLayers", &CardVisual::CustomLayers);
    type.Field("AudioSource", &CardVisual::AudioSource);
    type.Field("selectionOffset", &CardVisual::selectionOffset);
    type.Field("followSpeed", &CardVisual::followSpeed);
    type.Field("returnSpeed", &CardVisual::returnSpeed);
    type.Field("rotationAmount", &CardVisual::rotationAmount);
    type.Field("maxOffsetClamp", &CardVisual::maxOffsetClamp);
    type.Field("rotationSpeed", &CardVisual::rotationSpeed);
    type.Field("autoTiltAmount", &CardVisual::autoTiltAmount);
    type.Field("manualTiltAmount", &CardVisual::manualTiltAmount);
    type.Field("manualTiltOverrideShop", &CardVisual::manualTiltOverrideShop);
    type.Field("tiltSpeed", &CardVisual::tiltSpeed);
    type.Field("scaleAnimations", &CardVisual::scaleAnimations);
    type.Field("scaleOnHover", &CardVisual::scaleOnHover);
    type.Field("scaleOnSelect", &CardVisual::scaleOnSelect);
    type.Field("scaleTransition", &CardVisual::scaleTransition);
    type.Field("scaleEase", &CardVisual::scaleEase);
    type.Field("selectPunchAmount", &CardVisual::selectPunchAmount);
    type.Field("hoverPunchAngle", &CardVisual::hoverPunchAngle);
    type.Field("hoverTransition", &CardVisual::hoverTransition);
    type.Field("activeTemplate", &CardVisual::activeTemplate);
    type.Field("hoverTemplate", &CardVisual::hoverTemplate);
    type.Field("cardCountFX", &CardVisual::cardCountFX);
    type.Field("cardDestroyFXBG", &CardVisual::cardDestroyFXBG);
    type.Field("cardDestroyFXFront", &CardVisual::cardDestroyFXFront);
}

void CardVisual::OnCreated() {
    myTransform = GetTransform();
    manualTiltDefault = manualTiltAmount;
    // The resting place of the shadow: PointerDown lowers the shadow from here and PointerUp puts
    // it back.
    shadowDistance = Vec2(visualShadow->LocalPosition());
}

// A card that appears with its screen is in its place from the start.
void CardVisual::OnActivated() {
    lastPosition = myTransform->Position();
    // Zero means that no size is known yet, so FollowSize takes the row's size at once instead of
    // growing into it.
    size = 0;
}

void CardVisual::OnStarted() {
    lastPosition = myTransform->Position();
    lastRotation = myTransform->LocalEulerAngles();
}

// A pack's picture leaves the card when it is torn open.
void CardVisual::OnRemoved() {
    if (FrontImage) Destroy(FrontImage->GetEntity());
}

void CardVisual::Initialize(const Ref<CardMovement>& target, int) {
    cardMovement = target;
    cardComponent = target->GetCard();
    cardTransform = target->GetTransform();
    canvas = GetComponent<Canvas>();
    shadowCanvas = visualShadow->GetComponent<Canvas>();

    target->PointerEnterEvent.Add(this, &CardVisual::PointerEnter);
    target->PointerExitEvent.Add(this, &CardVisual::PointerExit);
    target->BeginDragEvent.Add(this, &CardVisual::BeginDrag);
    target->EndDragEvent.Add(this, &CardVisual::EndDrag);
    target->PointerDownEvent.Add(this, &CardVisual::PointerDown);
    target->PointerUpEvent.Add(this, &CardVisual::PointerUp);
    target->SelectEvent.Add(this, &CardVisual::Select);

    ShowIfItHasSprite(SealImage);
    for (const Ref<Image>& layer : CustomLayers) ShowIfItHasSprite(layer);
    initalize = true;
    // The picture starts out shown or hidden to match the card's own enabled state.
    GetEntity()->SetActive(cardComponent->Enabled());
}

void CardVisual::LateTick() {
    if (!initalize || !cardMovement) return;
    const HorizontalCardHolder* holder = cardComponent->CurrentHolder().Get();
    const bool inPile = holder && holder->StowsCards;
    // A card lying in a pile has nothing to follow until it leaves, which wakes it.
    if (inPile && stowed) return SetLateTicking(false);
    // Reached only outside a pile, so the picture is back before the card starts to move away.
    if (stowed) SetStowed(false);

    const Fan fan = FanIn(holder);
    const float selectionLift = cardMovement->selected ? selectionOffset * (holder ? holder->SelectionLift : 1) : 0;
    // A dragged card drops the fan's offset but keeps its selection lift.
    const bool arrived = Follow((cardMovement->isDragging ? 0 : fan.curveYOffset) + selectionLift);
    // A card on its way is drawn at every frame; one at rest only sways.
    if (!arrived) DrawPacing::Current().Stir();
    FollowSize();
    Tilt(holder, fan);
    // Stowing waits for arrival, so the card is still seen flying to the pile. The next LateTick
    // then finds it stowed and stops the ticking.
    if (inPile && arrived) SetStowed(true);
}

void CardVisual::SetStowed(bool value) {
    stowed = value;
    // Only the part under shakeParent is switched off; the entity that carries this component
    // stays active.
    shakeParent->GetEntity()->SetActive(!stowed);
}

CardVisual::Fan CardVisual::FanIn(const HorizontalCardHolder* holder) const {
    if (!holder || !holder->curve) return {};
    const CurveParameters& curve = *holder->curve;
    const int siblings = cardMovement->SiblingAmount();
    // The card itself isn't counted, so a limit of 4 needs five cards in the row. Below it the fan
    // still counts as active, which keeps Tilt working.
    if (siblings < curve.ignoreForCardCountBelow) return {.active = true};

    const float place = cardMovement->NormalizedPosition();
    // Both offsets grow with the row. Where the curve gives 0.5 and the influence is 10, a card
    // with four others is moved by 0.5 * 10 * 4 = 20.
    return {
        .active = true,
        .curveYOffset = curve.positioning.Evaluate(place) * curve.positioningInfluence * static_cast<float>(siblings),
        .curveRotationOffset = curve.rotation.Evaluate(place) * curve.rotationInfluence * static_cast<float>(siblings)};
}

// Moves the picture a share of the remaining way and returns true once it is there. With a speed
// of 10 and a frame of 0.02 seconds the share is 0.2, so a gap of 100 shrinks to 80, then 64. Such
// steps never quite close the gap, hence the snap.
bool CardVisual::Follow(float lift) {
    const Vec3 target = cardTransform->Position() + Vec3(0, lift, 0);
    const Vec3 delta = target - lastPosition;
    if (glm::dot(delta, delta) < SnapSquaredDistance) {
        if (rotationDelta != 0 || lastRotation != Vec3(0)) myTransform->SetLocalEulerAngles(Vec3(0));
        if (Differs(myTransform->Position(), target)) myTransform->SetPosition(target);
        // Clearing the smoothed motion keeps sway left over from this trip out of the next one.
        movementDelta = lastRotation = Vec3(0);
        rotationDelta = 0;
        lastPosition = target;
        return true;
    }

    const bool dragged = cardMovement->isDragging;
    lastPosition += delta * StepAt(dragged ? followSpeed : returnSpeed);
    movementDelta = Lerp(movementDelta, delta, StepAt(MotionSmoothing));
    // Under a drag the sway comes from the smoothed motion; on the way back it comes from the raw
    // gap, with the opposite sign.
    rotationDelta = Lerp(rotationDelta, dragged ? movementDelta.x * rotationAmount : delta.x * -rotationAmount,
                         StepAt(rotationSpeed));
    myTransform->SetPosition(lastPosition);
    // The limit applies to the angle shown, not to rotationDelta, which may run past it and come
    // back.
    myTransform->SetLocalEulerAngles(
        {lastRotation.x, lastRotation.y, Clamp(rotationDelta, -GreatestSway, GreatestSway)});
    return false;
}

// Rows differ in scale, and a card that changes rows grows or shrinks on its way.
void CardVisual::FollowSize() {
    // The length of the matrix's first column is the card's world scale along x.
    const float target = glm::length(Vec3(cardTransform->LocalToWorld()[0]));
    // A target of zero must stop here, because it is divided by below.
    if (size == target || target == 0) return;
    size = size == 0 || std::abs(size / target - 1) < 0.01f ? target : Lerp(size, target, StepAt(returnSpeed));
    // The ratio offsets the scale of the new row. Going from scale 1 to 0.5 with a step of 0.2,
    // size becomes 0.9 and the local scale 1.8, which then falls towards 1.
    shakeParent->SetLocalScale(Vec3(size / target));
}

// Eases the tilt towards the sum of idle sway, pointer tilt and fan rotation. With no row, or with
// neither fan nor twirl in it, the angles stay zero and the card is laid flat at once.
void CardVisual::Tilt(const HorizontalCardHolder* holder, const Fan& fan) {
    Vec3 angles{0};
    if (holder && (fan.active || holder->CardTwirlMultiplier != 0)) {
        // Held during a drag, so the sway doesn't jump when the card changes places. Each place is
        // one radian ahead of the one before, which keeps neighbours out of step.
        if (!cardMovement->isDragging) savedIndex = cardMovement->ParentIndex();
        const double phase = Time::Now() + savedIndex;
        Vec2 twirl = Vec2(std::sin(phase), std::cos(phase)) * holder->CardTwirlMultiplier;
        Vec2 manual{0};
        if (cardMovement->isHovering) {
            Vec2 offset = Vec2(myTransform->Position()) - Screen::ToWorld(Input::PointerPosition());
            // Only the length is limited, so the direction to the pointer survives.
            if (glm::length(offset) > maxOffsetClamp) offset = glm::normalize(offset) * maxOffsetClamp;
            twirl *= TwirlWhileHovered;
            // The offset is turned by a quarter to become a rotation axis: a pointer 10 units to
            // the right gives an offset of (-10, 0) and so a tilt about y of -10 times the amount.
            manual = Vec2(-offset.y, offset.x) * manualTiltAmount;
        }

        // While dragged, the z target is the present angle, so the fan's rotation is frozen until
        // the card is let go.
        const Vec3 target(manual + twirl * autoTiltAmount,
                          cardMovement->isDragging ? tiltAngles.z : fan.curveRotationOffset);
        const Vec3 step(StepAt(tiltSpeed), StepAt(tiltSpeed), StepAt(tiltSpeed * 0.5f));
        for (int axis = 0; axis < 3; ++axis)
            angles[axis] = tiltAngles[axis] + DeltaAngle(tiltAngles[axis], target[axis]) * step[axis];
    }
    // The assignment inside the call carries the tilt over to the next frame; changes too small to
    // see are neither stored nor applied.
    if (Differs(angles, tiltAngles)) tiltParent->SetLocalEulerAngles(tiltAngles = angles);
}

// Ignores scaleAnimations, unlike AnimateScale, so PointerExit and EndDrag return the card to its
// normal size even with the animations off.
void CardVisual::ScaleTo(float scale) { Tweens::Scale(myTransform, Vec3(scale), scaleTransition).SetEase(scaleEase); }

void CardVisual::AnimateScale(float scale) {
    if (scaleAnimations) ScaleTo(scale);
}

void CardVisual::PointerEnter(const Ref<CardMovement>&) {
    AnimateScale(scaleOnHover);
    // Finishing the running shake first lets the new punch start from the rest pose; otherwise
    // quick repeats would build on a displaced one.
    Tweens::Complete(shakeParent);
    Tweens::PunchRotation(shakeParent, Forward * hoverPunchAngle, hoverTransition, 20);
    Show(hoverTemplate, true);
}

void CardVisual::PointerExit(const Ref<CardMovement>&) {
    // The pointer may slip off the card during a drag; EndDrag restores the scale then.
    if (!cardMovement->wasDragged) ScaleTo(1);
    Show(hoverTemplate, false);
}

void CardVisual::PointerDown(const Ref<CardMovement>&) {
    AnimateScale(scaleOnSelect);
    // The shadow drops by shadowOffset: from a y of -20 with an offset of 10 it goes to -30.
    visualShadow->SetLocalPosition({shadowDistance.x, shadowDistance.y - shadowOffset, 0});
    OverrideSorting(shadowCanvas, false);
}

void CardVisual::PointerUp(const Ref<CardMovement>&, bool longPress) {
    // A finger that slid off has had its exit already, and nothing else would shrink the card.
    if (cardMovement->isHovering) AnimateScale(longPress ? scaleOnHover : scaleOnSelect);
    // The card shakes its head, so that a press held too long to choose it is not simply lost.
    if (longPress && !cardMovement->wasDragged && cardMovement->Selectable() && cardMovement->Interactable()) {
        Tweens::Complete(shakeParent);
        // Turned by the card's rotation, so a tilted card shakes along its own width.
        Tweens::PunchPosition(shakeParent, shakeParent->Rotation() * Vec3(UnchosenShake, 0, 0), UnchosenShakeSeconds,
                              6);
    }
    // Ends the override from BeginDrag, as EndDrag does too, so the order in which the two events
    // arrive doesn't matter.
    OverrideSorting(canvas, false);
    visualShadow->SetLocalPosition(Vec3(shadowDistance, 0));
    OverrideSorting(shadowCanvas, true);
}

void CardVisual::BeginDrag(const Ref<CardMovement>&) {
    AnimateScale(scaleOnSelect);
    OverrideSorting(canvas, true);
}

void CardVisual::EndDrag(const Ref<CardMovement>&) {
    OverrideSorting(canvas, false);
    ScaleTo(1);
}

void CardVisual::Select(const Ref<CardMovement>&, bool state) {
    Tweens::Complete(shakeParent);
    // Deselecting punches with zero strength, so only the rotation below is seen.
    Tweens::PunchPosition(shakeParent, shakeParent->Up() * (state ? selectPunchAmount : 0), scaleTransition);
    Tweens::PunchRotation(shakeParent, Forward * (hoverPunchAngle / 2), hoverTransition, 20);
    // No pointer will leave a card that the game deselected, so it would stay large for good.
    AnimateScale(state || cardMovement->isHovering ? scaleOnHover : 1);
    Show(activeTemplate, state);
}

// Puts an overlay on top of its layer's stack. Its address is kept, not a copy, so it must stay
// alive and in place until RemoveVisual. CustomLayers needs an image at that index.
void CardVisual::SetVisual(const CustomLayer& overlay) {
    // Grows just far enough: index 2 in an empty list makes three stacks.
    if (std::ssize(customLayerSprites) <= overlay.layerIndex) customLayerSprites.resize(overlay.layerIndex + 1);
    customLayerSprites.at(overlay.layerIndex).push_back(&overlay);
    RefreshCustomLayer(overlay.layerIndex);
}

void CardVisual::RemoveVisual(const CustomLayer& overlay) {
    if (!Utils::BoundsCheck(customLayerSprites, overlay.layerIndex)) return;
    auto& stack = customLayerSprites[overlay.layerIndex];
    // Found by address, so an equal copy doesn't match. One entry goes per call, and an overlay
    // set twice has to be removed twice.
    if (const auto place = std::ranges::find(stack, &overlay); place != stack.end()) stack.erase(place);
    RefreshCustomLayer(overlay.layerIndex);
}

void CardVisual::RefreshCustomLayer(int index) {
    const bool isBare = !Utils::BoundsCheck(customLayerSprites, index) || customLayerSprites[index].empty();
    // The latest overlay still present wins; taking out a lower one changes nothing on screen. A
    // bare layer loses its sprite and is then disabled.
    CustomLayers.at(index)->SetSprite(isBare ? nullptr : customLayerSprites[index].back()->Image);
    ShowIfItHasSprite(CustomLayers[index]);
}

void CardVisual::SetBorders(const std::string& active, const std::string& hover) {
    SetBorder(activeTemplate, active);
    SetBorder(hoverTemplate, hover);
}

void CardVisual::SetGreyedOut(bool grayedOut) {
    std::vector<Ref<Image>> images = CustomLayers;
    images.insert(images.end(), {FrontImage, FrontBG, BackImage, SealImage});
    // White replaces whatever tint an image had before it was greyed.
    for (const Ref<Image>& image : images)
        if (image) image->SetColor(grayedOut ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White());
}

// Plays the given clip or else the card's default, and with neither only shakes. It finishes with
// the punch, so a caller awaiting it waits for the shake.
Routine CardVisual::OnTrigger(Ref<AudioClip> audio) {
    if (IsDestroyed()) co_return;
    if (!audio) audio = cardComponent->defaultTriggeredAudio;
    if (audio && AudioSource) {
        AudioSource->SetClip(audio);
        AudioSource->Play();
    }
    Tweens::Complete(shakeParent);
    co_await Tweens::PunchPosition(shakeParent, myTransform->Up() * TriggerPunch, TriggerSeconds);
}

Routine CardVisual::DoDestroyEffect(Ref<Entity> card) {
    // Read and passed on before the parts are hidden, as the shards must start from the pose and
    // pictures last seen.
    const float angle = tiltParent->EulerAngles().z;
    Shatter(cardDestroyFXBG, *FrontBG, angle);
    Shatter(cardDestroyFXFront, *FrontImage, angle);
    for (const Ref<Entity>& part : {tiltParent->GetEntity(), FrontImage->GetEntity(), FrontBG->GetEntity(),
                                    visualShadow->GetEntity(), activeTemplate, hoverTemplate})
        Show(part, false);

    // The card outlives its hidden picture for these two seconds, so that the shards have time to
    // fly.
    co_await WaitSeconds(ShatterSeconds);
    Destroy(card);
}
