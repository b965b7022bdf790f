/*
 * Holds settings in memory in three tables, one for each value type, read from preferences.json
 * when the store is constructed. Setters and `DeleteKey` change only the tables and mark the store
 * as changed; the disk is written when `Save` is called. Setting a new value first removes the key
 * from all three tables, so a key can change its type.
 */
#include "engine/storage/Preferences.h"

#include "engine/Application.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/SerializableDictionary.h"
#include "engine/storage/FileSystem.h"

namespace Preferences {
namespace {

template <class T>
using Table = SerializableDictionary<std::string, T>;

// The part that goes into the file. `Store` adds state that is not saved, which is why `Save`
// names `Record` when it writes.
struct Record {
    Table<int> ints;
    Table<float> floats;
    Table<std::string> strings;

    static void Describe(Schema<Record>& type) {
        type.Field("Ints", &Record::ints);
        type.Field("Floats", &Record::floats);
        type.Field("Strings", &Record::strings);
    }
};

struct Store : Record {
    // Must stay declared before `file`, which is built from it. When it is empty nothing is loaded
    // or saved, and the settings live in memory only.
    std::filesystem::path folder = Application::Current().Options().DataFolder;
    std::filesystem::path file = folder / "preferences.json";
    bool changed = false;
    /// The last write failed, which has been logged once.
    bool failing = false;

    Store() {
        FileSystem& files = FileSystem::Current();
        if (folder.empty() || !files.Exists(file)) return;
        try {
            // Assigns the base part alone, leaving the paths and flags as they are. If reading
            // throws, the tables are still empty.
            static_cast<Record&>(*this) = Json::FromText<Record>(files.ReadSaved(file, FileSystem::Links::Followed));
        } catch (const std::exception& error) {
            // Out of memory included: a file that cannot be read is the file's fault, never the game's.
            Log::Warning("The preferences cannot be read, so the defaults apply: {0}", error.what());
            // Moved to another name, so that the next `Save` does not replace what was in it.
            Guarded(nullptr, [&] { files.SetAside(file); });
        }
    }
};

template <class T>
void Set(Table<T>& table, std::string_view key, T value) {
    // Storing an equal value does not mark a change, which spares a write.
    if (const T* stored = table.Find(key); stored && *stored == value) return;
    // After `SetInt("x", 1)`, `SetFloat("x", 2)` leaves x among the floats only. `stored` must not
    // be used past this point, and the key moves to the end of its table.
    DeleteKey(key);
    table[std::string(key)] = std::move(value);
    Service<Store>().changed = true;
}

} // namespace

bool HasKey(std::string_view key) {
    const Store& store = Service<Store>();
    return store.ints.Contains(key) || store.floats.Contains(key) || store.strings.Contains(key);
}

// Looks among the ints only: a key stored as a float or string gives the fallback.
int GetInt(std::string_view key, int fallback) { return Service<Store>().ints.ValueOr(key, fallback); }

float GetFloat(std::string_view key, float fallback) {
    const float value = Service<Store>().floats.ValueOr(key, fallback);
    // A stored infinity or NaN is passed over for the fallback.
    return std::isfinite(value) ? value : fallback;
}

std::string GetString(std::string_view key, std::string fallback) {
    return Service<Store>().strings.ValueOr(key, std::move(fallback));
}

void SetInt(std::string_view key, int value) { Set(Service<Store>().ints, key, value); }
void SetFloat(std::string_view key, float value) { Set(Service<Store>().floats, key, value); }
void SetString(std::string_view key, std::string value) { Set(Service<Store>().strings, key, std::move(value)); }

void DeleteKey(std::string_view key) {
    Store& store = Service<Store>();
    const std::string name(key);
    // Or-ing keeps a change that is still unsaved, and deleting an absent key marks nothing.
    store.changed |= store.ints.Remove(name);
    store.changed |= store.floats.Remove(name);
    store.changed |= store.strings.Remove(name);
}

void Save() {
    // Only looks for the store: if none was made, there is nothing to save.
    Store* store = FindService<Store>();
    if (!store || !store->changed || store->folder.empty()) return;
    try {
        FileSystem::Current().CreateFolder(store->folder);
        FileSystem::Current().WriteSafely(store->file, Json::ToText<Record>(*store));
        // Reached only after the write succeeded, so a failure leaves the changes marked for the
        // next `Save`.
        store->changed = false;
        // A success lets the next failure be logged again.
        store->failing = false;
    } catch (const FileError& error) {
        // Every later change tries again, and says nothing new.
        if (!std::exchange(store->failing, true)) Log::Error(error.what());
    }
}

} // namespace Preferences
