/*
 * Translates an SDL scancode into the one-byte key code that indexes the keyboard state.
 * BuildTable fills an array with one slot per scancode, the compiler evaluates it into kTable, and
 * KeyCodeFromScancode reads it after a range check. Nothing changes at run time, so lookups need
 * no set-up and may come in any order.
 */
#include "platform/keycodes.h"

#include <SDL_scancode.h>

#include <array>

namespace {

// Keys are mapped by physical position as on a Japanese keyboard, because
// the stored key sets were made on one. The four keys right of P on a US
// keyboard (P [ ] \) thus give P, @, [, ]: player 2's default A to D. Seven
// keys differ from the US codes: = [ ] \ ' ` and the "ro" key.
constexpr std::array<uint8_t, SDL_NUM_SCANCODES> BuildTable() {
  // The braces zero every slot, so a scancode not assigned below yields 0, which PollKeyboard
  // takes as no key and skips.
  std::array<uint8_t, SDL_NUM_SCANCODES> t{};
  t[SDL_SCANCODE_ESCAPE] = 0x01;
  t[SDL_SCANCODE_1] = 0x02;
  t[SDL_SCANCODE_2] = 0x03;
  t[SDL_SCANCODE_3] = 0x04;
  t[SDL_SCANCODE_4] = 0x05;
  t[SDL_SCANCODE_5] = 0x06;
  t[SDL_SCANCODE_6] = 0x07;
  t[SDL_SCANCODE_7] = 0x08;
  t[SDL_SCANCODE_8] = 0x09;
  t[SDL_SCANCODE_9] = 0x0A;
  t[SDL_SCANCODE_0] = 0x0B;
  t[SDL_SCANCODE_MINUS] = 0x0C;
  t[SDL_SCANCODE_EQUALS] = 0x90;  // '^' on JIS
  t[SDL_SCANCODE_BACKSPACE] = 0x0E;
  t[SDL_SCANCODE_TAB] = 0x0F;
  t[SDL_SCANCODE_Q] = 0x10;
  t[SDL_SCANCODE_W] = 0x11;
  t[SDL_SCANCODE_E] = 0x12;
  t[SDL_SCANCODE_R] = 0x13;
  t[SDL_SCANCODE_T] = 0x14;
  t[SDL_SCANCODE_Y] = 0x15;
  t[SDL_SCANCODE_U] = 0x16;
  t[SDL_SCANCODE_I] = 0x17;
  t[SDL_SCANCODE_O] = 0x18;
  t[SDL_SCANCODE_P] = 0x19;
  // This code and the two bracket codes must agree with key::At, key::LBracket and key::RBracket,
  // or player 2's default B, C and D would stop answering.
  t[SDL_SCANCODE_LEFTBRACKET] = 0x91;   // '@' on JIS
  t[SDL_SCANCODE_RIGHTBRACKET] = 0x1A;  // '[' on JIS
  t[SDL_SCANCODE_RETURN] = 0x1C;
  t[SDL_SCANCODE_LCTRL] = 0x1D;
  t[SDL_SCANCODE_A] = 0x1E;
  t[SDL_SCANCODE_S] = 0x1F;
  t[SDL_SCANCODE_D] = 0x20;
  t[SDL_SCANCODE_F] = 0x21;
  t[SDL_SCANCODE_G] = 0x22;
  t[SDL_SCANCODE_H] = 0x23;
  t[SDL_SCANCODE_J] = 0x24;
  t[SDL_SCANCODE_K] = 0x25;
  t[SDL_SCANCODE_L] = 0x26;
  t[SDL_SCANCODE_SEMICOLON] = 0x27;
  t[SDL_SCANCODE_APOSTROPHE] = 0x92;  // ':' on JIS
  t[SDL_SCANCODE_GRAVE] = 0x94;  // Hankaku/Zenkaku on JIS
  t[SDL_SCANCODE_LSHIFT] = 0x2A;
  t[SDL_SCANCODE_BACKSLASH] = 0x1B;  // ']' on JIS
  // Shares 0x1B with the backslash key, so either one held makes the code read as held.
  t[SDL_SCANCODE_NONUSHASH] = 0x1B;
  t[SDL_SCANCODE_Z] = 0x2C;
  t[SDL_SCANCODE_X] = 0x2D;
  t[SDL_SCANCODE_C] = 0x2E;
  t[SDL_SCANCODE_V] = 0x2F;
  t[SDL_SCANCODE_B] = 0x30;
  t[SDL_SCANCODE_N] = 0x31;
  t[SDL_SCANCODE_M] = 0x32;
  t[SDL_SCANCODE_COMMA] = 0x33;
  t[SDL_SCANCODE_PERIOD] = 0x34;
  t[SDL_SCANCODE_SLASH] = 0x35;
  t[SDL_SCANCODE_RSHIFT] = 0x36;
  t[SDL_SCANCODE_KP_MULTIPLY] = 0x37;
  t[SDL_SCANCODE_LALT] = 0x38;
  t[SDL_SCANCODE_SPACE] = 0x39;
  t[SDL_SCANCODE_CAPSLOCK] = 0x3A;
  t[SDL_SCANCODE_F1] = 0x3B;
  t[SDL_SCANCODE_F2] = 0x3C;
  t[SDL_SCANCODE_F3] = 0x3D;
  t[SDL_SCANCODE_F4] = 0x3E;
  t[SDL_SCANCODE_F5] = 0x3F;
  t[SDL_SCANCODE_F6] = 0x40;
  t[SDL_SCANCODE_F7] = 0x41;
  t[SDL_SCANCODE_F8] = 0x42;
  t[SDL_SCANCODE_F9] = 0x43;
  t[SDL_SCANCODE_F10] = 0x44;
  t[SDL_SCANCODE_NUMLOCKCLEAR] = 0x45;
  t[SDL_SCANCODE_SCROLLLOCK] = 0x46;
  // Keypad keys have codes of their own: keypad 8 gives 0x48 while the Up arrow gives 0xC8, 0x80
  // more, so the keypad does not act as the arrows in a key map.
  t[SDL_SCANCODE_KP_7] = 0x47;
  t[SDL_SCANCODE_KP_8] = 0x48;
  t[SDL_SCANCODE_KP_9] = 0x49;
  t[SDL_SCANCODE_KP_MINUS] = 0x4A;
  t[SDL_SCANCODE_KP_4] = 0x4B;
  t[SDL_SCANCODE_KP_5] = 0x4C;
  t[SDL_SCANCODE_KP_6] = 0x4D;
  t[SDL_SCANCODE_KP_PLUS] = 0x4E;
  t[SDL_SCANCODE_KP_1] = 0x4F;
  t[SDL_SCANCODE_KP_2] = 0x50;
  t[SDL_SCANCODE_KP_3] = 0x51;
  t[SDL_SCANCODE_KP_0] = 0x52;
  t[SDL_SCANCODE_KP_PERIOD] = 0x53;
  t[SDL_SCANCODE_NONUSBACKSLASH] = 0x56;
  t[SDL_SCANCODE_F11] = 0x57;
  t[SDL_SCANCODE_F12] = 0x58;
  t[SDL_SCANCODE_F13] = 0x64;
  t[SDL_SCANCODE_F14] = 0x65;
  t[SDL_SCANCODE_F15] = 0x66;
  t[SDL_SCANCODE_INTERNATIONAL2] = 0x70;  // kana
  // Takes 0x2B, the US backslash code, which is free because the backslash key above gives 0x1B.
  t[SDL_SCANCODE_INTERNATIONAL1] = 0x2B;  // '\' (ro) on JIS
  t[SDL_SCANCODE_INTERNATIONAL4] = 0x79;  // convert
  t[SDL_SCANCODE_INTERNATIONAL5] = 0x7B;  // no convert
  t[SDL_SCANCODE_INTERNATIONAL3] = 0x7D;  // yen
  t[SDL_SCANCODE_KP_EQUALS] = 0x8D;
  // An extended key: the main Return's 0x1C plus 0x80, so a key map can tell the two apart.
  t[SDL_SCANCODE_KP_ENTER] = 0x9C;
  t[SDL_SCANCODE_RCTRL] = 0x9D;
  t[SDL_SCANCODE_KP_COMMA] = 0xB3;
  t[SDL_SCANCODE_KP_DIVIDE] = 0xB5;
  t[SDL_SCANCODE_PRINTSCREEN] = 0xB7;
  t[SDL_SCANCODE_RALT] = 0xB8;
  t[SDL_SCANCODE_PAUSE] = 0xC5;
  t[SDL_SCANCODE_HOME] = 0xC7;
  // The four arrow codes must equal key::Up, key::Left, key::Right and key::Down, which player 2's
  // default directions hold.
  t[SDL_SCANCODE_UP] = 0xC8;
  t[SDL_SCANCODE_PAGEUP] = 0xC9;
  t[SDL_SCANCODE_LEFT] = 0xCB;
  t[SDL_SCANCODE_RIGHT] = 0xCD;
  t[SDL_SCANCODE_END] = 0xCF;
  t[SDL_SCANCODE_DOWN] = 0xD0;
  t[SDL_SCANCODE_PAGEDOWN] = 0xD1;
  t[SDL_SCANCODE_INSERT] = 0xD2;
  t[SDL_SCANCODE_DELETE] = 0xD3;
  t[SDL_SCANCODE_LGUI] = 0xDB;
  t[SDL_SCANCODE_RGUI] = 0xDC;
  t[SDL_SCANCODE_APPLICATION] = 0xDD;
  return t;
}

constexpr std::array<uint8_t, SDL_NUM_SCANCODES> kTable = BuildTable();

}  // namespace

uint8_t KeyCodeFromScancode(int scancode) {
  // PollKeyboard passes indexes up to the count SDL reports; a value outside the table gives 0
  // rather than a read out of bounds.
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
  return kTable[static_cast<size_t>(scancode)];
}
