/*
 * Parses a text into a tree of pieces by recursive descent, and cuts a run of pieces into
 * sections. The parser eats its source from the front through one shared view, so each reader must
 * leave that view exactly where the next one goes on. Pieces and placeholders read each other in
 * turn, and a brace or bracket that does not match ends the parse with `FormatError`.
 */
#include "engine/localization/TextTemplate.h"

#include <algorithm>

#include "engine/core/Format.h"

namespace {

constexpr int DeepestNesting = 12;

class Parser {
public:
    explicit Parser(std::string_view source) : rest(source) {}

    /// Reads to the end of the source or, when nested, past the closing brace.
    std::vector<TextPiece> ReadPieces(int depth) {
        if (depth > DeepestNesting) throw FormatError("placeholders are nested too deeply");
        std::vector<TextPiece> pieces;
        while (!rest.empty()) {
            if (Skip('}')) {
                if (depth == 0) throw FormatError("a '}' closes nothing");
                return pieces;
            }
            if (Skip('{')) pieces.push_back(ReadPlaceholder(depth));
            else if (Skip('|')) pieces.emplace_back(TextPiece::Kind::Bar, "|");
            else pieces.emplace_back(TextPiece::Kind::Literal, ReadLiteral());
        }
        if (depth > 0) throw FormatError("a '{' is never closed");
        return pieces;
    }

private:
    bool Skip(char c) {
        if (!rest.starts_with(c)) return false;
        rest.remove_prefix(1);
        return true;
    }

    std::string Take(std::size_t count) {
        std::string taken(rest.substr(0, count));
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string ReadLiteral() {
        std::string text = Take(rest.find_first_of("{}|\\"));
        // The backslash is dropped only before one of the four special characters; before anything
        // else it stays. The piece ends here either way, so `a\{b` becomes two literals, `a{` and
        // `b`.
        if (Skip('\\')) text += rest.find_first_of("{}|\\") == 0 ? Take(1) : "\\";
        return text;
    }

    TextPiece ReadPlaceholder(int depth) {
        TextPiece piece{TextPiece::Kind::Placeholder, Take(rest.find_first_of(":{}"))};
        if (Skip(':')) ReadFormatter(piece);
        else if (rest.starts_with('{')) throw FormatError("a '{' stands in a selector");
        // For `{name}` this meets the closing brace at once and leaves `nested` empty.
        piece.nested = ReadPieces(depth + 1);
        return piece;
    }

    /// A lower-case word is a formatter's name when nothing but options or a nested text follows it.
    void ReadFormatter(TextPiece& piece) {
        const std::size_t length = rest.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
        // A one-letter word stays text, and so does the word in `{n:one|two}`: it is 3 long, but
        // the first of `(:}` comes at 7.
        if (length < 2 || length != rest.find_first_of("(:}")) return;
        piece.formatter = Take(length);
        if (Skip('(')) piece.options = ReadOptions();
        Skip(':');
    }

    std::string ReadOptions() {
        int open = 1;
        bool quoted = false;
        for (std::size_t at = 0; at < rest.size(); ++at) {
            // Brackets within quotes do not count: from `(a)")")` the options are `(a)")"`, quotes
            // included.
            if (rest[at] == '"') quoted = !quoted;
            if (quoted) continue;
            open += (rest[at] == '(') - (rest[at] == ')');
            if (open > 0) continue;
            std::string options = Take(at);
            Skip(')');
            return options;
        }
        throw FormatError("a formatter's '(' is never closed");
    }

    std::string_view rest;
};

} // namespace

std::vector<TextPiece> ParseTextTemplate(std::string_view source) { return Parser(source).ReadPieces(0); }

std::vector<TextTemplate> SplitAtBars(TextTemplate text) {
    if (text.empty()) return {};
    std::vector<TextTemplate> sections;
    // A bar at the end still opens a section, so `a|` gives two, the second empty. The sections
    // point into the caller's pieces, which must outlive them.
    for (auto start = text.begin();;) {
        const auto bar = std::ranges::find(start, text.end(), TextPiece::Kind::Bar, &TextPiece::kind);
        sections.emplace_back(start, bar);
        if (bar == text.end()) return sections;
        start = bar + 1;
    }
}
