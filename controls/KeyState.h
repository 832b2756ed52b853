// The keyboard in the terms in which hotkeys are stored. Only on the user-interface thread.
#pragma once

#include <string>

class QKeyEvent;

// The MOD_ bits of the modifier keys that are down.
unsigned GetHeldModifiers();

// The text of `key` with the modifiers that are down.
std::wstring GetCurrentHotKeyText(unsigned key);

// The virtual-key code of the key that was pressed, not of the character it gives: Shift with 1 is
// still '1'. 0 for a key that has no code here.
unsigned GetVirtualKey(const QKeyEvent& event);
