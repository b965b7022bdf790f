#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A piece of a parsed text: plain characters, a bar between sections, or "{selector:formatter(options):nested}".
struct TextPiece {
    enum class Kind { Literal, Bar, Placeholder };

    Kind kind = Kind::Literal;
    /// The characters; for a placeholder, its selector.
    std::string text;
    std::string formatter;
    std::string options;
    std::vector<TextPiece> nested;
};

using TextTemplate = std::span<const TextPiece>;

/// Throws `FormatError`.
std::vector<TextPiece> ParseTextTemplate(std::string_view source);

/// The stretches between the bars; none for an empty text.
std::vector<TextTemplate> SplitAtBars(TextTemplate text);
