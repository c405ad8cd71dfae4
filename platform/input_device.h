#pragma once
// Keyboard and up to two game pads turned into one 8-bit button mask per
// player. Key codes are the PC set-1 scan codes that the key sets store
// (extended keys + 0x80); SDL scancodes are mapped to them by our own table.
#include <cstdint>

// Key codes used by the built-in map and by the scenes.
namespace key {
constexpr uint8_t Escape = 0x01, Q = 0x10, W = 0x11, E = 0x12, Y = 0x15, P = 0x19,
                  LBracket = 0x1A, RBracket = 0x1B, Return = 0x1C, D = 0x20, G = 0x22,
                  J = 0x24, Z = 0x2C, N = 0x31, Space = 0x39, F1 = 0x3B, F2 = 0x3C, F3 = 0x3D,
                  F4 = 0x3E, F5 = 0x3F, F6 = 0x40, F7 = 0x41, F8 = 0x42, At = 0x91,
                  Up = 0xC8, Left = 0xCB, Right = 0xCD, Down = 0xD0;
}  // namespace key

// Button mask bits.
namespace button {
constexpr uint8_t Right = 0x01, Left = 0x02, Down = 0x04, Up = 0x08, A = 0x10, B = 0x20,
                  C = 0x40, D = 0x80;
}  // namespace button

struct PadState {
  int32_t x = 0;  // -1000..1000
  int32_t y = 0;
  uint8_t buttons[16] = {};  // bit 7 set = held
  uint8_t hat = 0;  // first hat: bit 0 up, 1 right, 2 down, 3 left
};

namespace hat {
constexpr uint8_t Up = 0x01, Right = 0x02, Down = 0x04, Left = 0x08;
}  // namespace hat

class InputDevice {
 public:
  InputDevice();
  ~InputDevice();
  InputDevice(const InputDevice&) = delete;
  InputDevice& operator=(const InputDevice&) = delete;

  // Starts the keyboard and enumerates pads. 1 on success, 0 on failure.
  int Init();
  void Release();
  // Polls every device, then builds the player's mask; 0 for a player other
  // than 0 or 1, without polling.
  uint8_t GetButtons(int player);
  void LoadDefaultKeySet();
  void LoadKeySet(int n);
  // The failure's box, its line on stderr with the cause `why` (may be
  // null), and the close request.
  void ReportInitFailure(const char* why);

  // The scenes' keyboard read: pumps events and copies the 256-byte state.
  // Returns false when there is no keyboard (every key then counts as up).
  bool ReadKeyboard(uint8_t state[256]);
  bool HasKeyboard() const { return keyboardOpen_; }
  bool HasPad(int pad) const { return pad >= 0 && pad < 2 && padOpen_[pad]; }

  // Headless: the state the next polls will see. Scripted pads count as
  // attached once set.
  void ScriptKeyboard(const uint8_t state[256]);
  void ScriptKey(uint8_t code, bool down);
  void ScriptPad(int pad, const PadState& state);
  void ClearScript();

  uint8_t keyState[256] = {};
  PadState padState[2];
  int16_t keyMap[2][8] = {};

 private:
  void PollKeyboard();
  void PollPads();
  bool IsPressed(int16_t code) const;
  bool joystickStarted_ = false;
  bool keyboardOpen_ = false;
  bool padOpen_[2] = {false, false};
  void* pads_[2] = {nullptr, nullptr};  // SDL joysticks, opaque here
  uint8_t scriptedKeys_[256] = {};
  PadState scriptedPads_[2];
  bool scriptedPadSet_[2] = {false, false};
};
