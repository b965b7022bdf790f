/*
 * Loads YAML content into assets, templates and scenes, and checks both what comes out and which
 * mistakes are reported. A few small types describe their fields and operations to the type
 * registry, and the loader uses those descriptions to fill objects, bind references and word its
 * messages. Tests of good content read the resulting objects through Resources or the scene. Tests
 * of bad content compare the whole list returned by Load, including its order, so a changed
 * message or an extra mistake breaks them.
 */
#include <fstream>

#include "engine/core/Curve.h"
#include "engine/serialization/DesignerEvent.h"
#include "support/engine/EngineTest.h"

using testing::ElementsAre;

namespace {

struct Trick : Polymorphic {};

struct Juggle : Trick {
    int balls = 3;
    static void Describe(Schema<Juggle>& type) { type.Field("Balls", &Juggle::balls); }
};

// Has one field for each way of referring to something: another asset, an inline object whose kind
// is chosen by its tag, a themed colour, a curve and a template.
struct Performer : Asset {
    Ref<Performer> partner;
    Inline<Trick> trick;
    Color costume;
    Curve fame;
    Ref<Entity> prop;

    static void Describe(Schema<Performer>& type) {
        type.Field("Partner", &Performer::partner);
        type.Field("Trick", &Performer::trick).Required();
        type.Field("Costume", &Performer::costume);
        type.Field("Fame", &Performer::fame);
        type.Field("Prop", &Performer::prop);
    }
    // An error logged here becomes a mistake of the content being loaded, with the line of the
    // asset: Bob, his own partner, is reported that way below.
    void OnEdited() override {
        if (partner == this) Log::Error("cannot partner itself");
    }
};

// A component with a reference and an event that can point at other entities, which makes it the
// probe for how names are bound inside templates and clones.
struct Lamp : Component {
    int brightness = 0;
    std::string name;
    Ref<Lamp> next;
    DesignerEvent<int> onLit;

