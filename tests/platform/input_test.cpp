/*
 * Scripted keys and pad states go into an InputDevice, and the tests check which button bits
 * GetButtons returns for each player. A key map links the two, either built in or read by
 * LoadKeySet from a binary key.ini. Codes below 0x100 are keyboard keys; higher ones combine a
 * device number with a button or direction. The remaining tests cover the failure report, SDL's
 * dummy video driver and the table from scancodes to key codes.
 */
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/input_device.h"
#include "platform/keycodes.h"
#include "platform/message_box.h"
#include "platform/system.h"
#include "tests/support/temp_dir.h"

namespace {

// The platform starts headless before the device is initialised. Members outlive TearDown, so the
// device is destroyed only after platform::Stop has run.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Start(true);
    ASSERT_EQ(input.Init(), 1);
  }
  void TearDown() override { platform::Stop(); }

  void WriteKeyIni(const std::vector<uint8_t>& bytes) {
    std::ofstream(dir / "key.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Binds the code to slot 0 of player 0, which is reported as button::Right, so a nonzero result
  // means pad 0 is pressing that code.
  uint8_t Pad0(const PadState& s, int16_t code) {
    input.ScriptPad(0, s);
    input.keyMap[0][0] = code;
    return input.GetButtons(0) & button::Right;
  }

  ScopedTempDir dir;
  InputDevice input;
};

TEST_F(InputTest, BuiltInMapWithoutSettingsFile) {
  input.LoadDefaultKeySet();
  input.LoadKeySet(1);
  input.ScriptKey(key::J, true);
  input.ScriptKey(key::Up, true);
  EXPECT_EQ(input.GetButtons(0), button::Right);
  EXPECT_EQ(input.GetButtons(1), button::Up);

  // Otherwise J and Up would still be held and both exact comparisons below would fail.
  input.ClearScript();
  for (uint8_t k : {key::P, key::At, key::LBracket, key::RBracket}) input.ScriptKey(k, true);
  EXPECT_EQ(input.GetButtons(1), button::A | button::B | button::C | button::D);
  EXPECT_EQ(input.GetButtons(0), 0);
}

TEST_F(InputTest, KeySetEntriesBecomeInputCodes) {
  std::vector<uint8_t> ini(153, 0);
  // Key set 1, player 1: up, down, left, right, A, B, C, D.
  const uint8_t p1[16] = {0x01, 0x12, 0x02, 0x01, 0x00, 0x2C, 0x01, 0x01,
                          0x00, 0x10, 0x00, 0x11, 0x01, 0x10, 0x03, 0x05};
  // Each entry is two bytes, device then code. Device 0 is the keyboard and keeps the code: 00 2C
  // gives 0x2C. For a device d above 0 the result is d * 256 + code - 1, so 01 12 gives 0x111. The
  // file runs up, down, left, right but keyMap runs right, left, down, up, which puts the first
  // entry in slot 3.
  std::memcpy(&ini[38], p1, 16);
  ini[38 + 16] = 0x00;
  ini[38 + 17] = 0xC8;  // player 2 up = keyboard up arrow
  WriteKeyIni(ini);
  input.LoadKeySet(1);

  EXPECT_EQ(input.keyMap[0][3], 0x111);  // up   <- pad 0 down direction
  EXPECT_EQ(input.keyMap[0][2], 0x200);  // down <- pad 1 button 0
  EXPECT_EQ(input.keyMap[0][1], 0x2C);   // left <- Z
  EXPECT_EQ(input.keyMap[0][0], 0x100);  // right <- pad 0 button 0
  EXPECT_EQ(input.keyMap[0][4], 0x10);
  EXPECT_EQ(input.keyMap[0][6], 0x10F);  // pad 0 button 15
  EXPECT_EQ(input.keyMap[0][7], 0x304);  // device 3: never pressed
  EXPECT_EQ(input.keyMap[1][3], 0xC8);

  PadState pad;
  pad.y = 501;
  pad.buttons[0] = 0x80;
  input.ScriptPad(0, pad);
  input.ScriptKey(key::Z, true);
  // Keyboard code 4 is held to show that 0x304 is not taken for its low byte: D must stay clear.
  input.ScriptKey(0x04, true);
  // Pad 1 is not attached, so "down" stays up; device 3 is never pressed.
  EXPECT_EQ(input.GetButtons(0), button::Up | button::Left | button::Right);
}

TEST_F(InputTest, KeySetOutsideTheFileLeavesTheMap) {
  // Sets lie 38 bytes apart and 32 bytes of one are read, so set n needs 38 * n + 32 bytes: 70 for
  // set 1, 146 for set 3. A shorter file or a negative set must change nothing.
  struct Case {
    size_t size;
    int set;
    bool loads;
  } cases[] = {{100, 3, false}, {31, 0, false}, {32, 0, true}, {69, 1, false},
               {70, 1, true},   {153, 3, true}, {153, 4, false}, {153, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " set " << c.set);
    WriteKeyIni(std::vector<uint8_t>(c.size, 0x00));
    InputDevice fresh;
    int16_t before[2][8];
    std::memcpy(before, fresh.keyMap, sizeof(before));
    fresh.LoadKeySet(c.set);
    if (c.loads) {
      EXPECT_EQ(fresh.keyMap[1][7], 0);
    } else {
      EXPECT_EQ(std::memcmp(before, fresh.keyMap, sizeof(before)), 0);
    }
  }
}

TEST_F(InputTest, PadDirectionsNeedMoreThanHalfTheRange) {
  // Elements 0x10 to 0x13 are up, down, left and right, pressed by an axis beyond 500 or by the
  // matching hat bit. The last case holds directions on both, yet 0x114 lies past those four.
  struct Case {
    int32_t x, y;
    uint8_t hat;
    int16_t code;
    bool pressed;
  } cases[] = {
      {-500, 0, 0, 0x112, false}, {-501, 0, 0, 0x112, true}, {500, 0, 0, 0x113, false},
      {501, 0, 0, 0x113, true},   {0, -500, 0, 0x110, false}, {0, -501, 0, 0x110, true},
      {0, 500, 0, 0x111, false},  {0, 501, 0, 0x111, true},   {0, 0, hat::Up, 0x110, true},
      {0, 0, hat::Down, 0x111, true}, {0, 0, hat::Left, 0x112, true},
      {0, 0, hat::Right, 0x113, true}, {0, 0, hat::Right, 0x112, false},
      {-1000, -1000, 0x0F, 0x114, false},  // element 20 names nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " hat " << int(c.hat) << " code "
                                    << c.code);
    PadState s;
    s.x = c.x;
    s.y = c.y;
    s.hat = c.hat;
    EXPECT_EQ(Pad0(s, c.code) != 0, c.pressed);
  }
  PadState buttons;
  buttons.buttons[15] = 0x80;
  buttons.buttons[3] = 0x7F;  // only bit 7 means held
  EXPECT_NE(Pad0(buttons, 0x10F), 0);
  EXPECT_EQ(Pad0(buttons, 0x103), 0);
}

