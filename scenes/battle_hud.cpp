/*
 * Draws a battle's stage, shadows, life bars, meters and combo figures onto a 320x240 screen,
 * mostly as cuts from one object picture, then blackens the uncovered edges and presents the
 * frame. Drawing also advances state: DrawStage counts down the flash and dimming ticks and
 * DrawTopHud moves the shown life, so a second call in the same frame would run them twice as
 * fast. DrawStage and DrawBordersAndPresent both take their geometry from WindowOf, so the camera
 * must not change between them or the borders would miss the gap. DrawBordersAndPresent comes
 * last, since it covers what was drawn into the gap.
 */
#include "scenes/battle_hud.h"

#include <algorithm>
#include <cstdlib>

#include "core/character_base.h"
#include "core/frame_access.h"
#include "core/game_system.h"
#include "core/move_number.h"
#include "core/stage_animation.h"
#include "platform/graphics_device.h"
#include "scenes/battle_scene.h"

namespace {

// Screen row of the ground while shakenCameraY is 0; the camera offset is added to it.
constexpr int32_t kGroundRow = 210;
constexpr int32_t kLifeBarWidth = 93;
constexpr int32_t kMeterWidth = 114;
constexpr int32_t kMeterMax = 3000;
constexpr uint8_t kShadowColour = 176;
constexpr uint8_t kBarShade = 194;
constexpr uint8_t kRecoveryLockColour = 220;

// Toward zero, kept inside int32 so odd values cannot overflow.
int32_t Trunc(double v) {
  // NaN is the one value unequal to itself. Casting it, or a number outside int32, to an integer
  // is undefined, so both are dealt with before the cast.
  if (v != v) return 0;
  if (v < -1e9) return -1000000000;
  if (v > 1e9) return 1000000000;
  return static_cast<int32_t>(v);
}

// Stage row of a fighter's feet: above the ground counts one row higher.
int32_t FeetRow(double y) { return Trunc(y) - (y < 0 ? 1 : 0); }

// Cuts from the object picture: keyed, or through the averaging table.
struct Sheet {
  // Both pointers are borrowed from the scene and its game system, so a Sheet is built for each
  // draw call and not kept.
  GraphicsDevice* graphics;
  const Surface* picture;
  uint8_t key;