    static void Describe(Schema<Lamp>& type) {
        type.Field("Brightness", &Lamp::brightness);
        type.Field("Name", &Lamp::name);
        type.Field("Next", &Lamp::next);
        type.Field("OnLit", &Lamp::onLit);
        type.Operation("Add", &Lamp::Add);
    }
    void Add(int amount) { brightness += amount; }
};

class ContentTest : public EngineTest {
protected:
    // The types must be registered before a test loads YAML that uses their tags.
    ContentTest() { TypeRegistry::Instance().Add<Juggle, Performer, Lamp>(); }
};

TEST_F(ContentTest, AssetsReferToEachOtherInAnyOrder) {
    LoadYaml(R"(
Ann: !Performer {Partner: Bob, Trick: !Juggle {Balls: 5}, Costume: ink 0.5, Fame: [[0, 0], [2, 4], [3, 0, 0]], Prop: Torch}
Bob: !Performer {Trick: !Juggle {}}
Torch: !Template {Lamp: {}}
Theme: !Theme {Colors: {ink: "#ff0000"}})");
    const Ref<Performer> ann = Resources::Load<Performer>("Ann");
    EXPECT_EQ(ann->partner->ObjectName(), "Bob");
    // The trick is held as its base type, so the number is reached through the type's description.
    // The cast must match the declared type of the field, int.
    EXPECT_EQ(*static_cast<int*>(ViewOf(*ann).Member("Trick").Member("Balls").data), 5);
    EXPECT_EQ(ann->costume, (Color{1, 0, 0, 0.5f}));
    // Between the keys (0, 0) and (2, 4) the curve is straight, which gives 1 at 0.5. Past the
    // last key, at 3, it keeps that key's value.
    EXPECT_FLOAT_EQ(ann->fame.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(ann->fame.Evaluate(9), 0);
    EXPECT_FALSE(ann->prop->IsInScene());
    EXPECT_TRUE(Instantiate(ann->prop)->ActiveInHierarchy());
}

// As a package, or a copy made of links, lays the content out.
TEST_F(ContentTest, AFolderWhoseFilesAreLinksLoads) {
    const std::filesystem::path real = folder.Path() / "real", linked = folder.Path() / "linked";
    std::filesystem::create_directories(real);
    std::filesystem::create_directories(linked);
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read through the link.
    std::ofstream(real / "troupe.yaml") << "Cid: !Performer {Trick: !Juggle {Balls: 7}}\n";
    std::filesystem::create_symlink(real / "troupe.yaml", linked / "troupe.yaml");
    Content content;
    content.AddFolder(linked);
    EXPECT_THAT(content.Load(), testing::IsEmpty());
    EXPECT_TRUE(Resources::Load<Performer>("Cid"));
}

TEST_F(ContentTest, NestedTemplatesTakeOverridesAndClonesPointIntoThemselves) {
    LoadSceneYaml(R"(
Pair: !Template
  Lamp: {Brightness: 1, Name: pair, Next: Twin, OnLit: [Twin.Add, Twin.Add(10), Outside.Add(1), Twin.SetActive(false)]}
  Children: {Twin: {Lamp: {}}, Spare: {}}
Scene: !Template
  Children:
    Outside: {Lamp: {}}
    Left: {Template: Pair}
    Right: {Template: Pair, Lamp: {Brightness: 2}, Children: {Spare: ~, Twin: {Lamp: {Brightness: 100}}}})");
    const Ref<Lamp> right = At<Lamp>("Right");
    EXPECT_EQ(right->brightness, 2);
    EXPECT_EQ(right->name, "pair");
    // Spare: ~ takes the inherited child away, which leaves Twin alone.
    EXPECT_EQ(right->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(At<Lamp>("Left")->next, At<Lamp>("Left/Twin"));

    const Ref<Lamp> clone = Instantiate(right);
    clone->onLit.Invoke(5);
    // The clone's own Twin starts at 100, gains the 5 passed to Invoke through Twin.Add and then
    // the fixed 10 of Twin.Add(10). The original's Twin stays at 100, while Outside, which is not
    // part of what was cloned, is still the one in the scene and gains 1.
    EXPECT_EQ(clone->next->brightness, 115);
    EXPECT_FALSE(clone->next->GetEntity()->ActiveSelf());
    EXPECT_EQ(right->next->brightness, 100);
    EXPECT_EQ(At<Lamp>("Outside")->brightness, 1);
}

TEST_F(ContentTest, EveryMistakeIsReportedInOnePassWithItsLine) {
    Content content;
    content.AddText("broken.yaml", "A: [1,\n");
    content.AddText("a.yaml", R"(Ann: !Performer
  Partner: Bobb
  Trick: !Jugle {}
  Age: 3
Bob: !Performer {Partner: Bob}
Cid: !Performer {Trick: !Juggle {Balls: many}, Prop: Torch}
Cid: !Performer {}
Scene: !Template
  Lamp: {Next: Twin, OnLit: [self.Dim, Nobody.Add(1)]}
  Children:
    A: {Children: {Twin: {}}}
    B: {Template: Scene, Children: {Twin: {}}})");
    EXPECT_THAT(
        content.Load(Content::Checks::Authoring),
        ElementsAre(
            testing::StartsWith("broken.yaml:2: "), "a.yaml:2: unknown Performer \"Bobb\"; choose from Ann, Bob, Cid",
            "a.yaml:3: unknown kind of Trick \"Jugle\"; choose from Juggle",
            "a.yaml:4: unknown field of Performer \"Age\"; choose from Costume, Fame, Partner, Prop, Trick",
            "a.yaml:5: Performer needs its Trick", "a.yaml:5: cannot partner itself",
            "a.yaml:6: Balls must be a whole number, not \"many\"",
            "a.yaml:6: unknown template \"Torch\"; choose from Scene",
            "a.yaml:7: there is already a Performer called Cid", "a.yaml:12: the template Scene contains itself"));
}

TEST_F(ContentTest, AnOverrideOfAChildThatMovedDeeperInItsTemplateSaysWhereTheChildIsNow) {
    Content content;
    content.AddText("a.yaml", R"(Box: !Template
  Children:
    Frame: {Children: {Inner: {Children: {Wick: {Lamp: {}}}}}}
Scene: !Template
  Children:
    Old: {Template: Box, Children: {Wick: {Lamp: {Brightness: 2}}}}
    Deeper: {Template: Box, Children: {Frame: {Children: {Wick: {Lamp: {Brightness: 2}}}}}}
    Right: {Template: Box, Children: {Frame: {Children: {Inner: {Children: {Wick: {Lamp: {Brightness: 2}}}}}}}}
    Added: {Template: Box, Children: {Wick: {Transform: {}, Lamp: {}}}})");
    // The path in the message starts from where the override stands: Frame/Inner/Wick from Box
    // itself, Inner/Wick from within Frame. Right follows the full path and passes. Added names
    // Wick in the same place as Old but gives it a Transform, and is accepted as a new entity.
    EXPECT_THAT(content.Load(Content::Checks::Authoring),
                ElementsAre("a.yaml:6: Wick is no longer a child here, so these changes would make a new entity: it is "
                            "now at Frame/Inner/Wick",
                            "a.yaml:7: Wick is no longer a child here, so these changes would make a new entity: it is "
                            "now at Inner/Wick"));
}

TEST_F(ContentTest, BadReferencesAndCallsInTheSceneAreMistakes) {
    Content content;
    content.AddText("a.yaml", R"(Scene: !Template
  Lamp:
    Next: Twin
    OnLit:
      - self.Dim
      - Nobody.Add(1)
  Children:
    A: {Lamp: {Next: Twin}, Children: {Twin: {}}}
    B: {Children: {Twin: {}}})");
    // Names are looked up from the entity that uses them. From Scene the two Twins are equally
    // near, so the name is ambiguous; from A its own child wins, and the mistake is then that this
    // Twin has no Lamp.
    EXPECT_THAT(content.Load(),
                ElementsAre("a.yaml:3: \"Twin\" could mean Scene/A/Twin or Scene/B/Twin",
                            "a.yaml:5: unknown operation of self \"Dim\"; choose from Add, SetActive, SetEnabled",
                            "a.yaml:6: no entity called \"Nobody\" is within reach of Scene",
                            "a.yaml:8: Scene/A/Twin has no Lamp"));
}

} // namespace
