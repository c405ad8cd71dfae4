// System pictures of the scenes, stages, loading pictures and the heads-up
// display sheet. Sizes follow the largest rectangle each scene cuts.
#include <algorithm>
#include <cmath>

#include "tools/sample_data/artwork.h"
#include "tools/sample_data/tree_writer.h"

namespace sample_data {
namespace {

constexpr int kStages = 16;
constexpr int kLoadingPictures = 174;

// By CharacterId; ids the selection cannot show keep their class's name.
const char* const kIdNames[25] = {
    "KORRIN",  "PELM",     "TULK",    "SELDRIN", "RIVOSH",  "QUENLA",   "TORVESK",
    "GORVANE", "DRALBE",   "PEMBRALL", "BASTREL", "KESH",    "EXKORRIN", "PELM 2",
    "TULK 2",  "SELDRIN 2", "RIVOSH 2", "QUENLA 2", "WOLDANE B", "LISQUET", "HUVET",
    "YELBANE", "BASTREL 2", "FRENDAL", "WOLDANE"};

void Stripes(Picture& p, int ramp, int period) {
  // Diagonal bands that wrap every 320 columns, so scrolled copies join.
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const int band = ((x + y) % period) * 4 / period;
      p.Set(x, y, Ramp(ramp, 3 + band + (y * 4 / std::max(p.height, 1))));
    }
  }
}

// Copies of a label every `period` columns across the picture's width: the
// scenes scroll their backgrounds sideways under pictures that cover the
// middle, and a copy must always show beside them.
void RepeatedLabel(Picture& p, int y, int period, const std::vector<std::string>& lines,
                   uint8_t ink, int scale) {
  for (int x = 0; x < p.width; x += period) {
    for (size_t i = 0; i < lines.size(); ++i) {
      CentredText(p, x, y + static_cast<int>(i) * 9 * scale, period, 7 * scale + 2, lines[i], ink,
                  scale);
    }
  }
}

void Title(TreeWriter& w) {
  Picture p(320, 240);
  Gradient(p, 0, 0, 320, 170, 0, 2, 12);
  Gradient(p, 0, 170, 320, 70, 1, 6, 1);
  for (int i = 0; i < 9; ++i) p.Disc(20 + i * 36, 172, 10 + (i * 7) % 9, Ramp(1, 3));
  p.Disc(272, 20, 14, Ramp(2, 14));  // clear of the title's letters
  CentredText(p, 0, 40, 320, 50, "VALDRUNE ARC", kWhite, 4);
  CentredText(p, 0, 96, 320, 24, "TITLE", Ramp(2, 15), 2);
  p.Fill(40, 126, 240, 2, Ramp(2, 12));
  w.File("system/title.dat", RawPictureFile(ThemePalette(192, {220, 260, 40}), p));

  static const char* const kItems[7] = {"STORY",  "VERSUS",  "SCORE ATTACK", "TRAINING",
                                        "REPLAY", "OPTIONS", "QUIT"};
  Picture items(145, 196, kBlack);
  for (int k = 0; k < 7; ++k) {
    Panel(items, 0, 28 * k, 145, 28, Ramp(0, 4), Ramp(1, 12), kItems[k], kWhite);
  }
  w.File("system/title_ob.dat", RawPictureFile(ThemePalette(48, {200, 45}), items));
}