  // The destination takes its size from the source, so a cut is never scaled; x and y are its top
  // left corner.
  void Put(int32_t x, int32_t y, Rect source, bool blend = false) const {
    const Rect destination =
        MakeRect(x, y, source.right - source.left, source.bottom - source.top);
    if (blend) {
      graphics->BlitBlend(destination, picture, source, key, 0, 0);
    } else {
      graphics->Blit(destination, picture, source, key, 0);
    }
  }
};

// Guards the functions that dereference both fighters. DrawNumber, DrawComboCounter and
// DrawBordersAndPresent need less and make their own checks.
bool Ready(const BattleScene& scene) {
  return scene.gameSystem != nullptr && scene.graphics != nullptr &&
         scene.fighters[0] != nullptr && scene.fighters[1] != nullptr;
}

Sheet ObjectSheet(const BattleScene& scene) {
  return Sheet{scene.graphics, scene.gameSystem->pictures[kObjectPicture].get(),
               scene.gameSystem->systemKeyColour};
}

// The stage window under the camera: where the 640x480 picture is read
// from, and where on the screen it lands when the camera looks past an edge.
struct StageWindow {
  // A positive dx or dy leaves a gap at the left or top, a negative one at the right or bottom.
  int32_t sx, sy, dx, dy;
};

// Keeps the 320x240 source inside the 640x480 picture and moves the excess into the destination.
// Camera x -160 reads from column 160 with no shift. Camera x -330 asks for column 330, so it
// reads from 320 and lands at -10, which leaves ten columns free on the right.
StageWindow WindowOf(const BattleScene& scene) {
  StageWindow w{-scene.shakenCameraX, 240 - scene.shakenCameraY, 0, 0};
  if (w.sx > 320) {
    w.dx = scene.shakenCameraX + 320;
    w.sx = 320;
  } else if (w.sx < 0) {
    w.dx = scene.shakenCameraX;
    w.sx = 0;
  }
  if (w.sy > 240) {
    // The shift is taken from sy before sy is clamped; the other way round it would be 0.
    w.dy = 240 - w.sy;
    w.sy = 240;
  } else if (w.sy < 0) {
    w.dy = -w.sy;
    w.sy = 0;
  }
  return w;
}

// Shown life follows real life by 200 a call in either direction and stops exactly on it: from
// 5300 toward 5000 it goes to 5100, then 5000.
void AnimateLife(CharacterBase& f, const CharacterBase& opponent) {
  if (f.life < f.shownLife) {
    f.shownLife -= 200;
    if (f.shownLife < f.life) f.shownLife = f.life;
  }
  if (f.shownLife < f.life) {
    f.shownLife += 200;
    if (f.shownLife > f.life) f.shownLife = f.life;
  }
  // The lost part stays where the opponent's combo began until it ends.
  if (opponent.comboCount == 0) {
    if (f.comboStartLife > f.life) f.comboStartLife -= 100;
    // Serves two cases: the step of 100 went past the target, or life was refilled above the old
    // mark.
    if (f.comboStartLife < f.life) f.comboStartLife = f.life;
  }
}

void DrawBadge(GraphicsDevice& graphics, const CharacterBase& f, int32_t x, int mirror) {
  const SpriteFrame& s = SpriteFrameOf(f.sequenceTable, MoveNumber::HudBadge, 0);
  graphics.Blit(MakeRect(x, 33, s.width, s.height), f.SpriteAt(s.sprite),
                MakeRect(0, 0, s.width, s.height), f.transparentIndex, mirror);
}

// Life 9999 gives the full 93 pixels, 5000 gives 46, and anything below 108 rounds down to no bar.
int32_t BarWidth(int32_t life) {
  return Trunc(static_cast<double>(life) * kLifeBarWidth / 9999.0);
}

uint32_t PowerOfTen(int i) {
  uint32_t v = 1;
  while (i-- > 0) v *= 10;
  return v;
}

// The human side's score in groups of four digits, each group in its own
// colour, with the zeros inside a group filled in.
void DrawScore(BattleScene& scene, const Sheet& sheet) {
  const GameSystem& g = *scene.gameSystem;
  // The second fighter is picked when the first side is played by the CPU, otherwise the first.
  const CharacterBase& f = *scene.fighters[g.cpuSide[0] != 0 ? 1 : 0];
  const uint32_t s = f.score;
  const uint32_t h = f.scoreHigh;
  constexpr int32_t kRight = 206, kTop = 75;
  // Digit position i has its right edge at 206 - 7i.
  auto zero = [&](int i, uint8_t set) { DrawNumber(scene, kRight - 7 * i, kTop, 0, set, 0, 0); };
  DrawNumber(scene, kRight, kTop, s % 10000, 9, 0, 0);
  if (s > 9999) {
    DrawNumber(scene, 178, kTop, s / 10000, 10, 0, 0);
    // DrawNumber drops leading zeros, so they are added one by one. For 120045 the low group
    // prints 45, and positions 3 and 2 get a zero, which reads 12 0045.
    for (int i = 3; i >= 1; --i) {
      if (s % 10000 < PowerOfTen(i)) zero(i, 9);
    }
  }
  if (h != 0) {
    DrawNumber(scene, 150, kTop, h % 10000, 11, 0, 0);
    for (int i = 7; i >= 4; --i) {
      if (s < PowerOfTen(i)) zero(i, 10);
    }
  }
  if (h > 9999) {
    DrawNumber(scene, 122, kTop, h / 10000, 12, 0, 0);
    // Same filling for the third group, whose right edge is 150: with h = 20007 the 7 is preceded
    // by zeros at 143, 136 and 129.
    for (int i = 3; i >= 1; --i) {
      if (h % 10000 < PowerOfTen(i)) DrawNumber(scene, 150 - 7 * i, kTop, 0, 11, 0, 0);
    }
  }
  DrawNumber(scene, kRight, 87, static_cast<uint32_t>(f.scoreChain), 9, 0, 0);
  DrawNumber(scene, kRight, 99, f.maxCombo, 9, 0, 0);
  sheet.Put(207, 76, MakeRect(70, 375, 29, 9));
  sheet.Put(207, 90, MakeRect(70, 367, 7, 7));
  sheet.Put(207, 102, MakeRect(70, 367, 7, 7));
}

// Each 1000 of meter is 38 pixels, so 1500 gives 57. The left bar keeps its right edge at 144 and
// the right bar its left edge at 176, so both grow outward from the centre. The width is not
// clamped here: superMeter has to stay within 0 to 3000 for the cut to stay in its strip.
void DrawPowerMeter(const Sheet& sheet, const CharacterBase& f, bool left) {
  const int32_t meter = f.superMeter;
  const int32_t w = meter * kMeterWidth / kMeterMax;
  // Picks one of four pictures, each held for 18 ticks: clock 40 gives 2. It is used for the full
  // meter.
  const int32_t p = (f.hudClock % 72) / 18;
  const int32_t barX = left ? 144 - w : 176;
  if (meter < 1000) {
    sheet.Put(barX, 220, left ? MakeRect(38 - w, 123, w, 6) : MakeRect(244, 123, w, 6));
  } else if (meter < 2000) {
    sheet.Put(left ? 12 : 299, 209, MakeRect(114, 131, 10, 22));
    sheet.Put(barX, 220, MakeRect(left ? 114 - w : 168, 123, w, 8));
  } else if (meter < kMeterMax) {
    sheet.Put(left ? 9 : 296, 209, MakeRect(124, 131, 14, 22));
    sheet.Put(barX, 220, MakeRect(left ? 114 - w : 168, 131, w, 10));
  } else {
    sheet.Put(left ? 8 : 295, 209, MakeRect(249 + 15 * p, 79, 15, 22));
    sheet.Put(barX, 220, MakeRect(left ? 114 - w : 168, 141 + 10 * p, w, 10));
  }
}

// While the boost is inactive, each half of the gauge spans 70 pixels: 250 and 750 both give 35,
// in different colours. While it is active, the whole 0 to 1000 spans those 70 pixels, so 500
// gives 35, and the colour cycles through four strips.
void DrawBoostGauge(const Sheet& sheet, const CharacterBase& f, bool left) {
  const int32_t p = (f.hudClock % 72) / 18;
  int32_t w;
  Rect source;
  if (f.boostActive == 0 && f.boostGauge < 500) {
    w = Trunc(f.boostGauge * 70 * 2 / 1000);
    source = MakeRect(left ? 70 - w : 212, 181, w, 3);
  } else if (f.boostActive == 0) {
    // From 500 on the second colour fills the same 70 pixels again.
    w = Trunc((f.boostGauge - 500) * 70 * 2 / 1000);
    source = MakeRect(left ? 141 - w : 141, 181, w, 3);
  } else {
    w = Trunc(f.boostGauge * 70 / 1000);
    source = MakeRect(left ? 70 - w : 212, 184 + 3 * p, w, 3);
  }
  sheet.Put(left ? 144 - w : 176, 230, source);
}

// A slanted bar at the feet that reaches out in front of the fighter.
void DrawRecoveryBar(BattleScene& scene, const CharacterBase& f, int32_t length, uint8_t colour) {
  const int32_t x = Trunc(f.x) + scene.shakenCameraX;
  const int32_t y = scene.shakenCameraY + kGroundRow + FeetRow(f.y);
  for (int32_t k = 0; k < 3; ++k) {
    // Each row moves one pixel further forward, to the right for facing 1 and to the left
    // otherwise, which makes the slant.
    const int32_t left = f.facing == 1 ? x + k : x - length - k;
    scene.graphics->FillRect(MakeRect(left, y + k, length, 1), colour);
    // The shade lies two rows under its colour row. The third colour row is drawn after the first
    // shade row and covers most of it, so the order of these fills matters.
    scene.graphics->FillRect(MakeRect(left, y + k + 2, length, 1), kBarShade);
  }
}

void DrawRecovery(BattleScene& scene, const CharacterBase& f) {
  // Scales the lock to pixels, 360 giving 100. This bar takes precedence: when it is drawn, the
  // delay bar below is skipped.
  const int32_t lock = Trunc(f.recoveryLock / 3.6);
  if (lock > 0 && (f.IsGuarding() || f.IsInHitReaction())) {
    DrawRecoveryBar(scene, f, lock, kRecoveryLockColour);
    return;
  }
  if (f.recoveryDelay > 0 && f.noAirRecovery == 0 && f.y < 0 && f.moveNumber >= 50 &&
      f.moveNumber <= 149 &&
      (f.CurrentFrameRecord().attackFlags & AttackFlags::NoAirRecovery) == 0) {
    const int32_t delay = f.recoveryDelay;
    // The colour follows the full delay while the length stops at 100 pixels, so 150 looks as long
    // as 100.
    const uint8_t colour = delay <= 30 ? 211 : delay <= 60 ? 208 : 201;
    DrawRecoveryBar(scene, f, std::min<int32_t>(delay, 100), colour);
  }
}

// The sprite upside down, squashed to a third and averaged with the shadow
// colour; its top lies as far below the ground as the sprite's feet above it.
void DrawShadow(BattleScene& scene, const CharacterBase& owner, const SpriteFrame& s, double x,
                int32_t stageRow, int8_t facing) {
  // Only the rows above the anchor cast a shadow. Anchor 90 in a sprite 96 high uses 90 rows and
  // gives 30. Anchor 110 lies 14 below that sprite, so all 96 rows are used, giving 32, and the
  // shadow starts 14 lower.
  int32_t offset = 0, height = s.anchorY;
  if (s.anchorY >= s.height) {
    offset = s.anchorY - s.height;
    height = s.height;
  }
  // Mirroring the sprite moves its anchor to the same distance from the other edge.
  const int32_t anchor = facing == 1 ? s.anchorX : s.width - s.anchorX;
  const int32_t left = Trunc(x) + scene.shakenCameraX - anchor;
  // Rows above the ground are negative, so subtracting them moves the shadow down: row -20 puts it
  // 20 lower.
  const int32_t top = scene.shakenCameraY + kGroundRow - stageRow + offset;
  const int32_t bottom = top + height / 3;
  if (top >= kScreenHeight || bottom <= 0) return;
  scene.graphics->BlitShadow(Rect{left, top, left + s.width, bottom}, owner.SpriteAt(s.sprite),
                             Rect{0, 0, s.width, height}, owner.transparentIndex, facing == -1,
                             kShadowColour);
}

}  // namespace

