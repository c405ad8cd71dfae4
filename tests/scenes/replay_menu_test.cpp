// The replay menu through the real scene loop: the slot scan, record and
// play, the overwrite question, and damaged slot files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/character_base.h"
#include "platform/message_box.h"
#include "tests/scenes/select_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/permissions.h"

namespace {

namespace fs = std::filesystem;

class ReplayMenuTest : public SelectFixture {
 protected:
  // Each test starts from an empty replay folder of its own making.
  void SetUp() override {
    SelectFixture::SetUp();
    fs::remove_all(dir_ / "replay");
    fs::create_directory(dir_ / "replay");
  }
  std::string SlotFile(int page, int entry) const {
    return dir_ / ("replay/data" + std::to_string(page + 1) + "-" + std::to_string(entry + 1) +
                   ".rep");
  }
  void WriteSlot(int page, int entry, const std::vector<uint16_t>& words, bool oddByte = false) {
    std::vector<uint8_t> bytes;
    for (uint16_t w : words) {
      bytes.push_back(static_cast<uint8_t>(w & 0xFF));
      bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    if (oddByte) bytes.push_back(1);
    std::ofstream(SlotFile(page, entry), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> ReadSlot(int page, int entry) const {
    std::ifstream in(SlotFile(page, entry), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  // Opens the sub menu of the entry under the cursor.
  void OpenSubMenu() {
    Press({kP1.a});
    Run(45);
    ASSERT_EQ(Select().replayMenuState, ReplayMenuState::SubMenu);
  }
};

// The first visit creates data1-1.rep .. data9-9.rep empty and shows them
// all empty; slots with data show the two ids of their first two words.
TEST_F(ReplayMenuTest, FirstVisitCreatesEmptySlotFiles) {
  WriteSlot(2, 4, {3, 20, 104, 5, 0, 1});
  Start(GameMode::Replay);
  Run(1);
  CharacterSelectScene& s = Select();
  EXPECT_EQ(s.replayMenuShown, 1);
  int files = 0;
  for (int p = 0; p < 9; ++p) {
    for (int e = 0; e < 9; ++e) {
      ASSERT_TRUE(fs::is_regular_file(SlotFile(p, e))) << p << "-" << e;
      ++files;
      if (p == 2 && e == 4) continue;
      EXPECT_EQ(fs::file_size(SlotFile(p, e)), 0u);
      EXPECT_EQ(s.slotPresent[p][e], 0);
    }
  }
  EXPECT_EQ(files, 81);
  EXPECT_EQ(s.slotPresent[2][4], 1);
  EXPECT_EQ(s.slotIds[2][4][0], 3);
  EXPECT_EQ(s.slotIds[2][4][1], 20);
}

// Record on an empty slot leads into the character selection; B in Browse
// there returns to the menu as it was left; after both sides are ready the
// loading scene writes the header into the chosen slot.
TEST_F(ReplayMenuTest, RecordChoosesCharactersAndWritesHeader) {
  Start(GameMode::Replay);
  Run(1);
  CharacterSelectScene& s = Select();
  Press({kP2.down});   // entry 1
  Press({kP2.right});  // page 1: data2-2.rep
  // Play on an empty slot only closes the sub menu.
  OpenSubMenu();
  Press({kP1.a});
  EXPECT_EQ(s.replayMenuState, ReplayMenuState::Closing);
  Run(45);
  ASSERT_EQ(s.replayMenuState, ReplayMenuState::Browse);

  OpenSubMenu();
  Press({kP1.down});
  Press({kP1.a});
  EXPECT_EQ(s.replayMenuShown, 0);
  EXPECT_EQ(Game().replayMode, 2);
  EXPECT_EQ(Game().replayRow, 1);
  EXPECT_EQ(Game().replayColumn, 1);
  Run(76);
  Press({kP1.b});
  EXPECT_EQ(s.replayMenuShown, 1);
  EXPECT_EQ(s.replayMenuState, ReplayMenuState::SubMenu);
  Press({kP1.a});  // record again
  ASSERT_EQ(s.replayMenuShown, 0);

  Run(76);
  Press({kP1.a, kP2.a});
  Run(40);
  Press({kP1.a, kP2.a});
  Press({kP1.right});
  program_->input.ScriptKey(kP2.a, true);
  Run(2);  // start, then the loading scene
  EXPECT_EQ(Current(), static_cast<uint8_t>(SceneId::Battle));
  program_.reset();  // closes the stream
  const std::vector<uint8_t> header = ReadSlot(1, 1);
  ASSERT_GE(header.size(), 12u);
  EXPECT_EQ(std::vector<uint8_t>(header.begin(), header.begin() + 12),
            (std::vector<uint8_t>{1, 0, 1, 0, 104, 0, 1, 0, 0, 0, 1, 0}));
}

// Record on a slot that holds a replay asks first; "back" returns to the sub
// menu with nothing changed, "overwrite" goes on to the selection.
TEST_F(ReplayMenuTest, OverwriteAsksFirst) {
  WriteSlot(0, 0, {1, 2, 104, 3, 0, 0});
  Start(GameMode::Replay);
  Run(1);
  CharacterSelectScene& s = Select();
  OpenSubMenu();
  Press({kP1.down});
  Press({kP1.a});
  ASSERT_EQ(s.replayMenuState, ReplayMenuState::OverwriteConfirm);
  Press({kP2.right});
  Press({kP2.a});
  EXPECT_EQ(s.replayMenuState, ReplayMenuState::SubMenu);
  EXPECT_EQ(s.replayMenuShown, 1);
  EXPECT_EQ(Game().replayMode, 0);
  EXPECT_EQ(ReadSlot(0, 0).size(), 12u);

  Press({kP1.a});
  Press({kP1.left});
  Press({kP1.a});
  EXPECT_EQ(s.replayMenuShown, 0);
  EXPECT_EQ(Game().replayMode, 2);
}

// The opened row moves to the place of entry 1 (entry 0 down by 23, entry 8
// up by 161) on whole pixels, and back to 0 when closed.
TEST_F(ReplayMenuTest, OpenedRowMovesToSecondPlace) {
  Start(GameMode::Replay);
  Run(1);
  CharacterSelectScene& s = Select();
  for (int entry : {0, 4, 6, 8}) {
    SCOPED_TRACE(entry);
    while (s.replayEntry != entry) Press({kP1.down});
    OpenSubMenu();
    EXPECT_EQ(s.subMenuShift, (entry - 1) * 23);
    Press({kP1.b});
    Run(45);
    ASSERT_EQ(s.replayMenuState, ReplayMenuState::Browse);
    EXPECT_EQ(s.subMenuShift, 0);
  }
}

// Damaged slot files show as present, never draw a label for an id outside
// the table, and choosing play on them neither crashes nor plays: the menu
// comes back.
TEST_F(ReplayMenuTest, DamagedSlotsNeitherCrashNorPlay) {
  WriteSlot(0, 0, {}, true);                    // one byte
  WriteSlot(0, 1, {99, 0xFFFF, 104, 3, 0, 0});  // ids 99 and -1
  WriteSlot(0, 2, {1, 2, 104, 3, 9, 0});        // palette 9
  WriteSlot(0, 3, {1, 2, 104, 200, 0, 0});      // stage 200
  WriteSlot(0, 4, {24, 12, 104, 3, 0, 0});      // 24 has no label, 12 has
  Start(GameMode::Replay);
  Run(1);
  CharacterSelectScene& s = Select();
  EXPECT_EQ(s.slotPresent[0][0], 1);
  EXPECT_EQ(s.slotIds[0][0][0], 0);
  EXPECT_EQ(s.slotIds[0][1][0], 99);
  EXPECT_EQ(s.slotIds[0][1][1], -1);

  // The label columns of rows 1 and 4 (ids 99, -1, 24) show the background,
  // as in a frame where those slots are empty; id 12's label is drawn.
  const auto frame = program_->graphics.LastFrame();
  s.slotPresent[0][1] = s.slotPresent[0][4] = 0;
  s.Draw();
  const auto empty = program_->graphics.LastFrame();
  const auto region = [](const GraphicsDevice::Frame& f, int x, int y) {
    std::vector<uint8_t> out;
    for (int row = y; row < y + 24; ++row) {
      for (int col = x; col < x + 90; ++col) out.push_back(f.indices[row * 320 + col]);
    }
    return out;
  };
  EXPECT_EQ(region(frame, 100, 23 + 30), region(empty, 100, 23 + 30));
  EXPECT_EQ(region(frame, 210, 23 + 30), region(empty, 210, 23 + 30));
  EXPECT_EQ(region(frame, 100, 4 * 23 + 30), region(empty, 100, 4 * 23 + 30));
  EXPECT_NE(region(frame, 210, 4 * 23 + 30), region(empty, 210, 4 * 23 + 30));
  s.slotPresent[0][1] = s.slotPresent[0][4] = 1;

  for (int entry = 0; entry < 4; ++entry) {
    SCOPED_TRACE(entry);
    ClearMessageLog();
    while (s.replayEntry != entry) Press({kP1.down});
    OpenSubMenu();
    program_->input.ScriptKey(kP1.a, true);
    Run(1);
    EXPECT_EQ(Current(), static_cast<uint8_t>(SceneId::Loading));
    EXPECT_EQ(Game().replayMode, 1);
    program_->input.ScriptKey(kP1.a, false);
    Run(1);  // the loading scene refuses the header
    EXPECT_EQ(Current(), static_cast<uint8_t>(SceneId::CharacterSelect));
    EXPECT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(program_->fighterSlots[0], nullptr);
    EXPECT_EQ(program_->fighterSlots[1], nullptr);
    Run(1);  // back in the menu, scanned anew
    EXPECT_EQ(s.replayMenuShown, 1);
    EXPECT_EQ(s.replayMenuState, ReplayMenuState::Browse);
  }
}

// A slot whose file is there but cannot be read may hold a replay: it shows
// as taken (without labels), recording over it asks first, playing it is
// refused with the loading scene's message. The scan leaves it as it is.
// The scan's line and the refusal's both say why it cannot be read.
TEST_F(ReplayMenuTest, SlotThatCannotBeReadShowsTakenAndAsks) {
  const std::string slot = SlotFile(0, 0);
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
    fs::file_type type;
    const char* reason;  // why it cannot be read, as the lines say
  };
  const Case cases[] = {
      {"mode 000",
       [](const std::string& p) {
         std::ofstream(p) << "replay";
         fs::permissions(p, fs::perms::none);
       },
       fs::file_type::regular, "Permission denied"},
      {"folder", [](const std::string& p) { fs::create_directory(p); }, fs::file_type::directory,
       "Is a directory"},
      {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
       fs::file_type::fifo, "not a regular file"},
      {"looping link",
       [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); },
       fs::file_type::symlink, "Too many levels of symbolic links"},
  };
  int checked = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Root would read a file of mode 000.
    PermissionsApply permissions;
    if (!permissions.Active()) {
      std::printf("skipped %s: file permissions cannot be made to apply\n", c.name);
      continue;
    }
    fs::remove_all(slot);
    c.make(slot);
    testing::internal::CaptureStderr();
    Start(GameMode::Replay);
    Run(1);
    CharacterSelectScene& s = Select();
    EXPECT_EQ(s.slotPresent[0][0], 1);
    EXPECT_FALSE(HasReplayLabel(s.slotIds[0][0][0]));
    EXPECT_FALSE(HasReplayLabel(s.slotIds[0][0][1]));
    EXPECT_EQ(s.slotPresent[0][1], 0);
    EXPECT_EQ(fs::symlink_status(slot).type(), c.type);

    ClearMessageLog();
    OpenSubMenu();
    program_->input.ScriptKey(kP1.a, true);
    Run(1);
    program_->input.ScriptKey(kP1.a, false);
    Run(1);  // the loading scene refuses it
    EXPECT_EQ(Current(), static_cast<uint8_t>(SceneId::CharacterSelect));
    EXPECT_EQ(MessageLog().size(), 1u);
    Run(1);
    // Both the slot and the refusal name the file, and why.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("replay/data1-1.rep: warning: cannot be read (" + std::string(c.reason) +
                        "); its slot shows as taken, without labels\n"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("replay/data1-1.rep: warning: cannot be read (" + std::string(c.reason) +
                        "): refused (リプレイファイルの読み込みに失敗しました。); the game goes "
                        "back to the replay menu\n"),
              std::string::npos)
        << said;
    ASSERT_EQ(s.replayMenuState, ReplayMenuState::Browse);

    OpenSubMenu();
    Press({kP1.down});
    Press({kP1.a});
    EXPECT_EQ(s.replayMenuState, ReplayMenuState::OverwriteConfirm);
    EXPECT_EQ(s.replayMenuShown, 1);
    EXPECT_EQ(Game().replayMode, 0);
    EXPECT_EQ(fs::symlink_status(slot).type(), c.type);
    program_.reset();
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

// A replay folder that cannot be entered makes every slot unreadable alike:
// all show as taken, and the folder is named in one line, not one a slot,
// that says why.
TEST_F(ReplayMenuTest, FolderThatCannotBeReadIsNamedOnce) {
  struct Case {
    const char* name;
    bool looping;  // a link to itself, else a folder of mode 000
    const char* reason;
  };
  const Case cases[] = {{"looping link", true, "Too many levels of symbolic links"},
                        {"mode 000", false, "Permission denied"}};
  int checked = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PermissionsApply permissions;
    if (!c.looping && !permissions.Active()) {
      std::printf("skipped %s: file permissions cannot be made to apply\n", c.name);
      continue;
    }
    fs::remove_all(dir_ / "replay");
    if (c.looping) {
      fs::create_directory_symlink("replay", dir_ / "replay");
    } else {
      fs::create_directory(dir_ / "replay");
      fs::permissions(dir_ / "replay", fs::perms::none);
    }
    testing::internal::CaptureStderr();
    Start(GameMode::Replay);
    Run(1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "replay: warning: cannot be read (" + std::string(c.reason) +
                        "); every replay slot shows as taken, without labels, and none can be "
                        "played or recorded\n");
    CharacterSelectScene& s = Select();
    for (int p = 0; p < 9; ++p) {
      for (int e = 0; e < 9; ++e) {
        EXPECT_EQ(s.slotPresent[p][e], 1) << p << "-" << e;
        EXPECT_FALSE(HasReplayLabel(s.slotIds[p][e][0]));
      }
    }
    program_.reset();
    if (!c.looping) fs::permissions(dir_ / "replay", fs::perms::owner_all);
    ++checked;
  }
  EXPECT_GE(checked, 1);
}

// The menu with two present slots, one of them opened for the overwrite
// question.
TEST_F(ReplayMenuTest, MenuMatchesGolden) {
  WriteSlot(0, 0, {1, 20, 104, 3, 0, 0});
  WriteSlot(0, 2, {23, 18, 104, 3, 0, 0});
  Start(GameMode::Replay);
  Run(1);
  EXPECT_TRUE(LastFrameMatchesGolden("replay_menu_browse", program_->graphics));
  OpenSubMenu();
  Press({kP1.down});
  Press({kP1.a});
  EXPECT_TRUE(LastFrameMatchesGolden("replay_menu_overwrite", program_->graphics));
}

// Esc in the menu returns to the title, not to a menu state.
TEST_F(ReplayMenuTest, EscapeReturnsToTitle) {
  Start(GameMode::Replay);
  Run(1);
  OpenSubMenu();
  Press({key::Escape});
  EXPECT_EQ(Current(), static_cast<uint8_t>(SceneId::Title));
}

}  // namespace
