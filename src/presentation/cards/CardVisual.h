#pragma once

#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/Transform.h"

class AudioClip;
class AudioSource;
class Canvas;
class Card;
class CardMovement;
class CustomLayer;
class HorizontalCardHolder;
class Image;
class ParticleSystem;

/// The look of a card. It trails the card's entity, and fans, sways, tilts and punches in answer to what happens to it.
class CardVisual final : public Component {
public:
    Ref<Image> FrontImage;
    Ref<Image> FrontBG;
    Ref<Image> SealImage;
    Ref<Image> BackImage;
    std::vector<Ref<Image>> CustomLayers;
    Ref<class AudioSource> AudioSource;
    Ref<ParticleSystem> cardCountFX;
    Ref<Transform> shakeParent;
    Ref<Transform> tiltParent;

    static void Describe(Schema<CardVisual>& type);

    void Initialize(const Ref<CardMovement>& target, int index);

    /// Each layer shows the overlay that was set on it last.
    void SetVisual(const CustomLayer& overlay);
    void RemoveVisual(const CustomLayer& overlay);
    void RefreshCustomLayer(int index);
    /// Names the materials of the frames that show while the card is selected and hovered.
    void SetBorders(const std::string& active, const std::string& hover);
    void SetGreyedOut(bool grayedOut);
    /// The card has come into another row, or left one: it follows its slot again.
    void OnHolderChanged() { SetLateTicking(true); }
    void ApplyManualTiltOverride() { manualTiltAmount = manualTiltOverrideShop; }
    void ResetManualTiltToDefault() { manualTiltAmount = manualTiltDefault; }

    /// Without a sound it plays the card's usual one.
    Routine OnTrigger(Ref<AudioClip> audio = {});
    /// Shatters the picture, and destroys `card` once the pieces are gone.
    Routine DoDestroyEffect(Ref<Entity> card);

private:
    /// Where the row's curve puts the card.
    struct Fan {
        bool active = false;
        float curveYOffset = 0;
        float curveRotationOffset = 0;
    };

    void OnCreated() override;
    void OnActivated() override;
    void OnStarted() override;
    void OnRemoved() override;
    void LateTick() override;

    Fan FanIn(const HorizontalCardHolder* holder) const;
    /// True once it has arrived.
    bool Follow(float lift);
    void FollowSize();
    void Tilt(const HorizontalCardHolder* holder, const Fan& fan);
    void SetStowed(bool value);

    void PointerEnter(const Ref<CardMovement>& movement);
    void PointerExit(const Ref<CardMovement>& movement);
    void PointerDown(const Ref<CardMovement>& movement);
    void PointerUp(const Ref<CardMovement>& movement, bool longPress);
    void BeginDrag(const Ref<CardMovement>& movement);
    void EndDrag(const Ref<CardMovement>& movement);
    void Select(const Ref<CardMovement>& movement, bool state);
    void ScaleTo(float scale);
    void AnimateScale(float scale);

    Ref<Transform> visualShadow;
    Ref<Entity> activeTemplate;
    Ref<Entity> hoverTemplate;
    Ref<ParticleSystem> cardDestroyFXBG;
    Ref<ParticleSystem> cardDestroyFXFront;
    float shadowOffset = 20;
    float selectionOffset = 0.4f;
    float followSpeed = 50;
    float returnSpeed = 10;
    float rotationAmount = 20;
    float maxOffsetClamp = 2;
    float rotationSpeed = 20;
    float autoTiltAmount = 30;
    float manualTiltAmount = 20;
    float manualTiltOverrideShop = 20;
    float tiltSpeed = 20;
    bool scaleAnimations = true;
    float scaleOnHover = 1.15f;
    float scaleOnSelect = 1.25f;
    float scaleTransition = 0.15f;
    Ease scaleEase = Ease::OutBack;
    float selectPunchAmount = 20;
    float hoverPunchAngle = 5;
    float hoverTransition = 0.15f;

    Ref<CardMovement> cardMovement;
    Ref<Card> cardComponent;
    Ref<Transform> cardTransform;
    Ref<Transform> myTransform;
    Ref<Canvas> canvas;
    Ref<Canvas> shadowCanvas;
    std::vector<std::vector<const CustomLayer*>> customLayerSprites;
    Vec3 lastPosition{0};
    Vec3 lastRotation{0};
    Vec3 movementDelta{0};
    Vec3 tiltAngles{0};
    Vec2 shadowDistance{0};
    /// The sway, in degrees.
    float rotationDelta = 0;
    /// The world scale that it is drawn at; 0 until it has been shown.
    float size = 0;
    float manualTiltDefault = 0;
    /// The place in the row that sets the phase of its twirl. A dragged card keeps the one it had.
    int savedIndex = 0;
    bool initalize = false;
    bool stowed = false;
};
