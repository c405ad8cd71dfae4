#pragma once
// Modal messages. With a window they block in a system dialog; headless they
// print one line on stderr. Every message is also recorded for the tests.
#include <string>
#include <vector>

struct ShownMessage {
  std::string caption;
  std::string text;
};

void ShowMessageBox(const char* text, const char* caption);
std::vector<ShownMessage>& MessageLog();
void ClearMessageLog();
