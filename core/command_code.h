/*
 * Gives each recognised input command its int16_t value and builds the button variants of a motion
 * from its base value. WithButton adds a button offset to a family base, and the macro at the end
 * applies it to declare the A to D names of the families listed there. Family bases stand at least
 * ten apart, so the four sums of one family cannot run into another.
 */
#pragma once
// The shared vocabulary of recognised input commands (CharacterBase::command).
// Motion commands come in families of four: the family base plus the highest
// button newly pressed on the completing entry (A 0, B 1, C 2, D 3).
#include <cstdint>

namespace CommandCode {

// Button offsets within a family.
constexpr int16_t ButtonA = 0;
constexpr int16_t ButtonB = 1;
constexpr int16_t ButtonC = 2;
constexpr int16_t ButtonD = 3;

// The sum is an int after promotion, hence the cast. QuarterCircleBack 30 with ButtonC 2 gives 32.
// The button is not range checked, so it must be 0 to 3.
constexpr int16_t WithButton(int16_t family, int16_t button) {
  return static_cast<int16_t>(family + button);
}
constexpr int16_t DoubleTapLeft = 0;
constexpr int16_t DoubleTapRight = 1;
constexpr int16_t HighJumpUp = 3;
constexpr int16_t HighJumpForward = 4;
constexpr int16_t HighJumpBack = 5;
constexpr int16_t UpTap = 6;
constexpr int16_t QuarterCircleForward = 10;
constexpr int16_t ForwardDownDownForward = 20;
constexpr int16_t QuarterCircleBack = 30;
constexpr int16_t BackDownBackDown = 40;
// These four are spelled out because no base constant exists for the macro to use; they still
// follow the base plus button layout.
constexpr int16_t DownDownA = 50;
constexpr int16_t DownDownB = 51;
constexpr int16_t DownDownC = 52;
constexpr int16_t DownDownD = 53;
constexpr int16_t ForwardNeutralForward = 60;
constexpr int16_t HalfCircleForward = 70;
constexpr int16_t HalfCircleBack = 80;
constexpr int16_t Sequence90 = 90;
constexpr int16_t Sequence91 = 91;
constexpr int16_t Sequence92 = 92;
constexpr int16_t Sequence93 = 93;
constexpr int16_t Sequence94 = 94;
constexpr int16_t Sequence95 = 95;
constexpr int16_t Sequence96 = 96;
constexpr int16_t Sequence97 = 97;
constexpr int16_t Sequence98 = 98;
// No command is 99 and not 0, because 0 is already DoubleTapLeft; clearing a command to zero would
// read as a double tap.
constexpr int16_t None = 99;
constexpr int16_t DoubleQuarterCircleForward = 100;
constexpr int16_t DoubleQuarterCircleBack = 110;
constexpr int16_t ForwardHalfCircleForward = 120;
constexpr int16_t BackHalfCircleBack = 130;
constexpr int16_t Motion140 = 140;
constexpr int16_t DoubleHalfCircleForward = 150;
constexpr int16_t Motion160 = 160;
constexpr int16_t QuarterCircleBackForward = 170;

// Token pasting needs the base constant to be declared before the macro is used.
#define VDR_COMMAND_FAMILY(name)                                   \
  constexpr int16_t name##A = WithButton(name, ButtonA);          \
  constexpr int16_t name##B = WithButton(name, ButtonB);          \
  constexpr int16_t name##C = WithButton(name, ButtonC);          \
  constexpr int16_t name##D = WithButton(name, ButtonD);
VDR_COMMAND_FAMILY(QuarterCircleForward)
VDR_COMMAND_FAMILY(ForwardDownDownForward)
VDR_COMMAND_FAMILY(QuarterCircleBack)
VDR_COMMAND_FAMILY(BackDownBackDown)
VDR_COMMAND_FAMILY(ForwardNeutralForward)
VDR_COMMAND_FAMILY(HalfCircleForward)
VDR_COMMAND_FAMILY(HalfCircleBack)
VDR_COMMAND_FAMILY(DoubleQuarterCircleForward)
VDR_COMMAND_FAMILY(DoubleQuarterCircleBack)
VDR_COMMAND_FAMILY(ForwardHalfCircleForward)
VDR_COMMAND_FAMILY(BackHalfCircleBack)
VDR_COMMAND_FAMILY(Motion140)
VDR_COMMAND_FAMILY(DoubleHalfCircleForward)
VDR_COMMAND_FAMILY(Motion160)
VDR_COMMAND_FAMILY(QuarterCircleBackForward)
#undef VDR_COMMAND_FAMILY

}  // namespace CommandCode
