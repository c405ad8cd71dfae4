// Picture file images as the loaders see them: a palette block and records,
// raw or run-length, through both colour rules.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/graphics_device.h"
#include "platform/message_box.h"
#include "platform/picture_file.h"
#include "platform/system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static GraphicsDevice* device = [] {
    platform::Start(true);
    auto* d = new GraphicsDevice();
    d->Init(0);
    return d;
  }();
  if (size < 3) return 0;
  // Three bytes of settings, the rest is the file image.
  const uint8_t markers[4] = {0, 81, 128, data[0]};
  const uint8_t marker = markers[data[0] & 3];
  const uint8_t colourBase = data[1];
  const bool shared = data[2] & 1;
  const int count = 1 + (data[2] >> 1) % 8;
  SurfacePtr pictures[8];
  const int decoded =
      DecodePictureFile(*device, data + 3, size - 3, count, marker, colourBase, shared, pictures);
  for (int i = 0; i < decoded; ++i) {
    // Draw what was decoded, clipped at every edge, to exercise the readers.
    const Surface* p = pictures[i].get();
    const Rect whole = MakeRect(0, 0, p->Width(), p->Height());
    device->Blit(MakeRect(-3, 230, p->Width(), p->Height()), p, whole, device->GetKeyColour(p),
                 i & 1);
    device->BlitShadow(MakeRect(300, -2, p->Width(), p->Height() / 3 + 1), p, whole, 0, i & 1, 3);
  }
  ClearMessageLog();
  return 0;
}
