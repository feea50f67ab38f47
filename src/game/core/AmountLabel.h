#pragma once
// A label that shows an amount (or two) every frame. Formatting a number costs more than the rest of
// such an Update together, so the text is built again only when the amount differs (bit for
// bit) from the one last shown, or when something else wrote the label meanwhile.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "game/core/Bitwise.h"
#include "platform/render/Label.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class AmountLabel {
 public:
  // format(amount) gives the label's whole text; a label that is gone (or null) is skipped.
  template <class Format>
  void Show(const engine::ObjectRef<engine::Label>& ref, double amount, Format&& format) {
    Show(ref.get(), amount, std::forward<Format>(format));
  }
  template <class Format>
  void Show(engine::Label* label, double amount, Format&& format) {
    // decltype(auto): a text kept elsewhere is copied into this one's buffer, not made anew.
    Write(label, Key{bitwise::Bits(amount), 0}, [&]() -> decltype(auto) { return std::forward<Format>(format)(amount); });
  }
  // The same for a text made from two amounts: format(a, b).
  template <class Format>
  void Show(const engine::ObjectRef<engine::Label>& ref, double a, double b, Format&& format) {
    Write(ref.get(), Key{bitwise::Bits(a), bitwise::Bits(b)}, [&] { return std::forward<Format>(format)(a, b); });
  }

 private:
  using Key = std::array<std::uint64_t, 2>;
  template <class Build>
  void Write(engine::Label* label, const Key& key, Build&& build) {
    if (!label) return;
    if (valid_ && key == shown_ && label->text == text_) return;
    text_ = build();
    shown_ = key;
    valid_ = true;
    if (label->text != text_) label->text = text_;
  }
  Key shown_{};
  bool valid_ = false;
  std::string text_;
};

}  // namespace game
