/*
 * Writes a described record to JSON text and reads it back, then tries incomplete, odd and damaged
 * input. The preference tests go through the file on disk: they store values, restart the app and
 * read them again.
 */
#include "engine/serialization/Json.h"

#include "engine/serialization/SerializableDictionary.h"
#include "engine/serialization/SerializedHashSet.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Preferences.h"
#include "support/engine/EngineTest.h"

namespace {

struct Ledger {
    // A read that finds no Zebra key leaves this default in place.
    int zebra = 7;
    std::vector<float> amounts;
    SerializedHashSet<int> seen;
    SerializableDictionary<int, std::string> names;

    // The order of these calls is the order of the keys in the text, which is why Zebra comes
    // before Amounts.
    static void Describe(Schema<Ledger>& type) {
        type.Field("Zebra", &Ledger::zebra);
        type.Field("Amounts", &Ledger::amounts);
        type.Field("Seen", &Ledger::seen);
        type.Field("Names", &Ledger::names);
    }
};

using JsonTest = EngineTest;

TEST_F(JsonTest, ARecordKeepsItsOrderAndEveryFloat) {
    Ledger ledger{.amounts = {0, 0.1f, INFINITY, -INFINITY, NAN}};
    ledger.seen.Add(17);
    ledger.seen.Add(3);
    ledger.names[9] = "nine";
    ledger.names[2] = "two";
    // Infinities and NaN are written as strings because JSON has no numbers for them. The set and
    // the dictionary keep the order of insertion, 17 before 3 and 9 before 2.
    const std::string text =
        R"({"Zebra":7,"Amounts":[0.0,0.1,"Infinity","-Infinity","NaN"],"Seen":{"_serializedValues":[17,3]},)"
        R"("Names":{"_serializedList":[{"Key":9,"Value":"nine"},{"Key":2,"Value":"two"}]}})";
    EXPECT_EQ(Json::ToText(ledger), text);
    // The texts are compared and not the records, because NaN is unequal even to itself.
    EXPECT_EQ(Json::ToText(Json::FromText<Ledger>(text)), text);
}

TEST_F(JsonTest, ReadingIsLenientAboutKeysAndNumbers) {
    const auto ledger = Json::FromText<Ledger>(R"({"Other":[{}],"Seen":{"_serializedValues":[3,3.0,1e30]}})");
    EXPECT_EQ(ledger.zebra, 7);
    // 3 and 3.0 are the same int and are stored once, and 1e30 is clamped to the largest int. That
    // leaves two values.
    EXPECT_EQ(ledger.seen.size(), 2u);
    EXPECT_TRUE(ledger.seen.Contains(std::numeric_limits<int>::max()));
}

TEST_F(JsonTest, DamagedTextIsAnErrorToTheCaller) {
    // The brackets balance, but nesting this deep must end in an error and not exhaust the stack,
    // even under a key that the record doesn't know.
    const std::string deep = R"({"Other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text :
         std::vector<std::string>{"", R"({"Zebra":)", "[]", "null", R"({"Zebra":"7"})", R"({"Amounts":3})", deep})
        EXPECT_THROW(Json::FromText<Ledger>(text), JsonError) << text.substr(0, 20);
}

TEST_F(JsonTest, ANullIsFoundOnlyOutsideStrings) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"({"Names":"none","Amounts":[1e3,true,false]})", false},
        {R"({"Names":"a \"null\" \\","Zebra":0})", false},
        {R"({"Seen":null})", true},
        {R"({"Amounts":[1,null]})", true},
    };
    for (const auto& [text, holdsNull] : cases) EXPECT_EQ(Json::HoldsNull(text), holdsNull) << text;
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(R"({"Zebra":)"), deep}) EXPECT_FALSE(Json::IsWellFormed(text));
    EXPECT_TRUE(Json::IsWellFormed(R"({"Zebra":[null]})"));
}

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ValuesSurviveARelaunchAndAnotherTypeReadsAsTheFallback) {
    Preferences::SetFloat("Volume", 0.25f);
    Preferences::SetInt("Mode", 2);
    // The string replaces the number stored under the same key, so GetInt later finds no int and
    // returns its fallback.
    Preferences::SetString("Mode", "wide");
    Restart();
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("Mode"), "wide");
    EXPECT_EQ(Preferences::GetInt("Mode", -1), -1);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    Preferences::SetInt("Mode", 2);
    Restart();
    const auto file = app->Options().DataFolder / "preferences.json";
    // The file is overwritten after the restart and before the first Get, which is when the
    // preferences are read. The stored 2 is lost, but the damaged text is kept beside the file.
    FileSystem::Current().WriteSafely(file, R"({"Ints":)");
    EXPECT_EQ(Preferences::GetInt("Mode", 5), 5);
    EXPECT_EQ(FileSystem::Current().Read(file.string() + ".damaged"), R"({"Ints":)");
}

} // namespace
