#pragma once
// A table whose entries count their changes, so that what shows it (thirty hero rows) can tell
// it still stands by one compare instead of reading the whole table every frame. An entry is
// written through the Cell that a non-const [] gives; a value that differs bit for bit from the
// one it replaces moves the count (a NaN over the same NaN does not, a -0 over a 0 does).
// `raw` is the table itself, for what reads or writes it whole (the save): whoever writes
// through it calls Rewritten().
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "game/core/Bitwise.h"

namespace game {

template <class T, std::size_t N>
class WriteCountedTable {
 public:
  // One entry, read as a T; arithmetic assignments keep the built-in operator's types. `auto e =
  // table[i]` holds the entry itself, not a copy of its value: it reads and writes the table.
  class Cell {
   public:
    Cell(const Cell&) = delete;
    operator T() const { return table_.raw[i_]; }
    Cell& operator=(T v) {
      table_.Write(i_, v);
      return *this;
    }
    Cell& operator=(const Cell& other) { return *this = static_cast<T>(other); }
    template <class U>
    Cell& operator+=(U d) {
      return Update([d](T& v) { v += d; });
    }
    template <class U>
    Cell& operator-=(U d) {
      return Update([d](T& v) { v -= d; });
    }
    template <class U>
    Cell& operator*=(U d) {
      return Update([d](T& v) { v *= d; });
    }
    Cell& operator++() { return *this += 1; }
    Cell& operator--() { return *this -= 1; }

   private:
    friend class WriteCountedTable;
    Cell(WriteCountedTable& table, std::size_t i) : table_(table), i_(i) {}
    template <class Op>
    Cell& Update(Op op) {
      T v = table_.raw[i_];
      op(v);
      return *this = v;
    }
    WriteCountedTable& table_;
    std::size_t i_;
  };

  constexpr WriteCountedTable() = default;
  constexpr WriteCountedTable(const std::array<T, N>& values) : raw(values) {}
  WriteCountedTable(const WriteCountedTable&) = default;
  // Another table's values are a write here: its count says nothing of this one.
  WriteCountedTable& operator=(const WriteCountedTable& other) { return *this = other.raw; }
  WriteCountedTable& operator=(const std::array<T, N>& values) {
    if (!bitwise::Same(raw, values)) ++changes_;
    raw = values;
    return *this;
  }

  Cell operator[](std::size_t i) { return Cell(*this, i); }
  const T& operator[](std::size_t i) const { return raw[i]; }
  static constexpr std::size_t size() { return N; }
  // Reading only: a loop that writes goes by index.
  const T* begin() const { return raw.data(); }
  const T* end() const { return raw.data() + N; }

  // Read whole, it is its array.
  operator const std::array<T, N>&() const { return raw; }
  friend bool operator==(const WriteCountedTable& a, const WriteCountedTable& b) { return a.raw == b.raw; }

  std::uint64_t changes() const { return changes_; }
  void Rewritten() { ++changes_; }

  std::array<T, N> raw{};

 private:
  void Write(std::size_t i, T v) {
    if (std::memcmp(&raw[i], &v, sizeof v) == 0) return;
    raw[i] = v;
    ++changes_;
  }
  std::uint64_t changes_ = 0;
};

}  // namespace game
