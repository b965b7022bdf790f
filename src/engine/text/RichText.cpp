/*
 * Turns tagged UTF-8 into a list of characters that each carry their own style. The parser tries a
 * tag at every "<" and otherwise decodes one character. Tags change the values on top of four
 * stacks, and `Add` copies those into the character.
 */
#include "engine/text/RichText.h"

#include <bit>
#include <charconv>

#include "engine/assets/Theme.h"

namespace {

constexpr char32_t ReplacementCharacter = 0xfffd;

// Needs a text that is not empty, and takes at least one byte, so the reading loop ends on
// malformed input too. A byte that does not continue the sequence is left for the next call.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    // The leading ones give the length: 0xC3 has two, its payload is 3, and with 0xA9 it makes 3
    // << 6 | 0x29 = 0xE9, an é. A single one marks a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return ReplacementCharacter;
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text[0] & 0xc0) != 0x80) return ReplacementCharacter;
        code = code << 6 | (text[0] & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

/// The values of the open tags of one kind, over the value that holds outside them all.
template <class T>
class Nest {
public:
    explicit Nest(T outermost) : values{outermost} {}

    T Current() const { return values.back(); }
    void Open(T value) { values.push_back(value); }
    void Close() {
        // The outermost value stays, so `Current` has something to return.
        if (values.size() > 1) values.pop_back();
    }

private:
    std::vector<T> values;
};

class Parser {
public:
    explicit Parser(float size) : baseSize(size) {}

    std::vector<RichCharacter> Read(std::string_view text) {
        // A character or tag yields at most one entry per byte, so this is enough room.
        characters.reserve(text.size());
        while (!text.empty()) {
            // A second "<" before any ">" makes the first one plain text: in "1 < 2 <b>" only the
            // last part is a tag.
            const std::size_t end = text[0] == '<' ? text.find_first_of("<>", 1) : text.npos;
            if (end != text.npos && text[end] == '>' && ApplyTag(text.substr(1, end - 1))) text.remove_prefix(end + 1);
            else Add(TakeCharacter(text));
        }
        return std::move(characters);
    }

private:
    void Add(char32_t code) {
        characters.emplace_back(code, tint.Current(), scale.Current(), bold.Current(), italic.Current());
    }

    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with("color=")) OpenColor(tag.substr(6));
        else if (tag.starts_with("size=")) OpenSize(tag.substr(5));
        else if (tag == "b") bold.Open(true);
        else if (tag == "i") italic.Open(true);
        else if (tag == "/color") tint.Close();
        else if (tag == "/size") scale.Close();
        else if (tag == "/b") bold.Close();
        else if (tag == "/i") italic.Close();
        else if (tag == "br" || tag == "br/" || tag == "br /") Add('\n');
        else return false;
        return true;
    }

    void OpenColor(std::string_view name) {
        const std::optional<Color> color = Theme::FindColor(name);
        // An unknown colour repeats the current one, so that its closing tag does not close the
        // tag around it.
        tint.Open(color ? color : tint.Current());
    }

    void OpenSize(std::string_view text) {
        float size = 0;
        std::from_chars(text.data(), text.data() + text.size(), size);
        // With a base of 20, "40" gives 2 and "150%" gives 1.5. An unreadable number stays 0 and
        // repeats the current scale. Nested sizes replace each other and do not multiply.
        const float factor = size / (text.ends_with('%') ? 100 : baseSize);
        scale.Open(factor > 0 && factor < 100 ? factor : scale.Current());
    }

    float baseSize;
    std::vector<RichCharacter> characters;
    Nest<std::optional<Color>> tint{std::nullopt};
    Nest<float> scale{1};
    Nest<bool> bold{false};
    Nest<bool> italic{false};
};

} // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, float baseSize) { return Parser(baseSize).Read(text); }