void CharacterSelect(TreeWriter& w) {
  Picture bg(320, 240);
  Stripes(bg, 0, 40);
  // Below the cursor panels and above the name plates; a copy every 64
  // columns keeps one whole beside the carousels at any scroll.
  RepeatedLabel(bg, 146, 64, {"CHARACTER", "SELECT"}, Ramp(1, 14), 1);
  w.File("system/chr_sel_bg.dat", RawPictureFile(ThemePalette(48, {230, 50}), bg));

  Picture rbg(320, 240);
  Stripes(rbg, 1, 64);
  // The character selection of the replay mode runs on this background too:
  // the same band as the select screen's label.
  RepeatedLabel(rbg, 146, 64, {"REPLAY", "RECORD"}, Ramp(0, 14), 1);
  w.File("system/replay_bg.dat", RawPictureFile(ThemePalette(48, {300, 30}), rbg));

  // Sheet: name plates, carousel strip, panels, headings, labels, stage previews.
  Picture s(500, 1536, kBlack);
  static const int kPlateRows[25] = {12, 0,  9,  2,  4,  14, 3, 13, 10, 11, 1,  5, -1,
                                     -1, -1, -1, -1, -1, 18, 16, 15, 7, -1, 6, -1};
  for (int id = 0; id < 25; ++id) {
    if (kPlateRows[id] < 0) continue;
    Panel(s, 0, 40 * kPlateRows[id], 140, 40, Ramp(0, 3 + id % 4), Ramp(2, 13), kIdNames[id],
          kWhite);
  }
  static const int kCarouselIds[15] = {1, 2, 3, 10, 8, 9, 6, 0, 4, 7, 11, 5, 23, 21, 20};
  for (int k = 0; k < 15; ++k) {
    const int y = 80 + 40 * k;
    Panel(s, 141, y, 63, 40, Ramp(1, 2 + k % 3), Ramp(1, 10), "", kWhite);
    std::string name = kIdNames[kCarouselIds[k]];
    CentredText(s, 143, y + 2, 59, 36, name.substr(0, 9), kWhite, 1);
  }
  // Cursor panels (110x73): a frame on the borders of the slot under the
  // cursor (panel rows 19..58), so it crosses no neighbour's name, and the
  // side's mark on the part beside its carousel (side 0 left, side 1 right).
  for (int side = 0; side < 2; ++side) {
    const int y = 62 + 73 * side;
    s.Frame(204, y + 17, 110, 44, Ramp(2, 14));
    s.Frame(205, y + 18, 108, 42, Ramp(2, 10));
    const int markX = side ? 204 + 63 : 204;
    Panel(s, markX + 2, y + 26, 43, 26, Ramp(2, 4), Ramp(2, 14), side ? "2P" : "1P", kWhite);
  }
  Panel(s, 140, 0, 200, 37, Ramp(0, 5), Ramp(2, 14), "CHARACTER SELECT", kWhite);
  Panel(s, 140, 41, 200, 21, Ramp(0, 3), Ramp(2, 12), "PRESS A", Ramp(2, 15));
  Panel(s, 204, 208, 92, 18, Ramp(4, 4), Ramp(4, 12), "EDIT PAL", kWhite);
  Panel(s, 204, 226, 117, 19, Ramp(3, 4), Ramp(3, 12), "STAGE SELECT", kWhite);
  for (int stage = 0; stage < kStages; ++stage) {
    const int y = 96 * stage;
    Gradient(s, 372, y, 128, 72, 4 + stage % 2, 3, 12);
    Gradient(s, 372, y + 72, 128, 24, 3, 8, 2);
    CentredText(s, 372, y + 20, 128, 30, "STAGE " + Digits(stage, 2), kWhite, 2);
  }
  w.File("system/chr_sel_ob.dat", RawPictureFile(ThemePalette(120, {210, 0, 50, 120, 280, 190, 330}), s));

  // Replay menu sheet, drawn in the same colours as chr_sel_ob.
  Picture r(330, 704, kBlack);
  Panel(r, 0, 0, 154, 29, Ramp(0, 5), Ramp(2, 14), "REPLAY", kWhite);
  for (int e = 0; e < 9; ++e) {
    Panel(r, 142, 46 + 24 * e, 65, 24, Ramp(1, 3), Ramp(1, 11), "NO." + std::to_string(e + 1),
          kWhite);
    Panel(r, 143, 264 + 24 * e, 63, 24, Ramp(3, 3), Ramp(3, 11),
          "PAGE " + std::to_string(e + 1), kWhite);
  }
  for (int id = 0; id < 24; ++id) {
    if ((id > 12 && id < 18) || id == 22) continue;
    Panel(r, 0, 47 + 24 * id, 90, 24, Ramp(0, 3), Ramp(0, 10), kIdNames[id], kWhite);
  }
  static const char* const kSub[3] = {"PLAY", "RECORD", "CLOSE"};
  for (int i = 0; i < 3; ++i) {
    Panel(r, 91, 504 + 34 * i, 154, 30, Ramp(4, 4), Ramp(4, 12), kSub[i], kWhite);
  }
  Panel(r, 91, 606, 239, 83, Ramp(3, 3), Ramp(3, 12), "", kWhite);
  CentredText(r, 93, 610, 235, 40, "OVERWRITE?", kWhite, 2);
  // Each answer above its marker place (x 112 and 165 on the screen, the box
  // at 40: sheet columns 163 and 216).
  CentredText(r, 163, 652, 37, 20, "YES", Ramp(2, 15), 2);
  CentredText(r, 216, 652, 37, 20, "NO", Ramp(2, 15), 2);
  r.Fill(91, 697, 35, 3, Ramp(2, 15));
  r.Fill(0, 701, 320, 2, Ramp(2, 14));
  w.File("system/replay.dat", RawPictureFile(ThemePalette(120, {210, 0, 50, 120, 280, 190, 330}), r));
}

