#pragma once
// Process-wide platform state: the window (or none, headless), the close
// request and the event pump. SDL stays behind this header.
#include <cstdint>

#include "platform/types.h"

namespace platform {

// Starts SDL. Headless opens nothing: no window, no audio, no pads; the same
// code runs on scripted input and the virtual clock. Returns false when the
// window cannot be created.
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

// Handles waiting window events (quit becomes a close request). Returns true
// when an event was waiting.
bool PumpEvents();

// Shows a frame of palette indices through the given palette in the window:
// full-screen desktop, letterboxed, integer-scaled, nearest neighbour.
void ShowFrame(const uint8_t* indices, int pitch, int width, int height,
               const PaletteEntry* palette);

}  // namespace platform