// Draws from the last digit leftward, with x as the right edge of the number. With 7-pixel digits
// and no spacing, 305 at 206 puts the 5 at 199, the 0 at 192 and the 3 at 185. The value is
// unsigned, so a negative number cast to it would print as a huge one.
void DrawNumber(BattleScene& scene, int32_t x, int32_t y, uint32_t value, uint8_t set,
                uint8_t spacing, int32_t blend) {
  if (scene.gameSystem == nullptr || scene.graphics == nullptr || set >= kDigitSets) return;
  const Sheet sheet = ObjectSheet(scene);
  const Rect r = scene.digitSets[set];
  // A digit set's right field serves as the width of one digit, and the ten digits lie side by
  // side from column 0.
  const int32_t w = r.right;
  const int32_t h = r.bottom - r.top;
  // The test comes after the drawing so that a value of 0 still prints one digit.
  do {
    const int32_t d = static_cast<int32_t>(value % 10);
    sheet.Put(x - w, y, MakeRect(d * w, r.top, w, h), blend != 0);
    x -= w + spacing;
    value /= 10;
  } while (value != 0);
}

void DrawStage(BattleScene& scene) {
  if (!Ready(scene)) return;
  GameSystem& g = *scene.gameSystem;
  CharacterBase& p1 = *scene.fighters[0];
  CharacterBase& p2 = *scene.fighters[1];
  const StageWindow w = WindowOf(scene);
  const Rect source = MakeRect(w.sx, w.sy, 320, 240);
  const Rect destination = MakeRect(w.dx, w.dy, 320, 240);
  // A super freeze holds the flash and the dimming where they are.
  const bool frozen = p1.opponentFreeze != 0 || p2.opponentFreeze != 0;
  // A flash hides the stage and takes precedence over the dimming, whose ticks stand still
  // meanwhile. When both fighters flash, superFlashSide picks the colour and both counters run
  // down together.
  if (p1.superFlashTicks > 0 && p2.superFlashTicks > 0) {
    scene.graphics->FillRect(destination, g.superFlashSide != 0 ? p2.superFlashColour
                                                                : p1.superFlashColour);
    if (!frozen) {
      --p1.superFlashTicks;
      --p2.superFlashTicks;
    }
  } else if (p1.superFlashTicks > 0 || p2.superFlashTicks > 0) {
    CharacterBase& f = p1.superFlashTicks > 0 ? p1 : p2;
    scene.graphics->FillRect(destination, f.superFlashColour);
    if (!frozen) --f.superFlashTicks;
  } else if (g.stageDimTicks > 0) {
    scene.graphics->Blit(destination, g.pictures[kDarkStagePicture].get(), source, 0, 0);
    if (!frozen) --g.stageDimTicks;
  } else {
    scene.graphics->Blit(destination, g.pictures[kStagePicture].get(), source, 0, 0);
    if (g.stageAnimation != nullptr) {
      g.stageAnimation->Draw(scene.shakenCameraX, scene.shakenCameraY, 0);
    }
  }
}

