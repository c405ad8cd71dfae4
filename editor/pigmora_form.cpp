/*
 * Edits a character's palette against its pictures: run-length coded palette indices are decoded
 * from the picture file, painted zoomed into canvas_, and 40 of the colours can be changed and
 * saved. Colours load before a picture is drawn, since painting copies them from palette_ into
 * canvas_ and a later change shows only after a redraw. Events from the host change the shared
 * selection, view and currentOffset_, then repaint and report back through FormHost. The scroll
 * bars work both ways: picking a colour moves them with scrollSyncOn_ off, while a user's move
 * writes to the selected entry. A failing step leaves its reason in problem_ for the line on
 * standard error.
 */
#include "editor/pigmora_form.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/file_system.h"

namespace pigmora {
namespace {

const char* const kMsgPictureNotFound = "画像ファイルが見つかりませんでした。";
const char* const kMsgPictureRead = "画像リソースの読み出しに失敗しました。";
const char* const kMsgPictureSize =
    "画像サイズの指定が不正です。パレットエディタとＶＤＲ本体のバージョンが食い違っている可能性が"
    "あります。";
const char* const kMsgPaletteRead = "パレットファイルの読み込みに失敗しました。";
const char* const kMsgNoPalette =
    "パレットファイルが読み出せません。\nこのツールは、vdrと同じフォルダ内から起動させてください"
    "。";
const char* const kMsgNoSystemPalette = "システムパレットファイルが開けません";
const char* const kMsgFixed = "固定パレットです。この色は変更することができません";
const char* const kMsgBackground = "システム色です。この色は変更しないでください";
const char* const kMsgEffect = "エフェクト色です。この色は変更できません";
const char* const kMsgDefaultFailed = "標準パレットの読み出しに失敗しました。";
const char* const kMsgCreateFailed = "保存用書き込みファイルハンドルの作成に失敗しました。";
const char* const kMsgWriteFailed = "パレットデータのファイル書き込みに失敗しました。";

const char* const kAskDefault =
    "現在選択中のパレット番号に対応した、デフォルトカラーをセットします。\n現在のパレットはすべて廃"
    "棄されますが、よろしいですか？";
const char* const kCapDefault = "標準パレットをロードします";
const char* const kAskReload = "パレット番号を変更しました。\nファイルよりパレット情報を読み直しますか？";
const char* const kCapReload = "パレットデータをロードしますか？";
const char* const kAskCharacter =
    "選択キャラクターを切り替えると保存していない\nパレットは消失しますが、よろしいですか？";
const char* const kCapCharacter = "編集キャラクターを変更します";
const char* const kAskSave =
    "現在のパレットを、選択中のパレット番号のキャラクターカラーとして保存します。\nこの番号のパレッ"
    "トファイルが既に存在している場合、その内容は永遠に廃棄\nされますがよろしいですか？";
const char* const kCapSave = "セーブ確認";
const char* const kMsgSaved =
    "現在のパレットを保存しました。\nパレットファイルは、選択キャラクターのフォルダ内に作成されま"
    "す。";
const char* const kCapSaved = "セーブ完了";

// Indexed by the zoom factor itself, so entry 0 is an unused blank and 10 is the largest zoom that
// has a text.
const char* const kZoomDigits[11] = {"",   "１", "２", "３", "４", "５",
                                     "６", "７", "８", "９", "１０"};

// Both limits and the area limit kIndexMapSize must hold for a picture, because DrawPicture stores
// one index per pixel in indexMap_.
constexpr int kMaxWidth = 640;
constexpr int kMaxHeight = 768;

// Grid geometry from the size of Image_palette.
constexpr int kCellPitchX = (kGridWidth - 18) / 8 + 2;   // 23
// A pitch covers a 3-pixel gap and then the colour. Column 1 is painted over x 26 to 45 and row 1
// over y 23 to 39; drawing and hit testing both rely on these two values.
constexpr int kCellPitchY = (kGridHeight - 12) / 5 + 2;  // 20

// Indices from 128 up have no entry; they draw and show as black.
const PaletteEntry kNoEntry{};

// The reason put in problem_ for a file that was read without error but holds no bytes.
const char* const kEmpty = "is empty";

enum class FileRead { kCannotOpen, kFailed, kRead };

// The readers tell a file they cannot open (missing, not a regular file, no
// permission) from one that opened but could not be read: only the latter is
// a read failure. `why` gets the reason of either, as the game's lines give
// it.
FileRead ReadEditorFile(const std::string& name, std::vector<uint8_t>& data, std::string& why) {
  data.clear();
  // The descriptor only answers whether the file opens as a regular file; the reading below goes
  // by name again.
  const int fd = OpenRegularFile(name, O_RDONLY, &why);
  if (fd < 0) return FileRead::kCannotOpen;
  close(fd);
  return ReadWholeFile(name, data, kLargestFileRead, &why) ? FileRead::kRead : FileRead::kFailed;
}

// The system's reason when `path` does not give `mode` to us.
bool MayWrite(const std::string& path, int mode, std::string& why) {
  // AT_EACCESS asks for the effective user and group, the ones a real open or rename is judged by;
  // plain access() would ask for the real ones.
  if (faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0) return true;
  why = std::strerror(errno);
  return false;
}

// A save writes a temporary beside the file and renames it over the file, so
// the file can be created when its folder takes new files and an existing
// file of that name is a regular file we may replace. Otherwise `why` says
// which of them stops it.
bool CanCreateForWriting(const std::string& name, std::string& why) {
  const std::string path = ResolvePath(name);
  // A name without a slash lies in the current folder, hence the dot.
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  // The reason may be `why` itself, as in the MayWrite case below: the whole text is built before
  // it is assigned, so the old content is still there to be read.
  const auto folderFails = [&](const std::string& reason) {
    why = "its folder " + folder + ": " + reason;
    return false;
  };
  struct stat st;
  if (stat(folder.c_str(), &st) != 0) return folderFails(std::strerror(errno));
  if (!S_ISDIR(st.st_mode)) return folderFails(std::strerror(ENOTDIR));
  // Making or renaming an entry in a folder takes both write and search permission on it.
  if (!MayWrite(folder, W_OK | X_OK, why)) return folderFails(why);
  if (stat(path.c_str(), &st) != 0) return true;  // a new file
  if (!S_ISREG(st.st_mode)) {
    why = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file";
    return false;
  }
  return MayWrite(path, W_OK, why);
}

// One line on standard error, as the game's lines go: the file as it is
// named on disk, what is wrong with it and what the editor does.
void Say(const std::string& file, const std::string& what) {
  WarnAboutFile(ResolvePath(file), what);
}

// What a file cut short holds of `count` colours that would be entries
// first.. : "cut short (50 bytes): of <which>, only 0-15 are in it; 16-39 "
// and then what the others do.
std::string CutShort(size_t bytes, const std::string& which, int first, int count, int taken) {
  // Needs taken < count, which both callers check first. With 50 bytes, start 1 and 40 colours,
  // entry 15 ends at byte 48 and entry 16 would need byte 51, so taken is 16 and the text names
  // 0-15 and 16-39. A range of one colour prints as a single number.
  const auto range = [](int from, int to) {
    return std::to_string(from) + (to > from ? "-" + std::to_string(to) : "");
  };
  return "cut short (" + std::to_string(bytes) + " bytes): of " + which + ", " +
         (taken == 0 ? "none" : "only " + range(first, first + taken - 1)) + " are in it; " +
         range(first + taken, first + count - 1) + " ";
}

// A save killed before its rename leaves its temporary in the character's
// folder. Only this program writes there, so its start sweeps them: the
// temporaries of the six palette files of each character, nothing else the
// folder holds.
void RemoveStalePaletteSaves() {
  for (int c = 0; c < kCharacterCount; ++c) {
    // The stem is a folder and the start of a file name; it is split at the last slash because the
    // sweep takes the folder and the bare file names apart.
    const std::string stem = CharPaletteBase[c];
    const size_t slash = stem.find_last_of('/');
    std::vector<std::string> names;
    for (int n = 1; n <= kPaletteCount; ++n) {
      names.push_back(stem.substr(slash + 1) + char('0' + n) + PaletteExt);
    }
    RemoveStaleTemporariesOf(stem.substr(0, slash), names);
  }
}

}  // namespace

// A zoom of 3 gives "３００％". The clamp keeps the table access in range whatever is passed.
std::string ZoomText(int zoom) {
  return std::string(kZoomDigits[std::clamp(zoom, 0, 10)]) + "００％";
}

// canvas_ and grid_ hold one packed colour per pixel, row after row. indexMap_ is made at its
// largest size once, so drawing a picture never resizes it.
TmainForm::TmainForm(FormHost* host)
    : host_(host),
      canvas_(size_t{kViewWidth} * kViewHeight, kViewBrush),
      grid_(size_t{kGridWidth} * kGridHeight, kWhite),
      indexMap_(kIndexMapSize, 0) {}

// Returns a reference to the live entry, so a later SetEntry on the same index shows through it.
// Picture bytes can go beyond the palette, which is why drawing looks colours up here and not in
// palette_ directly.
const PaletteEntry& TmainForm::Entry(int index) const {
  return index >= 0 && index < kPaletteSize ? palette_[index] : kNoEntry;
}

std::string TmainForm::PaletteFileName(int character, int paletteNumber) {
  // The number becomes a single digit character, so it has to stay within 1 to 9.
  return std::string(CharPaletteBase[character]) + char('0' + paletteNumber) + PaletteExt;
}

bool TmainForm::Start() {
  RemoveStalePaletteSaves();
  const std::string picture = CharPictureFile[0];
  // The boxes name no file; standard error does, and why, as the editor ends.
  const auto fail = [this](const std::string& file, const char* what) {
    // Reads problem_ after the failing call has shown its box, which works because Message puts
    // the reason back once the box closes.
    Say(file, std::string(what) + " (" + problem_ + "); the editor ends");
    return false;
  };
  if (!LoadPalette(0, 1)) return fail(picture, "its colours cannot be read");
  if (!LoadPictureFile(picture)) return fail(picture, "cannot be read");
  if (!LoadSystemPalette()) return fail(kSystemPaletteFile, "cannot be read");
  // The background index is the first byte of the still picture's pixel data, just after its
  // 4-byte size. It must be known before any colour is changed, as ApplyScrollBarColour compares
  // with it.
  backgroundIndex_ = PictureByteAt(int64_t{PoseStillOffset[0][0]} + 4);
  currentOffset_ = PoseStillOffset[0][0];
  if (currentOffset_ == 0) return false;
  chrNameItem_ = chrPtnItem_ = saveNoItem_ = 0;
  selectedIndex_ = 0;
  scrollSyncOn_ = true;
  ClearPictureView();
  if (!DrawPicture(currentOffset_, false)) return fail(picture, "its still picture cannot be drawn");
  DrawPaletteGrid();
  host_->ControlsChanged();
  return true;
}

void TmainForm::Message(const std::string& text) {
  // A box from the preview would otherwise be followed by another every tick.
  if (inPreviewStep_ && timerEnabled_) StopAnimation();
  // Timer ticks run while the box is open; what they draw must not change
  // what the caller says of its own failure.
  const std::string problem = problem_;
  host_->ShowMessage(text, kApplicationTitle);
  problem_ = problem;
}

// ---------------------------------------------------------------- picture view

bool TmainForm::LoadPictureFile(const std::string& fileName) {
  std::vector<uint8_t> data;
  // Set before the read, so that lines about later drawing failures name the file last asked for,
  // whether or not it loaded.
  pictureFile_ = fileName;
  const FileRead result = ReadEditorFile(fileName, data, problem_);
  if (result != FileRead::kRead) {
    // The former character's picture is dropped on failure; with pictureLoaded_ false DrawPicture
    // returns 0 and leaves problem_ empty, which keeps Redraw from adding a second line.
    pictureData_.clear();
    pictureLoaded_ = false;
    Message(result == FileRead::kCannotOpen ? kMsgPictureNotFound : kMsgPictureRead);
    return false;
  }
  pictureData_.swap(data);
  pictureLoaded_ = true;
  return true;
}

// Offsets outside the file read as 0, so a bad table offset gives index 0 as the background.
uint8_t TmainForm::PictureByteAt(int64_t offset) const {
  if (offset < 0 || offset >= static_cast<int64_t>(pictureData_.size())) return 0;
  return pictureData_[static_cast<size_t>(offset)];
}

// Decodes the picture at `offset` into indexMap_ and paints its visible part. The layout is width
// and height as 16-bit little-endian numbers, then the pixel stream. Returns 1 when drawn, 0 when
// no file is loaded or the picture is refused; problem_ is empty in the first of these and gives
// the reason in the second.
int TmainForm::DrawPicture(int32_t offset, bool advance) {
  problem_.clear();
  if (!pictureLoaded_) return 0;
  const uint8_t* data = pictureData_.data();
  const int64_t size = static_cast<int64_t>(pictureData_.size());
  const int64_t start = int64_t{offset} + 4;
  int width = 0;
  int height = 0;
  // The four size bytes must lie within the file before they are read; 64-bit arithmetic keeps
  // offset + 4 from overflowing.
  bool fits = offset >= 0 && start <= size;
  if (fits) {
    // Low byte first: the bytes 64 and 1 give 64 + 256 = 320.
    width = data[offset] | data[offset + 1] << 8;
    height = data[offset + 2] | data[offset + 3] << 8;
  }
  // Pictures beyond the index map, or whose stream runs past the file, are
  // refused like a bad size rather than read or written out of bounds.
  fits = fits && width >= 1 && width <= kMaxWidth && height >= 1 && height <= kMaxHeight &&
         width * height <= kIndexMapSize;
  // A trial pass over the stream with the same run logic as the drawing below, counting pixels
  // without storing them. It proves that enough bytes are there, so the drawing loop can read
  // without a bounds check. Both loops have to change together.
  if (fits) {
    int64_t s = start;
    int run = 0;
    for (int n = width * height; n > 0 && fits; --n) {
      if (run > 0) {
        --run;
      } else if (s >= size) {
        fits = false;
      } else {
        uint8_t b = data[s++];
        if (b > kRunMarker) run = b - kRunMarker - 1;
      }
    }
  }
  // The reason is composed before the boxes open. If the size bytes could not be read, width and
  // height are still 0 and the second box shows them so.
  if (!fits) {
    const std::string at = "the picture at byte " + std::to_string(offset);
    const std::string pixels = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (!(offset >= 0 && start <= size)) {
      problem_ = "the file holds " + std::to_string(size) + " bytes, too few for " + at;
    } else if (width < 1 || width > kMaxWidth || height < 1 || height > kMaxHeight ||
               width * height > kIndexMapSize) {
      problem_ = at + " gives " + pixels + ", outside the 1 x 1 to " + std::to_string(kMaxWidth) +
                 " x " + std::to_string(kMaxHeight) + " (" + std::to_string(kIndexMapSize) +
                 " in all) that the editor takes";
    } else {
      problem_ = at + " (" + pixels + ") runs past the file's end at byte " +
                 std::to_string(size);
    }
    Message(kMsgPictureSize);
    Message(std::to_string(start) + " (" + std::to_string(width) + ", " + std::to_string(height) +
            ")");
    return 0;
  }

  // Set only once the picture is accepted: after a refusal the width, height and indexMap_ of the
  // last good picture still belong together for PickColourInPicture.
  pictureWidth_ = width;
  pictureHeight_ = height;
  int64_t s = start;
  int run = 0;
  uint8_t v = 0;
  for (int y = 0; y < height; ++y) {
    // The view offset counts picture pixels, not screen pixels, so it is added before zooming.
    // With viewY_ -3 and zoom 2, picture row 5 covers canvas rows 4 and 5.
    const int64_t top = (int64_t{y} + viewY_) * zoom_;
    const bool rowVisible = top < kViewHeight && top + zoom_ > 0;
    for (int x = 0; x < width; ++x) {
      if (run > 0) {
        --run;
      } else {
        uint8_t b = data[s++];
        // A byte up to kRunMarker is an index for one pixel. A larger one repeats the previous
        // index for b - kRunMarker pixels: kRunMarker + 3 covers this pixel and two more, hence
        // run = 2. A run at the very start repeats index 0, and one may carry over from row to
        // row.
        if (b <= kRunMarker) {
          v = b;
        } else {
          run = b - kRunMarker - 1;
        }
      }
      indexMap_[x + y * width] = v;
      // The stream has no marks for where rows begin, so hidden pixels must still be decoded and
      // only their painting is skipped.
      if (!rowVisible) continue;
      const int64_t left = (int64_t{x} + viewX_) * zoom_;
      if (left >= kViewWidth || left + zoom_ <= 0) continue;
      const uint32_t colour = Entry(v).packed;
      // A zoomed pixel may stick out over an edge of the canvas; the bounds cut it to the part
      // inside.
      for (int64_t py = std::max<int64_t>(top, 0); py < std::min<int64_t>(top + zoom_, kViewHeight);
           ++py) {
        for (int64_t px = std::max<int64_t>(left, 0);
             px < std::min<int64_t>(left + zoom_, kViewWidth); ++px) {
          canvas_[py * kViewWidth + px] = colour;
        }
      }
    }
  }
  // Leaves currentOffset_ on the byte after this picture's stream, where the preview expects its
  // next frame.
  if (advance) currentOffset_ = static_cast<int32_t>(s);
  host_->PictureViewChanged();
  return 1;
}

// DrawPicture paints only the picture's own pixels, so without this a moved, shrunk or smaller
// picture would leave the old one showing around it.
void TmainForm::ClearPictureView() {
  std::fill(canvas_.begin(), canvas_.end(), kViewBrush);
  host_->PictureViewChanged();
}

// The reverse of DrawPicture's placement: at zoom 2 with viewX_ -1, x 7 gives 7 / 2 + 1 = pixel 4.
// Points outside the picture count as background. Negative points are ruled out first because
// integer division would round -1 / 2 to 0.
int TmainForm::PickColourInPicture(int x, int y) {
  int result = backgroundIndex_;
  if (x >= 0 && y >= 0) {
    const int64_t px = x / zoom_ - int64_t{viewX_};
    const int64_t py = y / zoom_ - int64_t{viewY_};
    if (px >= 0 && px < pictureWidth_ && py >= 0 && py < pictureHeight_) {
      result = indexMap_[px + py * pictureWidth_];
    }
  }
  ShowColourOnScrollBars(result);
  return result;
}

// The state must equal the left button alone; any further flag makes the click do nothing. The
// index picked may be 40 or more, which shows no frame in the grid and cannot be edited.
void TmainForm::CharaWndMouseDown(int x, int y, unsigned shift) {
  if (shift != kShiftLeft) return;
  selectedIndex_ = PickColourInPicture(x, y);
  DrawPaletteGrid();
}

void TmainForm::CharaWndMouseMove(int x, int y, unsigned shift) {
  if (shift == kShiftRight) {
    viewX_ += (x - lastMouseX_) / zoom_;
    viewY_ += (y - lastMouseY_) / zoom_;
    ClearPictureView();
    // During the preview currentOffset_ already points at the next frame, so the drag goes back to
    // the first one and the following tick draws from there.
    if (timerEnabled_) currentOffset_ = AnimStart();
    Redraw(currentOffset_, false);
  }
  // Kept up to date on every move, button or not, so a drag begins from where the pointer was and
  // not from the last drag's end.
  lastMouseX_ = x;
  lastMouseY_ = y;
}

void TmainForm::CharaWndDbClick() {
  viewX_ = 0;
  viewY_ = 0;
  zoom_ = 2;
  ShowZoom();
  currentOffset_ = StillOffset();
  ClearPictureView();
  Redraw(currentOffset_, false);
}

void TmainForm::ShowZoom() {
  zoomLabel_ = ZoomText(zoom_);
  host_->ControlsChanged();
}

void TmainForm::Button_zoomInClick() {
  // Zoom stays within 1 to 10: the texts end at 10, and a 0 would divide by zero in the mouse
  // code.
  if (zoom_ < 10) ++zoom_;
  RedrawZoomed();
}

void TmainForm::Button_zoomOutClick() {
  if (zoom_ > 1) --zoom_;
  RedrawZoomed();
}

void TmainForm::RedrawZoomed() {
  ShowZoom();
  ClearPictureView();
  if (timerEnabled_) {
    // With the preview on, redrawing is an ordinary step, so each zoom click also moves the
    // animation on by one frame.
    AdvanceAnimation();
  } else {
    Redraw(currentOffset_, false);
  }
}

void TmainForm::Button_isanimeClick() {
  if (timerEnabled_) {
    timerEnabled_ = false;
    // The caption names what the next click does, not the present state. Nothing is drawn here on
    // starting; the first tick does that.
    animeCaption_ = "ANIME ON";
    currentOffset_ = StillOffset();
  } else {
    timerEnabled_ = true;
    animeCaption_ = "ANIME OFF";
    currentOffset_ = AnimStart();
  }
  host_->ControlsChanged();
}

// Leaves currentOffset_ where the last frame ended, so a caller that goes on to draw the still
// pose sets it to StillOffset() afterwards.
void TmainForm::StopAnimation() {
  timerEnabled_ = false;
  animeCaption_ = "ANIME ON";
  host_->ControlsChanged();
}

void TmainForm::CharacterTimer() {
  if (!timerEnabled_) return;  // a tick already queued when the timer stopped
  AdvanceAnimation();
}

// One preview step. With a frame count of 3, ticks 1 and 2 draw at currentOffset_, each moving it
// past its own frame, and tick 3 draws the first frame again and resets the count, so a full round
// is three frames. While inPreviewStep_ is set, a box raised by the drawing stops the timer first.
void TmainForm::AdvanceAnimation() {
  inPreviewStep_ = true;
  ++animTick_;
  if (animTick_ < PoseFrameCount[chrNameItem_][chrPtnItem_]) {
    ClearPictureView();
    if (!Redraw(currentOffset_, true, "the preview stops")) StopAnimation();
  } else {
    ClearPictureView();
    if (!Redraw(AnimStart(), true, "the preview stops")) StopAnimation();
    animTick_ = 0;
  }
  inPreviewStep_ = false;
}

void TmainForm::ClickChrCB() { StopAnimation(); }

void TmainForm::SelectPose(int item) {
  if (item < 0 || item >= kPoseCount) return;
  chrPtnItem_ = item;
  host_->ControlsChanged();
  ChangePtNo();
}

void TmainForm::ChangePtNo() {
  StopAnimation();
  // The character chosen in the list becomes the current one here, and its picture file is read
  // again; the palette is not.
  currentChar_ = chrNameItem_;
  if (!LoadPictureFileOrSay(CharPictureFile[chrNameItem_])) {
    StopAnimation();
    return;
  }
  ClearPictureView();
  currentOffset_ = StillOffset();
  if (!Redraw(currentOffset_, false)) StopAnimation();
}

// For callers that carry on without a picture. Start and ChangeChrNo call LoadPictureFile
// themselves, since they write their own line and end the editor.
bool TmainForm::LoadPictureFileOrSay(const std::string& fileName) {
  if (LoadPictureFile(fileName)) return true;
  Say(fileName, "cannot be read (" + problem_ + "); no picture is shown until it can be read");
  return false;
}

int TmainForm::Redraw(int32_t offset, bool advance, const char* otherwise) {
  const int drawn = DrawPicture(offset, advance);
  // Without a picture file nothing was refused: its read said so.
  if (!drawn && !problem_.empty()) {
    Say(pictureFile_, "a picture cannot be drawn (" + problem_ + "); " + otherwise);
  }
  return drawn;
}

// ------------------------------------------------------------- palette editing

void TmainForm::SetEntry(int index, uint8_t red, uint8_t green, uint8_t blue) {
  // The packed form is stored beside the channels, so the two have to be set together. The index
  // is not checked here; callers keep it within the palette.
  palette_[index] = PaletteEntry{red, green, blue, PackColour(red, green, blue)};
}

// Fills entries from 0 up with `count` triples that begin at byte `start`, stored blue, green,
// red. A file that cannot be opened returns 0 without a box, because LoadPalette has a fallback to
// try. A file that is merely too short still returns 1, with the remaining entries unchanged.
int TmainForm::ReadPaletteBlock(const std::string& fileName, int start, int count) {
  std::vector<uint8_t> data;
  const FileRead result = ReadEditorFile(fileName, data, problem_);
  if (result == FileRead::kFailed) {
    Message(kMsgPaletteRead);
    return 0;
  }
  if (result == FileRead::kCannotOpen) return 0;
  if (data.empty()) {
    problem_ = kEmpty;
    return 0;
  }
  // Only the bytes the reader takes, and of those only the colours the file
  // holds whole; the others keep what they had.
  count = std::min(count, kPaletteSize);
  // 1 + 18 * 40 = 721 bytes, which is one leading byte and six blocks of 40 triples, so the last
  // block, starting at byte 601, just fits.
  const size_t read = std::min(data.size(), size_t(1 + 18 * count));
  int taken = 0;
  for (; taken < count; ++taken) {
    const size_t at = size_t(start) + 3 * size_t(taken);
    if (at + 2 >= read) break;
    SetEntry(taken, data[at + 2], data[at + 1], data[at]);
  }
  if (taken < count) {
    Say(fileName, CutShort(data.size(),
                           "the " + std::to_string(count) + " colours from byte " +
                               std::to_string(start),
                           0, count, taken) +
                      "keep the colours they had (black before any were loaded)");
  }
  // The bars show entry 0, whose colour may have changed; callers that go on set selectedIndex_ to
  // 0 as well, so the bars and the frame agree.
  ShowColourOnScrollBars(0);
  return 1;
}

int TmainForm::LoadPalette(int character, int paletteNumber) {
  const std::string saved = PaletteFileName(character, paletteNumber);
  if (ReadPaletteBlock(saved, 1, 40)) return 1;
  // None saved under this number is the usual case; one that stands there
  // but cannot be used is named.
  if (!PathIsAbsent(saved)) {
    Say(saved, "cannot be read (" + problem_ +
                   "); the editor falls back on the default colours of palette number " +
                   std::to_string(paletteNumber));
  }
  // The picture file carries the default palettes one after another, 120 bytes each after the
  // first byte: number 1 starts at byte 1 and number 3 at 1 + 120 * 2 = 241.
  if (ReadPaletteBlock(CharPictureFile[character], 1 + 120 * (paletteNumber - 1), 40)) return 1;
  Message(kMsgNoPalette);
  return 0;
}

// Fills the entries from 40 up, behind the character's own colours, so loading a character palette
// of 40 leaves them alone. Unlike ReadPaletteBlock it shows a box for a missing file too, as there
// is nothing to fall back on.
int TmainForm::LoadSystemPalette() {
  std::vector<uint8_t> data;
  const FileRead result = ReadEditorFile(kSystemPaletteFile, data, problem_);
  if (result == FileRead::kFailed) {
    Message(kMsgPaletteRead);
    return 0;
  }
  if (result == FileRead::kCannotOpen || data.empty()) {
    if (result == FileRead::kRead) problem_ = kEmpty;
    Message(kMsgNoSystemPalette);
    return 0;
  }
  const size_t read = std::min(data.size(), size_t(1 + 3 * kSystemColourCount));
  int taken = 0;
  for (; taken < kSystemColourCount; ++taken) {
    // Byte 0 is skipped. A 7-byte file gives entries 40 and 41 from bytes 1-3 and 4-6, and the
    // third triple would need byte 9.
    const size_t at = 1 + 3 * size_t(taken);
    if (at + 2 >= read) break;
    SetEntry(40 + taken, data[at + 2], data[at + 1], data[at]);
  }
  // Read once, at the start: what the file lacks stays black.
  if (taken < kSystemColourCount) {
    Say(kSystemPaletteFile,
        CutShort(data.size(), "the " + std::to_string(kSystemColourCount) + " system colours 40-" +
                                  std::to_string(40 + kSystemColourCount - 1),
                 40, kSystemColourCount, taken) +
            "show as black");
  }
  return 1;
}

void TmainForm::SetScrollPosition(ScrollBarId bar, int position) {
  // Setting the same position again does nothing, so it neither edits a colour nor raises a
  // refusal box. Moves made by the program and by the user both pass through here; scrollSyncOn_
  // tells them apart further on.
  if (scrollPos_[bar] == position) return;
  scrollPos_[bar] = position;
  host_->ControlsChanged();
  ScrollChange();
}

// The clamp to 0-255 lets ApplyScrollBarColour narrow the position to a byte without changing it.
void TmainForm::UserScroll(ScrollBarId bar, int position) {
  if (position < 0) position = 0;
  if (position > 255) position = 255;
  SetScrollPosition(bar, position);
}

void TmainForm::ShowColourOnScrollBars(int index) {
  const PaletteEntry& e = Entry(index);
  // Each bar that moves calls ScrollChange. Left on, the first of the three would write a mix of
  // the new red and the old green and blue into the selected entry.
  scrollSyncOn_ = false;
  SetScrollPosition(kBarRed, e.red);
  SetScrollPosition(kBarGreen, e.green);
  SetScrollPosition(kBarBlue, e.blue);
  editText_[kBarRed] = std::to_string(e.red);
  editText_[kBarGreen] = std::to_string(e.green);
  editText_[kBarBlue] = std::to_string(e.blue);
  scrollSyncOn_ = true;
  host_->ControlsChanged();
}

// The right and bottom edges are exclusive, and the rectangle is cut to the grid so that callers
// need not check it.
void TmainForm::FillGridRect(int left, int top, int right, int bottom, uint32_t colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, kGridWidth);
  bottom = std::min(bottom, kGridHeight);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) grid_[y * kGridWidth + x] = colour;
  }
}

