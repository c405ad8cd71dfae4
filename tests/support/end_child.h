#pragma once
// Ends a child process of the test: SIGTERM, two seconds to go, then SIGKILL;
// reaped either way. Nothing for pid <= 0.
#include <sys/types.h>

void EndChild(pid_t pid);