TEST_F(InputTest, OtherPlayersReadNothingAndPollNothing) {
  input.ScriptKey(key::J, true);
  EXPECT_EQ(input.GetButtons(2), 0);
  EXPECT_EQ(input.GetButtons(-1), 0);
  // A player number out of range returns before polling, so the scripted J reaches keyState only
  // with the call for player 0 below.
  EXPECT_EQ(input.keyState[key::J], 0);  // not polled
  EXPECT_EQ(input.GetButtons(0), button::Right);

  uint8_t state[256];
  input.ScriptKey(key::Escape, true);
  EXPECT_TRUE(input.ReadKeyboard(state));
  EXPECT_EQ(state[key::Escape], 0x80);

  input.Release();
  // The 0xFF fill shows that a failed read still clears the buffer. Both keys remain scripted, so
  // the zeros come from the release.
  std::memset(state, 0xFF, sizeof(state));
  EXPECT_FALSE(input.ReadKeyboard(state));
  EXPECT_EQ(state[key::Escape], 0);
  EXPECT_EQ(input.GetButtons(0), 0);
}

TEST_F(InputTest, InitFailureReportIsShownAndClosesTheGame) {
  // The log and the close request outlast a single test, so both are reset first, and the request
  // again at the end.
  ClearMessageLog();
  platform::ClearCloseRequest();
  testing::internal::CaptureStderr();
  input.ReportInitFailure("no events");
  // Headless, the box goes to stderr as well; the line after it gives the cause.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ERROR: DirectInputの初期化に失敗\n"
            "input devices: warning: cannot be started (ERROR: DirectInputの初期化に失敗; no "
            "events); the game ends\n");
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_EQ(MessageLog()[0].text, "DirectInputの初期化に失敗");
  EXPECT_EQ(MessageLog()[0].caption, "ERROR");
  EXPECT_TRUE(platform::CloseRequested());
  platform::ClearCloseRequest();
}