void Options(TreeWriter& w) {
  Picture bg(320, 240);
  Stripes(bg, 2, 80);
  // Under the menu and below the records page's name box; three copies, so
  // one shows beside the portrait at any scroll.
  RepeatedLabel(bg, 222, 320 / 3, {"OPTIONS"}, Ramp(0, 14), 2);
  w.File("system/config_bg.dat", RawPictureFile(ThemePalette(62, {160, 200, 100}), bg));

  // The menu sheet "system/config_ob.dat" is written by options_menu.cpp.
  const std::vector<Colour> sheetColours = ThemePalette(192, {40, 200, 120, 300});

  // Records sheet (0, 0, 287, 151) and its digits (10d, 155, 10, 15).
  Picture s(287, 170, kBlack);
  Panel(s, 0, 0, 287, 151, Ramp(2, 2), Ramp(2, 12), "", kWhite);
  CentredText(s, 2, 8, 283, 34, "RECORDS", kWhite, 3);
  static const char* const kLabels[] = {"BEST SCORE", "WIN", "PLAYED", "COMBO DAMAGE",
                                        "MAX COMBO"};
  static const int kLabelY[] = {52, 72, 94, 115, 136};
  for (int i = 0; i < 5; ++i) s.Text(8, kLabelY[i], kLabels[i], Ramp(2, 14));
  // Right of the losses (they end at x 239 and grow leftward), clear of any count.
  s.Text(244, 72, "LOSE", Ramp(2, 14));
  for (int d = 0; d < 10; ++d) s.Text(10 * d + 2, 159, std::to_string(d), kWhite, 1);
  w.File("system/score.dat", RawPictureFile(sheetColours, s));
}

