#pragma once
// Pigmora's character tables. Header-only and free of Qt, so that the sample
// data generator can lay out picture files whose records start exactly at the
// pose offsets below.
//
// What a data set must hold for the editor, per character c:
// - CharPictureFile[c]: count byte 240, 240 colours, then records one after
//   another from byte 721 (the order the game's loader reads them), so that a
//   record starts at every PoseStillOffset[c][p] and PoseAnimStart[c][p];
//   PoseFrameCount[c][p] records follow each animation start back to back.
// - Each record: width 1..640, height 1..768, width * height <= 640 * 480,
//   stream run-length coded with marker 128, wholly inside the file.
// - The first stream byte of the pose-1 still picture is the background's
//   literal (the top-left pixel).
// - kSystemPaletteFile with at least 265 bytes (count byte and 88 colours).
// Palette files (CharPaletteBase[c] + "1".."6" + PaletteExt) are optional.
#include <cstdint>

namespace pigmora {

constexpr int kCharacterCount = 16;
constexpr int kPoseCount = 5;
constexpr int kPaletteCount = 6;
constexpr int kEffectSlots = 16;
constexpr uint8_t kNoEffectColour = 255;

// Every character picture file: count byte, 240 colours (six palettes of 40),
// then the pictures, run-length coded with marker 128.
constexpr int kPictureColourCount = 240;
constexpr int kFirstPictureOffset = 1 + 3 * kPictureColourCount;  // 721
constexpr uint8_t kRunMarker = 128;

// Colours 0..87 of this file become the editor's palette entries 40..127.
constexpr const char* kSystemPaletteFile = "SYSTEM/object.dat";
constexpr int kSystemColourCount = 88;

constexpr const char* PaletteExt = ".pal";

constexpr const char* CharDisplayName[kCharacterCount] = {
    "Ostrel Frendal", "Vaskin Huvet",  "Coriell Yelbane", "Tamsk Pelm",
    "Ulbrec Bastrel", "Grenn Seldrin", "Imbry Dralbe",    "Hollet Tulk",
    "Jarvo Pembrall", "Torvesk Amlie", "Korrin Ebbet",    "Sollan Quenla",
    "Parrik Gorvane", "Obrin Kesh",    "Wendle Rivosh",   "Woldana",
};

// Palette file of number n (1..6): stem + digit + PaletteExt.
constexpr const char* CharPaletteBase[kCharacterCount] = {
    "FRENDAL/FRENDAL",   "HUVET/HUVET",     "YELBANE/YELBANE", "PELM/PELM",
    "BASTREL/BASTREL",   "SELDRIN/SELDRIN", "DRALBE/DRALBE",   "TULK/TULK",
    "PEMBRALL/PEMBRALL", "TORVESK/TORVESK", "KORRIN/KORRIN",   "QUENLA/QUENLA",
    "GORVANE/GORVANE",   "KESH/KESH",       "RIVOSH/RIVOSH",   "WOLDANEB/WoldaneB",
};

constexpr const char* CharPictureFile[kCharacterCount] = {
    "FRENDAL/FRENDAL.DAT",   "HUVET/HUVET.DAT",     "YELBANE/YELBANE.DAT", "PELM/PELM.DAT",
    "BASTREL/BASTREL.DAT",   "SELDRIN/SELDRIN.DAT", "DRALBE/DRALBE.DAT",   "TULK/TULK.DAT",
    "PEMBRALL/PEMBRALL.DAT", "TORVESK/TORVESK.DAT", "KORRIN/KORRIN.DAT",   "QUENLA/QUENLA.DAT",
    "GORVANE/GORVANE.DAT",   "KESH/KESH.DAT",       "RIVOSH/RIVOSH.DAT",   "WOLDANEB/WOLDANEB.DAT",
};

// The picture shown for each pose while the preview is off.
constexpr int32_t PoseStillOffset[kCharacterCount][kPoseCount] = {
    {721, 350507, 140021, 331568, 283928},
    {721, 21073, 127402, 192010, 415170},
    {721, 275660, 152390, 260014, 179726},
    {87601, 46666, 869546, 517067, 984755},
    {721, 17276, 290427, 137596, 296370},
    {721, 96961, 174780, 222561, 372170},
    {721, 58408, 53937, 158570, 1019919},
    {721, 55730, 154194, 693064, 979245},
    {721, 542204, 202951, 289129, 994846},
    {721, 25885, 202417, 340327, 625986},
    {721, 242782, 640258, 398765, 1263455},
    {721, 74138, 305236, 378242, 380588},
    {721, 1139169, 229955, 1045722, 760891},
    {721, 549749, 759490, 345859, 285655},
    {292561, 77059, 522261, 685463, 475989},
    {721, 306077, 211435, 352599, 444119},
};

// First frame of each pose's preview; the frames follow one another.
constexpr int32_t PoseAnimStart[kCharacterCount][kPoseCount] = {
    {721, 346488, 140021, 331568, 281910},
    {721, 21073, 115719, 192010, 402570},
    {721, 275660, 152390, 260014, 168769},
    {87601, 36838, 865137, 517067, 984755},
    {721, 17276, 290427, 137596, 296370},
    {721, 96961, 174780, 217163, 372170},
    {721, 58408, 53937, 152541, 1014961},
    {721, 50633, 148635, 691312, 979245},
    {721, 544202, 202951, 284850, 990115},
    {721, 25885, 196161, 340327, 619937},
    {721, 240707, 627358, 392107, 1263455},
    {721, 74138, 304852, 378242, 380588},
    {721, 1139169, 220286, 1045722, 749374},
    {721, 549749, 754199, 345859, 275933},
    {292561, 77059, 522261, 685463, 474478},
    {721, 306077, 207687, 352599, 444119},
};

// Preview ticks of one cycle: frames 0..count-1 from the animation start.
constexpr uint8_t PoseFrameCount[kCharacterCount][kPoseCount] = {
    {8, 6, 2, 6, 11}, {12, 8, 11, 8, 9}, {14, 4, 9, 8, 11}, {2, 9, 6, 5, 5},
    {8, 18, 6, 3, 12}, {5, 6, 2, 10, 4}, {7, 2, 2, 7, 16}, {12, 9, 8, 5, 2},
    {9, 2, 2, 7, 5},  {8, 7, 6, 3, 5},  {7, 8, 11, 8, 3}, {18, 5, 3, 6, 4},
    {35, 2, 10, 1, 14}, {14, 7, 7, 7, 8}, {16, 8, 3, 1, 4}, {6, 2, 14, 2, 3},
};

#define PIGMORA_NONE_16                                                                     \
  {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}

// Colours the user may not change for this character (255 = empty slot).
constexpr uint8_t EffectColours[kCharacterCount][kEffectSlots] = {
    PIGMORA_NONE_16,
    PIGMORA_NONE_16,
    PIGMORA_NONE_16,
    PIGMORA_NONE_16,
    PIGMORA_NONE_16,
    PIGMORA_NONE_16,
    {30, 31, 32, 33, 34, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
    {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 255},
    {29, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
    {27, 28, 29, 30, 31, 32, 33, 255, 255, 255, 255, 255, 255, 255, 255, 255},
    {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 255, 255, 255, 255},
    PIGMORA_NONE_16,
    {26, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
    PIGMORA_NONE_16,
    PIGMORA_NONE_16,
    {20, 31, 37, 38, 39, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
};

#undef PIGMORA_NONE_16

}  // namespace pigmora