// The SDL path with the dummy video driver: a keyboard, no pads, nothing held.
// SDL_Quit before the device goes away must not leave it closing dead pads.
TEST(InputDeviceWithSdl, KeyboardWithoutPads) {
  // SDL picks its video driver when video starts, so this must come before platform::Start.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (!platform::Start(false)) GTEST_SKIP() << "no SDL video";
  InputDevice input;
  ASSERT_EQ(input.Init(), 1);
  EXPECT_TRUE(input.HasKeyboard());
  EXPECT_EQ(input.GetButtons(0), 0);
  uint8_t state[256];
  EXPECT_TRUE(input.ReadKeyboard(state));
  platform::Stop();
  input.Release();
}

// The keys whose code follows its place on a Japanese 106-key keyboard rather
// than the US legend: a key set made there names these codes.
TEST(KeyCodes, SevenKeysTakeTheirJapanesePositionCodes) {
  struct Case {
    int scancode;
    uint8_t code;
    const char* jis;
  } cases[] = {
      {SDL_SCANCODE_EQUALS, 0x90, "^ (CIRCUMFLEX)"},
      {SDL_SCANCODE_LEFTBRACKET, 0x91, "@ (AT)"},
      {SDL_SCANCODE_RIGHTBRACKET, 0x1A, "[ (LBRACKET)"},
      {SDL_SCANCODE_BACKSLASH, 0x1B, "] (RBRACKET)"},
      {SDL_SCANCODE_APOSTROPHE, 0x92, ": (COLON)"},
      {SDL_SCANCODE_GRAVE, 0x94, "Hankaku/Zenkaku (KANJI)"},
      {SDL_SCANCODE_INTERNATIONAL1, 0x2B, "ro (BACKSLASH)"},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyCodeFromScancode(c.scancode), c.code) << c.jis;
}

TEST(KeyCodes, JapanesePositionsAndExtendedKeys) {
  // The two scancodes outside SDL's range give 0, the value that stands for no code.
  struct Case {
    int scancode;
    uint8_t code;
  } cases[] = {
      {SDL_SCANCODE_NONUSHASH, 0x1B},   {SDL_SCANCODE_INTERNATIONAL3, 0x7D},
      {SDL_SCANCODE_UP, 0xC8},   {SDL_SCANCODE_LEFT, 0xCB},  {SDL_SCANCODE_RIGHT, 0xCD},
      {SDL_SCANCODE_DOWN, 0xD0}, {SDL_SCANCODE_P, 0x19},     {SDL_SCANCODE_J, 0x24},
      {SDL_SCANCODE_ESCAPE, 0x01}, {SDL_SCANCODE_F4, 0x3E},  {SDL_SCANCODE_F8, 0x42},
      {SDL_SCANCODE_RETURN, 0x1C}, {SDL_SCANCODE_KP_ENTER, 0x9C}, {SDL_SCANCODE_RCTRL, 0x9D},
      {-1, 0}, {SDL_NUM_SCANCODES, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyCodeFromScancode(c.scancode), c.code) << c.scancode;

  // Two physical keys on one code would make them indistinguishable in a key
  // set; only the two places of JIS ']' share one.
  int owner[256];
  std::fill(std::begin(owner), std::end(owner), -1);
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
    const uint8_t code = KeyCodeFromScancode(sc);
    if (code == 0) continue;
    if (owner[code] >= 0) {
      EXPECT_EQ(code, 0x1B) << "scancodes " << owner[code] << " and " << sc;
    }
    owner[code] = sc;
  }
}

}  // namespace
