/*
 * Reads the numbers out of a card's text, computes from them what a hand should do, then plays
 * that hand in a real match and compares damage, money, health, discards and plays. Each table row
 * names a card and a hand and brings a function from Facts to Outcome, and one shared test body
 * sets up the game and gathers the Facts before anything is played. The formulas lean on that
 * fixed set-up: a deck of 52 different cards, a health of 50 and the row's own money. A last test
 * goes the other way and looks in each joker's text for the numbers that the joker carries.
 */
#include <cmath>
#include <regex>

#include "cards/definitions/ConsumableCardDefinition.h"
#include "cards/definitions/DeckDefinition.h"
#include "cards/definitions/DungeonModePerk.h"
#include "cards/definitions/JokerDefinition.h"
#include "cards/hands/HandCriteria.h"
#include "cards/modifiers/CardModifier.h"
#include "support/game/EffectsTest.h"

// Each case plays one shipped card in a small hand, and works out what should happen from the numbers that its text
// shows the player. A text that names the wrong number, or an effect that does something else than its text says,
// fails here; retuning a number changes the text with it and breaks nothing.

namespace {

/// What a case can read before it plays: the numbers of the card's tooltip in order (its text, then the numbers
/// listed under it), those of the modifier's text, the played hand's own, and the enemy's full health.
struct Facts {
    // Read by position and without a bounds check. A number put into a text ahead of the others
    // shifts the indices that the card's formulas use, as with TowerShield, which reads n[1] and
    // n[2] and passes over n[0].
    std::vector<double> n;
    // Empty when a row has neither a modifier nor a joker beside the card, and then its formula
    // must not read it. If a row had both, the modifier's numbers would be taken.
    std::vector<double> m;
    // The poker hand's base alone. The formulas add the cards themselves, such as 20 for a pair of
    // kings or 33 for 2 5 7 9 J.
    double score;
    double mult;
    // Full health and not what is left, so a share of it is the same whatever was played before.
    double enemy;
};

// What the rows leave out stays 0 and is still checked, so a row that names only the damage also
// says that money, health, discards and plays don't change beyond the usual cost.
struct Outcome {
    // Not rounded here. The test takes the floor once, after the whole formula.
    double damage;
    // The change from the row's own money, below zero for a card that takes a wage.
    int money = 0;
    // The change from the 50 that the test sets, and it includes what a potion healed before the
    // play.
    int health = 0;
    // Counted over the last play alone, so cards discarded beforehand don't enter into it.
    int discards = 0;
    /// Plays given back, beyond the one that the hand cost.
    int plays = 0;
    /// How far the damage may be off, for a share of a health that is worked out in single precision.
    double within = 0;
};

// The rows fill this by position, so a new field belongs at the end, and a row that sets a late
// field has to spell out the defaults before it. That is why a potion's row ends in 0, "", "", 0,
// -1, true.
struct Row {
    const char* name;
    // A joker, a spell, a potion, a blessing or a perk by its resource name, or empty for a row
    // that is about a modifier alone.
    const char* card;
    /// The hand as dealt, then the cards of it that are played, and the poker hand they make.
    const char* hand;
    // These cards must all be in the hand above. What is left out of them stays in hand, which
    // matters for the cards that count what is held.
    const char* played;
    // The base score and multiplier are read from the hand of this name, so a wrong name shows up
    // as a wrong damage.
    const char* pokerHand;
    // A plain function pointer, which a lambda turns into only while it captures nothing. All that
    // a formula needs must therefore come through Facts or stand in it as a constant.
    Outcome (*expect)(const Facts&);
    // Set before the play, and the expected change counts from it. A formula that depends on the
    // amount repeats it as a constant, as the AlmsBowl rows do with 9 and 8.
    int money = 0;
    /// Cards discarded out of a hand of their own before the play.
    const char* discardFirst = "";
    /// Given to the first played card.
    const char* modifier = "";
    /// Times that the same cards are played before the play that counts, for what grows as it is played.
    int playedBefore = 0;
    /// Left before the play, when not -1.
    int discardsLeft = -1;
    /// Whether the card is a spell or a potion that is used before the play.
    bool use = false;
    /// A joker given first, to the card's left, whose tooltip's numbers stand in for the modifier's.
    const char* beside = "";
};

/// The numbers of a text as the player reads them: "x1.5" is 1.5, "$3" is 3 and "25%" is 0.25.
std::vector<double> NumbersIn(const std::string& text) {
    // Tags go first, so that digits inside them, as in a colour code, are not taken for numbers of
    // the text.
    const std::string plain = std::regex_replace(text, std::regex("<[^>]*>"), "");
    std::vector<double> numbers;
    // The point counts only with a digit after it, so "adds 3." gives 3. A sign is not read, and
    // "1,000" would come out as the two numbers 1 and 0.
    const std::regex number(R"((\d+(?:\.\d+)?)(%?))");
    // The second group is either "%" or empty, so its length decides whether to divide by 100.
    for (auto it = std::sregex_iterator(plain.begin(), plain.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stod((*it)[1]) / ((*it)[2].length() > 0 ? 100 : 1));
    return numbers;
}

// A pair of kings, with the text's first number added to the score or to the multiplier.
Outcome KingsWithMoreScore(const Facts& f) { return {.damage = (f.score + 20 + f.n[0]) * f.mult}; }
// With a base of 10 and a multiplier of 2, a text that says 4 gives (10 + 20) * (2 + 4) = 180. The
// first king and the second give 10 each; a 2C in the hand isn't played and adds nothing.
Outcome KingsWithMoreMultiplier(const Facts& f) { return {.damage = (f.score + 20) * (f.mult + f.n[0])}; }

// The cards of a hand score their rank, a face card 10 and an ace 11.
const Row Rows[] = {
    {"HearthCatAddsForHeartsAndHealsForAllHearts", "HearthCat", "2H 5H 7H 9H JH", "2H 5H 7H 9H JH", "Flush",
     [](const Facts& f) { return Outcome{.damage = (f.score + 33) * (f.mult + 5 * f.n[0]), .health = int(f.n[1])}; }},
    {"HearthCatDoesNotHealAMixedHand", "HearthCat", "KH KS 2C", "KH KS", "Pair", KingsWithMoreMultiplier},
    {"CreepingIvyCountsTheClubsOfTheDeck", "CreepingIvy", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + 13 * f.n[0]) * f.mult}; }},
    {"DyersVatMultipliesTheScoreOfAFlush", "DyersVat", "2D 5D 7D 9D JD", "2D 5D 7D 9D JD", "Flush",
     [](const Facts& f) { return Outcome{.damage = (f.score + 33) * f.n[0] * f.mult}; }},
    {"RedStandardMultipliesTheDamageOfHearts", "RedStandard", "KH 2C 5S", "KH", "HighCard",
     [](const Facts& f) { return Outcome{.damage = (f.score + 10) * f.mult * f.n[0]}; }},
    {"TwinGargoylesAddToAPair", "TwinGargoyles", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + f.n[0]) * (f.mult + f.n[1])}; }},
    {"LongTableAddsAndHealsForAFullHouse", "LongTable", "KH KS KD 2C 2D", "KH KS KD 2C 2D", "FullHouse",
     [](const Facts& f) { return Outcome{.damage = (f.score + 34) * (f.mult + f.n[0]), .health = int(f.n[1])}; }},
    {"ThreeSwornMultipliesWhenThreeScore", "ThreeSworn", "KH KS KD 2C", "KH KS KD", "ThreeOfAKind",
     [](const Facts& f) { return Outcome{.damage = (f.score + 30) * f.mult * f.n[1]}; }},
    {"GatehouseAddsAndGivesADiscard", "Gatehouse", "KH KS 2C 2D 7H", "KH KS 2C 2D", "TwoPair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 24) * (f.mult + f.n[0]), .discards = int(f.n[1])}; }},
    {"CornerTowersMultipliesBoth", "CornerTowers", "KH KS KD KC 2D", "KH KS KD KC", "FourOfAKind",
     [](const Facts& f) { return Outcome{.damage = (f.score + 40) * f.n[0] * f.mult * f.n[1]}; }},
    {"RopeLadderAddsForLowCards", "RopeLadder", "5H 6S 7D 8C 9H", "5H 6S 7D 8C 9H", "Straight",
     [](const Facts& f) { return Outcome{.damage = (f.score + 35 + 5 * f.n[2]) * f.mult}; }},
    {"SiegeTowerAddsAndCostsNoPlay", "SiegeTower", "5H 6S 7D 8C 9H", "5H 6S 7D 8C 9H", "Straight",
     [](const Facts& f) { return Outcome{.damage = (f.score + 35 + f.n[0]) * f.mult, .plays = 1}; }},
    {"LabyrinthMultipliesAStraight", "Labyrinth", "5H 6S 7D 8C 9H", "5H 6S 7D 8C 9H", "Straight",
     [](const Facts& f) { return Outcome{.damage = (f.score + 35) * f.mult * f.n[0]}; }},
    {"FadedPortraitAddsForEachFace", "FadedPortrait", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + 2 * f.n[0]) * (f.mult + 2 * f.n[1])}; }},
    {"TurnkeyAddsWithoutFaces", "Turnkey", "5H 5S 2C", "5H 5S", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 10) * (f.mult + f.n[0])}; }},
    {"RoyalCryptCountsTheFacesOfTheDeck", "RoyalCrypt", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * (f.mult + 12 * f.n[0])}; }},
    {"ThroneRoomMultipliesThreeFaces", "ThroneRoom", "KH KS KD 2C", "KH KS KD", "ThreeOfAKind",
     [](const Facts& f) { return Outcome{.damage = (f.score + 30) * f.mult * f.n[1]}; }},
    {"HollowQueenMultipliesTheScoreAtEachFace", "HollowQueen", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = ((f.score + 10) * f.n[0] + 10) * f.n[0] * (f.mult + 2 * f.n[1])}; }},
    {"NightWatchCountsTheCardsLeft", "NightWatch", "KH KS 2C 3D 4H", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * (f.mult + 3 * f.n[0])}; }},
    {"TowerShieldAddsAndHealsForTwoCards", "TowerShield", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + f.n[1]) * f.mult, .health = int(f.n[2])}; }},
    {"PackMuleCountsTheCardsLeft", "PackMule", "KH KS 2C 3D 4H", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + 3 * f.n[1]) * f.mult}; }},
    {"LoneSentryMultipliesForEachThreeLeft", "LoneSentry", "KH KS 2C 3D 4H 5C 6D 8H", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.mult * f.n[0] * f.n[0]}; }},
    {"MiddenRatCountsTheDiscardPile", "MiddenRat", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + 3 * f.n[0]) * f.mult}; }, 0, "7C 7D 7S"},
    {"PatientSpiderMultipliesBeforeADiscard", "PatientSpider", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.mult * f.n[0]}; }},
    {"PatientSpiderRestsAfterADiscard", "PatientSpider", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.mult}; }, 0, "7C"},
    {"SkeletonKeyGivesADiscardForEachAce", "SkeletonKey", "AH AS 2C", "AH AS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 22 + f.n[0]) * f.mult, .discards = 2 * int(f.n[1])}; }},
    // Only whole steps of money count, so each amount is one that a wrong step or rounding gives another sum for.
    {"AlmsBowlCountsTheMoney", "AlmsBowl", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) {
         // The 9 is the money in this row's last field, and the two must change together. With a
         // step of 3 it would make exactly three steps.
         return Outcome{.damage = (f.score + 20 + f.n[0] + std::floor(9 / f.n[2]) * f.n[1]) * f.mult};
     },
     9},
    {"AlmsBowlCountsOnlyWholeStepsOfMoney", "AlmsBowl", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) {
         // With a step of 3, 8 / 3 is 2.67 and the floor leaves two steps, where rounding to the
         // nearest would give three.
         return Outcome{.damage = (f.score + 20 + f.n[0] + std::floor(8 / f.n[2]) * f.n[1]) * f.mult};
     },
     8},
    {"TollKeeperPaysForTheFirstHand", "TollKeeper", "KH KS 2C 2D 7H", "KH KS 2C 2D", "TwoPair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 24) * f.mult, .money = int(f.n[0])}; }},
    {"SellswordTakesItsWage", "Sellsword", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.mult * f.n[0], .money = -int(f.n[1])}; }, 5},
    {"IronCofferMultipliesForEachPile", "IronCoffer", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.mult * f.n[0] * f.n[0]}; }, 50},
    {"AlchemistPaysForASeal", "Alchemist", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.mult, .money = int(f.n[0])}; }, 0, "",
     "ScribeSeal"},
    {"DragonsHoardPaysThenCounts", "DragonsHoard", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * (f.mult + 2 * f.n[1]), .money = int(f.n[0])}; }, 5},
    // Rubble has no rank, so that the king is played alone beside it.
    {"MossGardenerMultipliesForRubble", "MossGardener", "KH KS 2C", "KH KS", "HighCard",
     [](const Facts& f) { return Outcome{.damage = (f.score + f.m[0] + 10 + f.n[0]) * (f.mult + f.m[1]) * f.n[1]}; }, 0,
     "", "Rubble"},
    {"BellRingerRepeatsClubs", "BellRinger", "KC KS 2H", "KC KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + 10 * f.n[0]) * f.mult}; }},
    {"EchoingWellRepeatsSevens", "EchoingWell", "7C 7S 2H", "7C 7S", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 14 * (1 + f.n[2])) * f.mult}; }},
    {"StoneChoirRepeatsAGildedCard", "StoneChoir", "KC KS 2H", "KC KS", "Pair",
     [](const Facts& f) {
         // The gilded king scores once and then n[0] times more, each time with its own 10, the
         // modifier's score and its multiplier. The other king adds its 10 once. With n[0] = 1,
         // m[0] = 30 and m[1] = 4 that is (10 + 30) * 2 + 10 = 90 on the score and 8 on the
         // multiplier.
         return Outcome{.damage = (f.score + (10 + f.m[0]) * (1 + f.n[0]) + 10) * (f.mult + f.m[1] * (1 + f.n[0]))};
     },
     0, "", "Gilded"},
    {"BellfounderRepeatsEveryCard", "Bellfounder", "KC KS 2H", "KC KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 * (1 + f.n[0])) * f.mult}; }},
    {"DawnRoosterCountsThePlaysLeft", "DawnRooster", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + 2 * f.n[0]) * f.mult}; }},
    {"TrollBloodCountsTheHealth", "TrollBlood", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * (f.mult + 3 * f.n[0])}; }},
    {"BarberLeechDrinks", "BarberLeech", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.mult * f.n[0], .health = -int(f.n[1])}; }},
    {"EmptyCellsCountsTheFreeSlots", "EmptyCells", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + 4 * f.n[0]) * (f.mult + 4 * f.n[1])}; }},
    {"RustyHalberdAddsItsOwn", "RustyHalberd", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + f.n[0]) * (f.mult + f.n[1])}; }},
    {"BatteringRamTakesAShareOfTheEnemysHealth", "BatteringRam", "2H 5H 7H 9H JH", "2H 5H 7H 9H JH", "Flush",
     [](const Facts& f) { return Outcome{.damage = (f.score + 33) * f.mult + f.n[1] * f.enemy, .within = 1}; }},
    {"LastLanternStartsFromItsOwnFactor", "LastLantern", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.mult * f.n[0]}; }},
    {"LastLanternGrowsAfterEachHand", "LastLantern", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.mult * (f.n[1] + f.n[0])}; }, 0, "", "", 1},
    {"RoseWindowGrowsAfterAFlush", "RoseWindow", "2H 5H 7H 9H JH", "2H 5H 7H 9H JH", "Flush",
     [](const Facts& f) { return Outcome{.damage = (f.score + 33) * f.mult * (1 + f.n[0])}; }, 0, "", "", 1},
    {"PawnbrokerAddsItsOwn", "Pawnbroker", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * (f.mult + f.n[0])}; }},
    {"BareLarderThinsWithTheDeck", "BareLarder", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + f.n[0] * std::pow(f.n[1], 52)) * f.mult}; }},
    {"ArmouryCountsTheEnhancedCards", "Armoury", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + f.n[0]) * (f.mult + f.n[1])}; }, 0, "", "Motley"},
    {"WaxArchiveCountsTheSealedCards", "WaxArchive", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + f.n[0]) * (f.mult + f.n[1])}; }, 0, "",
     "ScribeSeal"},
    {"RookeryGrowsAfterASingleCard", "Rookery", "KH 2C 5S", "KH", "HighCard",
     [](const Facts& f) { return Outcome{.damage = (f.score + 10 + f.n[0] + f.n[1]) * f.mult}; }, 0, "", "", 1},
    {"TallowCandleBurnsDown", "TallowCandle", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * (f.mult + f.n[0] - f.n[1])}; }, 0, "", "", 1},
    {"TallowCandleIsFedByADiscard", "TallowCandle", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * (f.mult + f.n[0] + f.n[2])}; }, 0, "7C"},
    {"FurnaceGrowsOnAFullDiscard", "Furnace", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + f.n[0]) * (f.mult + f.n[2])}; }, 0,
     "2C 3C 4C 5C 7D"},
    {"AshBucketAddsTheDiscardedCards", "AshBucket", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + 7) * f.mult}; }, 0, "7C"},
    {"RagPickerPaysForADiscardedPair", "RagPicker", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.mult, .money = int(f.n[0])}; }, 0, "7C 7D"},
    {"HeadsmanGrowsForEachFaceDiscarded", "Headsman", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * (f.mult + 2 * f.n[0])}; }, 0, "JC QC"},
    {"CinderPitGrowsForACardDiscardedAlone", "CinderPit", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.mult * (1 + f.n[0])}; }, 0, "7C"},
    {"LastDitchMultipliesWithNoDiscardsLeft", "LastDitch", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.n[0] * f.mult}; }, 0, "", "", 0, 0},
    {"GravediggerSpadesGrowForGood", "Gravedigger", "KH KS 2C", "KH KS", "Pair", KingsWithMoreScore, 0, "", "", 1},
    {"IronTripodSetsGrowForGood", "IronTripod", "KH KS KD 2C", "KH KS KD", "ThreeOfAKind",
     [](const Facts& f) { return Outcome{.damage = (f.score + 30 + 3 * f.n[0]) * f.mult}; }, 0, "", "", 1},
    {"SpiralStairStraightsGrowForGood", "SpiralStair", "5H 6S 7D 8C 9H", "5H 6S 7D 8C 9H", "Straight",
     [](const Facts& f) { return Outcome{.damage = (f.score + 35) * (f.mult + 5 * f.n[0])}; }, 0, "", "", 1},
    {"ProcessionScoresAStraightAgain", "Procession", "5H 6S 7D 8C 9H", "5H 6S 7D 8C 9H", "Straight",
     [](const Facts& f) { return Outcome{.damage = (f.score + 2 * 35) * f.mult}; }},
    {"RatCatcherGrowsForEachLowCard", "RatCatcher", "2H 2S KC", "2H 2S", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 4 + 2 * f.n[3]) * f.mult}; }},
    {"ToymakerCountsTheJokers", "Toymaker", "KH KS 2C", "KH KS", "Pair", KingsWithMoreScore},
    {"CrackedMirrorRepeatsWhatFollowsAHand", "CrackedMirror", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + 2 * f.m[0]) * (f.mult + 2 * f.m[1])}; }, 0, "", "",
     0, -1, false, "TwinGargoyles"},
    {"TalkingRavenRepeatsWhatFollowsACard", "TalkingRaven", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + 4 * f.m[0]) * (f.mult + 4 * f.m[1])}; }, 0, "", "",
     0, -1, false, "FadedPortrait"},
    {"MasqueradeMakesNinesFaces", "Masquerade", "9H 9S 2C", "9H 9S", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 18 + f.n[0] + 2 * f.m[0]) * (f.mult + 2 * f.m[1])}; }, 0,
     "", "", 0, -1, false, "FadedPortrait"},

    // Blessings, and spells and potions that are used first.
    {"WhetstoneVowAddsToEveryHand", "WhetstoneVow", "KH KS 2C", "KH KS", "Pair", KingsWithMoreScore},
    {"BankedCoalsAddsToEveryHand", "BankedCoals", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * (f.mult + f.n[1])}; }},
    {"ForgefireVowAddsForTheFirstRound", "ForgefireVow", "KH KS 2C", "KH KS", "Pair", KingsWithMoreScore},
    {"WhetstoneAddsToEveryHand", "Whetstone", "KH KS 2C", "KH KS", "Pair", KingsWithMoreScore, 0, "", "", 0, -1, true},
    {"TwinBladesRaisesAPair", "TwinBlades", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + f.n[1]) * (f.mult + f.n[2])}; }, 0, "", "", 0, -1,
     true},
    {"TonicOfEmbersHeals", "TonicOfEmbers", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.mult, .health = int(f.n[0])}; }, 0, "", "", 0, -1,
     true},
    {"DeepDraughtHealsUpToTheFull", "DeepDraught", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.mult, .health = std::min(int(f.n[0]), 50)}; }, 0,
     "", "", 0, -1, true},

    // Perks, which start a dungeon run.
    {"KeenEdgeAddsToEveryHand", "KeenEdge", "KH KS 2C", "KH KS", "Pair", KingsWithMoreScore},
    {"HotIronAddsToEveryHand", "HotIron", "KH KS 2C", "KH KS", "Pair", KingsWithMoreMultiplier},
    {"RisingHeatAddsForTheFirstRound", "RisingHeat", "KH KS 2C", "KH KS", "Pair", KingsWithMoreScore},
    {"WhiteFlameMultipliesEveryHand", "WhiteFlame", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.mult * f.n[0]}; }},
    {"RebornInFlameAddsToEveryHand", "RebornInFlame", "KH KS 2C", "KH KS", "Pair", KingsWithMoreMultiplier},

    // With no joker, a modifier on the first card dealt.
    {"GildedAddsBoth", "", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + f.m[0]) * (f.mult + f.m[1])}; }, 0, "", "Gilded"},
    {"SmoulderingAddsMultiplier", "", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * (f.mult + f.m[0])}; }, 0, "", "Smouldering"},
    {"PrismaticMultipliesTheCardAndTheMultiplier", "", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 10 * f.m[0] + 10) * f.mult * f.m[1]}; }, 0, "",
     "Prismatic"},
    {"RubbleScoresBesideAHighCard", "", "KH KS 2C", "KH KS", "HighCard",
     [](const Facts& f) { return Outcome{.damage = (f.score + f.m[0] + 10) * (f.mult + f.m[1])}; }, 0, "", "Rubble"},
    {"MotleyCompletesAFlush", "", "KS 2H 5H 7H 9H", "KS 2H 5H 7H 9H", "Flush",
     [](const Facts& f) { return Outcome{.damage = (f.score + 33) * f.mult}; }, 0, "", "Motley"},
    {"HeraldicGivesWhileHeld", "", "2C KH KS", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + f.m[0]) * (f.mult + f.m[1])}; }, 0, "", "Heraldic"},
    {"TinderGivesMultiplier", "", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * (f.mult + f.m[0])}; }, 0, "", "Tinder"},
    {"MossyGrowsForGood", "", "KH KS 2C", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20 + f.m[0]) * f.mult}; }, 0, "", "Mossy", 1},
    {"BarbedTakesAShareWhileHeld", "", "2C KH KS", "KH KS", "Pair",
     [](const Facts& f) { return Outcome{.damage = (f.score + 20) * f.mult + f.m[0] * f.enemy, .within = 1}; }, 0, "",
     "Barbed"},
};

