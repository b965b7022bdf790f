#pragma once

#include <vector>

#include "cards/definitions/CardDefinition.h"
#include "cards/definitions/GenericStyleCollection.h"
#include "utilities/Extensions.h"
#include "utilities/WeightedList.h"

/// A weighted pool of cards that the shop and effects draw from.
class CardDefinitionList final : public StyledList {
public:
    using Elements = std::vector<WeightedListElement<Ref<CardDefinition>>>;

    WeightedList<Ref<CardDefinition>> Cards;

    static void Describe(Schema<CardDefinitionList>& type);

    /// The elements that are a `T` and that the run may be offered.
    template <class T>
    Elements GetAllowedDefinitions(const Ref<GameManager>& gameManager) const {
        Elements ofKind = Cards.Elements;
        std::erase_if(ofKind, [](const auto& entry) { return !entry.element.template Is<T>(); });
        return Allowed(ofKind, gameManager);
    }

    template <class T>
    Ref<T> GetRandomAllowedElementWeighted(const Ref<GameManager>& gameManager) const {
        return Extensions::ChooseRandomWeighted(GetAllowedDefinitions<T>(gameManager)).template As<T>();
    }

private:
    static Elements Allowed(const Elements& elements, const Ref<GameManager>& gameManager);
};
