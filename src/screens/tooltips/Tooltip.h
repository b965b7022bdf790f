#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Card;
class CardDefinition;
class CardVisual;
class GameManager;
class IDescription;
class IDisplayable;
class Image;
class ITooltipTag;
class Label;
class MobileTooltipHandler;
class Sprite;
class TagTooltip;
class TooltipTag;

/// Explains a card or another piece of content: its name, its description, a chip for each tag and a note on each tag
/// that needs one. Every part is optional. Whoever fills it also shows and hides it.
class Tooltip final : public Component {
public:
    Ref<Label> NameText;
    Ref<Label> DescriptionText;
    Ref<TooltipTag> TagTemplate;
    Ref<Transform> TagParent;
    /// By rarity id.
    std::vector<Ref<Entity>> RarityBadgeActiveObject;
    Ref<TagTooltip> SubTooltip;
    Ref<Transform> SubTooltipParent;
    /// A card's described tags each get a sub-tooltip, for where the shared note is out of sight.
    bool ExplainsEveryTag = false;
    /// Show the face of the card that is being explained.
    Ref<Image> Picture;
    Ref<Image> PictureBackground;
    /// Over the face, as a card's own layers are, such as the rubble that hides a stone card's rank and suit.
    std::vector<Ref<Image>> PictureLayers;

    static void Describe(Schema<Tooltip>& type);

    void SetCard(const Ref<Card>& card);
    /// The card of the last fill, if it was filled from one.
    const Ref<Card>& ShownCard() const { return shownCard; }
    void SetDefinition(const Ref<CardDefinition>& definition);
    void SetDisplayable(const Ref<IDisplayable>& displayable);
    void SetText(const std::string& name, const std::string& description);
    void SetTag(const Ref<ITooltipTag>& tag);
    void Clear();

private:
    void Tick() override;

    void Follow(const Ref<IDescription>& source);
    void ShowTagNote(const Ref<ITooltipTag>& tag);
    void ShowRarityBadge(int rarity);
    void ShowPicture(const Ref<Sprite>& face, const Ref<Sprite>& background, const CardVisual* layers = nullptr);
    void DestroySpawned();
    void AddChip(const ITooltipTag& tag);
    void AddSubTooltip(const Ref<ITooltipTag>& tag);
    void AddAdditionalSubTooltips(const Ref<CardDefinition>& definition);

    std::vector<Ref<Entity>> spawnedTags;
    std::vector<Ref<Entity>> spawnedSubTooltips;
    /// The source of a description that may change while it is shown.
    Ref<IDescription> iDescription;
    Ref<GameManager> gameManager;
    Ref<MobileTooltipHandler> mobileTooltipHandler;
    Ref<Card> shownCard;
};