void TmainForm::DrawPaletteGrid() {
  const int p = kCellPitchX;
  const int q = kCellPitchY;
  FillGridRect(0, 0, kGridWidth, kGridHeight, kWhite);
  for (int r = 0; r < 5; ++r) {
    for (int k = 0; k < 8; ++k) {
      FillGridRect(p * k + 3, q * r + 3, p * (k + 1), q * (r + 1), palette_[8 * r + k].packed);
    }
  }
  // The frame is 2 pixels thick and lies in the gaps, so it covers no colour. For index 9 (column
  // 1, row 1) it runs from x 24 to 47 and y 21 to 41 around the colour at x 26-45 and y 23-39.
  // System colours have no cell and get no frame.
  if (selectedIndex_ < 40) {
    const int k = selectedIndex_ % 8;
    const int r = selectedIndex_ / 8;
    FillGridRect(p * k + 1, q * r + 1, p * (k + 1) + 2, q * r + 3, kFrameBlue);
    FillGridRect(p * k + 1, q * (r + 1), p * (k + 1) + 2, q * (r + 1) + 2, kFrameBlue);
    FillGridRect(p * k + 1, q * r + 3, p * k + 3, q * (r + 1), kFrameBlue);
    FillGridRect(p * (k + 1), q * r + 3, p * (k + 1) + 2, q * (r + 1), kFrameBlue);
  }
  host_->PaletteViewChanged();
}

