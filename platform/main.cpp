// The game's entry: runs the program until it is closed. No command line;
// VDR_HEADLESS=1 runs it without a window or sound device.
#include <memory>

#include "platform/system.h"
#include "scenes/program.h"

int main(int, char**) {
  ProgramOptions options;
  options.headless = platform::HeadlessRequestedByEnvironment();
  // The devices hold large tables: keep them off the stack.
  auto program = std::make_unique<Program>(options);
  return program->Run();
}
