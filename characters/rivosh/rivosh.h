#pragma once
// rivosh: figures called in from the screen edge that opposing attacks can
// knock off, jumping attacks with air shots, a dive and an air throw, supers
// that rain orbs, push a slow wave or drop a figure that holds rivosh's pose
// until it lets go, and a rushing grab. One of the large objects is in play
// at a time (`projectileState`).
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/roster_fighter.h"

namespace RivoshMove {
using namespace ButtonMove;  // the button attacks
constexpr uint16_t AirForwardC = 211;
constexpr uint16_t ThrowHold = 221;

constexpr uint16_t SummonGlider = 250;
constexpr uint16_t SummonWalker = 251;
constexpr uint16_t SummonRunner = 252;
constexpr uint16_t RisingA = 253;
constexpr uint16_t RisingB = 254;
constexpr uint16_t RisingBoost = 255;
constexpr uint16_t LeapA = 256;  // landing in 270
constexpr uint16_t LeapB = 257;
constexpr uint16_t LeapC = 258;
constexpr uint16_t LungeA = 259;  // landing in 269
constexpr uint16_t LungeB = 260;
constexpr uint16_t LungeC = 261;
constexpr uint16_t ShotA = 262;
constexpr uint16_t ShotB = 263;
constexpr uint16_t ShotBoost = 264;
constexpr uint16_t Dive = 265;
constexpr uint16_t Drop = 266;
constexpr uint16_t AirGrab = 267;
constexpr uint16_t AirThrow = 268;
constexpr uint16_t LungeLanding = 269;
constexpr uint16_t LeapLanding = 270;
constexpr uint16_t AirDiveA = 271;
constexpr uint16_t AirDiveB = 272;
constexpr uint16_t AirDiveBoost = 273;

constexpr uint16_t OrbSuper1 = 300;
constexpr uint16_t OrbSuper2 = 301;
constexpr uint16_t OrbSuper3 = 302;
constexpr uint16_t WaveSuperA = 303;
constexpr uint16_t WaveSuperB = 304;
constexpr uint16_t WaveSuperC = 305;
constexpr uint16_t FigureSuper1 = 306;
constexpr uint16_t FigureSuper2 = 307;
constexpr uint16_t FigureSuper3 = 308;
constexpr uint16_t RushGrab = 309;
}  // namespace RivoshMove

namespace RivoshObject {
constexpr int16_t ShotA = 400;
constexpr int16_t ShotB = 401;
constexpr int16_t ShotBoost = 402;
constexpr int16_t Rebound = 403;
constexpr int16_t Remains = 404;
constexpr int16_t Orb = 405;
constexpr int16_t BoltNear = 406;
constexpr int16_t BoltMiddle = 407;
constexpr int16_t BoltFar = 408;
constexpr int16_t Runner = 409;
constexpr int16_t Tumble = 410;
constexpr int16_t Piece = 411;
constexpr int16_t Wave = 412;
constexpr int16_t Retreat = 413;
constexpr int16_t Glider = 414;
constexpr int16_t Walker = 415;
constexpr int16_t CloseAttack = 416;
constexpr int16_t Figure1 = 417;
constexpr int16_t Figure2 = 418;
constexpr int16_t Figure3 = 419;
constexpr int16_t HoldMarker = 420;
}  // namespace RivoshObject

class RivoshCharacter : public RosterFighter {
 public:
  RivoshCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                  InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  bool ClassObject(int slot, MoveTick& t) override;

  // The large objects: 0 none in play, 1 one in play, 2 a figure super has
  // just sent its figure and holds its pose until the figure lets it go.
  // Only the objects give it back; it lives across moves and rounds.
  int32_t projectileState = 0;

 private:
  // Normals (rivosh_normals.cpp).
  bool NormalMove(MoveTick& t);
  void FarStandBMove(MoveTick& t);
  void StandCMove(MoveTick& t);
  void CrouchBMove(MoveTick& t);
  void ThrowMove(MoveTick& t);
  void ThrowHoldMove(MoveTick& t);
  void DashAttackMove(MoveTick& t);
  void RisingDashAttackMove(MoveTick& t);

  // Specials (rivosh_specials.cpp).
  bool SpecialMove(MoveTick& t);
  void SummonMove(MoveTick& t);
  void RisingMove(MoveTick& t);
  void RisingBoostMove(MoveTick& t);
  // The end of a rising attack's animation: its last two frames repeat
  // until the landing, which only frames from `landingFrame` on test; data
  // without such a frame would loop for good, so there it ends where it
  // ends: falling on (with gravity) or landing.
  void RisingEnd(const MoveTick& t, int landingFrame);
  void JumpingAttackMove(MoveTick& t);
  void AirShotMove(MoveTick& t);
  void DiveMove(MoveTick& t);
  void DropMove(MoveTick& t);
  void AirGrabMove(MoveTick& t);
  void AirThrowMove(MoveTick& t);
  void LandingMove(MoveTick& t);
  void AirDiveMove(MoveTick& t);
  // `m` with sound 9 (the landings of the jumping attacks and their follow-ups).
  void LandInto(uint16_t m);
  // The end of a move that may still be in the air: Stand (turning to the
  // opponent with `turn`), or Fall with its velocities while airborne.
  void EndStandingOrFalling(bool turn);

  // Supers (rivosh_supers.cpp).
  bool SuperMove(MoveTick& t);
  void OrbSuperMove(MoveTick& t);
  void WaveSuperMove(MoveTick& t);
  void FigureSuperMove(MoveTick& t);
  void RushGrabMove(MoveTick& t);
  void StandStill();
  void RivoshSuperStart(MoveTick& t, int cost, bool loud);

  // Objects (rivosh_objects.cpp).
  void ShotObject(int slot, MoveTick& t);
  void OrbObject(int slot, MoveTick& t);
  void BoltObject(int slot, MoveTick& t);
  void RunnerObject(int slot, MoveTick& t);
  void TumbleObject(int slot, MoveTick& t);
  void WaveObject(int slot, MoveTick& t);
  void RetreatObject(int slot, MoveTick& t);
  void GliderObject(int slot, MoveTick& t);
  void WalkerObject(int slot, MoveTick& t);
  void CloseAttackObject(int slot, MoveTick& t);
  void FigureObject(int slot, MoveTick& t);
  void HoldMarkerObject(int slot, MoveTick& t);
  // Knocked off on Clashed or HitObject: tumbles as 410. True when it was.
  bool KnockedOff(CharacterObject& o);
  void Remove(int slot) { RemoveObject(static_cast<int16_t>(slot)); }
};
