/*
 * Keeps keys and values in a vector and finds them by a search from the front, so insertion order
 * survives and a lookup costs time in proportion to the size. There are two ways in for saved
 * data: a map node goes through `ReadContent`, while `Describe` offers the same vector as an
 * ordinary list field. Pointers and references handed out point into that vector, so adding or
 * removing an entry can invalidate them.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/serialization/ContentReader.h"

/// A small map that enumerates in insertion order. A plain mapping in YAML; a list of keys and values in JSON.
template <class K, class V>
class SerializableDictionary {
public:
    struct Entry {
        K Key{};
        V Value{};

        static void Describe(Schema<Entry>& type) {
            type.Field("Key", &Entry::Key);
            type.Field("Value", &Entry::Value);
        }
    };

    static void Describe(Schema<SerializableDictionary>& type) {
        type.Field("_serializedList", &SerializableDictionary::entries);
    }

    /// The value under a key, or null.
    V* Find(const auto& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    // The key may be of another type that compares with `K`, so a table of `std::string` keys can
    // be searched by a `string_view` without a copy.
    const V* Find(const auto& key) const {
        for (const Entry& entry : entries)
            if (entry.Key == key) return &entry.Value;
        return nullptr;
    }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }
    V ValueOr(const auto& key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    /// Adds a default value when the key is new.
    V& operator[](const K& key) {
        V* value = Find(key);
        return value ? *value : entries.emplace_back(key, V{}).Value;
    }
    bool Remove(const K& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.Key == key; }) > 0;
    }
    void Clear() { entries.clear(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool ReadContent(const DataNode& node, ContentReader& reader) {
        if (!node.IsMap()) return false;
        // Old entries are dropped. Keys are not checked for duplicates: if a key comes twice, both
        // entries are kept and `Find` gives the first.
        entries.assign(node.children.size(), {});
        for (std::size_t i = 0; i < entries.size(); ++i) {
            reader.Read(node.children[i].KeyNode(), entries[i].Key);
            reader.Read(node.children[i], entries[i].Value);
        }
        return true;
    }

private:
    std::vector<Entry> entries;
};
