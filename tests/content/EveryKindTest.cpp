/*
 * Walks shipped content by reflection and checks it against the type registry in both directions:
 * a registered kind that no content makes must be listed as an exception, and an exception must
 * still be needed. ContentKinds does the walk with two functions that call each other, Visit for
 * values and VisitObject for the objects they refer to, and gathers the types it meets in one set.
 * The two tests at the end play the game instead: they tap through menus, let time pass and
 * compare what the scene shows with the assets behind it.
 */
#include "cards/definitions/DeckDefinition.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "engine/serialization/DesignerEvent.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "screens/menus/GenericMenuManager.h"
#include "support/game/RulesTest.h"

namespace {

using Kind = TypeInfo::Kind;

/// Every kind that shipped content makes: in the scene, in the templates that it stores or that designer events name,
/// and in every asset, with all that these hold inline.
class ContentKinds {
public:
    // Holds exact types only. A value of a derived kind does not count for its base, which is why
    // a base such as Ability needs an exception of its own.
    std::set<const TypeInfo*> Made;

    // Follows one value down to everything it holds. Lists, inline values and records recurse
    // here, while references and the targets of event calls go through VisitObject, which ends
    // cycles.
    void Visit(const AnyValue& value) {
        if (!value) return;
        const TypeInfo& type = *value.type;
        switch (type.kind) {
        case Kind::Reference: VisitObject(type.getObject(value.data)); break;
        // An inline value is visited as what it contains, so the type recorded is that of the
        // content and not of the holder.
        case Kind::Inline: Visit(value.Dereferenced()); break;
        case Kind::List:
            for (std::size_t i = 0; i < type.size(value.data); ++i) Visit({&type.element(), type.at(value.data, i)});
            break;
        case Kind::DesignerEvent:
            // Every designer event is a `BoundCalls` first of all.
            for (const BoundCalls::Call& call : static_cast<const BoundCalls*>(value.data)->Calls) {
                // A call can lead to an object that nothing else refers to, and its argument can
                // hold further values, so both are followed.
                VisitObject(call.target.PeekObject());
                Visit(call.argument);
            }
            break;
        case Kind::Record:
            // Only records are added here; Entity is added by VisitObject. A registered kind that
            // is neither can pass the test only as an exception.
            Made.insert(&type);
            for (const FieldInfo& field : type.fields) Visit({&field.type(), field.In(value.data)});
            break;
        // Values of the remaining kinds are not searched any further.
        default: break;
        }
    }

