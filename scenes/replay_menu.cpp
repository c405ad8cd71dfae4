// The replay menu steps and drawing of CharacterSelectScene.
#include "scenes/replay_menu.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/game_system.h"
#include "platform/file_system.h"
#include "platform/graphics_device.h"
#include "scenes/character_select_scene.h"
#include "scenes/loading_scene.h"

namespace {

constexpr uint16_t kSoundCursor = 8;
constexpr uint16_t kSoundDecide = 6;
constexpr int kSubMenuItems = 3;

double CosDeg(double degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }

// The count is added after the first remainder because C++ gives a negative dividend a negative
// remainder. Going up from entry 0 of 9: -1 % 9 is -1, plus 9 is 8, so the cursor lands on the
// last entry.
int8_t Wrap(int value, int delta, int count) {
  return static_cast<int8_t>(((value + delta) % count + count) % count);
}

// The opened row's shift moves by (entry - 1) x 23 / 90 per 2 degrees. Taken
// from the angle rather than summed, so it ends on whole pixels (summing
// 90 steps lands some rows one pixel short) and closes back to 0.
double OpenedRowShift(int entry, double angle) { return (entry - 1) * 23 * angle / 180.0; }

}  // namespace

// Besides negative ids and those from 24 up, 13 to 17 and 22 are gaps without a label.
// DrawReplayMenu asks this before it indexes nameLabelRects, so a new id needs a rectangle there
// before it is let through here.
bool HasReplayLabel(int id) {
  return (id >= 0 && id <= 12) || (id >= 18 && id <= 21) || id == 23;
}

// Reads the head of all 81 slot files into slotIds and slotPresent. Stepping and drawing work from
// these two tables and do not open the files again.
void CharacterSelectScene::ScanReplaySlots() {
  ReplayStream& replay = gameSystem->replay;
  for (int p = 0; p < kReplayPages; ++p) {
    for (int e = 0; e < kReplayEntries; ++e) {
      // Opening creates a missing slot file empty.
      const std::string path = ReplaySlotPath(p, e);
      // A size of 0 may mean an empty slot or a failed open, so the branches below also ask IsOpen
      // and PathIsAbsent before calling a slot free.
      const uint32_t size = replay.OpenRead(path.c_str());
      slotIds[p][e][0] = slotIds[p][e][1] = 0;
      if (size > 0) {
        // A file shorter than two words reads 0 for what is missing.
        slotIds[p][e][0] = static_cast<int8_t>(replay.ReadWord() & 0xFF);
        // Only the low byte of a word is kept, as a signed value: 0x00FF becomes -1, which
        // HasReplayLabel turns down.
        slotIds[p][e][1] = static_cast<int8_t>(replay.ReadWord() & 0xFF);
        slotPresent[p][e] = 1;
      } else if (!replay.IsOpen() && !PathIsAbsent(path)) {
        // Something stands there that cannot be read (a folder, a FIFO, no
        // permission, a looping link): it may be a replay, so the slot is
        // taken and recording over it asks first. Its ids are unknown (-1
        // has no label).
        slotIds[p][e][0] = slotIds[p][e][1] = -1;
        slotPresent[p][e] = 1;
        const std::string why = "cannot be read (" + replay.OpenFailure() + "); ";
        if (FolderOfPathIsUnreachable(path)) {
          // The folder itself: one line for all its slots.
          WarnAboutFileOnce(path.substr(0, path.find_last_of("\\/")),
                            why + "every replay slot shows as taken, without labels, and none "
                                  "can be played or recorded");
        } else {
          WarnAboutFileOnce(path, why + "its slot shows as taken, without labels");
        }
      } else {
        slotPresent[p][e] = 0;
      }
      replay.Close();
    }
  }
}

