#include "platform/system.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/file_system.h"

namespace platform {

namespace {

bool headless = true;
bool closeRequested = false;
bool videoStarted = false;
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
int textureWidth = 0;
int textureHeight = 0;

// SIGINT and SIGTERM: the handler only marks them and wakes whoever waits on
// the pipe (a message box's watch); the loop does the rest, as for any close.
std::atomic<bool> closeSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
int signalPipe[2] = {-1, -1};
bool signalsCaught = false;
struct sigaction previousInt;
struct sigaction previousTerm;

void OnCloseSignal(int) {
  const int saved = errno;
  closeSignalled = true;
  const char byte = 1;
  if (signalPipe[1] >= 0 && write(signalPipe[1], &byte, 1) < 0) {
    // A full pipe already wakes its reader.
  }
  errno = saved;
}

void CatchCloseSignals() {
  closeSignalled = false;
  if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) signalPipe[0] = signalPipe[1] = -1;
  struct sigaction action = {};
  action.sa_handler = OnCloseSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, &previousInt);
  sigaction(SIGTERM, &action, &previousTerm);
  signalsCaught = true;
}

void ReleaseCloseSignals() {
  if (!signalsCaught) return;
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
  for (int& fd : signalPipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  signalsCaught = false;
}

// The display variables that name a display, as `"name" named in VAR`,
// joined; empty when neither names one.
std::string NamedDisplays() {
  std::string named;
  int count = 0;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    named += std::string(count++ ? " and \"" : "\"") + value + "\" named in " + variable;
  }
  if (count == 0) return named;
  return (count == 1 ? "the display " : "the displays ") + named;
}

// Drivers that run without showing anything. SDL falls back to "offscreen"
// when it finds no display; "dummy" and "evdev" are only taken when named.
bool ShowsNothing(const char* driver) {
  if (!driver) return true;
  for (const char* name : {"offscreen", "dummy", "evdev"}) {
    if (SDL_strcasecmp(driver, name) == 0) return true;
  }
  return false;
}

// SDL_VIDEODRIVER (or its hint) names the drivers to try; empty names none.
bool DriverNamed() {
  const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return named && *named;
}

// The one line a start without a window leaves: nothing else tells a user
// at a shell why the game ended at once.
bool FailStart(const std::string& what) {
  WarnAboutFile("window", what + "; the game ends");
  Stop();
  return false;
}

std::string SdlReason() {
  const char* why = SDL_GetError();
  return why && *why ? why : "no reason given";
}

}  // namespace

SDL_Window* WindowHandle() { return window; }

bool Start(bool wantHeadless) {
  headless = wantHeadless;
  if (headless) return true;
  // The signals are ours (CatchCloseSignals): SDL's handler would only queue
  // a quit that nothing reads while a message box waits.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return FailStart("cannot be opened (" + SdlReason() + ")");
  }
  videoStarted = true;
  CatchCloseSignals();
  // With no display SDL still starts, on a driver no one sees: the game
  // would run unseen until killed. A driver asked for by name runs. SDL
  // keeps no reason for the drivers it passed over, so a display named in
  // the environment is said to be out of reach.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!DriverNamed() && ShowsNothing(driver)) {
    const std::string named = NamedDisplays();
    if (!named.empty()) return FailStart(named + " cannot be reached");
    return FailStart(std::string("no display to show it on (SDL chose its \"") +
                     (driver ? driver : "") + "\" video driver, which shows nothing)");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // Sized to the desktop as well, so the window covers the screen even where
  // no window manager honours the full-screen request.
  SDL_DisplayMode desktop;
  int width = kScreenWidth, height = kScreenHeight;
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
    width = desktop.w;
    height = desktop.h;
  }
  window = SDL_CreateWindow("VALDRUNE ARC", 0, 0, width, height,
                            SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
  if (!window) return FailStart("cannot be opened (" + SdlReason() + ")");
  renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return FailStart("cannot be drawn into (no renderer: " + SdlReason() + ")");
  SDL_ShowCursor(SDL_DISABLE);
  return true;
}

void Stop() {
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
  textureWidth = textureHeight = 0;
  if (videoStarted) SDL_Quit();
  videoStarted = false;
  ReleaseCloseSignals();
}

bool Headless() { return headless; }

bool HasWindow() { return window != nullptr; }

bool HeadlessRequestedByEnvironment() {
  const char* v = std::getenv("VDR_HEADLESS");
  return v && std::strcmp(v, "1") == 0;
}

void RequestClose() { closeRequested = true; }
bool CloseRequested() { return closeRequested; }
void ClearCloseRequest() { closeRequested = false; }
bool CloseSignalled() { return closeSignalled; }
int CloseSignalFd() { return signalPipe[0]; }

bool PumpEvents() {
  if (!videoStarted) return false;
  if (closeSignalled) RequestClose();
  bool any = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    any = true;
    if (e.type == SDL_QUIT) RequestClose();
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) RequestClose();
  }
  return any;
}

void ShowFrame(const uint8_t* indices, int pitch, int width, int height,
               const PaletteEntry* palette) {
  if (!renderer || !indices || !palette || width <= 0 || height <= 0 || pitch < width) return;
  if (!texture || textureWidth != width || textureHeight != height) {
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                width, height);
    textureWidth = texture ? width : 0;
    textureHeight = texture ? height : 0;
    if (!texture) return;
  }
  // The flags byte of an entry only matters to the palette code, not here.
  uint32_t colours[256];
  for (int i = 0; i < 256; ++i) {
    colours[i] = 0xFF000000u | static_cast<uint32_t>(palette[i].red) << 16 |
                 static_cast<uint32_t>(palette[i].green) << 8 | palette[i].blue;
  }
  void* pixels = nullptr;
  int texPitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &texPitch) != 0) return;
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = indices + static_cast<size_t>(y) * pitch;
    uint32_t* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) +
                                                static_cast<size_t>(y) * texPitch);
    for (int x = 0; x < width; ++x) dst[x] = colours[src[x]];
  }
  SDL_UnlockTexture(texture);
  // The scale is chosen on the 320x240 picture whatever the frame's size, so
  // both display modes fill the screen alike.
  int screenWidth = 0, screenHeight = 0;
  if (SDL_GetRendererOutputSize(renderer, &screenWidth, &screenHeight) != 0) return;
  const Rect place = FrameViewport(screenWidth, screenHeight);
  const SDL_Rect target{place.left, place.top, place.right - place.left, place.bottom - place.top};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, &target);
  SDL_RenderPresent(renderer);
}

Rect FrameViewport(int screenWidth, int screenHeight) {
  int scale = std::min(screenWidth / kScreenWidth, screenHeight / kScreenHeight);
  if (scale < 1) scale = 1;
  const int width = kScreenWidth * scale;
  const int height = kScreenHeight * scale;
  return MakeRect((screenWidth - width) / 2, (screenHeight - height) / 2, width, height);
}

bool ReadWindowPixels(std::vector<uint32_t>& pixels, int& width, int& height) {
  if (!renderer || SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return false;
  if (width <= 0 || height <= 0) return false;
  pixels.assign(static_cast<size_t>(width) * height, 0);
  return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                              width * 4) == 0;
}

}  // namespace platform
