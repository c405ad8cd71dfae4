#pragma once
// Compares a drawn picture with a stored PNG in tests/golden. With
// VDR_UPDATE_GOLDEN=1 in the environment the PNG is written instead.
//
// Per-tick state hashes are compared with tests/golden/NAME.hashes (one
// hexadecimal hash a line); with VDR_UPDATE_HASHES=1 the file is written
// instead. The variable is its own so that renewing pictures never renews
// the recorded matches by accident.
//
// Lines of a trace (vdr-headless --trace) at chosen ticks are compared with
// tests/golden/NAME.trace (the trace's column line, then those lines as the
// trace gave them); they pin a recorded match as the hashes do, so
// VDR_UPDATE_HASHES=1 writes that file instead as well.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/types.h"

// Palette indices (rows `pitch` apart) shown through `palette`, against
// tests/golden/NAME.png.
::testing::AssertionResult MatchesGolden(const std::string& name, const uint8_t* indices,
                                         int width, int height, int pitch,
                                         const PaletteEntry* palette);

// The back buffer's 320x240 area through `palette`.
::testing::AssertionResult BackBufferMatchesGolden(const std::string& name,
                                                   GraphicsDevice& device,
                                                   const PaletteEntry* palette);

// The last presented frame with its own palette.
::testing::AssertionResult LastFrameMatchesGolden(const std::string& name,
                                                  const GraphicsDevice& device);

// `hashes` against tests/golden/NAME.hashes, tick by tick.
::testing::AssertionResult MatchesGoldenHashes(const std::string& name,
                                               const std::vector<uint64_t>& hashes);

// The column line and the lines of `ticks` (ascending) of the trace `trace`
// against tests/golden/NAME.trace.
::testing::AssertionResult MatchesGoldenTraceLines(const std::string& name,
                                                   const std::string& trace,
                                                   std::initializer_list<uint32_t> ticks);
