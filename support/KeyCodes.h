#pragma once

class QKeyEvent;

// Key events as the calculator's key filter sees them: one character code per
// key. The keys the filter lets through besides digits and the point get the
// classic control codes (Backspace 8, Tab 9, arrows left 28 and right 29,
// Delete 127); other keys give the code of the first character of their text,
// or 0 when they type nothing.
namespace KeyCodes {

inline constexpr int none = -1;
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int leftArrow = 28;
inline constexpr int rightArrow = 29;
inline constexpr int deleteKey = 127;

// Keyboard shortcuts (Ctrl, Alt or Meta held) are menu commands, not typed keys.
bool isShortcut(const QKeyEvent* event);

// none for a key that types nothing and has no code, such as Shift alone.
int code(const QKeyEvent* event);

// The numeric keypad's decimal key, which types a comma in the layouts of
// languages that write one (German, French, Spanish...).
bool isKeypadDecimal(const QKeyEvent* event);

} // namespace KeyCodes
