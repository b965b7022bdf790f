/*
 * Checks the table that finds data assets by id. Fruit and Berry share one table that belongs to
 * their root type, Fruit, while Stone has none. The fixture loads ids 4, 0 and 2, leaving gaps at
 * 1 and 3 for the tests to use.
 */
#include "support/engine/EngineTest.h"
#include "utilities/DataAssetWithID.h"

using testing::ElementsAre;

namespace {

struct Fruit : DataAssetWithID<Fruit> {
    std::vector<int> formerIds;
    void OnIdChanged(int lastId) override { formerIds.push_back(lastId); }
};
struct Berry : Fruit {};
struct Stone : DataAssetWithID<Stone> {};

class LookupTableTest : public EngineTest {
protected:
    LookupTableTest() {
        TypeRegistry::Instance().Add<ObjectLookupTable, Fruit, Berry>();
        LoadYaml("Lookup Tables/Fruit_Lookup: !ObjectLookupTable {}\nSloe: !Berry {Id: 4}\nPear: !Fruit {Id: 0}\nHaw: "
                 "!Berry {Id: 2}");
    }
};

TEST_F(LookupTableTest, KindsAreAnsweredFromTheirRootsTable) {
    // Results come in order of id, so Haw (2) precedes Sloe (4) although it is loaded later.
    EXPECT_THAT(ObjectLookupTable::GetObjectsOfType<Berry>(),
                ElementsAre(Resources::Load<Berry>("Haw"), Resources::Load<Berry>("Sloe")));
    EXPECT_EQ(ObjectLookupTable::GetObject<Fruit>(0)->ObjectName(), "Pear");
    // Id 0 exists but is a plain Fruit, 1 is a gap, and -1 and 5 lie outside the table.
    for (const int id : {-1, 0, 1, 5}) EXPECT_FALSE(ObjectLookupTable::GetObject<Berry>(id)) << id;
    EXPECT_EQ(ObjectLookupTable::GetLookup<Berry>()->GetTypeName(), "Fruit");

    EXPECT_FALSE(ObjectLookupTable::GetObject<Stone>(0));
    EXPECT_EQ(TakeLog(LogLevel::Error, "Unable to load lookup table for Stone"), 1);
}

TEST_F(LookupTableTest, ADuplicateIdIsAMistakeAndNotRepaired) {
    Content content;
    content.AddText("more.yaml", "Plum: !Fruit {Id: 2}");
    EXPECT_THAT(content.Load(), ElementsAre("more.yaml:1: duplicate id 2: Haw has it already"));
}

TEST_F(LookupTableTest, ValidationFindsAnAssetItsPlace) {
    const Ref<ObjectLookupTable> table = ObjectLookupTable::GetLookup<Fruit>();
    // Plum starts with id 0, which Pear holds, and moves to 1, the lowest free id. Setting 4 then
    // clashes with Sloe and forces another move, so the ids it left are 0, 1 and 4.
    const Ref<Fruit> clashing = Resources::Create<Fruit>("Plum");
    EXPECT_TRUE(table->ValidateEntry(clashing));
    EXPECT_EQ(clashing->Id(), 1);
    EXPECT_FALSE(table->ValidateEntry(clashing));

    clashing->SetID(4);
    EXPECT_TRUE(table->ValidateEntry(clashing));
    EXPECT_THAT(clashing->formerIds, ElementsAre(0, 1, 4));

    // An id past the end of the table is kept, and the table makes room for it.
    const Ref<Fruit> far = Resources::Create<Fruit>("Fig");
    far->SetID(9);
    EXPECT_TRUE(table->ValidateEntry(far));
    EXPECT_EQ(ObjectLookupTable::GetObject<Fruit>(9), far);
}

} // namespace