void DrawTopHud(BattleScene& scene) {
  if (!Ready(scene)) return;
  CharacterBase& p1 = *scene.fighters[0];
  CharacterBase& p2 = *scene.fighters[1];
  // Runs before the bars are measured, so they show this call's step.
  AnimateLife(p1, p2);
  AnimateLife(p2, p1);

  DrawBadge(*scene.graphics, p1, 78, 0);
  DrawBadge(*scene.graphics, p2, 199, 1);
  const Sheet sheet = ObjectSheet(scene);
  // Drawn over the badges, which stay visible where the panel has the key colour, and under the
  // bars and round marks.
  sheet.Put(0, 0, MakeRect(0, 0, 320, 72));

  // Both bars shrink toward the screen centre; the red combo-start part
  // under the life part shows the damage of the running combo.
  int32_t e = BarWidth(p1.comboStartLife);
  int32_t f = BarWidth(p1.shownLife);
  // The combo-start part goes first and the life part covers it. With 7000 at combo start and 5000
  // shown, the widths are 65 and 46, leaving 19 pixels of lost life visible.
  if (e > 0) sheet.Put(138 - e, 7, MakeRect(174 - e, 224, e, 21));
  if (f > 0) sheet.Put(138 - f, 7, MakeRect(93 - f, 80, f, 21));
  e = BarWidth(p2.comboStartLife);
  f = BarWidth(p2.shownLife);
  if (e > 0) sheet.Put(182, 7, MakeRect(174, 224, e, 21));
  if (f > 0) sheet.Put(182, 7, MakeRect(93, 80, f, 21));

  const Rect empty = MakeRect(186, 76, 21, 25);
  const Rect won = MakeRect(207, 76, 21, 25);
  sheet.Put(96, 49, empty);
  sheet.Put(119, 49, empty);
  sheet.Put(203, 49, empty);
  sheet.Put(180, 49, empty);
  // The first win fills the outer mark of a side, the second the one nearer the centre.
  if (p1.roundsWon > 0) sheet.Put(96, 49, won);
  if (p1.roundsWon == 2) sheet.Put(119, 49, won);
  if (p2.roundsWon > 0) sheet.Put(203, 49, won);
  if (p2.roundsWon == 2) sheet.Put(180, 49, won);

  DrawNumber(scene, 180, 22, static_cast<uint32_t>(scene.fps), 1, 0, 0);
  if (scene.gameSystem->gameMode == static_cast<int8_t>(GameMode::ScoreAttack)) {
    DrawScore(scene, sheet);
  }
}

