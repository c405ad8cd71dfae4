/*
 * Turns SDL's keyboard and joystick state into one button mask per player. Init opens the devices,
 * the polls refresh keyState and padState, and GetButtons tests the player's eight keyMap entries
 * against them. The open flags gate this path, so before Init and after Release nothing counts as
 * pressed. In headless mode the polls copy the scripted state instead of asking SDL.
 */
#include "platform/input_device.h"

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/keycodes.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/system.h"

namespace {

// Half deflection on ScaleAxis's scale. The comparisons are strict: a raw 16384 scales to 500 and
// is still neutral, and 16417 is the first raw value to reach 501 and count as a direction.
constexpr int kPadThreshold = 500;
constexpr int kKeySetSize = 32;
// LoadKeySet reads the first 32 bytes of each 38: 2 players of 8 entries of 2 bytes. Set 3 starts
// at byte 114.
constexpr int kKeySetStride = 38;
// A key set's entries come in the order up, down, left, right, A, B, C, D.
constexpr int kEntryToMaskBit[8] = {3, 2, 1, 0, 4, 5, 6, 7};

// Listed in mask bit order (right, left, down, up, A to D), not in the file's entry order, because
// the constructor copies it straight into keyMap.
constexpr int16_t kDefaultKeyMap[2][8] = {
    {key::J, key::G, key::N, key::Y, key::Q, key::W, key::E, key::D},
    {key::Right, key::Left, key::Down, key::Up, key::P, key::At, key::LBracket, key::RBracket},
};

SDL_Joystick* AsJoystick(void* p) { return static_cast<SDL_Joystick*>(p); }

int32_t ScaleAxis(int16_t v) {
  int32_t scaled = static_cast<int32_t>(v) * 1000 / 32767;
  if (scaled < -1000) scaled = -1000;
  return scaled;
}

}  // namespace

InputDevice::InputDevice() { std::memcpy(keyMap, kDefaultKeyMap, sizeof(keyMap)); }

InputDevice::~InputDevice() { Release(); }

int InputDevice::Init() {
  Release();
  if (platform::Headless()) {
    keyboardOpen_ = true;
    for (int i = 0; i < 2; ++i) padOpen_[i] = scriptedPadSet_[i];
    return 1;
  }
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0 && SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    ReportInitFailure(SDL_GetError());
    return 0;
  }
  keyboardOpen_ = true;

  // No joystick support is not a failure: the game just has no pads.
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return 1;
  joystickStarted_ = true;
  int found = 0;
  const int count = SDL_NumJoysticks();
  // The pads are numbered by found, not i: if device 0 does not open, device 1 becomes pad 0.
  for (int i = 0; i < count && found < 2; ++i) {
    SDL_Joystick* joystick = SDL_JoystickOpen(i);
    if (joystick == nullptr) continue;  // skipped, like a pad failing set-up
    pads_[found] = joystick;
    padOpen_[found] = true;
    padState[found] = PadState{};
    ++found;
  }
  return 1;
}

void InputDevice::Release() {
  if (joystickStarted_) {
    // After SDL_Quit the handles are gone already; closing them again would
    // touch freed memory.
    const bool alive = SDL_WasInit(SDL_INIT_JOYSTICK) != 0;
    for (int i = 0; i < 2; ++i) {
      if (pads_[i] != nullptr && alive) SDL_JoystickClose(AsJoystick(pads_[i]));
    }
    if (alive) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    joystickStarted_ = false;
  }
  for (int i = 0; i < 2; ++i) {
    pads_[i] = nullptr;
    padOpen_[i] = false;
  }
  // keyState and padState keep their old contents; IsPressed ignores them while the flags are
  // false.
  keyboardOpen_ = false;
}

void InputDevice::PollKeyboard() {
  if (!keyboardOpen_) return;
  if (platform::Headless()) {
    std::memcpy(keyState, scriptedKeys_, sizeof(keyState));
    return;
  }
  platform::PumpEvents();
  int count = 0;
  const Uint8* sdlState = SDL_GetKeyboardState(&count);
  if (sdlState == nullptr) return;  // keep the last state
  // Clear first, then set only held keys: two scancodes can share a code, and the released one
  // must not undo the held one.
  std::memset(keyState, 0, sizeof(keyState));
  for (int sc = 0; sc < count; ++sc) {
    if (sdlState[sc] == 0) continue;
    const uint8_t code = KeyCodeFromScancode(sc);
    if (code != 0) keyState[code] = 0x80;
  }
}

void InputDevice::PollPads() {
  if (joystickStarted_) SDL_JoystickUpdate();
  for (int i = 0; i < 2; ++i) {
    if (!padOpen_[i]) continue;
    // Scripted pads have no joystick handle, so this must come before the handle test.
    if (platform::Headless()) {
      padState[i] = scriptedPads_[i];
      continue;
    }
    SDL_Joystick* joystick = AsJoystick(pads_[i]);
    // An unplugged pad keeps its last state, as lost input does.
    if (joystick == nullptr || !SDL_JoystickGetAttached(joystick)) continue;
    PadState& s = padState[i];
    s.x = ScaleAxis(SDL_JoystickGetAxis(joystick, 0));
    s.y = ScaleAxis(SDL_JoystickGetAxis(joystick, 1));
    const int buttons = SDL_JoystickNumButtons(joystick);
    for (int b = 0; b < 16; ++b) {
      s.buttons[b] = (b < buttons && SDL_JoystickGetButton(joystick, b)) ? 0x80 : 0;
    }
    s.hat = SDL_JoystickNumHats(joystick) > 0 ? (SDL_JoystickGetHat(joystick, 0) & 0x0F) : 0;
  }
}

