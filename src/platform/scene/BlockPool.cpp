/*
 * The pool's slow paths: counting a size's spare blocks and emptying the lists.
 */
#include "platform/scene/BlockPool.h"

#include <iterator>

namespace engine {

constinit thread_local BlockPool BlockPool::threadPool_;

size_t BlockPool::spare(size_t size) const {
  if (size > kLargest) return 0;
  size_t n = 0;
  for (const Free* f = heads_[Class(size)]; f; f = f->next) ++n;
  return n;
}

void BlockPool::Drain() {
  for (size_t c = 0; c < std::size(heads_); ++c)
    while (Free* f = heads_[c]) {
      heads_[c] = f->next;
      // The rounded size Take passed to Fresh, so Return picks the matching delete: class 4 is 64
      // bytes, aligned.
      Return(f, c * kGrain);
    }
}

}  // namespace engine
