#pragma once
// The editor's form without a toolkit: the state of every control that
// matters, the handlers, the picture decoder and the palette files. The Qt
// window (editor/qt) only mirrors this state and forwards the user's events,
// so the tests drive the whole editor headless.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/pigmora_tables.h"

namespace pigmora {

constexpr const char* kApplicationTitle = "Valdrune パレットエディタ";
constexpr const char* kFormCaption = "Valdrune 付属パレットエディタ ver2.00";

constexpr int kViewWidth = 185;  // CharaWnd
constexpr int kViewHeight = 201;
constexpr int kGridWidth = 193;  // Image_palette
constexpr int kGridHeight = 105;
constexpr int kIndexMapSize = 640 * 480;
constexpr int kPaletteSize = 128;
constexpr int kTimerIntervalMs = 150;

// red + 256 * green + 65536 * blue, as drawn.
constexpr uint32_t PackColour(uint8_t red, uint8_t green, uint8_t blue) {
  return uint32_t{red} | uint32_t{green} << 8 | uint32_t{blue} << 16;
}
constexpr uint32_t kViewBrush = PackColour(0, 120, 140);
constexpr uint32_t kWhite = PackColour(255, 255, 255);
constexpr uint32_t kFrameBlue = PackColour(0, 0, 255);

struct PaletteEntry {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint32_t packed = 0;
};

// Pressed buttons and keys of a mouse event.
enum MouseShift : unsigned {
  kShiftLeft = 1,
  kShiftRight = 2,
  kShiftMiddle = 4,
  kShiftKey = 8,
  kShiftCtrl = 16,
  kShiftAlt = 32,
  kShiftDouble = 64,
};

// The zoom label's text: "１００％" to "１０００％".
std::string ZoomText(int zoom);

enum ScrollBarId { kBarRed = 0, kBarGreen = 1, kBarBlue = 2 };

// What the form needs of its window toolkit.
class FormHost {
 public:
  virtual ~FormHost() = default;
  // Modal box with an OK button.
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
  // Modal Yes/No question, Yes the default; true for Yes.
  virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
  // Control state (positions, texts, selections, timer) changed.
  virtual void ControlsChanged() = 0;
  virtual void PictureViewChanged() = 0;
  virtual void PaletteViewChanged() = 0;
};

class TmainForm {
 public:
  explicit TmainForm(FormHost* host);
  TmainForm(const TmainForm&) = delete;
  TmainForm& operator=(const TmainForm&) = delete;

  // Removes what killed palette saves left in the character folders, then
  // loads everything the window shows; false when the program must end (the
  // failing loader has shown its message).
  bool Start();
  // Set when a handler ended the program (a failed character change).
  bool EndRequested() const { return endRequested_; }

  // --- user events ---
  void CharaWndMouseDown(int x, int y, unsigned shift);
  void CharaWndMouseMove(int x, int y, unsigned shift);
  void CharaWndDbClick();
  void Button_zoomInClick();
  void Button_zoomOutClick();
  void Button_isanimeClick();
  void CharacterTimer();
  void ClickChrCB();
  void PaletteWndMouseDown(int x, int y);
  void Button_loadDefClick();
  void Button_saveClick();
  // The user chose an item of a list: the list shows it, then its handler runs.
  void SelectCharacter(int item);
  void SelectPose(int item);
  void SelectPaletteNumber(int item);
  // The user moved a scroll bar.
  void UserScroll(ScrollBarId bar, int position);

  // --- control state, mirrored by the window ---
  int ScrollPosition(ScrollBarId bar) const { return scrollPos_[bar]; }
  const std::string& EditText(ScrollBarId bar) const { return editText_[bar]; }
  const std::string& ZoomLabel() const { return zoomLabel_; }
  const std::string& AnimeCaption() const { return animeCaption_; }
  bool TimerEnabled() const { return timerEnabled_; }
  int CharacterItem() const { return chrNameItem_; }
  int PoseItem() const { return chrPtnItem_; }
  int PaletteNumberItem() const { return saveNoItem_; }
  // Packed colours of the two views, row by row.
  const uint32_t* CanvasPixels() const { return canvas_.data(); }
  const uint32_t* GridPixels() const { return grid_.data(); }

