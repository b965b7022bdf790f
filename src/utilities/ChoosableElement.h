#pragma once

#include "engine/serialization/ContentReader.h"
#include "utilities/Utilkit.h"

namespace Quorvel::Utilkit {

/// One authored kind of the family `T`, as an element of a weighted list. Content writes the kind itself.
template <class T>
struct ChoosableElementBase {
    Inline<T> Element;

    static void Describe(Schema<ChoosableElementBase>& type) { type.Field("Element", &ChoosableElementBase::Element); }

    bool ReadContent(const DataNode& node, ContentReader& reader) {
        if (node.tag.empty()) return false;
        reader.Read(node, Element);
        return true;
    }
};

/// An element that is always there.
template <class T>
struct ChoosableElement : ChoosableElementBase<T> {
    void Validate(ContentProblems& problems) const {
        if (!this->Element) problems.Report("this choice needs a kind of " + ShortTypeName(typeid(T)));
    }
};

/// An element that may be empty, which makes doing nothing one of the outcomes.
template <class T>
struct NullableChoosableElement : ChoosableElementBase<T> {};

} // namespace Quorvel::Utilkit
