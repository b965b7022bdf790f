#pragma once

#include <string>
#include <vector>

#include "cards/definitions/AuthoredText.h"
#include "cards/definitions/ICollectionDisplayable.h"
#include "cards/definitions/RuleSet.h"
#include "utilities/DataAssetWithID.h"

class CardDefinition;
class DifficultyDefinition;
class Entity;
class FighterVisual;
class HandScoringDefinition;
class JokerDefinition;

/// What a run starts from: a hero, the cards and their look, the poker hands, and rules of its own.
class DeckDefinition final : public DataAssetWithID<DeckDefinition>,
                             public AuthoredName,
                             public AuthoredDescription,
                             public RuleSet,
                             public virtual ICollectionDisplayable {
public:
    Ref<Sprite> TokenImage;
    Ref<Sprite> FrontBG;
    Ref<Sprite> Back;
    Ref<Entity> DeckSelectionTemplate;
    int HP = 100;
    Ref<HandScoringDefinition> initialHandScorings;
    std::vector<Ref<CardDefinition>> Cards;
    int JokerCount = 5;
    int ConsumableCount = 2;
    /// From 2 to ace, starting at each suit's `ArrayIndexOffset`.
    std::vector<Ref<Sprite>> FaceImages;
    std::vector<Ref<JokerDefinition>> StartingJokers;
    Ref<FighterVisual> PlayerVisualTemplate;
    std::vector<Ref<DifficultyDefinition>> Difficulties;
    std::string richPresenceKey = "#DefaultDeckName";

    static void Describe(Schema<DeckDefinition>& type);

    Ref<Sprite> Image() const override { return Back; }
};
