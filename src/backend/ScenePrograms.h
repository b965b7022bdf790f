#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "backend/GlObjects.h"
#include "engine/graphics/DrawList.h"

/// The programs that draw a draw list's batches, each compiled on first use for just what its batches hold.
class ScenePrograms {
public:
    static constexpr int PictureUnit = 0;
    static constexpr int GlyphUnit = 1;

    /// A material whose shader does not compile is reported once, and then drawn plain. With `largestLevel`, the
    /// picture is read from its largest mipmap alone, which must then be bound with a sampler that reads no other.
    const GlProgram& For(const DrawList::Batch& batch, bool largestLevel = false);

private:
    /// The shader's file and variant, whether there are pictures, glyphs and plain fills, and whether the pictures
    /// come from their largest mipmap.
    using Key = std::tuple<std::string, std::uint32_t, bool, bool, bool, bool>;

    std::map<Key, std::unique_ptr<GlProgram>> programs;
};