void Result(TreeWriter& w) {
  // Drawn in the shared colours (no palette of their own is read).
  // Two strips that wrap sideways: letters alone (rows 0-47) over a thin band
  // (rows 48-95), so the panels behind them keep showing.
  Picture win(320, 96, kBlack);
  for (int half = 0; half < 2; ++half) {
    const int x = 160 * half;
    // A dark rim, so the letters read over any panel colour.
    for (int dy = -2; dy <= 2; dy += 2) {
      for (int dx = -2; dx <= 2; dx += 2) {
        CentredText(win, x + dx, 4 + dy, 160, 40, "WINNER", Grey(1), 4);
      }
    }
    CentredText(win, x, 4, 160, 40, "WINNER", Ramp(0, 14), 4);
  }
  Gradient(win, 0, 62, 320, 20, 1, 3, 8);
  for (int x = 0; x < 320; x += 40) win.Disc(x + 20, 71, 4, Ramp(1, 13));
  w.File("system/winner.dat", RawPictureFile(SharedPalette(), win));

  Picture r(214, 536, kBlack);
  for (int m = 0; m < 8; ++m) {
    Panel(r, 0, 42 * m, 214, 42, Ramp(1, 3), Ramp(1, 12), "MATCH " + std::to_string(m + 1),
          kWhite);
  }
  Panel(r, 0, 353, 52, 18, Ramp(2, 4), Ramp(2, 12), "LIFE", kWhite);
  Panel(r, 52, 353, 74, 18, Ramp(2, 4), Ramp(2, 12), "CHAIN", kWhite);
  Panel(r, 0, 371, 106, 29, Ramp(2, 4), Ramp(2, 12), "MAX COMBO", kWhite);
  Panel(r, 0, 400, 117, 33, Ramp(2, 4), Ramp(2, 12), "COMBO DAMAGE", kWhite);
  Panel(r, 0, 433, 126, 22, Ramp(2, 4), Ramp(2, 12), "PERFECT", kWhite);
  // Digits on a dark ground: the numbers neighbour at 14 pixels, so the
  // grounds join into one strip behind a number over the banner strips.
  for (int d = 0; d < 10; ++d) {
    r.Fill(16 * d, 455, 16, 19, Grey(1));
    r.Text(16 * d + 3, 458, std::to_string(d), kWhite, 2);
  }
  r.Fill(178, 456, 11, 17, Grey(1));
  r.Text(179, 458, "X", Ramp(0, 14), 2);
  // The prompt and its answers lie on the portrait's face: boxed, in colours
  // no skin has; the chosen answer large and bright, the other small and dim.
  Panel(r, 0, 474, 153, 25, Ramp(3, 3), Ramp(3, 12), "CONTINUE?", kWhite);
  Panel(r, 0, 499, 51, 21, Ramp(1, 4), kWhite, "YES", kWhite);
  Panel(r, 51, 500, 39, 20, Ramp(1, 4), kWhite, "NO", kWhite);
  Panel(r, 0, 520, 38, 15, Grey(2), Grey(8), "YES", Grey(11));
  Panel(r, 38, 520, 30, 16, Grey(2), Grey(8), "NO", Grey(11));
  w.File("system/result.dat", RawPictureFile(SharedPalette(), r));

  // Staff roll: 2520 rows scrolled from the top.
  Picture f(320, 2520, kBlack);
  Gradient(f, 0, 0, 320, 2520, 0, 0, 6);
  static const char* const kLines[] = {"VALDRUNE ARC", "", "STAFF", "", "PROGRAM", "THE TEAM",
                                       "", "GRAPHICS", "SAMPLE DATA", "", "SOUND", "SINE WAVES",
                                       "", "THANK YOU", "FOR PLAYING"};
  int y = 260;
  for (const char* line : kLines) {
    if (*line) CentredText(f, 0, y, 320, 30, line, kWhite, 2);
    y += 120;
  }
  CentredText(f, 0, 2280 + 100, 320, 40, "THE END", Ramp(1, 15), 4);
  w.File("system/stfr.dat", RawPictureFile(ThemePalette(250, {230, 40, 120, 300}), f));
}

// The stage picture: 640x480 with its ground line at row 450.
Picture StagePicture(int stage, bool dark) {
  Picture p(640, 480);
  const int sky = dark ? 1 : 0;
  Gradient(p, 0, 0, 640, 330, sky, dark ? 1 : 2, dark ? 5 : 13);
  for (int i = 0; i < 12; ++i) {
    const int cx = (i * 97 + stage * 31) % 680 - 20;
    p.Disc(cx, 360, 60 + (i * 13 + stage * 7) % 50, Ramp(dark ? 1 : 1, dark ? 2 : 4 + i % 3));
  }
  Gradient(p, 0, 330, 640, 120, 2, dark ? 1 : 3, dark ? 4 : 9);
  Gradient(p, 0, 450, 640, 30, 3, dark ? 2 : 8, dark ? 0 : 3);
  // Ground ticks every 40 pixels so a person can judge positions.
  for (int x = 0; x < 640; x += 40) p.Fill(x, 450, 1, 6, dark ? Grey(6) : kWhite);
  const std::string name = "STAGE " + Digits(stage, 2);
  CentredText(p, 160, 120, 320, 60, name, dark ? Grey(8) : kWhite, 6);
  if (dark) CentredText(p, 160, 190, 320, 30, "DARK", Grey(7), 3);
  return p;
}

}  // namespace

