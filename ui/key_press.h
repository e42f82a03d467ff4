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
// Backspace, Enter, Escape and Ctrl+letter included; Tab, Delete, arrows and other keys without
// a character pass untouched).
void OnKeyPress(QWidget& box, KeyPressHandler handler);

// The character code a key press types, or -1 when it types none.
int KeyAsciiOf(const QKeyEvent& event);

}  // namespace grovix
