#pragma once
// Picture files (".dat"): a count byte N, N colours (blue, green, red), then
// picture records one after the other. Palette files (".pal") are the same
// palette block alone.
#include <cstddef>
#include <cstdint>

#include "platform/surface.h"
#include "platform/types.h"

class GraphicsDevice;

// What the warnings on standard error say of a picture file that cannot be
// used (WarnAboutFile names the file).
inline constexpr char kUnreadablePictures[] =
    "cannot be read (missing or unreadable); its pictures are not shown";
inline constexpr char kUndecodablePicture[] = "cannot be decoded; its picture is not shown";

// Offset of the first picture record: 1 + 3N (1 for an empty image, which
// then holds no record).
size_t FirstRecordOffset(const uint8_t* image, size_t size);

// Decodes `count` records from the start of the records into out[0..count-1]
// (marker 0 = raw rows; `shared` = the character colour rule). A record that
// fails stops the file: its number is shown once (text only) and it and the
// later pictures stay null; with `path` the file is also named on standard
// error beside the message. Returns the number of pictures decoded.
int DecodePictureFile(GraphicsDevice& device, const uint8_t* image, size_t size, int count,
                      uint8_t marker, uint8_t colourBase, bool shared, SurfacePtr* out,
                      const char* path = nullptr);

// Copies file colours sourceFirst.. into palette entries destinationFirst..
// (count of them). Colours past the end of the image or outside the 256
// entries are skipped; the count byte is not examined.
void CopyPaletteColours(PaletteEntry* palette, const uint8_t* image, size_t size, int sourceFirst,
                        int destinationFirst, int count);
