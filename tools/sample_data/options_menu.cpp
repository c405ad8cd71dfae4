// "system/config_ob.dat": the options menu (0, 0, 263, 169), the value
// highlights below it and the cursor line at row 169. Row i of the menu is
// the band 45 + 21i .. 64 + 21i: the scene draws the chosen value's highlight
// there (125 rows above its place on the sheet) and the cursor line under it.
#include "tools/sample_data/options_menu.h"

#include "tools/sample_data/artwork.h"

namespace sample_data {

void WriteOptionsMenu(TreeWriter& w) {
  Picture m(320, 252, kBlack);
  Panel(m, 0, 0, 263, 169, Ramp(0, 2), Ramp(0, 12), "", kWhite);
  CentredText(m, 2, 4, 259, 20, "OPTIONS", kWhite, 2);
  static const char* const kRows[6] = {"RATE",   "DAMAGE",           "CPU",
                                       "EFFECT", "LOADING PICTURES", "RECORDS"};
  for (int i = 0; i < 6; ++i) m.Text(10, 51 + 21 * i, kRows[i], Ramp(0, 14));
  struct Mark {
    int x, y, w, h;
    const char* text;
  };
  static const Mark kMarks[] = {{75, 170, 25, 19, "30"},   {115, 170, 25, 19, "60"},
                                {95, 191, 41, 19, "LOW"},  {150, 191, 50, 19, "NORMAL"},
                                {212, 191, 51, 19, "HIGH"}, {114, 212, 11, 19, "1"},
                                {143, 212, 15, 19, "2"},   {172, 212, 16, 19, "3"},
                                {202, 212, 16, 19, "4"},   {91, 233, 41, 19, "ON"},
                                {146, 233, 40, 19, "OFF"}};  // 40 of its 41 columns are copied
  // The scene's rectangles differ in width within a row (CPU "1" has 11
  // columns, the others 15 or 16): every highlight of a row takes the
  // narrowest one's width, centred in its own rectangle.
  auto rowWidth = [&](const Mark& k) {
    int least = k.w;
    for (const Mark& o : kMarks) {
      if (o.y == k.y && o.w < least) least = o.w;
    }
    return least;
  };
  for (const Mark& k : kMarks) {
    const int w = rowWidth(k);
    const int x = k.x + (k.w - w) / 2;
    // Every choice shows dimly on the menu; the highlight covers the chosen one.
    CentredText(m, x, k.y - 125, w, k.h, k.text, Ramp(0, 8), 1);
    // Edge to edge (no key margin): "NORMAL" needs the room.
    m.Fill(x, k.y, w, k.h, Ramp(1, 6));
    m.Frame(x, k.y, w, k.h, Ramp(1, 14));
    CentredText(m, x + 1, k.y + 1, w - 2, k.h - 2, k.text, kWhite, 1);
  }
  m.Fill(0, 169, 320, 1, Ramp(1, 15));
  w.File("system/config_ob.dat", RawPictureFile(ThemePalette(192, {40, 200, 120, 300}), m));
}

}  // namespace sample_data