// The comparisons are strict, so a click in a gap returns -1 and PaletteWndMouseDown keeps the
// selection.
int TmainForm::PickColourInGrid(int x, int y) {
  for (int r = 0; r < 5; ++r) {
    for (int k = 0; k < 8; ++k) {
      if (kCellPitchX * k + 3 < x && x < kCellPitchX * (k + 1) && kCellPitchY * r + 3 < y &&
          y < kCellPitchY * (r + 1)) {
        ShowColourOnScrollBars(8 * r + k);
        return 8 * r + k;
      }
    }
  }
  return -1;
}

void TmainForm::PaletteWndMouseDown(int x, int y) {
  const int cell = PickColourInGrid(x, y);
  if (cell == -1) return;
  selectedIndex_ = cell;
  DrawPaletteGrid();
}

void TmainForm::ScrollChange() { ApplyScrollBarColour(); }

// Writes the bars' colour into the selected entry unless that entry may not be changed. A refusal
// shows a box and leaves palette_ as it was, while the bars keep the position they were moved to.
void TmainForm::ApplyScrollBarColour() {
  if (!scrollSyncOn_) return;
  if (selectedIndex_ >= 40) {
    Message(kMsgFixed);
    return;
  }
  const PaletteEntry& selected = palette_[selectedIndex_];
  const PaletteEntry& background = Entry(backgroundIndex_);
  // Compares colours, not indices: an entry that merely looks the same as the background is
  // refused as well.
  if (selected.red == background.red && selected.green == background.green &&
      selected.blue == background.blue) {
    Message(kMsgBackground);
    return;
  }
  for (uint8_t slot : EffectColours[currentChar_]) {
    if (slot == selectedIndex_) {
      Message(kMsgEffect);
      return;
    }
  }
  uint8_t red = static_cast<uint8_t>(scrollPos_[kBarRed]);
  const uint8_t green = static_cast<uint8_t>(scrollPos_[kBarGreen]);
  const uint8_t blue = static_cast<uint8_t>(scrollPos_[kBarBlue]);
  // A colour equal to the background would be locked by the check above from then on, so red is
  // raised by one: over a background of 0, 0, 0, choosing 0, 0, 0 stores 1, 0, 0. A red of 255
  // wraps to 0, which still differs. The edit text shows the stored value, the bar the chosen one.
  if (red == background.red && green == background.green && blue == background.blue) {
    red = static_cast<uint8_t>(background.red + 1);
  }
  SetEntry(selectedIndex_, red, green, blue);
  editText_[kBarRed] = std::to_string(red);
  editText_[kBarGreen] = std::to_string(green);
  editText_[kBarBlue] = std::to_string(blue);
  host_->ControlsChanged();
  // A running preview paints the new colour with its next frame, so only a still picture needs
  // redrawing.
  if (!timerEnabled_) RedrawStill();
  DrawPaletteGrid();
}

