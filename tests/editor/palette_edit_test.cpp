// Colour editing: the grid, the scroll bars and their refusals, default
// colours, character and palette-number changes.
#include <gtest/gtest.h>

#include "tests/editor/editor_fixture.h"

namespace pigmora_test {
namespace {

using pigmora::kBarBlue;
using pigmora::kBarGreen;
using pigmora::kBarRed;
using pigmora::kShiftLeft;

// Three refusals, told apart by the reason: kFixed is for index 40, kBackground for entry 0 and
// any entry sharing its colour, kEffect for indexes that depend on the character. The tests
// compare the whole text.
const char* const kFixed = "固定パレットです。この色は変更することができません";
const char* const kBackground = "システム色です。この色は変更しないでください";
const char* const kEffect = "エフェクト色です。この色は変更できません";

// Cells repeat every 23 by 20 pixels, eight to a row, and the click lands well inside one. Index
// 10 is column 2, row 1, so it is clicked at (59, 31).
void ClickCell(pigmora::TmainForm& form, int index) {
  form.PaletteWndMouseDown(23 * (index % 8) + 13, 20 * (index / 8) + 11);
}

// A started editor on a palette file whose entry 7 has the background's colour.
struct PaletteEditor : StartedEditor {
  // The base has already started the editor, so the file written here takes effect only through
  // the SelectPaletteNumber call at the end, which needs the Yes queued just before it.
  PaletteEditor() {
    Bytes pal = PaletteFileBytes();
    // A palette file is one count byte, then three bytes per colour. Entry 0 fills bytes 1 to 3
    // and entry 7 starts at byte 1 + 3 * 7 = 22.
    std::copy(pal.begin() + 1, pal.begin() + 4, pal.begin() + 1 + 3 * 7);
    WriteBytes("FRENDAL/FRENDAL1.pal", pal);
    host.answers = {true};
    form.SelectPaletteNumber(0);  // unchanged number, but read again
  }
};

// Each row tries one green scroll on one entry. Refused rows must leave the entry and its edit box
// alone; the rows with no message prove that the same scroll otherwise goes through.
TEST(EditorPaletteEdit, RefusedColoursStayUnchanged) {
  struct Case {
    const char* name;
    int character;
    int index;  // -1: pick the system colour in the picture
    const char* message;
  };
  // Rows come in contrasting pairs: index 25 is refused for character 7 but free for character 0,
  // and for character 15 index 20 is refused while 21 is free.
  const Case cases[] = {
      {"system_colour", 0, -1, kFixed},
      {"background_entry", 0, 0, kBackground},
      {"entry_with_background_colour", 0, 7, kBackground},
      {"effect_colour_of_tulk", 7, 25, kEffect},
      {"last_effect_colour_of_tulk", 7, 39, kEffect},
      {"no_effect_colours_for_frendal", 0, 25, nullptr},
      {"woldana_effect_colour", 15, 20, kEffect},
      {"woldana_free_colour", 15, 21, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new editor for each row keeps an accepted edit or a changed character from reaching the
    // next row.
    PaletteEditor e;
    ASSERT_TRUE(e.started);
    if (c.character != 0) {
      // The files must exist before the character is selected, since a change to missing files
      // ends the editor.
      WriteCharacter(c.character);
      e.form.SelectCharacter(c.character);
      ASSERT_EQ(e.form.CurrentChar(), c.character);
    }
    if (c.index < 0) {
      // The grid holds only entries 0 to 39, so index 40 has to be picked in the picture. The view
      // starts at zoom 2, hence the doubled coordinates of the bottom right pixel.
      e.form.CharaWndMouseDown(2 * (kPoseWidth - 1), 2 * (kPoseHeight - 1), kShiftLeft);
      ASSERT_EQ(e.form.SelectedIndex(), 40);
    } else {
      ClickCell(e.form, c.index);
      ASSERT_EQ(e.form.SelectedIndex(), c.index);
    }
    const int index = e.form.SelectedIndex();
    const pigmora::PaletteEntry before = e.form.Entry(index);
    const std::string editBefore = e.form.EditText(kBarGreen);
    // Whatever setting up the row reported is dropped, so the counts below belong to the scroll
    // alone.
    e.host.messages.clear();
    // Adding 50 modulo 256 always gives a different value that is still in range: 230 becomes 24.
    e.form.UserScroll(kBarGreen, (before.green + 50) % 256);
    // The bar stays where the user put it even when the colour is refused; only the entry and the
    // edit box keep the old value.
    EXPECT_EQ(e.form.ScrollPosition(kBarGreen), (before.green + 50) % 256);
    if (c.message) {
      ASSERT_EQ(e.host.messages.size(), 1u);
      EXPECT_EQ(e.host.messages[0].text, c.message);
      EXPECT_EQ(e.form.Entry(index).packed, before.packed);
      EXPECT_EQ(e.form.EditText(kBarGreen), editBefore);
    } else {
      EXPECT_TRUE(e.host.messages.empty());
      EXPECT_EQ(e.form.Entry(index).green, (before.green + 50) % 256);
      EXPECT_EQ(e.form.EditText(kBarGreen), std::to_string((before.green + 50) % 256));
    }
  }
}

TEST(EditorPaletteEdit, ScrollBarsEditBoxesAndViewsStayInStep) {
  PaletteEditor e;
  ASSERT_TRUE(e.started);
  ClickCell(e.form, 10);
  EXPECT_EQ(e.form.SelectedIndex(), 10);
  // Kept as a copy from before the edits, because green is never scrolled below and must come
  // through unchanged.
  const pigmora::PaletteEntry old10 = e.form.Entry(10);
  EXPECT_EQ(e.form.ScrollPosition(kBarRed), old10.red);
  EXPECT_EQ(e.form.EditText(kBarBlue), std::to_string(old10.blue));

  e.form.UserScroll(kBarRed, 77);
  e.form.UserScroll(kBarBlue, 3);
  const pigmora::PaletteEntry now = e.form.Entry(10);
  EXPECT_EQ(now.red, 77);
  EXPECT_EQ(now.green, old10.green);
  EXPECT_EQ(now.blue, 3);
  // The packed form must follow the single components, since the picture and grid checks below
  // compare packed pixels.
  EXPECT_EQ(now.packed, pigmora::PackColour(77, old10.green, 3));
  EXPECT_EQ(e.form.EditText(kBarRed), "77");
  EXPECT_EQ(e.form.EditText(kBarBlue), "3");
  // The picture (index 10 at its pixel (1, 0)) and the grid cell show it.
  EXPECT_EQ(e.form.CanvasPixels()[2], now.packed);
  // Row 30, column 56 of the grid is inside cell 10, clear of the selection frame.
  EXPECT_EQ(e.form.GridPixels()[(20 + 10) * pigmora::kGridWidth + 23 * 2 + 10], now.packed);

  // Selecting another entry shows it without writing anything.
  ClickCell(e.form, 11);
  // Showing entry 11 moves the bars to its values. Checking both entries proves that this refresh
  // wrote neither into the entry just left nor into the one just selected.
  EXPECT_EQ(e.form.Entry(10).packed, now.packed);
  EXPECT_EQ(e.form.Entry(11).packed, PaletteFileColour(11).packed);
  EXPECT_EQ(e.form.ScrollPosition(kBarRed), PaletteFileColour(11).red);
  EXPECT_EQ(e.form.EditText(kBarGreen), std::to_string(PaletteFileColour(11).green));
}

// An entry given exactly the background's colour is stored with red one higher. Without that it
// would become an entry that refuses further edits, as entry 7 does in PaletteEditor.
TEST(EditorPaletteEdit, TheBackgroundColourIsNudged) {
  // 40 is the ordinary case, stored as 41; 255 shows the wrap, stored as 0.
  for (const uint8_t backgroundRed : {uint8_t{40}, uint8_t{255}}) {
    SCOPED_TRACE(int(backgroundRed));
    TempFolder folder;
    WriteCharacter(0);
    WriteSystemFile();
    Bytes pal = PaletteFileBytes();
    // Colours are stored blue, green, red after the count byte, so the first red is at offset 3.
    pal[3] = backgroundRed;  // entry 0, the background, red
    WriteBytes("FRENDAL/FRENDAL1.pal", pal);
    FakeHost host;
    // Built by hand rather than through StartedEditor because the palette file has to be in place
    // before Start. The form holds a pointer to the host, so the host is declared first and
    // outlives it.
    pigmora::TmainForm form(&host);
    ASSERT_TRUE(form.Start());
    const pigmora::PaletteEntry bg = form.Entry(0);
    ClickCell(form, 12);
    form.UserScroll(kBarRed, bg.red);
    form.UserScroll(kBarGreen, bg.green);
    form.UserScroll(kBarBlue, bg.blue);
    // The cast does the wrap: 255 + 1 is 256 as an int and 0 as a byte.
    const uint8_t stored = uint8_t(bg.red + 1);
    EXPECT_EQ(form.Entry(12).red, stored);
    EXPECT_EQ(form.Entry(12).green, bg.green);
    EXPECT_EQ(form.Entry(12).blue, bg.blue);
    // The bar and the edit box differ here: the bar keeps the requested red, the box shows the
    // nudged one.
    EXPECT_EQ(form.ScrollPosition(kBarRed), bg.red);
    EXPECT_EQ(form.EditText(kBarRed), std::to_string(stored));
    EXPECT_TRUE(host.messages.empty());
  }
}

TEST(EditorPaletteEdit, GridClicksOnlyInsideCells) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  // Hits start 4 pixels into each step. Across, 22 is still cell 0, 23 and 25 fall in the gap, and
  // 27 = 23 + 4 is cell 1. Down, 23 misses and 24 is row 1, cell 8. The last hit, (183, 99), is in
  // cell 39; points beyond the grid and negative ones miss.
  const struct {
    int x, y, cell;
  } clicks[] = {
      {4, 4, 0},     {3, 10, -1},   {10, 3, -1},  {22, 19, 0},   {23, 10, -1},
      {25, 10, -1},  {27, 10, 1},   {4, 23, -1},  {4, 24, 8},    {183, 99, 39},
      {184, 99, -1}, {190, 50, -1}, {100, 101, -1}, {-5, 10, -1},
  };
  for (const auto& c : clicks) {
    EXPECT_EQ(e.form.PickColourInGrid(c.x, c.y), c.cell) << c.x << "," << c.y;
  }
  ClickCell(e.form, 9);
  e.form.PaletteWndMouseDown(3, 3);  // a miss keeps the selection
  EXPECT_EQ(e.form.SelectedIndex(), 9);
  // The blue frame around cell 9 (row 1, column 1), two pixels wide.
  const uint32_t* g = e.form.GridPixels();
  // Pixels are indexed as y * width + x, so these three points are (30, 21) on the top edge, (24,
  // 30) on the left and (47, 30) on the right.
  EXPECT_EQ(g[21 * pigmora::kGridWidth + 30], pigmora::kFrameBlue);
  EXPECT_EQ(g[30 * pigmora::kGridWidth + 24], pigmora::kFrameBlue);
  EXPECT_EQ(g[30 * pigmora::kGridWidth + 47], pigmora::kFrameBlue);
  // One pixel further left is plain white again, which pins the frame's outer edge.
  EXPECT_EQ(g[30 * pigmora::kGridWidth + 23], pigmora::kWhite);
}

TEST(EditorPaletteEdit, DefaultColoursOfTheChosenNumber) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  // Answers are used up one per question, and once the list is empty the host answers Yes. That is
  // why No is queued again before the second question and nothing before the third.
  e.host.answers = {false};
  e.form.SelectPaletteNumber(5);  // No: the colours stay, number 6 applies later
  EXPECT_EQ(e.form.Entry(3).packed, FileColour(3).packed);
  e.host.answers = {false};
  e.form.Button_loadDefClick();  // No again: nothing
  EXPECT_EQ(e.form.Entry(3).packed, FileColour(3).packed);
  // A selection other than 0 makes the reset to entry 0 visible after the load.
  ClickCell(e.form, 4);
  e.form.Button_loadDefClick();  // Yes
  // Default palettes follow one another in the picture file, 40 colours each, so list position 5
  // starts at colour 5 * 40 = 200.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(e.form.Entry(i).packed, FileColour(200 + i).packed) << i;
  EXPECT_EQ(e.form.SelectedIndex(), 0);
  EXPECT_EQ(e.host.questions,
            (std::vector<std::string>{"パレットデータをロードしますか？", "標準パレットをロードします",
                                      "標準パレットをロードします"}));
  // A picture file too short for default palette 6 keeps what it cannot supply.
  Bytes dat = ReadBytes("FRENDAL/FRENDAL.DAT");
  // Bytes 601 to 720 are the 40 colours of that palette. Zeroing them first tells a colour read
  // now (black) from one merely kept.
  for (int i = 601; i < 721; ++i) dat[i] = 0;
  // 1 + 3 * 205 = 616 bytes leave just colours 200 to 204, so entries 0 to 4 are replaced and
  // entry 5 is the first one kept.
  dat.resize(1 + 3 * 205);
  WriteBytes("FRENDAL/FRENDAL.DAT", dat);
  e.form.Button_loadDefClick();
  EXPECT_EQ(e.form.Entry(4).packed, 0u);
  EXPECT_EQ(e.form.Entry(5).packed, FileColour(205).packed);
}

TEST(EditorPaletteEdit, CharacterChangeKeepsPoseNumberAndView) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  WriteCharacter(3);
  e.host.answers = {false};
  // The No keeps the colours but not the old number: position 3 stays chosen and decides which
  // palette the character change loads.
  e.form.SelectPaletteNumber(3);
  e.form.SelectPose(1);
  e.form.Button_zoomInClick();

