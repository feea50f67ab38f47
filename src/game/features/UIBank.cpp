/*
 * Rewrites the label with the current exchange amount, inside a colour tag, whenever the component
 * becomes visible.
 */
#include "game/features/UIBank.h"

#include "game/core/UltilG.h"
#include "game/features/WindowsBank.h"
#include "game/screens/Widgets.h"

namespace game {

void UIBank::OnBecameVisible() {
  widgets::SetText(txtGoldChange,
                   "Get <#ffff00ff>" + UltilG::DoubleConvert(WindowsBank::GoldOfExchange(), 2) + "</color> Gold");
}

}  // namespace game