void TmainForm::RedrawStill() {
  ClearPictureView();
  Redraw(currentOffset_, false);
}

void TmainForm::Button_loadDefClick() {
  // The preview stops and the still offset is set before the question, so they hold after a "no"
  // too.
  StopAnimation();
  currentOffset_ = StillOffset();
  if (!host_->AskYesNo(kAskDefault, kCapDefault)) return;
  const std::string picture = CharPictureFile[chrNameItem_];
  // Goes straight to the picture file, so a palette saved under this number is passed over but
  // stays on disk.
  if (!ReadPaletteBlock(picture, 1 + 120 * (PaletteNumber() - 1), 40)) {
    Message(kMsgDefaultFailed);
    Say(picture, "the default colours of palette number " + std::to_string(PaletteNumber()) +
                     " cannot be read (" + problem_ + "); the colours stay as they were");
    return;
  }
  ShowStillAfterPaletteChange();
}

// The picture file again, its still pose, and the grid with cell 0 chosen.
void TmainForm::ShowStillAfterPaletteChange() {
  ClearPictureView();
  LoadPictureFileOrSay(CharPictureFile[currentChar_]);
  currentOffset_ = StillOffset();
  Redraw(currentOffset_, false);
  selectedIndex_ = 0;
  DrawPaletteGrid();
}

