#pragma once
// Process-wide platform state: the window (or none, headless), the close
// request and the event pump. SDL stays behind this header.
#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace platform {

// Starts SDL. Headless opens nothing: no window, no audio, no pads; the same
// code runs on scripted input and the virtual clock. Returns false, after a
// `window: warning: ...` line on stderr, when the window cannot be created or
// nothing would show it: SDL fell back to a driver that shows nothing
// ("offscreen") where none was named in SDL_VIDEODRIVER (the line names the
// display of DISPLAY or WAYLAND_DISPLAY that could not be reached).
// With a window, SIGINT and SIGTERM become a close request.
bool Start(bool headless);
void Stop();
bool Headless();
bool HasWindow();
// VDR_HEADLESS=1 in the environment asks for headless mode.
bool HeadlessRequestedByEnvironment();

// A close request is a flag the main loop handles before the next frame.
void RequestClose();
bool CloseRequested();
void ClearCloseRequest();
// True once SIGINT or SIGTERM came while the platform ran with a window; the
// next PumpEvents turns it into a close request. Any thread may ask.
bool CloseSignalled();
// Readable after such a signal (a byte a signal; whoever waits drains it),
// -1 without a window.
int CloseSignalFd();

// Handles waiting window events (quit becomes a close request). Returns true
// when an event was waiting.
bool PumpEvents();

// Shows a frame of palette indices through the given palette in the window:
// full-screen desktop, letterboxed, nearest neighbour, in FrameViewport. A
// 640x480 frame (display mode 1, every pixel doubled) fills the same place
// as a 320x240 one.
void ShowFrame(const uint8_t* indices, int pitch, int width, int height,
               const PaletteEntry* palette);
// Where the picture goes on a screen of the given size: the largest whole
// multiple of 320x240 that fits (at least 1x), centred.
Rect FrameViewport(int screenWidth, int screenHeight);
// What the window shows, as 0xAARRGGBB pixels row by row; false without a
// window. For checks of the presentation.
bool ReadWindowPixels(std::vector<uint32_t>& pixels, int& width, int& height);

}  // namespace platform
