/*
 * Keeps settings in memory and hands them to a writer callback as one JSON text whenever a change
 * becomes final. Sets and deletes pass through Single, which writes out at once outside a
 * transaction and otherwise leaves that to DoCommit. Load and the undo in Single call the
 * MemoryStore methods directly, so neither triggers a write.
 */
#include "platform/store/SnapshotStore.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

// Values go in as they are parsed, so a bad entry late in the text makes fail() delete those
// already taken.
bool SnapshotStore::Load(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& why) {
        for (const std::string& key : Keys()) MemoryStore::DoDeleteKey(key);
        if (error) *error = why;
        return false;
    };
    // The last argument turns parse exceptions off; malformed text comes back as a discarded value
    // instead.
    const json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("the saved text is not a JSON object");
    for (const auto& [key, value] : j.items()) {
        if (value.is_string()) {
            // A number must be integral and fit: 2147483648 or 3.0 fails the whole load.
            MemoryStore::DoSetString(key, value.get<std::string>());
        } else if (value.is_number_integer() && value >= std::numeric_limits<int32_t>::min() &&
                   value <= std::numeric_limits<int32_t>::max()) {
            MemoryStore::DoSetInt(key, value.get<int32_t>());
        } else {
            return fail("the saved value of " + key + " is neither a string nor a 32-bit integer");
        }
    }
    return true;
}

std::string SnapshotStore::Snapshot() const {
    json j = json::object();
    for (const std::string& key : Keys()) {
        // The kind decides the getter, since GetInt on a string key would save 0.
        if (KindOf(key) == ValueKind::Int) j[key] = GetInt(key);
        else j[key] = GetString(key);
    }
    return j.dump();
}

void SnapshotStore::WriteOut() {
    if (!writer_(Snapshot())) throw StoreError(StoreErrorKind::Full, "the browser's storage refused the save (full or not allowed)");
}

template <typename Change>
void SnapshotStore::Single(std::string_view key, Change&& change) {
    if (InTransaction()) {
        change();
        return;
    }
    // One write is its own transaction: when it cannot be written out, the key goes back.
    const ValueKind kind = KindOf(key);
    // Read before the change runs; the getter of the other kind just yields 0 or "".
    const int32_t i = GetInt(key);
    const std::string s = GetString(key);
    change();
    try {
        WriteOut();
    } catch (const StoreError&) {
        if (kind == ValueKind::Int) MemoryStore::DoSetInt(key, i);
        else if (kind == ValueKind::String) MemoryStore::DoSetString(key, s);
        else MemoryStore::DoDeleteKey(key);
        throw;
    }
}

void SnapshotStore::DoSetInt(std::string_view key, int32_t value) {
    Single(key, [&] { MemoryStore::DoSetInt(key, value); });
}

void SnapshotStore::DoSetString(std::string_view key, std::string_view value) {
    Single(key, [&] { MemoryStore::DoSetString(key, value); });
}

void SnapshotStore::DoDeleteKey(std::string_view key) {
    Single(key, [&] { MemoryStore::DoDeleteKey(key); });
}

void SnapshotStore::DoCommit() {
    WriteOut();  // a refusal throws before the commit, so the transaction rolls back whole
    MemoryStore::DoCommit();
}

}  // namespace engine