    // Accepts null and does nothing for it. An object is marked as visited before its contents are
    // walked, because components lead to their entity and the entity leads back to them; without
    // the mark this recursion would not end.
    void VisitObject(const Object* object) {
        if (!object || !visited.insert(object).second) return;
        if (const auto* entity = dynamic_cast<const Entity*>(object)) {
            // An entity is walked through its components and never handed to Visit, so its own
            // type has to be added by hand.
            Made.insert(&TypeOf<Entity>());
            for (const Ref<Component>& component : entity->GetComponentsInChildren<Component>(true))
                VisitObject(component.Get());
        } else if (const auto* component = dynamic_cast<const Component*>(object)) {
            Visit(AnyValue::Of(component));
            // A reference to a single component also brings in its entity, and with it the other
            // components found there and below. A template that is named by one of its components
            // is thus covered whole.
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
    // The scene and the assets share one ContentKinds, so an object reached from both is walked
    // once and the kinds add up.
    content.VisitObject(Resources::Load<Entity>("Scene").Get());
    for (const Pinned<Asset>& asset : Resources::Assets()) content.VisitObject(asset.Get());

    // Each with the reason why no content makes it.
    const std::string unused = "a kind of data asset that the library offers and the game does not use";
    const std::string unheard = "no component listens to a channel of numbers: their listeners have no channel and do "
                                "nothing, so a trigger would fire into silence";
    const std::string objectless = "no control of the scene takes an object or a place as what it is given, so a "
                                   "listener could only drop what the channel carries";
    // Keys must match the registered names letter for letter, or the second check reports them.
    // The reasons are for the reader: the loops below use only the names.
    const std::map<std::string, std::string, std::less<>> exceptions{
        {"DataAssetListItem", unused},
        {"DataAssetList", unused},
        {"AnimationPlayerDataAsset", unused},
        {"AnimationToggleDataAsset", unused},
        {"AnimationTriggerDataAsset", unused},
        {"GlobalIntEvent", unheard},
        {"GlobalIntEventListener", unheard},
        {"GlobalIntEventTrigger", unheard},
        {"GlobalFloatEvent", unheard},
        {"GlobalFloatEventListener", unheard},
        {"GlobalFloatEventTrigger", unheard},
        {"GlobalEntityEvent", objectless},
        {"GlobalEntityEventListener", objectless},
        {"GlobalEntityEventTrigger", objectless},
        {"GlobalTransformEvent", objectless},
        {"GlobalTransformEventListener", objectless},
        {"GlobalTranformEventTrigger", objectless},
        // These three are whole kinds that content could write, but each would be a card or a reward that does
        // nothing of its own: what they do is in the kinds derived from them, which content makes.
        {"Ability", "a skip reward with no effect: taken, it would only sit among the run's rewards, for every hook "
                    "that acts is a kind derived from it"},
        {"ConsumableCardDefinition", "a consumable that is only destroyed when it is used: every spell, potion and "
                                     "level-up is a kind derived from it that adds its effect"},
        {"CardModifier", "a modifier that would only change a card's price, look and name, and nothing in how it "
                         "scores or is played: every edition, enhancement, seal and mark is a kind derived from it"},
        {"PokerHandsDefinition", "it has no fields and no behaviour"},
        {"Tag", "a label that poker hands may list, which no code reads"},
        {"OLDJokerCountModifier", "no code reads it"},
        {"AddCardDropRates", "the run reads its rates only for a list that some caller names, and none does"},
        {"StoreManager", "a stub for a desktop store, which nothing calls"},
        {"BoosterPackTear", "the shop's row adds it to each pack that is bought"},
    };

    std::map<std::string, const TypeInfo*, std::less<>> registered;
    std::vector<std::string> missing;
    // Looks for kinds without content and, on the way, indexes the registry by name for the check
    // of the exceptions.
    for (const auto& [name, kind] : TypeRegistry::Instance().All()) {
        registered.emplace(name, kind);
        if (!content.Made.contains(kind) && !exceptions.contains(name)) missing.push_back(name);
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << "No shipped content makes these kinds: " << Join(", ", missing);

    // Keeps the exceptions honest. If content starts to use Tag, for example, its entry is
    // reported here until it is removed, and so is an entry whose kind was renamed or deleted.
    std::vector<std::string> stale;
    for (const auto& [name, reason] : exceptions) {
        const auto kind = registered.find(name);
        if (kind == registered.end()) stale.push_back(name + ", which is no registered kind");
        else if (content.Made.contains(kind->second)) stale.push_back(name + ", which content now makes");
    }
    EXPECT_THAT(stale, testing::IsEmpty()) << "Excepted for nothing: " << Join("; ", stale);
}

// Kinds that the scene makes where they serve, and that are seen to work there.
using PlacedKindsTest = RulesTest;

// The expected name and picture are read from the DelverDeck asset, so a change to the deck needs
// no change here.
TEST_F(PlacedKindsTest, TheTitleNamesTheMenuItOpensAndTheDungeonShowsItsDeck) {
    LaunchRules();
    Tap("Modes/Dungeon");
    StepSeconds(1);
    EXPECT_EQ(At<GenericMenuManager>("MainMenus")->CurrentMenuName(), "Dungeon");
    const Ref<DeckDefinition> delver = Named<DeckDefinition>("DelverDeck");
    EXPECT_EQ(At<Label>("DelverFacts/Name")->Text(), delver->Name());
    EXPECT_EQ(At<Image>("DelverFacts/Back")->GetSprite(), delver->Back);
}

TEST_F(PlacedKindsTest, WhenTheBlindsAppearTheLanternWalksToTheNextOne) {
    StartRun();
    game->ShowMatchSelectMenu();
    StepSeconds(2.5);
    // Looks up both positions anew at each call, so the same lambda serves before and after the
    // walk.
    const auto away = [](std::string_view blind) {
        return glm::length(At<Transform>("Token")->Position() -
                           At<Transform>(std::string(blind) + "/Stand")->Position());
    };
    EXPECT_NEAR(away("SmallBlind"), 0, 0.02);
    Tap("SmallBlind/Skip");
    // The token needs time to reach the next stand; the distance is measured only after these six
    // seconds.
    StepSeconds(6);
    EXPECT_NEAR(away("BigBlind"), 0, 0.02);
}

} // namespace