void DrawShadows(BattleScene& scene) {
  if (!Ready(scene)) return;
  for (int side = 0; side < 2; ++side) {
    const CharacterBase& f = *scene.fighters[side];
    if (f.drawShadow != 0) {
      DrawShadow(scene, f, f.CurrentSpriteFrame(), f.x, FeetRow(f.y), f.facing);
    }
    // The walk below ends when i meets objectNext and indexes the arrays on the way, so it relies
    // on both ring ends being valid.
    if (!f.ObjectRingValid()) continue;
    for (int i = f.objectOldest; i != f.objectNext; i = (i + 1) % kObjectSlots) {
      const CharacterObject& o = f.objects[i];
      // Slots between the oldest and the next may already be inactive, so each one is tested.
      if (f.objectActive[i] == 0 || o.drawShadow == 0) continue;
      // Objects take no correction for heights above the ground.
      DrawShadow(scene, f, f.ObjectSpriteFrame(i), o.x, Trunc(o.y), o.facing);
    }
  }
}

void DrawMeters(BattleScene& scene) {
  if (!Ready(scene)) return;
  const GameSystem& g = *scene.gameSystem;
  const CharacterBase& p1 = *scene.fighters[0];
  const CharacterBase& p2 = *scene.fighters[1];
  const Sheet sheet = ObjectSheet(scene);
  const Rect stock = MakeRect(114, 123, 32, 8);
  // The panels go down before the gauges, which are drawn on top of them.
  sheet.Put(5, 213, MakeRect(0, 101, 147, 22));
  if (p1.superMeter > 999) sheet.Put(2, 231, stock);
  sheet.Put(168, 213, MakeRect(147, 101, 147, 22));
  if (p2.superMeter > 999) sheet.Put(287, 231, stock);

  DrawPowerMeter(sheet, p1, true);
  DrawPowerMeter(sheet, p2, false);
  DrawBoostGauge(sheet, p1, true);
  DrawBoostGauge(sheet, p2, false);

  if (g.roundOver == 0) {
    DrawRecovery(scene, p1);
    DrawRecovery(scene, p2);
  }
  if (g.gameMode == static_cast<int8_t>(GameMode::Story) ||
      g.gameMode == static_cast<int8_t>(GameMode::ScoreAttack)) {
    // matchNumber counts from 1 and each label is 6 rows high: match 3 is cut from row 396.
    sheet.Put(125, 234, MakeRect(70, 384 + 6 * (g.matchNumber - 1), 70, 6));
  }
}

