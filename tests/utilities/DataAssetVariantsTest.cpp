/*
 * Tests three kinds of data asset: a list whose items know their index, an asset with a separate
 * run-time instance, and one that takes a snapshot of itself. The fixture registers the types
 * first, so that the YAML can name them.
 */
#include "support/engine/EngineTest.h"
#include "utilities/assets/DataAssetList.h"
#include "utilities/assets/InstancedDataAsset.h"
#include "utilities/assets/PlayModeRestoringDataAsset.h"

namespace {

struct Shelf : SingletonDataAssetList<Shelf, DataAssetListItem> {};

struct Purse : RuntimeInstantiateDataAsset<Purse> {
    int coins = 0;
    static void Describe(Schema<Purse>& type) { type.Field("Coins", &Purse::coins); }
};

struct Tuning : PlayModeRestoringDataAsset {};

class DataAssetVariantsTest : public EngineTest {
protected:
    DataAssetVariantsTest() { TypeRegistry::Instance().Add<DataAssetListItem, Shelf, Purse, Tuning>(); }
};

TEST_F(DataAssetVariantsTest, ReorderingMovesItemsToTheirIndexAndTheDisplacedIntoTheHoles) {
    LoadYaml(R"(
A: !DataAssetListItem {id: 2}
B: !DataAssetListItem {id: 0}
C: !DataAssetListItem {id: 0}
Shelf: !Shelf {subAssets: [A, B, C]})");
    // A moves to 2. B and C both ask for 0: C ends up there and B fills the hole at 1, which gives
    // "CBA".
    Shelf::Singleton()->Reorder();
    EXPECT_EQ(Join("", Shelf::Singleton()->Items()), "CBA");
    EXPECT_EQ(Shelf::FromId(1)->Index(), 1);
    // Three items have the ids 0 to 2, so the numbers on either side find nothing.
    EXPECT_FALSE(Shelf::FromId(-1) || Shelf::FromId(3));
}

TEST_F(DataAssetVariantsTest, TheRunTimeInstanceChangesWithoutTheAsset) {
    LoadYaml("Purse: !Purse {Coins: 4}");
    const Ref<Purse> purse = Resources::Load<Purse>("Purse");
    purse->Instance()->coins += 1;
    // The second call sees the change, so both calls give the same object, while the asset keeps
    // its 4.
    EXPECT_EQ(purse->Instance()->coins, 5);
    EXPECT_EQ(purse->coins, 4);
}

TEST_F(DataAssetVariantsTest, ASnapshotDoesNotHoldTheOneBeforeIt) {
    const Ref<Tuning> tuning = Resources::Create<Tuning>("Tuning");
    tuning->SetRestorationPoint();
    tuning->RestoreOff();
    tuning->SetRestorationPoint();
    // `serialized` is empty inside the second snapshot. If it held the first one, the text would
    // grow with each call.
    EXPECT_EQ(tuning->serialized, R"({"serialized":"","restoreOnExitPlayMode":false})");
}

} // namespace