void TmainForm::SelectPaletteNumber(int item) {
  if (item < 0 || item >= kPaletteCount) return;
  saveNoItem_ = item;
  host_->ControlsChanged();
  ChangeSFileNo();
}

void TmainForm::ChangeSFileNo() {
  currentChar_ = chrNameItem_;
  StopAnimation();
  currentOffset_ = StillOffset();
  // A "no" keeps the newly chosen number and leaves the colours in memory unchanged.
  if (!host_->AskYesNo(kAskReload, kCapReload)) return;
  // A failure here does not return: the picture and grid are drawn again with the colours already
  // loaded.
  if (!LoadPalette(currentChar_, PaletteNumber())) {
    Say(CharPictureFile[currentChar_],
        "its colours cannot be read (" + problem_ + "); the colours stay as they were");
  }
  ShowStillAfterPaletteChange();
}

void TmainForm::SelectCharacter(int item) {
  if (item < 0 || item >= kCharacterCount) return;
  chrNameItem_ = item;
  host_->ControlsChanged();
  ChangeChrNo();
}

void TmainForm::ChangeChrNo() {
  if (!host_->AskYesNo(kAskCharacter, kCapCharacter)) {
    // currentChar_ still holds the previous character, because it is set only after a "yes"; that
    // is what lets the list be put back.
    chrNameItem_ = currentChar_;
    host_->ControlsChanged();
    return;
  }
  StopAnimation();
  currentChar_ = chrNameItem_;
  const std::string picture = CharPictureFile[currentChar_];
  const auto end = [&](const char* what) {
    Say(picture, std::string(what) + " (" + problem_ + "); the editor ends");
    // Only a request: the function returns at once and the rest of the loading is left undone.
    endRequested_ = true;
  };
  // Without a saved palette the colours come from the picture file.
  if (!LoadPalette(currentChar_, PaletteNumber())) return end("its colours cannot be read");
  if (!LoadPictureFile(picture)) return end("cannot be read");
  // Taken from pose 0, as in Start, whichever pose is selected.
  backgroundIndex_ = PictureByteAt(int64_t{PoseStillOffset[currentChar_][0]} + 4);
  ClearPictureView();
  currentOffset_ = StillOffset();
  if (!DrawPicture(currentOffset_, false)) return end("its still picture cannot be drawn");
  selectedIndex_ = 0;
  DrawPaletteGrid();
}

