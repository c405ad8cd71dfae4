#pragma once
// SDL scancodes to the key codes the key sets store: PC set-1 scan codes,
// extended keys + 0x80.
#include <cstdint>

// 0 for a scancode with no key code (or out of range).
uint8_t KeyCodeFromScancode(int scancode);
