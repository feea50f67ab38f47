#pragma once

namespace engine {

// Who watches one thing, linked through the watchers themselves so that watching allocates
// nothing: a watcher class W derives from Watchers<W>::Link. Newest first.
template <class W>
class Watchers {
 public:
  class Link {
   private:
    friend class Watchers;
    W* next_ = nullptr;
  };

  void Add(W& w) {
    Next(w) = first_;
    first_ = &w;
  }
  void Remove(W& w) {
    for (W** at = &first_; *at; at = &Next(**at))
      if (*at == &w) {
        *at = Next(w);
        Next(w) = nullptr;
        return;
      }
  }
  bool empty() const { return first_ == nullptr; }
  template <class F>
  void ForEach(F&& f) const {
    for (W* w = first_; w; w = Next(*w)) f(*w);
  }

 private:
  static W*& Next(W& w) { return static_cast<Link&>(w).next_; }
  W* first_ = nullptr;
};

}  // namespace engine
