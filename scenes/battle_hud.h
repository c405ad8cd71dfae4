#pragma once
// The battle's heads-up display and stage background: the drawing steps of
// BattleScene::Draw that are not fighters, objects or effects. Everything
// goes into the 320x240 back buffer; every element but the stage pictures,
// the fighters' own sprites and plain fills is cut from the object picture.
//
// Some steps also move display state once per DRAWN frame (shown life, the
// combo-start part of the life bar, the super-flash and stage-dim counts).
// The battle's ticks never read that state.
#include <cstdint>

#include "platform/types.h"

class BattleScene;
class CharacterBase;

// `value` in decimal with digit set `set`, right-aligned so the units digit
// ends at x; neighbouring digits `spacing` pixels apart; blended when `blend`.
void DrawNumber(BattleScene& scene, int32_t x, int32_t y, uint32_t value, uint8_t set,
                uint8_t spacing, int32_t blend);
// First step of every drawn frame: the stage window under the camera, or the
// super-flash fill, or the dark stage; then the stage animation's back pass.
void DrawStage(BattleScene& scene);
// Life bars with badges, round marks, the frame rate, the score-attack score.
void DrawTopHud(BattleScene& scene);
// The fighters' and their objects' shadows below the ground line.
void DrawShadows(BattleScene& scene);
// Power meters, boost gauges, recovery bars and the match number.
void DrawMeters(BattleScene& scene);
// The combo display of `fighter` (the attacker).
void DrawComboCounter(BattleScene& scene, const CharacterBase* fighter);
// Blackens what the stage picture does not cover and presents the frame.
// Returns the result of GraphicsDevice::Present.
int DrawBordersAndPresent(BattleScene& scene);