void WriteSystemPictures(TreeWriter& w) {
  Title(w);
  CharacterSelect(w);
  Options(w);
  Result(w);
}

void WriteStages(TreeWriter& w) {
  for (int stage = 0; stage < kStages && w.Ok(); ++stage) {
    const std::string base = "system/bg/bg" + Digits(stage, 2);
    // 94 stage colours: ramps 0..3 and most of ramp 4.
    const int hue = stage * 360 / kStages;
    w.File(base + ".dat",
           RawPictureFile(ThemePalette(94, {hue + 190, hue + 240, hue + 100, hue + 30, hue}),
                          StagePicture(stage, false)));
    w.File(base + "b.dat", RawPictureFile(SharedPalette(), StagePicture(stage, true)));
  }

  // Animated layers, drawn additively in the stage's colours.
  auto layerFrame = [](int width, int height, int anchorX, int anchorY, int sprite) {
    PatternFrame f;
    f.duration = 4;
    f.sprite = sprite;
    f.width = width;
    f.height = height;
    f.anchorX = anchorX;
    f.anchorY = anchorY;
    return f;
  };
  // Stage 1: two flickering lanterns, 29 pictures each.
  {
    std::vector<PatternEntryData> seq(2);
    for (int i = 0; i < 58; ++i) {
      Picture p(48, 48, kBlack);
      const int layer = i / 29, step = i % 29;
      const int radius = 10 + (step * 7) % 9;
      p.Disc(24, 24, radius + 4, Ramp(layer, 3));
      p.Disc(24, 24, radius, Ramp(layer, 8 + step % 5));
      p.Text(19, 20, std::to_string(step % 10), kWhite);
      w.File("system/bg/bg01/" + Digits(i, 3) + ".dat", RawPictureFile({}, p));
      seq[layer].index = layer;
      // Lanterns at stage x 160 and 480, 160 rows above the ground.
      seq[layer].frames.push_back(layerFrame(48, 48, -(layer ? 480 : 160) + 24, -290 + 24, i));
    }
    w.File("system/bg/bg01/bg01.pat", PatternFile(seq));
  }
  // Stage 10: a front layer of five glowing frames.
  {
    std::vector<PatternEntryData> seq(1);
    for (int i = 0; i < 5; ++i) {
      Picture p(96, 64, kBlack);
      for (int k = 0; k < 6; ++k) p.Disc(10 + (k * 17 + i * 5) % 80, 8 + (k * 23 + i * 9) % 48, 3, Ramp(3, 10 + k % 4));
      p.Text(44, 28, std::to_string(i), kWhite);
      w.File("system/bg/bg10/" + Digits(i, 3) + ".dat", RawPictureFile({}, p));
      seq[0].frames.push_back(layerFrame(96, 64, -272, -380, i));
    }
    w.File("system/bg/bg10/bg10.pat", PatternFile(seq));
  }
  // Stage 12: two 640-wide bands that scroll and wrap.
  {
    std::vector<PatternEntryData> seq(2);
    for (int i = 0; i < 2; ++i) {
      Picture p(640, 48, kBlack);
      for (int x = 0; x < 640; x += 80) {
        p.Disc(x + 40, 24, 14 + i * 4, Ramp(i, 5));
        p.Disc(x + 52, 20, 10, Ramp(i, 7));
      }
      p.Text(300, 20, i ? "BACK" : "FRONT", kWhite);
      w.File("system/bg/bg12/" + Digits(i, 3) + ".dat", RawPictureFile({}, p));
      seq[i].index = i;
      seq[i].frames.push_back(layerFrame(640, 48, 0, i ? -60 : -360, i));
    }
    w.File("system/bg/bg12/bg12.pat", PatternFile(seq));
  }
}

