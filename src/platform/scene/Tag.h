#pragma once
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// An object's tag ("Untagged" by default). Reads like a string; setting it tells the scene, which
// keeps an index so that Scene::FindWithTag costs the few objects with that tag, not the world.
class Tag {
 public:
  static constexpr std::string_view kNone = "Untagged";

  explicit Tag(GameObject& owner) : owner_(owner) {}
  Tag(const Tag&) = delete;
  Tag& operator=(const Tag& other) { return *this = std::string_view(other.value_); }
  Tag& operator=(std::string_view value);

  const std::string& str() const { return value_; }
  operator const std::string&() const { return value_; }
  operator std::string_view() const { return value_; }
  friend bool operator==(const Tag& a, std::string_view b) { return a.value_ == b; }
  friend std::string operator+(std::string a, const Tag& b) { return a += b.value_; }
  friend std::string operator+(const Tag& a, std::string_view b) { return a.value_ + std::string(b); }

 private:
  GameObject& owner_;
  std::string value_{kNone};
};

}  // namespace engine
