#pragma once
// Multicast delegate: handlers run synchronously, in the order they subscribed.
//
// Iteration rule: Fire runs the list as it was when the firing began. A handler that subscribes
// or unsubscribes (on this signal or any other) changes what the next firing runs, never the
// current one. Firing again from inside a handler is allowed and runs the current list.
//
// Identity: a handler is keyed by (owner object, method). Subscribing the same key twice runs
// it twice; Unsubscribe removes the most recently added entry with that key, or does nothing.
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// Who a handler belongs to and which of the owner's methods it is.
class HandlerKey {
 public:
  HandlerKey() = default;

  // A member function of an object.
  template <class T, class M>
    requires std::is_member_function_pointer_v<M>
  static HandlerKey Of(const T* owner, M method) {
    static_assert(sizeof(M) <= kMethodBytes, "member function pointer larger than expected");
    HandlerKey k;
    k.owner_ = owner;
    k.type_ = &typeid(M);
    std::memcpy(k.method_.data(), &method, sizeof(M));
    return k;
  }

  // A free or static function.
  template <class R, class... A>
  static HandlerKey Of(R (*fn)(A...)) {
    HandlerKey k;
    k.type_ = &typeid(fn);
    static_assert(sizeof(fn) <= kMethodBytes);
    std::memcpy(k.method_.data(), &fn, sizeof(fn));
    return k;
  }

  // A callable (lambda) with an explicit owner and a tag the owner picks.
  static HandlerKey Tagged(const void* owner, std::size_t tag = 0) {
    HandlerKey k;
    k.owner_ = owner;
    k.tag_ = tag;
    return k;
  }

  const void* Owner() const { return owner_; }

  friend bool operator==(const HandlerKey& a, const HandlerKey& b) {
    const bool sameType = a.type_ == b.type_ || (a.type_ && b.type_ && *a.type_ == *b.type_);
    return a.owner_ == b.owner_ && a.tag_ == b.tag_ && sameType && a.method_ == b.method_;
  }

 private:
  static constexpr std::size_t kMethodBytes = 2 * sizeof(void*);
  const void* owner_ = nullptr;
  std::size_t tag_ = 0;
  const std::type_info* type_ = nullptr;
  std::array<unsigned char, kMethodBytes> method_{};
};

template <class Sig>
class Signal;

template <class... Args>
class Signal<void(Args...)> {
 public:
  using Function = std::function<void(Args...)>;

  // Subscribe a member function: signal.Subscribe(this, &Listener::OnSomething).
  template <class T, class C, class... P>
    requires std::is_base_of_v<C, T>
  void Subscribe(T* owner, void (C::*method)(P...)) {
    Add(HandlerKey::Of(owner, method), [owner, method](Args... a) { (owner->*method)(a...); });
  }
  template <class T, class C, class... P>
    requires std::is_base_of_v<C, T>
  void Unsubscribe(T* owner, void (C::*method)(P...)) {
    Remove(HandlerKey::Of(owner, method));
  }

  void Subscribe(void (*fn)(Args...)) { Add(HandlerKey::Of(fn), fn); }
  void Unsubscribe(void (*fn)(Args...)) { Remove(HandlerKey::Of(fn)); }

  // Any callable under an explicit key (HandlerKey::Tagged(owner, tag)).
  void Subscribe(const HandlerKey& key, Function fn) { Add(key, std::move(fn)); }
  void Unsubscribe(const HandlerKey& key) { Remove(key); }

  // Drops every handler of one owner, whatever the method.
  void UnsubscribeOwner(const void* owner) {
    if (!list_) return;
    auto& list = Writable();
    std::erase_if(list, [owner](const Entry& e) { return e.key.Owner() == owner; });
  }

  void Fire(Args... args) const {
    if (!list_ || list_->empty()) return;
    // Holding the list keeps it alive and unchanged while handlers run: any change during the
    // firing copies it first (copy on write).
    const std::shared_ptr<const List> snapshot = list_;
    for (const Entry& e : *snapshot) e.fn(args...);
  }

  bool Empty() const { return !list_ || list_->empty(); }
  std::size_t Count() const { return list_ ? list_->size() : 0; }
  void Clear() { list_.reset(); }

 private:
  struct Entry {
    HandlerKey key;
    Function fn;
  };
  using List = std::vector<Entry>;

  List& Writable() {
    if (!list_) {
      list_ = std::make_shared<List>();
    } else if (list_.use_count() > 1) {
      list_ = std::make_shared<List>(*list_);  // a firing holds the old one
    }
    return *list_;
  }
  void Add(const HandlerKey& key, Function fn) { Writable().push_back({key, std::move(fn)}); }
  void Remove(const HandlerKey& key) {
    if (!list_) return;
    for (auto it = list_->rbegin(); it != list_->rend(); ++it) {
      if (it->key == key) {
        const auto index = std::distance(list_->begin(), it.base()) - 1;
        auto& list = Writable();
        list.erase(list.begin() + index);
        return;
      }
    }
  }

  std::shared_ptr<List> list_;
};

}  // namespace engine
