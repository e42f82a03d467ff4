#pragma once

class QMenuBar;

namespace grovix {

// The keyboard in a screen's menu bar, after Alt pressed and released alone (or a menu closed):
// - the bar shows that it has the keyboard: the title that has it is highlighted as an item of
//   an open menu is;
// - a key the bar has no use for (anything but the arrows, Return, Enter, Space, Esc, a lone
//   modifier and a title's underlined letter), a digit typed on in a box say, gives the keyboard
//   back to the control that had it, which takes the key;
// - a menu closed with Esc, no other menu of the bar opened in its place, gives the keyboard back
//   to that control at once, so the next characters typed land there.
// Called once the bar holds its menus.
void KeepKeysWithMenuBar(QMenuBar& bar);

}  // namespace grovix