  e.host.answers = {false};
  e.form.SelectCharacter(3);  // No: back to the loaded character
  // A refused change must also put the list back, or it would name a character that is not loaded.
  EXPECT_EQ(e.form.CharacterItem(), 0);
  EXPECT_EQ(e.form.CurrentChar(), 0);
  EXPECT_EQ(e.form.CurrentOffset(), 350507);

  e.form.SelectCharacter(3);  // Yes, no PELM4.pal: default palette 3
  EXPECT_EQ(e.form.CurrentChar(), 3);
  EXPECT_EQ(e.form.PoseItem(), 1);
  EXPECT_EQ(e.form.PaletteNumberItem(), 3);
  EXPECT_EQ(e.form.Zoom(), 3);
  // The same pose lies at another offset in each character's file: pose 1 is at 350507 for
  // character 0 and at 46666 here.
  EXPECT_EQ(e.form.CurrentOffset(), 46666);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(e.form.Entry(i).packed, FileColour(120 + i).packed);
  EXPECT_FALSE(e.form.EndRequested());

  // With PELM4.pal it is read instead.
  WriteBytes("PELM/PELM4.pal", PaletteFileBytes());
  // Leaving and coming back runs the load again, now that PELM4.pal exists.
  e.form.SelectCharacter(0);
  e.form.SelectCharacter(3);
  EXPECT_EQ(e.form.Entry(5).packed, PaletteFileColour(5).packed);
  EXPECT_TRUE(e.host.messages.empty());