// Runs one step of the menu on the input of player i. It returns true only when playback was
// chosen; choosing to record returns false and is shown by replayMenuShown going to 0 and
// replayMode to 2.
bool CharacterSelectScene::StepReplayMenu(int i) {
  GameSystem& g = *gameSystem;
  const bool latchClear = inputLatch[i] == 0;
  // Either player may back out with B, while A and the directions count only from player i.
  const bool anyB = g.pressB[0] || g.pressB[1];
  // Taken before Browse can move the selection, which does no harm because only the SubMenu state
  // uses it, and page and entry stand still there.
  const bool present = slotPresent[replayPage][replayEntry] != 0;
  const auto chooseRecord = [&] {
    replayMenuShown = 0;
    // The entry goes into the column and the page into the row, the same pairing playback uses
    // below.
    g.replayColumn = static_cast<uint8_t>(replayEntry);
    g.replayRow = static_cast<uint8_t>(replayPage);
    g.replayMode = 2;
  };

  switch (replayMenuState) {
    case ReplayMenuState::Browse:
      if (latchClear && g.menuY[i] != 0) {
        g.PlaySoundEffect(kSoundCursor);
        replayEntry = Wrap(replayEntry, g.menuY[i], kReplayEntries);
      }
      if (latchClear && g.menuX[i] != 0) {
        g.PlaySoundEffect(kSoundCursor);
        replayPage = Wrap(replayPage, g.menuX[i], kReplayPages);
      }
      if (g.pressA[i]) {
        g.PlaySoundEffect(kSoundDecide);
        replayMenuState = ReplayMenuState::Opening;
      }
      // The state is tested again because A may just have opened the row; with A and B in the same
      // step, opening wins over leaving.
      if (replayMenuState == ReplayMenuState::Browse && anyB) {
        leaveRequest = SceneLeaveRequest::Leave;
      }
      break;
    case ReplayMenuState::Opening:
      subMenuAngle += 2;
      // The angle runs from 0 to 180 in 90 steps, during which no input is taken. Entry 8 ends
      // with a shift of 7 x 23 = 161, so its row moves from y 214 to 53; entry 0 ends with -23 and
      // moves from 30 to 53. Whichever row is opened comes to rest in the same place.
      subMenuShift = OpenedRowShift(replayEntry, subMenuAngle);
      if (subMenuAngle >= 180) replayMenuState = ReplayMenuState::SubMenu;
      break;
    case ReplayMenuState::SubMenu:
      if (latchClear && g.menuY[i] != 0) {
        g.PlaySoundEffect(kSoundCursor);
        subMenuCursor = Wrap(subMenuCursor, g.menuY[i], kSubMenuItems);
      }
      if (g.pressA[i]) {
        g.PlaySoundEffect(kSoundDecide);
        if (subMenuCursor == 0 && present) {
          g.replayColumn = static_cast<uint8_t>(replayEntry);
          g.replayRow = static_cast<uint8_t>(replayPage);
          g.replayMode = 1;
          FadeOut(palette, 1, 0, 50);
          enterState = SceneEnterState::ReenterPending;
          portraitSheets[0].reset();
          portraitSheets[1].reset();
          // This leaves before the latch update at the end, so inputLatch keeps the value it had.
          return true;
        }
        if (subMenuCursor == 1 && present) {
          replayMenuState = ReplayMenuState::OverwriteConfirm;
        } else if (subMenuCursor == 1) {
          chooseRecord();
        } else {
          // Reached by the third item, and also by choosing playback on an empty slot, which just
          // closes the row.
          replayMenuState = ReplayMenuState::Closing;
        }
      }
      // Tested after A, so when both are pressed on a taken slot the row closes instead of asking
      // about overwriting.
      if (anyB) replayMenuState = ReplayMenuState::Closing;
      break;
    case ReplayMenuState::Closing:
      subMenuAngle -= 2;
      subMenuShift = OpenedRowShift(replayEntry, subMenuAngle);
      if (subMenuAngle <= 0) replayMenuState = ReplayMenuState::Browse;
      break;
    case ReplayMenuState::OverwriteConfirm:
      if (latchClear && g.menuX[i] != 0) {
        g.PlaySoundEffect(kSoundCursor);
        overwriteCursor = Wrap(overwriteCursor, g.menuX[i], 2);
      }
      if (g.pressA[i]) {
        g.PlaySoundEffect(kSoundDecide);
        // Either answer returns to the sub menu state; only the first one also starts a recording.
        replayMenuState = ReplayMenuState::SubMenu;
        if (overwriteCursor == 0) chooseRecord();
      }
      if (anyB) replayMenuState = ReplayMenuState::SubMenu;
      break;
  }
  // Both axes share one latch: it stays set while a direction is held, so a push moves a cursor
  // once and the stick must return to neutral before the next move counts.
  inputLatch[i] = (g.menuX[i] != 0 || g.menuY[i] != 0) ? 1 : 0;
  return false;
}

void CharacterSelectScene::DrawReplayMenu() {
  const Surface* r = replaySheet.get();
  // Takes the source position first and the target last, the reverse of Blit's order.
  const auto draw = [&](int x, int y, int w, int h, int atX, int atY) {
    graphics->Blit(MakeRect(atX, atY, w, h), r, MakeRect(x, y, w, h), keyColour, 0);
  };
  draw(0, 0, 154, 29, 83, 1);
  draw(143, 264 + 24 * replayPage, 63, 24, 250, 5);

  const double cosine = CosDeg(subMenuAngle);
  if (replayMenuState != ReplayMenuState::OverwriteConfirm) {
    // Brings the sub menu in from the left: x is -557 at 0 degrees, -237 at 90 and 83 at 180. The
    // cosine makes it start and stop gently.
    const int m = static_cast<int>((-cosine * 320 - 320) + 83);
    for (int k = 0; k < kSubMenuItems; ++k) draw(91, 504 + 34 * k, 154, 30, m, 90 + 34 * k);
  }

  // The rows that are not opened move right by 0 at 0 degrees, 320 at 90 and 640 at 180, so they
  // have left the screen when the sub menu stands.
  const double d = 320 - cosine * 320;
  for (int e = 0; e < kReplayEntries; ++e) {
    int y = 23 * e + 30;
    int numberX = 3, leftX = 100, rightX = 210;
    if (e == replayEntry) {
      y -= static_cast<int>(subMenuShift);
    } else {
      numberX = static_cast<int>(numberX + d);
      leftX = static_cast<int>(leftX + d);
      rightX = static_cast<int>(rightX + d);
    }
    draw(142, 46 + 24 * e, 65, 24, numberX, y);
    // An empty slot still shows its number, drawn above, but no names.
    if (!slotPresent[replayPage][e]) continue;
    // Ids from a damaged file that have no label draw nothing.
    const int labelX[2] = {leftX, rightX};
    for (int k = 0; k < 2; ++k) {
      const int id = slotIds[replayPage][e][k];
      if (!HasReplayLabel(id)) continue;
      const Rect& label = nameLabelRects[id];
      draw(label.left, label.top, label.right - label.left, label.bottom - label.top, labelX[k], y);
    }
  }

  switch (replayMenuState) {
    case ReplayMenuState::Browse:
      // The line sits 23 pixels below the top of its row, at y 53 for entry 0. No cursor line is
      // drawn while a row opens or closes.
      draw(0, 701, 320, 2, 0, 23 * replayEntry + 53);
      break;
    case ReplayMenuState::SubMenu:
      draw(0, 701, 320, 2, 0, 34 * subMenuCursor + 119);
      break;
    case ReplayMenuState::OverwriteConfirm:
      draw(91, 606, 239, 83, 40, 115);
      draw(90, 696, 37, 5, 112 + 53 * overwriteCursor, 183);
      break;
    default:
      break;
  }
}