// `Row` is this file's own. The spell tests have another struct of that name, and the unnamed
// namespaces keep the two apart.
class CardTextsTest : public EffectsTest, public testing::WithParamInterface<Row> {};

// The order of the set-up matters. The joker beside comes before the card so that it stands to its
// left, and the Facts are gathered before money, discards, spells and earlier plays can change
// anything. The counts of discards and plays are read last, right before the play that is
// measured.
TEST_P(CardTextsTest, DoesWhatItsTextSays) {
    const Row& row = GetParam();
    std::string cards;
    // Thirteen ranks in each of four suits make 52 names, "TwoOfClubs, ThreeOfClubs" and so on.
    // Some formulas rest on this deck: CreepingIvy counts 13 clubs, RoyalCrypt 12 faces and
    // BareLarder all 52 cards.
    for (const char* suit : {"Clubs", "Diamonds", "Hearts", "Spades"})
        for (const char* rank :
             {"Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen", "King", "Ace"})
            cards += Format("{0}{1}Of{2}", cards.empty() ? "" : ", ", rank, suit);
    // The shipped poker hands, which the shipped cards ask for by name.
    yaml += Format("StandardDeck: !DeckDefinition {{Id: 9100, oldName: Standard, initialHandScorings: StandardHands, "
                   "PlayerVisualTemplate: Lamplighter, Difficulties: [RulesDifficulty], Cards: [{0}]}}\n",
                   cards);
    LaunchRules(yaml);
    // Null here means that the name is not a perk's, and the card is then given like any other
    // further down.
    const Ref<DungeonModePerk> perk = *row.card ? Resources::Load<DungeonModePerk>(row.card) : nullptr;
    if (perk) {
        // A perk takes effect by starting the run with it, so no card is given for it.
        game->StartDungeonMode({perk}, Named<DeckDefinition>("StandardDeck"), 0);
        Step(2);
    } else {
        StartRun({}, "StandardDeck");
    }
    // Owned before the match, as a joker bought in the shop is.
    const std::string besideText = *row.beside ? Give(row.beside)->GetTooltipText() : "";
    // Stays null for a perk and for a row without a card, so the lines that use it have to check
    // or be sure that the row has one. A row with `use` set must name a spell or a potion.
    const Ref<Card> card = *row.card && !perk ? Give(row.card) : Ref<Card>{};
    // Read before anything is played, so a card that grows shows its starting numbers. The rows
    // add the growth themselves, as LastLantern's second row does with n[1] + n[0].
    const std::string text = perk ? perk->Description() : card ? card->GetTooltipText() : "";
    StartMatch();
    // The formulas count on this 50. It leaves room both to heal and to lose health, and
    // DeepDraught's limit of 50 is what is missing to the full.
    game->Health = 50;

    // Puts the text into the message of each failure below, so that the numbers that a formula
    // used can be seen.
    SCOPED_TRACE(text);
    const Ref<HandCriteria> hand = Named<HandCriteria>(row.pokerHand);
    // Copies of the numbers as they are now. TwinBlades raises the pair only when it is used
    // later, and its row adds that raise on top of these.
    const Facts facts{NumbersIn(text),
                      *row.modifier ? NumbersIn(Named<CardModifier>(row.modifier)->Description())
                                    : NumbersIn(besideText),
                      hand->baseScore, hand->multiplier, match->enemyMaxHealth};
    // Set only now, so that nothing paid while the run and the match started enters into the sum.
    game->SetMoney(row.money);
    if (*row.discardFirst) {
        // A hand of its own, discarded whole, and the row's real hand replaces it below. For
        // AshBucket this is the 7C whose 7 the formula adds.
        SetHand(row.discardFirst);
        Discard(row.discardFirst);
    }
    // Zero is a real setting, which LastDitch needs, so only a negative number means that the
    // count is left alone. It comes after the discard above, which would otherwise change it.
    if (row.discardsLeft >= 0) match->SetDiscardsLeft(row.discardsLeft);
    const CardList dealt = SetHand(row.hand);
    // The first card dealt, whether it is played or not. In the Heraldic and Barbed rows that is
    // the 2C, which stays in hand, since those modifiers work while held.
    if (*row.modifier) Modify(dealt.front(), row.modifier);
    if (row.use) {
        card->CardDefinition().As<ConsumableCardDefinition>()->Consume(card, game);
        // Waits until the used card is gone, so that its effect is in place before the hand is
        // played. Here a failure ends the test itself, because the ASSERT stands in its body.
        ASSERT_TRUE(StepUntil([&] { return !card; }));
    }
    // Lets a card grow or burn down first. The damage of these plays is not looked at, only what
    // they leave behind.
    for (int i = 0; i < row.playedBefore; ++i) {
        Play(row.played);
        // The played cards have left the hand, so the same hand is set again. The Mossy and
        // Gravedigger rows expect the growth from the earlier play to be on these cards still.
        SetHand(row.hand);
    }

    // Taken after the earlier discards and plays, so that those don't count.
    const int discards = match->DiscardsLeft();
    const int plays = match->PlaysLeft();
    // The tiny amount added before the floor below keeps a product that comes out as 59.9999999999
    // at 60 and not at 59. A row that leaves `within` at 0 asks for the exact whole number.
    const Outcome expected = row.expect(facts);
    // The enemy loses whole points.
    EXPECT_NEAR(Play(row.played), std::floor(expected.damage + 1e-9), expected.within);
    // Covers all that happened since the money was set, so RagPicker's pay for a pair discarded
    // before the play is included.
    EXPECT_EQ(game->Money() - row.money, expected.money);
    EXPECT_EQ(game->Health - 50, expected.health);
    EXPECT_EQ(match->DiscardsLeft() - discards, expected.discards);
    // A play normally costs one. With 4 left before it, 3 remain and 3 - (4 - 1) is 0; when
    // SiegeTower gives the play back, 4 remain and the result is 1.
    EXPECT_EQ(match->PlaysLeft() - (plays - 1), expected.plays);
}

