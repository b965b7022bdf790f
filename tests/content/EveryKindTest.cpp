#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"
#include "support/game/GameTest.h"

namespace {

using Kind = TypeInfo::Kind;

/// Every kind that shipped content makes: in the scene, in the templates that it stores or that designer events name,
/// and in every asset, with all that these hold inline.
class ContentKinds {
public:
    std::set<const TypeInfo*> Made;

    void Visit(const AnyValue& value) {
        if (!value) return;
        const TypeInfo& type = *value.type;
        switch (type.kind) {
        case Kind::Reference: VisitObject(type.getObject(value.data)); break;
        case Kind::Inline: Visit(value.Dereferenced()); break;
        case Kind::List:
            for (std::size_t i = 0; i < type.size(value.data); ++i) Visit({&type.element(), type.at(value.data, i)});
            break;
        case Kind::DesignerEvent:
            // Every designer event is a `BoundCalls` first of all.
            for (const BoundCalls::Call& call : static_cast<const BoundCalls*>(value.data)->Calls) {
                VisitObject(call.target.PeekObject());
                Visit(call.argument);
            }
            break;
        case Kind::Record:
            Made.insert(&type);
            for (const FieldInfo& field : type.fields) Visit({&field.type(), field.In(value.data)});
            break;
        default: break;
        }
    }

    void VisitObject(const Object* object) {
        if (!object || !visited.insert(object).second) return;
        if (const auto* entity = dynamic_cast<const Entity*>(object)) {
            Made.insert(&TypeOf<Entity>());
            for (const Ref<Component>& component : entity->GetComponentsInChildren<Component>(true))
                VisitObject(component.Get());
        } else if (const auto* component = dynamic_cast<const Component*>(object)) {
            Visit(AnyValue::Of(component));
            VisitObject(component->GetEntity().Get());
        } else {
            Visit(AnyValue::Of(object));
        }
    }

private:
    std::set<const Object*> visited;
};

using EveryKindTest = GameTest;

TEST_F(EveryKindTest, EveryRegisteredKindIsMadeBySomeShippedContent) {
    Launch();
    ContentKinds content;
    content.VisitObject(Resources::Load<Entity>("Scene").Get());
    for (const Pinned<Asset>& asset : Resources::Assets()) content.VisitObject(asset.Get());

    // Each with the reason why no content makes it.
    const std::string unused = "a kind of data asset that the library offers and the game does not use";
    const std::string unheard = "no component listens to a channel of numbers: their listeners have no channel and do "
                                "nothing, so a trigger would fire into silence";
    const std::string objectless = "no control of the scene takes an object or a place as what it is given, so a "
                                   "listener could only drop what the channel carries";
    const std::string base = "a base, of which content makes the kinds that derive from it";
    const std::map<std::string, std::string, std::less<>> exceptions{
        {"DataAssetListItem", unused},
        {"DataAssetList", unused},
        {"AnimationPlayerDataAsset", unused},
        {"AnimationToggleDataAsset", unused},
        {"AnimationTriggerDataAsset", unused},
        {"GlobalEventTriggerBase", "the scene fires its plain channel from the animation that brings the blinds in"},
        {"GlobalIntEvent", unheard},
        {"GlobalIntEventListener", unheard},
        {"GlobalIntEventTrigger", unheard},
        {"GlobalFloatEvent", unheard},
        {"GlobalFloatEventListener", unheard},
        {"GlobalFloatEventTrigger", unheard},
        {"GlobalStringEventTrigger", "a fixed text would be wording outside the string tables; the collection's "
                                     "shelves send their names in the player's language"},
        {"GlobalEntityEvent", objectless},
        {"GlobalEntityEventListener", objectless},
        {"GlobalEntityEventTrigger", objectless},
        {"GlobalTransformEvent", objectless},
        {"GlobalTransformEventListener", objectless},
        {"GlobalTranformEventTrigger", objectless},
        {"Ability", base},
        {"ConsumableCardDefinition", base},
        {"CardModifier", base},
        {"BasicUIDisplayable", base + ": the dungeon's perk entry"},
        {"PokerHandsDefinition", "it has no fields and no behaviour"},
        {"Tag", "a label that poker hands may list, which no code reads"},
        {"OLDJokerCountModifier", "no code reads it"},
        {"AddCardDropRates", "the run reads its rates only for a list that some caller names, and none does"},
        {"StoreManager", "a stub for a desktop store, which nothing calls"},
        {"BoosterPackTear", "the shop's row adds it to each pack that is bought"},
    };

    std::vector<std::string> missing;
    for (const auto& [name, kind] : TypeRegistry::Instance().All())
        if (!content.Made.contains(kind) && !exceptions.contains(name)) missing.push_back(name);
    EXPECT_THAT(missing, testing::IsEmpty()) << "No shipped content makes these kinds: " << Join(", ", missing);
}

} // namespace