bool InputDevice::IsPressed(int16_t code) const {
  // Bits 8 to 11 name the device (0 keyboard, 1 and 2 the pads), the low byte the key or pad
  // element: 0x0110 is device 1, element 16, so up on pad 0.
  const int device = (static_cast<uint16_t>(code) >> 8) & 0x0F;
  const int element = static_cast<uint16_t>(code) & 0xFF;
  if (device == 0) return keyboardOpen_ && (keyState[element] & 0x80) != 0;
  if (device > 2) return false;
  const int pad = device - 1;
  if (!padOpen_[pad]) return false;
  const PadState& s = padState[pad];
  switch (element) {
    case 16: return s.y < -kPadThreshold || (s.hat & hat::Up) != 0;
    case 17: return s.y > kPadThreshold || (s.hat & hat::Down) != 0;
    case 18: return s.x < -kPadThreshold || (s.hat & hat::Left) != 0;
    case 19: return s.x > kPadThreshold || (s.hat & hat::Right) != 0;
    default: return element <= 15 && (s.buttons[element] & 0x80) != 0;
  }
}

uint8_t InputDevice::GetButtons(int player) {
  if (player != 0 && player != 1) return 0;
  PollKeyboard();
  PollPads();
  uint8_t mask = 0;
  for (int b = 0; b < 8; ++b) {
    // The keyMap index is the bit number. With the built-in map, J and Q held for player 0 set
    // bits 0 and 4, giving 0x11. Opposite directions do not cancel out.
    if (IsPressed(keyMap[player][b])) mask |= static_cast<uint8_t>(1u << b);
  }
  return mask;
}

bool InputDevice::ReadKeyboard(uint8_t state[256]) {
  if (!keyboardOpen_) {
    std::memset(state, 0, 256);
    return false;
  }
  PollKeyboard();
  std::memcpy(state, keyState, 256);
  return true;
}

void InputDevice::LoadDefaultKeySet() { LoadKeySet(0); }

// The checks come before the first write to keyMap, so a negative n, an unusable file or a set
// past its end leaves the current map in force.
void InputDevice::LoadKeySet(int n) {
  if (n < 0) return;
  std::vector<uint8_t> file;
  // Key sets live in the first 152 bytes; a bigger file is not a key file.
  if (!ReadWholeFile(kSettingsFile, file, size_t{1} << 20)) return;
  if (file.size() < static_cast<size_t>(kSettingsMinSize)) return;
  const size_t offset = static_cast<size_t>(n) * kKeySetStride;
  if (offset + kKeySetSize > file.size()) return;
  const uint8_t* set = file.data() + offset;
  for (int player = 0; player < 2; ++player) {
    for (int entry = 0; entry < 8; ++entry) {
      const uint8_t device = set[player * 16 + entry * 2];
      const uint8_t code = set[player * 16 + entry * 2 + 1];
      // Pad codes are stored counting from 1: device 1, code 17 gives 256 + 17 - 1 = 272, or
      // 0x0110. Device 0 keeps the key code as it is.
      const int value = device != 0 ? device * 256 + code - 1 : code;
      keyMap[player][kEntryToMaskBit[entry]] = static_cast<int16_t>(value);
    }
  }
}

void InputDevice::ReportInitFailure(const char* why) {
  constexpr const char* kText = "DirectInputの初期化に失敗";
  constexpr const char* kCaption = "ERROR";
  ShowMessageBox(kText, kCaption);
  // The box names no cause; the line does, also where no one sees the box.
  std::string cause = std::string(kCaption) + ": " + kText;
  if (why && *why) cause += std::string("; ") + why;
  WarnAboutFile("input devices", "cannot be started (" + cause + "); the game ends");
  platform::RequestClose();
}

void InputDevice::ScriptKeyboard(const uint8_t state[256]) {
  std::memcpy(scriptedKeys_, state, sizeof(scriptedKeys_));
}

void InputDevice::ScriptKey(uint8_t code, bool down) { scriptedKeys_[code] = down ? 0x80 : 0; }

void InputDevice::ScriptPad(int pad, const PadState& state) {
  if (pad < 0 || pad > 1) return;
  scriptedPads_[pad] = state;
  scriptedPadSet_[pad] = true;
  // Init attaches pads scripted before it; one scripted later is attached here.
  if (platform::Headless() && keyboardOpen_) padOpen_[pad] = true;
}

void InputDevice::ClearScript() {
  std::memset(scriptedKeys_, 0, sizeof(scriptedKeys_));
  for (int i = 0; i < 2; ++i) {
    scriptedPads_[i] = PadState{};
    scriptedPadSet_[i] = false;
    // Outside headless mode padOpen_ describes real joysticks, which clearing a script must not
    // detach.
    if (platform::Headless()) padOpen_[i] = false;
  }
}