void TmainForm::Button_saveClick() {
  StopAnimation();
  currentOffset_ = StillOffset();
  if (!host_->AskYesNo(kAskSave, kCapSave)) return;
  // One count byte and 40 triples, 1 + 3 * 40 = 121 bytes, blue first: entry 39 takes bytes 118 to
  // 120. ReadPaletteBlock reads this layout back with start 1, so the two must stay in step.
  uint8_t bytes[121];
  bytes[0] = 40;
  for (int i = 0; i < 40; ++i) {
    bytes[1 + 3 * i] = palette_[i].blue;
    bytes[2 + 3 * i] = palette_[i].green;
    bytes[3 + 3 * i] = palette_[i].red;
  }
  const std::string name = PaletteFileName(chrNameItem_, PaletteNumber());
  // The box names no file; the line beside it does, and why.
  std::string why;
  const auto fail = [&](const char* what, const char* text) {
    Message(text);
    Say(name, std::string(what) + " (" + why + "): not saved (" + text +
                  "); nothing on disk was changed");
  };
  // Only in the character's folder: without it there is no file to create.
  if (!CanCreateForWriting(name, why)) return fail("cannot be created", kMsgCreateFailed);
  // Written whole to a temporary and renamed: a failure keeps the old file.
  if (!WriteFileAtomic(name, bytes, sizeof bytes, &why)) {
    return fail("cannot be written", kMsgWriteFailed);
  }
  host_->ShowMessage(kMsgSaved, kCapSaved);
}

}  // namespace pigmora
