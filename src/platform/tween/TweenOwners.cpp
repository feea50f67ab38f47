/*
 * Keeps each owner's slots as a doubly linked list whose ends sit in a hash table. Add makes room
 * before it probes, so an empty entry is left to end every search; Remove drops the owner's entry
 * along with its last slot.
 */
#include "platform/tween/TweenOwners.h"

namespace engine {

// The mask works as a modulo only because the table's length is a power of two.
size_t TweenOwners::Home(ObjectId owner) const {
  const uint64_t key = uint64_t(owner.generation) << 32 | owner.index;
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (table_.size() - 1);
}

size_t TweenOwners::Find(ObjectId owner) const {
  size_t at = Home(owner);
  while (!table_[at].owner.IsNull() && !(table_[at].owner == owner)) at = (at + 1) & (table_.size() - 1);
  return at;
}

void TweenOwners::Add(ObjectId owner, uint32_t slot) {
  if (slot >= links_.size()) links_.resize(slot + 1);
  // Must precede Find, as growing moves the entries. With 8 owners in 16 places, the next Add
  // doubles the table, even for a known owner.
  if ((used_ + 1) * 2 > table_.size()) Grow();
  Entry& e = table_[Find(owner)];
  links_[slot] = {kNone, kNone};
  if (e.owner.IsNull()) {
    e = {owner, slot, slot};
    ++used_;
    return;
  }
  links_[slot].prev = e.last;
  links_[e.last].next = slot;
  e.last = slot;
}

void TweenOwners::Remove(ObjectId owner, uint32_t slot) {
  if (table_.empty()) return;
  const size_t at = Find(owner);
  Entry& e = table_[at];
  if (e.owner.IsNull()) return;
  const Link link = links_[slot];
  (link.prev == kNone ? e.first : links_[link.prev].next) = link.next;
  (link.next == kNone ? e.last : links_[link.next].prev) = link.prev;
  links_[slot] = {kNone, kNone};
  if (e.first == kNone) Erase(at);
}

uint32_t TweenOwners::First(ObjectId owner) const {
  if (table_.empty() || owner.IsNull()) return kNone;
  const Entry& e = table_[Find(owner)];
  return e.owner.IsNull() ? kNone : e.first;
}

void TweenOwners::Erase(size_t at) {
  // Shift back the entries after it that would not be found past the hole otherwise.
  const size_t mask = table_.size() - 1;
  size_t hole = at;
  // In a table of 16 with the hole at 14, an entry at 1 stays if its home is 15, 0 or 1, and moves
  // if it is 14.
  for (size_t j = (hole + 1) & mask; !table_[j].owner.IsNull(); j = (j + 1) & mask) {
    const size_t home = Home(table_[j].owner);
    // j's entry may fill the hole if its home is not in (hole, j], going round.
    const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
    if (stays) continue;
    table_[hole] = table_[j];
    hole = j;
  }
  table_[hole] = Entry{};
  --used_;
}

void TweenOwners::Grow() {
  std::vector<Entry> old;
  old.swap(table_);
  table_.assign(old.empty() ? 16 : old.size() * 2, Entry{});
  // Homes depend on the table's length, so entries are probed anew; links_ is unaffected.
  for (const Entry& e : old)
    if (!e.owner.IsNull()) table_[Find(e.owner)] = e;
}

}  // namespace engine