  // A character whose files are missing ends the program, naming the file
  // and why.
  testing::internal::CaptureStderr();
  e.form.SelectCharacter(11);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "QUENLA/QUENLA.DAT: warning: its colours cannot be read (No such file or directory); "
            "the editor ends\n");
  // Ending is a request recorded in the form, so the test can go on to check the message.
  EXPECT_TRUE(e.form.EndRequested());
  ASSERT_EQ(e.host.messages.size(), 1u);
  EXPECT_EQ(e.host.messages[0].text,
            "パレットファイルが読み出せません。\nこのツールは、vdrと同じフォルダ内から起動させてくださ"
            "い。");
}

// A character change whose picture file stands there but cannot be read ends
// the program after its box; the line says why.
TEST(EditorPaletteEdit, CharacterChangeToFilesThatCannotBeRead) {
  // The palette file decides which step fails. Without one the colours must come from the picture
  // file, so the colour load fails first; with one the colours load and the picture read fails.
  struct Case {
    const char* name;
    bool locked;          // the picture file made mode 000, else a folder
    bool paletteFile;     // HUVET/HUVET1.pal holds the colours
    const char* box;
    const char* said;
  };
  const char* const kNoPalette =
      "パレットファイルが読み出せません。\nこのツールは、vdrと同じフォルダ内から起動させてください"
      "。";
  const char* const kNotFound = "画像ファイルが見つかりませんでした。";
  const Case cases[] = {
      {"mode 000, no palette file", true, false, kNoPalette,
       "HUVET/HUVET.DAT: warning: its colours cannot be read (Permission denied); the editor "
       "ends\n"},
      {"mode 000, a palette file", true, true, kNotFound,
       "HUVET/HUVET.DAT: warning: cannot be read (Permission denied); the editor ends\n"},
      {"a folder, a palette file", false, true, kNotFound,
       "HUVET/HUVET.DAT: warning: cannot be read (Is a directory); the editor ends\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartedEditor e;
    ASSERT_TRUE(e.started);
    // Mode 000 stops a read only where permissions are enforced, which is not so for a superuser;
    // the test is then skipped instead of failing.
    PermissionsApply permissions;
    if (c.locked && !permissions.Active()) {
      GTEST_SKIP() << "file permissions cannot be made to apply";
    }
    if (c.locked) {
      WriteCharacter(1);
      std::filesystem::permissions("HUVET/HUVET.DAT", std::filesystem::perms::none);
    } else {
      // A folder under the file's name exists but gives no bytes, which fails differently from a
      // missing file.
      std::filesystem::create_directories("HUVET/HUVET.DAT");
    }
    if (c.paletteFile) WriteBytes("HUVET/HUVET1.pal", PaletteFileBytes());
    testing::internal::CaptureStderr();
    e.form.SelectCharacter(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    EXPECT_TRUE(e.form.EndRequested());
    // Exactly one box: the change stops at its first failure and does not go on to report the next
    // step.
    ASSERT_EQ(e.host.messages.size(), 1u);
    EXPECT_EQ(e.host.messages[0].text, c.box);
  }
}

// The loads that do not end the program: their box names no file, the line
// beside it does, and why; the colours stay.
TEST(EditorPaletteEdit, ReloadsThatFailSayWhy) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  // Default palette 6 lies past the end of a picture file of 500 bytes.
  Bytes dat = ReadBytes("FRENDAL/FRENDAL.DAT");
  const Bytes whole = dat;
  // 500 bytes end before both the palette at byte 601 and the picture at byte 721, so one click
  // gives two warnings.
  dat.resize(500);
  WriteBytes("FRENDAL/FRENDAL.DAT", dat);
  e.host.answers = {false};
  e.form.SelectPaletteNumber(5);
  testing::internal::CaptureStderr();
  e.form.Button_loadDefClick();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "FRENDAL/FRENDAL.DAT: warning: cut short (500 bytes): of the 40 colours from byte 601, "
            "none are in it; 0-39 keep the colours they had (black before any were loaded)\n"
            "FRENDAL/FRENDAL.DAT: warning: a picture cannot be drawn (the file holds 500 bytes, too "
            "few for the picture at byte 721); it is not shown\n");
  EXPECT_EQ(e.form.Entry(3).packed, FileColour(3).packed);

  // No palette source at all: the palette number change keeps the colours.
  std::filesystem::remove("FRENDAL/FRENDAL.DAT");
  e.host.messages.clear();
  testing::internal::CaptureStderr();
  e.form.SelectPaletteNumber(1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "FRENDAL/FRENDAL.DAT: warning: its colours cannot be read (No such file or directory); "
            "the colours stay as they were\n"
            "FRENDAL/FRENDAL.DAT: warning: cannot be read (No such file or directory); no picture "
            "is shown until it can be read\n");
  // One box for the colours and one for the picture: unlike a character change, this goes on after
  // the first failure and does not end the editor.
  EXPECT_EQ(e.host.messages.size(), 2u);
  EXPECT_FALSE(e.form.EndRequested());
  EXPECT_EQ(e.form.Entry(3).packed, FileColour(3).packed);
  testing::internal::CaptureStderr();
  e.form.Button_loadDefClick();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "FRENDAL/FRENDAL.DAT: warning: the default colours of palette number 2 cannot be read "
            "(No such file or directory); the colours stay as they were\n");
  // Messages were not cleared since the number change, so the newest is checked. The single
  // warning above shows that a failed default load does not go on to the picture.
  EXPECT_EQ(e.host.messages.back().text, "標準パレットの読み出しに失敗しました。");
  WriteBytes("FRENDAL/FRENDAL.DAT", whole);
}

// Files are numbered from 1 and list positions from 0: position 1 reads FRENDAL2.pal. Position 2
// has no file and falls back to the default colours, where entry 6 is colour 2 * 40 + 6 = 86,
// without any message.
TEST(EditorPaletteEdit, PaletteNumberChangeRereadsOnYes) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  WriteBytes("FRENDAL/FRENDAL2.pal", PaletteFileBytes());
  e.form.SelectPaletteNumber(1);
  EXPECT_EQ(e.form.Entry(6).packed, PaletteFileColour(6).packed);
  e.form.SelectPaletteNumber(2);  // no file 3: default palette 2
  EXPECT_EQ(e.form.Entry(6).packed, FileColour(86).packed);
  EXPECT_TRUE(e.host.messages.empty());
}

}  // namespace
}  // namespace pigmora_test
