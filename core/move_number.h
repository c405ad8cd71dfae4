/*
 * Gives names to fixed table positions at compile time and sorts numbers into bands by plain range
 * comparison. The pattern loader stores each file entry at the number its header carries, so
 * changing a value here without renumbering the data files makes a name select another entry.
 * Bands are told apart by their bounds alone, and the two tests at the end rely on those bounds
 * staying in order and not overlapping.
 */
#pragma once
// The one numbering of fighter and object moves; the index into a fighter's
// sequence and pattern tables. 0..178 the common skeleton (17..20 and
// 179..181 class extras), 200..399 the class's attacks, 400..499 objects.
#include <cstdint>

namespace MoveNumber {
constexpr uint16_t Stand = 0;
constexpr uint16_t WalkForward = 1;
constexpr uint16_t WalkBack = 2;
constexpr uint16_t Crouch = 3;
constexpr uint16_t JumpUp = 4;
constexpr uint16_t JumpForward = 5;
constexpr uint16_t JumpBack = 6;
constexpr uint16_t StandUp = 7;
constexpr uint16_t CrouchDown = 8;
constexpr uint16_t Fall = 9;
constexpr uint16_t HighJumpUp = 10;
constexpr uint16_t HighJumpForward = 11;
constexpr uint16_t HighJumpBack = 12;
constexpr uint16_t Land = 13;
constexpr uint16_t AirJumpUp = 14;
constexpr uint16_t AirJumpForward = 15;
constexpr uint16_t AirJumpBack = 16;
constexpr uint16_t ClassMove17 = 17;
constexpr uint16_t ClassMove18 = 18;
constexpr uint16_t ClassMove19 = 19;
constexpr uint16_t ClassMove20 = 20;
// 47 to 49 sit just under the first hit reaction, so IsHitReaction rejects them; numbers from 21
// to 46 have no name here.
constexpr uint16_t ResultDropIn = 47;
constexpr uint16_t HudBadge = 48;  // a sequence only, never a move
constexpr uint16_t OffscreenMarker = 49;  // a sequence only, never a move

// Lower bound of the band, sharing 50 with its first member; a reaction numbered below it would
// fail IsHitReaction.
constexpr uint16_t FirstHitReaction = 50;
constexpr uint16_t StandHitLight = 50;
constexpr uint16_t StandHitMedium = 51;
constexpr uint16_t StandHitHeavy = 52;
constexpr uint16_t StandHitAltLight = 53;
constexpr uint16_t StandHitAltMedium = 54;
constexpr uint16_t StandHitAltHeavy = 55;
constexpr uint16_t CrouchHitLight = 56;
constexpr uint16_t CrouchHitMedium = 57;
constexpr uint16_t CrouchHitHeavy = 58;
constexpr uint16_t AirHit = 59;
constexpr uint16_t AirHit2 = 60;
constexpr uint16_t AirHit3 = 61;
constexpr uint16_t AirHit4 = 62;
constexpr uint16_t AirHitDirect = 63;
constexpr uint16_t WallAirHit = 64;
constexpr uint16_t WallAirHit2 = 65;
constexpr uint16_t WallAirHit3 = 66;
constexpr uint16_t WallAirHitDirect = 67;
constexpr uint16_t BlownAwayWall = 68;
constexpr uint16_t BlownAway = 69;
constexpr uint16_t WallBounce = 70;
constexpr uint16_t HeavyAirHit = 71;
constexpr uint16_t Stagger = 72;
constexpr uint16_t Stagger2 = 73;
constexpr uint16_t StaggerCrouch = 74;
constexpr uint16_t SlideHit = 75;
constexpr uint16_t SlideHit2 = 76;
constexpr uint16_t SlideHitCrouch = 77;
constexpr uint16_t AirHitEffect = 81;
constexpr uint16_t HopHit = 82;
constexpr uint16_t DebrisHit = 83;
constexpr uint16_t DebrisHit2 = 84;
constexpr uint16_t DebrisHit3 = 85;
constexpr uint16_t DebrisHitDown = 86;
constexpr uint16_t GetUp = 96;
constexpr uint16_t KnockdownLandVariant = 97;
constexpr uint16_t KnockdownLand = 98;
// Upper bound used by IsHitReaction, so 99 passes and 100 does not. A reaction added above it
// would count as a held pose instead.
constexpr uint16_t Down = 99;
// Held poses start right after Down, which keeps the two tests disjoint. Unnamed numbers inside
// the band count too: 120 is a held pose.
constexpr uint16_t FirstHeld = 100;
constexpr uint16_t HeldPose103 = 103;
constexpr uint16_t Grabbed = 107;
constexpr uint16_t HeldPose113 = 113;
constexpr uint16_t LastHeld = 149;
// Equals LastHeld, so this wider span takes in the held poses, while IsHitReaction stops at Down:
// 107 lies within 50 to 149 yet fails that test.
constexpr uint16_t LastHitReaction = 149;

// First number past both tests: guarding is neither a hit reaction nor a held pose.
constexpr uint16_t StandGuardLight = 150;
constexpr uint16_t StandGuardMedium = 151;
constexpr uint16_t StandGuardHeavy = 152;
constexpr uint16_t CrouchGuardLight = 153;
constexpr uint16_t CrouchGuardMedium = 154;
constexpr uint16_t CrouchGuardHeavy = 155;
constexpr uint16_t AirGuard = 156;
constexpr uint16_t AirRecoverForward = 157;
constexpr uint16_t AirRecoverBack = 158;
constexpr uint16_t Dash = 163;
constexpr uint16_t BackDash = 164;
constexpr uint16_t AirDash = 165;
constexpr uint16_t AirBackDash = 166;
constexpr uint16_t BoostCancel = 167;
constexpr uint16_t JustGuardStand = 168;
constexpr uint16_t JustGuardCrouch = 169;
constexpr uint16_t JustGuardAir = 170;
constexpr uint16_t AirBoostCancel = 171;
constexpr uint16_t DashStop = 178;
constexpr uint16_t ClassMove179 = 179;
constexpr uint16_t ClassMove180 = 180;
constexpr uint16_t ClassMove181 = 181;

// These bounds are inclusive starts without matching ends. A number such as 310 is at or above
// 200, 250 and 300 alike, so compare against the highest first or add an upper limit.
constexpr uint16_t FirstAttack = 200;
constexpr uint16_t FirstSpecial = 250;
constexpr uint16_t FirstSuper = 300;
constexpr uint16_t FirstObject = 400;
constexpr uint16_t ClassObject495 = 495;
constexpr uint16_t DebrisSpawner = 496;
constexpr uint16_t DebrisPiece = 497;
constexpr uint16_t DebrisPiece2 = 498;
constexpr uint16_t AttachedEffect = 499;
// Inclusive, so a table reaching it needs Last + 1 = 505 entries.
constexpr uint16_t Last = 504;  // highest table index

// A held pose: placed by the opponent's throw or grab code, or named by a hit.
constexpr bool IsHeldPose(int m) { return m >= FirstHeld && m <= LastHeld; }
// The reactions a hit starts by itself (50..99), the knock-downs included.
constexpr bool IsHitReaction(int m) { return m >= FirstHitReaction && m <= Down; }
}  // namespace MoveNumber
