#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>

#include "platform/system.h"

namespace platform {
SDL_Window* WindowHandle();  // system.cpp
}

void ShowMessageBox(const char* text, const char* caption) {
  const char* t = text ? text : "";
  const char* c = caption ? caption : "";
  MessageLog().push_back(ShownMessage{c, t});
  if (platform::HasWindow() &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, c, t, platform::WindowHandle()) == 0) {
    return;
  }
  std::fprintf(stderr, "%s: %s\n", c, t);
}

std::vector<ShownMessage>& MessageLog() {
  static std::vector<ShownMessage> log;
  return log;
}

void ClearMessageLog() { MessageLog().clear(); }
