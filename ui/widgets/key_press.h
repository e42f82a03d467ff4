#pragma once

#include <cstdint>
#include <functional>

class QKeyEvent;
class QWidget;

namespace grovix {

// A key-press handler of a text box: it receives the character code of the key and may set it
// to 0 to drop the key, or to another code to type that character instead.
using KeyPressHandler = std::function<void(std::int16_t& KeyAscii)>;

// Runs the handler for every key of the box that types a character (control characters such as
// Backspace, Enter, Escape and Ctrl+letter included, and keys held with Alt or AltGr; Tab,
// Delete, arrows and other keys without a character pass untouched), once for each character of
// a key that types several, and once for each character an input method composes for the box
// (dead keys, compose sequences).
//
// The desktop's editing keys keep their meaning (select all, copy, cut, undo, redo: Ctrl+A,
// Ctrl+C, Ctrl+X, Ctrl+Z, ...), and text pasted into the box (Ctrl+V, Shift+Insert, the box's
// Paste menu item, the middle mouse button, a drop) goes through the handler character by
// character as if typed: the box receives the characters that pass, or nothing.
void OnKeyPress(QWidget& box, KeyPressHandler handler);

// The character code a key press types, or -1 when it types none (an editing key such as Ctrl+A
// or Ctrl+V types none).
int KeyAsciiOf(const QKeyEvent& event);

}  // namespace grovix