  // --- editor state ---
  const PaletteEntry& Entry(int index) const;
  int SelectedIndex() const { return selectedIndex_; }
  int Zoom() const { return zoom_; }
  int32_t ViewX() const { return viewX_; }
  int32_t ViewY() const { return viewY_; }
  int AnimTick() const { return animTick_; }
  int32_t CurrentOffset() const { return currentOffset_; }
  int BackgroundIndex() const { return backgroundIndex_; }
  int CurrentChar() const { return currentChar_; }
  int32_t PictureWidth() const { return pictureWidth_; }
  int32_t PictureHeight() const { return pictureHeight_; }
  const uint8_t* IndexMap() const { return indexMap_.data(); }

  // --- operations the handlers share ---
  bool LoadPictureFile(const std::string& fileName);
  uint8_t PictureByteAt(int64_t offset) const;
  int DrawPicture(int32_t offset, bool advance);
  int PickColourInPicture(int x, int y);
  void AdvanceAnimation();
  void StopAnimation();
  void ClearPictureView();
  void ShowStillAfterPaletteChange();
  int ReadPaletteBlock(const std::string& fileName, int start, int count);
  int LoadPalette(int character, int paletteNumber);
  int LoadSystemPalette();
  void ShowColourOnScrollBars(int index);
  void DrawPaletteGrid();
  int PickColourInGrid(int x, int y);
  void ApplyScrollBarColour();

  static std::string PaletteFileName(int character, int paletteNumber);

 private:
  void Message(const std::string& text);
  void SetScrollPosition(ScrollBarId bar, int position);
  void SetEntry(int index, uint8_t red, uint8_t green, uint8_t blue);
  void FillGridRect(int left, int top, int right, int bottom, uint32_t colour);
  void RedrawStill();
  void ScrollChange();
  int32_t StillOffset() const { return PoseStillOffset[chrNameItem_][chrPtnItem_]; }
  int32_t AnimStart() const { return PoseAnimStart[chrNameItem_][chrPtnItem_]; }
  int PaletteNumber() const { return saveNoItem_ + 1; }
  void ChangeChrNo();
  // LoadPictureFile for the views that go on without the picture: the line
  // beside its box names the file and why.
  bool LoadPictureFileOrSay(const std::string& fileName);
  // DrawPicture for the views that go on without the picture: the line
  // beside its boxes names the file, what is wrong and `otherwise`.
  int Redraw(int32_t offset, bool advance, const char* otherwise = "it is not shown");
  void ChangePtNo();
  void ChangeSFileNo();
  void ShowZoom();
  // The zoom label and the picture again at the new zoom.
  void RedrawZoomed();

  FormHost* host_;
  bool endRequested_ = false;
  // Why the last load or drawing failed, as the lines on standard error give
  // it; the file PictureData came from.
  std::string problem_;
  std::string pictureFile_;
  bool inPreviewStep_ = false;

  // Controls.
  int scrollPos_[3] = {0, 0, 0};
  std::string editText_[3] = {"255", "255", "255"};
  std::string zoomLabel_ = "２００％";
  std::string animeCaption_ = "ANIME ON";
  bool timerEnabled_ = false;
  int chrNameItem_ = 0;
  int chrPtnItem_ = 0;
  int saveNoItem_ = 0;
  std::vector<uint32_t> canvas_;
  std::vector<uint32_t> grid_;

  // Editor state.
  PaletteEntry palette_[kPaletteSize];
  int selectedIndex_ = 0;
  bool scrollSyncOn_ = false;
  int zoom_ = 2;
  int32_t viewX_ = 0;
  int32_t viewY_ = 0;
  uint8_t animTick_ = 0;
  std::vector<uint8_t> indexMap_;
  std::vector<uint8_t> pictureData_;
  bool pictureLoaded_ = false;
  int32_t pictureWidth_ = 0;
  int32_t pictureHeight_ = 0;
  int32_t currentOffset_ = 0;
  uint8_t backgroundIndex_ = 0;
  int currentChar_ = 0;
  int32_t lastMouseX_ = 0;
  int32_t lastMouseY_ = 0;
};

}  // namespace pigmora
