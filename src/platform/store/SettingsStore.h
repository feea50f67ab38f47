#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/StoreError.h"

namespace engine {

enum class ValueKind { None = 0, Int = 1, String = 2 };

const char* ToString(ValueKind kind);

// A persistent key-value store: per key a 32-bit integer or a string.
//
// Reads never fail on content: a missing key, or a key of the other kind, reads as 0 / "".
// (An int read of a string key gives 0; a string read of an int key gives "".)
// Use KindOf() to tell those cases apart.
//
// Transactions: writes between BeginTransaction() and Commit() land whole or not at all.
// When a write fails inside a transaction the store rolls the transaction back at once and
// throws; every later write and Commit() of that transaction throw too, until Rollback()
// ends it, so a caller that swallows the first error cannot land half a group.
// Transaction(fn) wraps all of this and joins an already open transaction.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual int32_t GetInt(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual ValueKind KindOf(std::string_view key) const = 0;
    bool HasKey(std::string_view key) const { return KindOf(key) != ValueKind::None; }
    // Every key, sorted.
    virtual std::vector<std::string> Keys() const = 0;

    // Writes replace the key's value and kind. They throw StoreError when refused.
    void SetInt(std::string_view key, int32_t value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    // Throws std::logic_error when a transaction is already open.
    void BeginTransaction();
    // Throws StoreError when the transaction failed (it is then rolled back and ended).
    void Commit();
    // Ends the open transaction, dropping its writes; does nothing when none is open.
    void Rollback();
    bool InTransaction() const { return inTransaction_; }

    // Runs fn inside a transaction and commits; an exception from fn rolls back and propagates.
    void Transaction(const std::function<void()>& fn);

    // Puts every committed write on the disk, so it survives a power cut too; a store that
    // syncs every commit (or keeps nothing) does nothing. Throws StoreError.
    virtual void Flush() {}

    // The file the store keeps its values in, so a damaged one can be copied aside before it is
    // mended; nothing for a store without a file of its own (in memory, a browser's storage).
    virtual std::optional<std::filesystem::path> FilePath() const { return std::nullopt; }

    // Backups. CopyTo writes every committed value, consistently, to the new file `file` while
    // the store stays open (outside a transaction); OpenCopy opens such a file read-only after
    // checking it whole. A store without a file throws StoreError (Io) from both.
    void CopyTo(const std::filesystem::path& file) const { CopyForLater()(file); }
    virtual std::unique_ptr<SettingsStore> OpenCopy(const std::filesystem::path& file) const;
    // CopyTo in two steps: the copy is taken now, and the function given back writes it to the
    // new file (throwing StoreError as CopyTo does) when called, later and on any thread: it
    // holds nothing of the store.
    using CopyWriter = std::function<void(const std::filesystem::path& file)>;
    virtual CopyWriter CopyForLater() const;

protected:
    virtual void DoSetInt(std::string_view key, int32_t value) = 0;
    virtual void DoSetString(std::string_view key, std::string_view value) = 0;
    virtual void DoDeleteKey(std::string_view key) = 0;
    virtual void DoBegin() = 0;
    virtual void DoCommit() = 0;
    virtual void DoRollback() noexcept = 0;

private:
    template <typename Write>
    void Guarded(Write&& write);

    bool inTransaction_ = false;
    bool failed_ = false;
    StoreErrorKind failKind_ = StoreErrorKind::Io;
    std::string failMessage_;
};

}  // namespace engine
