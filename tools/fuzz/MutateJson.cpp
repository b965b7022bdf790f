/*
 * Parses a fuzz input as JSON, alters the tree at random and writes it back into the same buffer.
 * One seeded generator drives the tree edits, so they repeat for equal input and seed. Unparsable
 * input, and about a quarter of the rest, goes to libFuzzer's byte mutator instead.
 */
#include "fuzz/MutateJson.h"

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace {

using Node = nlohmann::ordered_json;
using Dice = std::mt19937;

constexpr unsigned MostChanges = 6;
constexpr unsigned IdRange = 512;

Node& Pick(Node& container, Dice& dice) { return *std::next(container.begin(), dice() % container.size()); }

Node AwkwardNumber(Dice& dice) {
    static const Node extremes = {-1,  -2,    1000, -1000, 100'000, 2147483647, 2147483646, -2147483648LL,
                                  0.5, 1e-30, 3e38, -3e38, 1e300,   "NaN",      "Infinity", "-Infinity"};
    switch (dice() % 3) {
    case 0: return dice() % 16;
    case 1: return dice() % IdRange;
    default: return extremes[dice() % extremes.size()];
    }
}

void ChangeText(std::string& text, Dice& dice) {
    constexpr std::string_view letters = "0123456789,- aZ";
    // Overwrites or inserts one character; at the end, or in empty text, it can only insert.
    text.replace(dice() % (text.size() + 1), dice() % 2, 1, letters[dice() % letters.size()]);
}

// Descends through random children until one edit lands or an empty container ends the walk.
void Change(Node& node, Dice& dice) {
    if (node.is_boolean()) node = !node.get<bool>();
    else if (node.is_string() && dice() % 4 > 0) ChangeText(node.get_ref<std::string&>(), dice);
    else if (node.is_primitive()) node = AwkwardNumber(dice);
    else if (node.empty()) return;
    else if (node.is_array() && dice() % 5 == 0) node.push_back(Node(Pick(node, dice)));
    else if (dice() % 16 == 0) node.erase(std::next(node.begin(), dice() % node.size()));
    else Change(Pick(node, dice), dice);
}

} // namespace

std::size_t MutateJson(std::uint8_t* data, std::size_t size, std::size_t capacity, unsigned seed) {
    Dice dice(seed);
    Node root = Node::parse(data, data + size, nullptr, false);
    if (root.is_discarded() || dice() % 4 == 0) return LLVMFuzzerMutate(data, size, capacity);

    for (unsigned changes = 1 + dice() % MostChanges; changes > 0; --changes) Change(root, dice);
    // ChangeText can split a multi-byte character, and a strict dump would throw on the broken
    // UTF-8.
    const std::string text = root.dump(-1, ' ', false, Node::error_handler_t::replace);
    // Text too long for the buffer is dropped, and the old input stays.
    return text.size() > capacity ? size : std::ranges::copy(text, data).out - data;
}
