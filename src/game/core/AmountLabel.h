#pragma once
// A label that shows one amount every frame. Formatting a number costs more than the rest of
// such an Update together, so the text is built again only when the amount differs (bit for
// bit) from the one last shown, or when something else wrote the label meanwhile.
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "platform/render/Label.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class AmountLabel {
 public:
  // format(amount) gives the label's whole text; a label that is gone is skipped.
  template <class Format>
  void Show(const engine::ObjectRef<engine::Label>& ref, double amount, Format&& format) {
    engine::Label* label = ref.get();
    if (!label) return;
    std::uint64_t bits;  // the browser's library has no std::bit_cast
    std::memcpy(&bits, &amount, sizeof bits);
    if (valid_ && bits == shown_ && label->text == text_) return;
    text_ = std::forward<Format>(format)(amount);
    shown_ = bits;
    valid_ = true;
    if (label->text != text_) label->text = text_;
  }

 private:
  std::uint64_t shown_ = 0;
  bool valid_ = false;
  std::string text_;
};

}  // namespace game