INSTANTIATE_TEST_SUITE_P(Shipped, CardTextsTest, testing::ValuesIn(Rows), CaseName);

using JokerNumbersTest = EffectsTest;

// The tooltip lists a joker's own numbers under its text, and each of them should be one that the text explains.
TEST_F(JokerNumbersTest, EveryNumberThatAJokerStartsWithIsInItsText) {
    LaunchRules();
    // Goes over whatever jokers are loaded, so a new one is checked without being listed here.
    for (const Ref<JokerDefinition>& joker : Resources::All<JokerDefinition>()) {
        const CardData& data = joker->Data;
        // Taken from the description and not from the tooltip, which lists the joker's numbers
        // itself and would make each of them count as told.
        const std::vector<double> told = NumbersIn(joker->Description());
        // Compares without the sign, since NumbersIn never reads one. The small tolerance is for
        // numbers held in single precision, where 1.1 is not quite the 1.1 that is parsed from the
        // text.
        const auto isTold = [&](float number) {
            return std::ranges::any_of(told, [&](double n) { return std::abs(n - std::abs(number)) < 1e-4; });
        };
        // Each number is paired with the one that does nothing: 0 for what is added and 1 for a
        // factor. A joker with a value of 0, a flat multiplier of 4 and a factor of 1 needs only
        // the 4 in its text. The value is rounded down first, so a value of 2.5 is looked for as
        // 2.
        for (const auto& [number, neutral] :
             {std::pair{std::floor(data.Value()), 0.0f}, {data.AdditionalFlatMultiplier, 0.0f}, {data.Factor(), 1.0f}})
            EXPECT_TRUE(number == neutral || isTold(number))
                << joker->ObjectName() << " carries " << number
                << " that its text does not give: " << joker->Description();
    }
}

} // namespace