void DrawComboCounter(BattleScene& scene, const CharacterBase* fighter) {
  if (fighter == nullptr || scene.gameSystem == nullptr || scene.graphics == nullptr) return;
  const Sheet sheet = ObjectSheet(scene);
  const CharacterBase& f = *fighter;
  // Shifts the whole display to the right side for the second player.
  const int32_t o = f.playerIndex < 1 ? 0 : 238;
  // The last six ticks of the display fade through the averaging table.
  const int32_t blend = f.comboDisplayTimer < 7 ? 1 : 0;
  auto number = [&](int32_t x, int32_t y, int64_t value, uint8_t set) {
    DrawNumber(scene, x + o, y, static_cast<uint32_t>(value), set, 0, blend);
  };
  // The counter has room for two digits, so longer combos stay at 99.
  const int32_t n = std::clamp<int32_t>(f.shownComboCount, 0, 99);
  // Life refilled during a combo can leave the damage below zero: shown as 0.
  const int64_t d = std::max<int32_t>(f.comboDamage, 0);
  // NaN fails the comparison and becomes 0, and the upper limit keeps the casts to int64 in range.
  const double q = f.shownProration > 0 ? std::min(f.shownProration, 1e9) : 0.0;
  const int64_t tenths = static_cast<int64_t>(q * 10);

  sheet.Put(3 + o, 50, MakeRect(84, 304, 65, 61), blend);
  if (n < 10) {
    number(40, 69, n, 3);
  } else {
    number(32, 69, n / 10, 3);
    number(47, 68, n % 10, 3);
  }
  // Each digit has its own digit set, so they are drawn singly: 1234 puts 1, 2, 3 and 4 at right
  // edges 17, 25, 33 and 41. Places above the first digit are left blank.
  if (d > 9999) number(9, 105, d / 10000, 8);
  if (d > 999) number(17, 105, d / 1000 % 10, 7);
  if (d > 99) number(25, 105, d / 100 % 10, 6);
  if (d > 9) number(33, 105, d / 10 % 10, 5);
  number(41, 105, d % 10, 4);
  // 87.5 prints 8 and 7 at 21 and 29, then the tenth, 5, at 41; the small square drawn below
  // separates them.
  if (q >= 100.0) number(13, 117, static_cast<int64_t>(q / 100), 8);
  if (q >= 10.0) number(21, 117, static_cast<int64_t>(q / 10) % 10, 7);
  number(29, 117, static_cast<int64_t>(q) % 10, 6);
  number(41, 117, tenths % 10, 4);
  sheet.Put(29 + o, 125, MakeRect(80, 348, 4, 4), blend);
  sheet.Put(42 + o, 107, MakeRect(199, 199, 38, 10), blend);
  sheet.Put(42 + o, 119, MakeRect(199, 211, 38, 10), blend);
}

int DrawBordersAndPresent(BattleScene& scene) {
  if (scene.graphics == nullptr) return 0;
  const StageWindow w = WindowOf(scene);
  const int32_t ady = std::abs(w.dy), adx = std::abs(w.dx);
  scene.graphics->FillRect(MakeRect(0, w.dy < 0 ? w.dy + 240 : 0, 320, ady), 0);
  // The side strip leaves out the rows that the strip above has filled. With dy 10 and dx -5 it
  // covers columns 315 to 319 from row 10 down.
  scene.graphics->FillRect(MakeRect(w.dx < 0 ? w.dx + 320 : 0, w.dy >= 0 ? w.dy : 0, adx, 240 - ady),
                           0);
  return scene.graphics->Present();
}
