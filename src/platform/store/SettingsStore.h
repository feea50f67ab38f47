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
    SettingsStore() = default;
    virtual ~SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;  // a pending write and its owner belong to one store
    SettingsStore& operator=(const SettingsStore&) = delete;

    int32_t GetInt(std::string_view key) const {
        LandPendingWrite();
        return DoGetInt(key);
    }
    std::string GetString(std::string_view key) const {
        LandPendingWrite();
        return DoGetString(key);
    }
    ValueKind KindOf(std::string_view key) const {
        LandPendingWrite();
        return DoKindOf(key);
    }
    bool HasKey(std::string_view key) const { return KindOf(key) != ValueKind::None; }
    // Every key, sorted.
    std::vector<std::string> Keys() const {
        LandPendingWrite();
        return DoKeys();
    }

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
    void Flush() {
        LandPendingWrite();
        DoFlush();
    }

    // A write that its owner asks for many times and that lands once, later: the game's save,
    // asked by every purchase and written once at the end of the frame. While it is pending,
    // every read, transaction, flush and copy of this store lands it first, so nothing that
    // goes through the store sees the values from before it. One at a time; null: none.
    void SetPendingWrite(std::function<void()> write);
    void MarkWritePending() { writePending_ = static_cast<bool>(pendingWrite_); }
    // Its owner wrote it itself.
    void CancelPendingWrite() { writePending_ = false; }
    bool WritePending() const { return writePending_; }
    // Runs the pending write now, once; nothing when none is pending.
    void LandPendingWrite() const {
        if (writePending_) LandNow();
    }
    // Expires when this store is destroyed: for the owner of a pending write, who may be torn
    // down after the store.
    std::weak_ptr<const void> Lifetime() const { return alive_; }

    // Moves whenever what the store holds may have changed other than through the writes of a
    // caller that keeps track of them: on every write and delete (anyone's), on every
    // transaction that did not commit, and when the store finds its file written by another
    // connection. A caller that finds the mark where it stood right after its own writes knows
    // the store still holds what it wrote. Never the same for two stores.
    uint64_t changeMark() const { return changeMark_; }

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
    CopyWriter CopyForLater() const {
        LandPendingWrite();
        return DoCopyForLater();
    }

protected:
    virtual int32_t DoGetInt(std::string_view key) const = 0;
    virtual std::string DoGetString(std::string_view key) const = 0;
    virtual ValueKind DoKindOf(std::string_view key) const = 0;
    virtual std::vector<std::string> DoKeys() const = 0;
    virtual void DoFlush() {}
    virtual CopyWriter DoCopyForLater() const;
    virtual void DoSetInt(std::string_view key, int32_t value) = 0;
    virtual void DoSetString(std::string_view key, std::string_view value) = 0;
    virtual void DoDeleteKey(std::string_view key) = 0;
    virtual void DoBegin() = 0;
    virtual void DoCommit() = 0;
    virtual void DoRollback() noexcept = 0;
    // For what changes the store's values behind its callers' backs (another connection).
    void MarkChanged() const { changeMark_ = NextChangeMark(); }

private:
    static uint64_t NextChangeMark();
    template <typename Write>
    void Guarded(Write&& write);
    void LandNow() const;

    std::function<void()> pendingWrite_;
    mutable bool writePending_ = false;
    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);

    mutable uint64_t changeMark_ = NextChangeMark();
    bool inTransaction_ = false;
    bool failed_ = false;
    StoreErrorKind failKind_ = StoreErrorKind::Io;
    std::string failMessage_;
};

}  // namespace engine
