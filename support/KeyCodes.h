#pragma once

class QKeyEvent;

// Key events as the calculator's key filter sees them: one character code per
// key. Navigation and editing keys get the classic control codes (Backspace 8,
// Tab 9, Return 13, Escape 27, arrows 28 to 31, Delete 127); other keys give
// the code of the first character of their text.
namespace KeyCodes {

inline constexpr int none = -1;
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 3;
inline constexpr int home = 1;
inline constexpr int end = 4;
inline constexpr int pageUp = 11;
inline constexpr int pageDown = 12;
inline constexpr int returnKey = 13;
inline constexpr int escape = 27;
inline constexpr int leftArrow = 28;
inline constexpr int rightArrow = 29;
inline constexpr int upArrow = 30;
inline constexpr int downArrow = 31;
inline constexpr int deleteKey = 127;

// Keyboard shortcuts (Ctrl, Alt or Meta held) are menu commands, not typed keys.
bool isShortcut(const QKeyEvent* event);

// none for a key that types nothing and has no code, such as Shift alone.
int code(const QKeyEvent* event);

} // namespace KeyCodes