void WriteLoadingPictures(TreeWriter& w) {
  for (int n = 0; n < kLoadingPictures && w.Ok(); ++n) {
    Picture p(320, 240);
    const int style = n % 4;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) {
        int v;
        switch (style) {
          case 0: v = (x / 20 + y / 20) % 2 ? 4 : 7; break;
          case 1: v = 2 + ((x - 160) * (x - 160) + (y - 120) * (y - 120)) / 900 % 10; break;
          case 2: v = 2 + (x + 2 * y) / 32 % 10; break;
          default: v = 3 + y / 24; break;
        }
        p.Set(x, y, Ramp((n / 4) % 13, v));
      }
    }
    Panel(p, 20, 90, 280, 60, Ramp(13, 1), kWhite, "LOADING " + Digits(n, 3), kWhite);
    std::vector<int> hues;
    for (int k = 0; k < 14; ++k) hues.push_back(n * 47 + k * 29);
    w.File("system/nl/nl" + Digits(n, 3) + ".dat", RawPictureFile(ThemePalette(254, hues), p));
  }
}

void WriteObjectPicture(TreeWriter& w) {
  // Shared colours: ramp 0 red/yellow, 1 blue, 2 green, 3 purple.
  Picture o(320, 432, kBlack);
  // HUD frame (0, 0, 320, 72): life bar frames, the centre plate, badge windows left open.
  Panel(o, 40, 3, 102, 29, Grey(3), Grey(12), "", kWhite);
  Panel(o, 178, 3, 102, 29, Grey(3), Grey(12), "", kWhite);
  o.Fill(44, 7, 94, 21, kBlack);
  o.Fill(182, 7, 94, 21, kBlack);
  Panel(o, 144, 2, 32, 18, Ramp(3, 3), Ramp(3, 12), "VS", kWhite);
  o.Text(6, 12, "1P", Ramp(0, 14));
  o.Text(302, 12, "2P", Ramp(1, 14));
  // Life bars (0..186, 80..101): yellow to green toward the centre.
  for (int x = 0; x < 93; ++x) {
    Gradient(o, x, 80, 1, 21, 2, 13, 6);
    Gradient(o, 186 - 1 - x, 80, 1, 21, 2, 13, 6);
  }
  o.Fill(0, 80, 186, 1, Ramp(2, 15));
  // Combo-start part (81..267, 224..245): red.
  Gradient(o, 81, 224, 186, 21, 0, 12, 4);
  // Round marks: empty and won.
  o.Disc(196, 88, 9, Grey(4));
  o.Disc(196, 88, 6, Grey(2));
  o.Disc(217, 88, 9, Ramp(0, 14));
  o.Disc(217, 88, 5, kWhite);
  // Level-3 marks (249 + 15p, 79, 15, 22).
  for (int p = 0; p < 4; ++p) {
    Panel(o, 249 + 15 * p, 79, 15, 22, Ramp(3, 6 + 3 * p), kWhite, "3", kWhite);
  }
  // Meter panels (0, 101, 147, 22) and (147, 101, 147, 22).
  // Dark grooves where the meter (panel rows 7..17) and the gauge (17..20) run.
  Panel(o, 0, 101, 147, 22, Grey(3), Grey(11), "", kWhite);
  o.Fill(24, 107, 116, 12, Grey(1));
  o.Fill(68, 118, 72, 4, Grey(1));
  Panel(o, 147, 101, 147, 22, Grey(3), Grey(11), "", kWhite);
  o.Fill(154, 107, 116, 12, Grey(1));
  o.Fill(154, 118, 72, 4, Grey(1));
  // Power bars: one 114-pixel meter per side, a colour per level.
  o.Fill(0, 123, 38, 6, Ramp(1, 8));
  o.Fill(38, 123, 76, 8, Ramp(1, 12));
  o.Fill(244, 123, 38, 6, Ramp(1, 8));
  o.Fill(168, 123, 76, 8, Ramp(1, 12));
  Gradient(o, 0, 131, 114, 10, 2, 14, 8);
  Gradient(o, 168, 131, 114, 10, 2, 14, 8);
  for (int p = 0; p < 4; ++p) {
    Gradient(o, 0, 141 + 10 * p, 114, 10, 3, 8 + 2 * p, 4 + 2 * p);
    Gradient(o, 168, 141 + 10 * p, 114, 10, 3, 8 + 2 * p, 4 + 2 * p);
  }
  // Stock badge and level marks.
  Panel(o, 114, 123, 32, 8, Ramp(0, 12), kWhite, "", kWhite);
  o.Fill(120, 126, 20, 2, kWhite);
  Panel(o, 114, 131, 10, 22, Ramp(1, 10), kWhite, "1", kWhite);
  Panel(o, 124, 131, 14, 22, Ramp(2, 10), kWhite, "2", kWhite);
  // Boost gauges: charging colours and four blinking rows while active.
  o.Fill(0, 181, 70, 3, Ramp(0, 10));
  o.Fill(212, 181, 70, 3, Ramp(0, 10));
  o.Fill(71, 181, 70, 3, Ramp(0, 15));
  o.Fill(141, 181, 70, 3, Ramp(0, 15));
  for (int p = 0; p < 4; ++p) {
    o.Fill(0, 184 + 3 * p, 70, 3, p % 2 ? kWhite : Ramp(3, 12));
    o.Fill(212, 184 + 3 * p, 70, 3, p % 2 ? kWhite : Ramp(3, 12));
  }
  // Digit sets: {top, width, height, colour}.
  struct DigitSet {
    int top, width, height;
    uint8_t ink;
  };
  static const DigitSet kSets[] = {
      {199, 20, 25, Ramp(2, 14)},  {282, 14, 22, Ramp(0, 14)}, {352, 8, 12, kWhite},
      {340, 8, 12, Ramp(0, 13)},   {328, 8, 12, Ramp(0, 11)},  {316, 8, 12, Ramp(0, 9)},
      {304, 8, 12, Ramp(0, 7)},    {364, 7, 10, kWhite},       {374, 7, 10, Ramp(1, 14)},
      {384, 7, 10, Ramp(2, 14)},   {394, 7, 10, Ramp(3, 14)}};
  for (const DigitSet& s : kSets) {
    const int scale = std::max(1, std::min((s.width - 1) / 5, (s.height - 1) / 7));
    for (int d = 0; d < 10; ++d) {
      const int x = d * s.width + (s.width - 5 * scale) / 2;
      const int y = s.top + (s.height - 7 * scale) / 2;
      o.Text(x, y, std::to_string(d), s.ink, scale);
    }
  }
  // Combo panel, decimal point and the two labels.
  Panel(o, 84, 304, 65, 61, Ramp(3, 2), Ramp(3, 12), "", kWhite);
  o.Text(100, 308, "HITS", kWhite);
  o.Fill(81, 349, 2, 2, kWhite);
  Panel(o, 199, 199, 38, 10, Ramp(0, 4), Ramp(0, 12), "DAMAGE", kWhite);
  Panel(o, 199, 211, 38, 10, Ramp(1, 4), Ramp(1, 12), "RATE", kWhite);
  // Score labels and match numbers.
  // The label beside the score (the chain and the best combo get the "X").
  o.Fill(70, 375, 29, 9, Ramp(2, 3));
  o.Text(76, 376, "PTS", kWhite);
  o.Text(71, 367, "X", kWhite);
  for (int m = 0; m < 8; ++m) {
    // Six rows are too low for text: one pip per match.
    o.Fill(71, 384 + 6 * m, 68, 6, Grey(2));
    for (int k = 0; k <= m; ++k) o.Fill(73 + 8 * k, 385 + 6 * m, 6, 4, Ramp(0, 13));
  }
  w.File("system/object.dat", RawPictureFile(ObjectPalette(), o));
}

}  // namespace sample_data
