// Behaviour every store shares, run against the memory store and the SQLite store.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <stdexcept>

#include "TempDir.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

using namespace engine;

namespace {

// A factory gives the shared tests a store through the base interface, so they can use only what
// both kinds offer.
struct MemoryFactory {
    std::unique_ptr<SettingsStore> Make() { return std::make_unique<MemoryStore>(); }
};

// Holds the folder as well, because the file must have a place for as long as the store is open. A
// second Make would open the same file again.
struct SqliteFactory {
    TempDir dir;
    std::unique_ptr<SettingsStore> Make() { return std::make_unique<SqliteStore>(dir / "save.sqlite3"); }
};

// Each typed test below runs once per factory, with a new fixture and so an empty store each time.
template <typename Factory>
class SettingsStoreTest : public ::testing::Test {
protected:
    // Must stay declared before store: members are built in this order, and the store's
    // initializer calls the factory. Destruction runs the other way, so the store closes before
    // its folder goes.
    Factory factory;
    std::unique_ptr<SettingsStore> store = factory.Make();
};

using Factories = ::testing::Types<MemoryFactory, SqliteFactory>;
TYPED_TEST_SUITE(SettingsStoreTest, Factories);

TYPED_TEST(SettingsStoreTest, MissingKeysReadAsZeroAndEmpty) {
    // The this-> is required, since the base class depends on the template parameter and its
    // members are not found by plain name.
    auto& s = *this->store;
    EXPECT_EQ(s.GetInt("Gold"), 0);
    EXPECT_EQ(s.GetString("Gold"), "");
    EXPECT_FALSE(s.HasKey("Gold"));
    EXPECT_EQ(s.KindOf("Gold"), ValueKind::None);
    EXPECT_TRUE(s.Keys().empty());
}

TYPED_TEST(SettingsStoreTest, ValuesKeepTheirKindAndAWrongKindReadsAsMissing) {
    auto& s = *this->store;
    // The smallest int, written as a difference because 2147483648 alone does not fit in an int.
    s.SetInt("Stage", -2147483647 - 1);
    s.SetString("Gold", "1.23456789012346E+18");
    EXPECT_EQ(s.GetInt("Stage"), -2147483647 - 1);
    EXPECT_EQ(s.KindOf("Stage"), ValueKind::Int);
    EXPECT_EQ(s.GetString("Stage"), "");
    EXPECT_EQ(s.GetString("Gold"), "1.23456789012346E+18");
    EXPECT_EQ(s.KindOf("Gold"), ValueKind::String);
    EXPECT_EQ(s.GetInt("Gold"), 0);

    // A write replaces the kind as well as the value.
    s.SetString("Stage", "7");
    EXPECT_EQ(s.KindOf("Stage"), ValueKind::String);
    // No conversion takes place: the text "7" read as a number is 0, the same as a missing key.
    EXPECT_EQ(s.GetInt("Stage"), 0);
    s.SetString("Stage", "");
    EXPECT_TRUE(s.HasKey("Stage"));  // an empty text is still a key

    s.DeleteKey("Gold");
    s.DeleteKey("never there");
    EXPECT_FALSE(s.HasKey("Gold"));
    EXPECT_EQ(s.Keys(), std::vector<std::string>{"Stage"});
}

TYPED_TEST(SettingsStoreTest, KeysAndTextsAreTakenLiterally) {
    auto& s = *this->store;
    const std::string nasty = "'; DROP TABLE settings; --";
    // The length is given, as the constructor would otherwise stop at the zero byte and leave just
    // "a".
    const std::string withNul("a\0b", 3);
    s.SetString(nasty, nasty);
    s.SetString("unicode", "Héros ☆");
    s.SetString(withNul, withNul);
    s.SetInt("B", 1);
    s.SetInt("a", 2);
    EXPECT_EQ(s.GetString(nasty), nasty);
    EXPECT_EQ(s.GetString("unicode"), "Héros ☆");
    EXPECT_EQ(s.GetString(withNul), withNul);
    // Keys come back in byte order, not alphabetically or by insertion: the quote (0x27), then B
    // (0x42), then a (0x61), then the longer key that starts with a, then u.
    EXPECT_EQ(s.Keys(), (std::vector<std::string>{nasty, "B", "a", withNul, "unicode"}));
}

TYPED_TEST(SettingsStoreTest, ATransactionLandsWholeOrNotAtAll) {
    auto& s = *this->store;
    s.SetInt("Gold", 1);
    s.Transaction([&] {
        s.SetInt("Gold", 2);
        s.SetString("Name", "x");
        EXPECT_EQ(s.GetInt("Gold"), 2);  // a transaction reads its own writes
    });
    EXPECT_EQ(s.GetInt("Gold"), 2);
    EXPECT_EQ(s.GetString("Name"), "x");

    // Covers the three kinds of change a rollback must undo: an overwritten value, a deleted key
    // and a new key. The exception still reaches the caller.
    EXPECT_THROW(s.Transaction([&] {
        s.SetInt("Gold", 3);
        s.DeleteKey("Name");
        s.SetInt("New", 1);
        throw std::runtime_error("crash half way");
    }),
                 std::runtime_error);
    EXPECT_FALSE(s.InTransaction());
    EXPECT_EQ(s.GetInt("Gold"), 2);
    EXPECT_EQ(s.GetString("Name"), "x");
    EXPECT_FALSE(s.HasKey("New"));

    // The same by hand, without the wrapper: Rollback restores the value that was last committed.
    s.BeginTransaction();
    s.SetInt("Gold", 4);
    s.Rollback();
    EXPECT_EQ(s.GetInt("Gold"), 2);
    s.Rollback();  // nothing open: harmless
}

TYPED_TEST(SettingsStoreTest, NestedTransactionsJoinTheOuterOne) {
    auto& s = *this->store;
    EXPECT_THROW(s.Transaction([&] {
        s.SetInt("A", 1);
        s.Transaction([&] { s.SetInt("B", 1); });  // joins: nothing lands yet
        throw std::runtime_error("outer fails");
    }),
                 std::runtime_error);
    EXPECT_FALSE(s.HasKey("A"));
    EXPECT_FALSE(s.HasKey("B"));

    // Only Transaction joins an open one; a second BeginTransaction is a caller's mistake and
    // throws. The first stays open after that, so one Commit succeeds and the next, with nothing
    // open, throws, where Rollback would do nothing.
    s.BeginTransaction();
    EXPECT_THROW(s.BeginTransaction(), std::logic_error);
    s.Commit();
    EXPECT_THROW(s.Commit(), std::logic_error);
}

// The game's save is asked for many times a frame and written once: whatever goes through the
// store before it lands lands it first, once, so nothing reads the values from before it.
TYPED_TEST(SettingsStoreTest, APendingWriteLandsOnceBeforeAnythingGoesThroughTheStore) {
    auto& s = *this->store;
    int writes = 0;
    int gold = 0;
    // The pending write itself goes through the store, so the store must not start it again from
    // inside. A repeat would show in the counter.
    s.SetPendingWrite([&] {
        ++writes;
        s.Transaction([&] { s.SetInt("Gold", gold); });
    });
    // One entry per way into the store. The lambdas read gold by reference, so they expect the
    // value of the current round, 10 in the first and 70 in the seventh.
    const std::vector<std::pair<const char*, std::function<void()>>> throughTheStore{
        {"GetInt", [&] { EXPECT_EQ(s.GetInt("Gold"), gold); }},
        {"GetString", [&] { s.GetString("Gold"); }},
        {"KindOf", [&] { EXPECT_EQ(s.KindOf("Gold"), ValueKind::Int); }},
        {"Keys", [&] { EXPECT_EQ(s.Keys(), std::vector<std::string>{"Gold"}); }},
        {"a transaction", [&] { s.Transaction([&] { s.SetInt("Other", 1); s.DeleteKey("Other"); }); }},
        {"Flush", [&] { s.Flush(); }},
        {"a copy", [&] { try { s.CopyForLater(); } catch (const StoreError&) {} }},  // a memory store has none
    };
    for (const auto& [what, use] : throughTheStore) {
        SCOPED_TRACE(what);
        // A new value each round, so a read that ran before the write would return the old one and
        // fail.
        gold += 10;
        s.MarkWritePending();
        s.MarkWritePending();  // asked twice, written once
        EXPECT_TRUE(s.WritePending());
        const int before = writes;
        use();
        EXPECT_EQ(writes, before + 1);
        EXPECT_FALSE(s.WritePending());
        EXPECT_EQ(s.GetInt("Gold"), gold);
        EXPECT_EQ(writes, before + 1) << "nothing pending: a read reads";
    }

    s.MarkWritePending();
    // Drops the mark without running the callback, so the read that follows must not write.
    s.CancelPendingWrite();  // its owner wrote it itself
    s.GetInt("Gold");
    s.MarkWritePending();
    // Removing the callback clears the mark too, and later marks have no effect until another
    // callback is set.
    s.SetPendingWrite(nullptr);  // its owner left
    EXPECT_FALSE(s.WritePending());
    s.MarkWritePending();
    EXPECT_FALSE(s.WritePending()) << "no write to ask for";
    s.GetInt("Gold");
    // Exactly one write for each route above, and none from the cancelled or ownerless marks.
    EXPECT_EQ(writes, static_cast<int>(throughTheStore.size()));

    // A weak pointer does not keep the store alive. An owner can hold one and check it before it
    // touches the store during its own teardown.
    const std::weak_ptr<const void> lives = s.Lifetime();
    EXPECT_FALSE(lives.expired());
    this->store.reset();
    EXPECT_TRUE(lives.expired()) << "an owner torn down later must not touch it";
}

}  // namespace
