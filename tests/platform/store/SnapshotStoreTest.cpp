/*
 * Checks a store that hands its whole content as one JSON text to a writer function and can be
 * filled again from such text. A change counts only if the writer accepts it: otherwise the store
 * throws and goes back to its former values. Outside a transaction each change is written at once,
 * while a transaction is written a single time at its end.
 */
#include "platform/store/SnapshotStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays the storage: it keeps each accepted text and, while refuse is set, turns writes down
// without recording them. The writer points back to this object, which must outlive any writing
// through it.
struct Disk {
  std::vector<std::string> writes;
  bool refuse = false;
  engine::SnapshotStore::Writer writer() {
    return [this](const std::string& text) {
      if (refuse) return false;
      writes.push_back(text);
      return true;
    };
  }
};

TEST(SnapshotStore, ATransactionIsWrittenOutOnceAndWhole) {
  Disk disk;
  engine::SnapshotStore store(disk.writer());
  store.Transaction([&] {
    store.SetInt("Stage", 7);
    store.SetString("Gold", "12900");
  });
  ASSERT_EQ(disk.writes.size(), 1u);
  // Keys are sorted, and only texts are quoted, which is how the kind of a value survives the
  // round trip.
  EXPECT_EQ(disk.writes[0], R"({"Gold":"12900","Stage":7})");

  engine::SnapshotStore again(Disk().writer());
  ASSERT_TRUE(again.Load(disk.writes[0]));
  EXPECT_EQ(again.GetInt("Stage"), 7);
  EXPECT_EQ(again.GetString("Gold"), "12900");
  EXPECT_EQ(again.KindOf("Gold"), engine::ValueKind::String);
}

TEST(SnapshotStore, ARefusedWriteLeavesTheLastGoodSaveInMemoryAndInStorage) {
  Disk disk;
  engine::SnapshotStore store(disk.writer());
  store.SetInt("Stage", 3);
  disk.refuse = true;
  EXPECT_THROW(store.Transaction([&] {
    store.SetInt("Stage", 4);
    store.SetString("Gold", "1");
  }),
               engine::StoreError);
  EXPECT_EQ(store.GetInt("Stage"), 3);
  EXPECT_FALSE(store.HasKey("Gold"));
  // Single changes follow the same rule as transactions, deletion included.
  EXPECT_THROW(store.SetInt("Stage", 5), engine::StoreError);
  EXPECT_THROW(store.DeleteKey("Stage"), engine::StoreError);
  EXPECT_EQ(store.GetInt("Stage"), 3);
  EXPECT_EQ(disk.writes.back(), R"({"Stage":3})");
}

// Only an object of texts and whole numbers that fit an int is accepted; 4294967296 is 2^32 and
// too large. The last text breaks off after a valid Stage, and even that value must not be kept.
TEST(SnapshotStore, TextThatIsNotASaveLoadsNothing) {
  for (const char* bad : {"", "nonsense", "[1,2]", R"({"Stage":1.5})", R"({"Stage":4294967296})", R"({"a":null})",
                          R"({"Stage":1,"Gold":)"}) {
    engine::SnapshotStore store(Disk().writer());
    std::string why;
    EXPECT_FALSE(store.Load(bad, &why)) << bad;
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(store.Keys().empty()) << bad;
  }
}

}  // namespace
