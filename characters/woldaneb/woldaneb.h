#pragma once
// woldaneB: woldane's variant whose flight the boost gauge pays for, one
// point a tick. It plays woldane's normal attacks and supers (scenes of
// objects) through woldane_shared.h; its own specials are shots (standing
// shots that a repeat sets rolling, a grabbing shot), ground waves and
// bouncing shots.
#include <cstdint>

#include "characters/roster_fighter.h"
#include "characters/woldane/woldane_shared.h"

namespace WoldaneBMove {
constexpr uint16_t ClassFall = 20;
constexpr uint16_t Hover = 179;
constexpr uint16_t FlyForward = 180;
constexpr uint16_t FlyBack = 181;

constexpr uint16_t ShotA = 250;
constexpr uint16_t ShotB = 251;
constexpr uint16_t GrabShot = 252;
constexpr uint16_t WaveA = 253;
constexpr uint16_t WaveB = 254;
constexpr uint16_t ChainWave = 255;
constexpr uint16_t BounceA = 256;
constexpr uint16_t BounceB = 257;
constexpr uint16_t BounceC = 258;
constexpr uint16_t Quake = 259;
constexpr uint16_t QuakeBoost = 261;
constexpr uint16_t AirShotA = 262;
constexpr uint16_t AirShotB = 263;
constexpr uint16_t AirGrabShot = 264;

constexpr uint16_t Runners1 = 300;
constexpr uint16_t Runners2 = 301;
constexpr uint16_t Runners3 = 302;
constexpr uint16_t Drop1 = 303;
constexpr uint16_t Drop2 = 304;
constexpr uint16_t Drop3 = 305;
constexpr uint16_t DropScene1 = 306;
constexpr uint16_t DropScene2 = 307;
constexpr uint16_t DropScene3 = 308;
constexpr uint16_t Leap = 314;
constexpr uint16_t Finale = 315;
}  // namespace WoldaneBMove

namespace WoldaneBObject {
constexpr int16_t Flash1 = 400;
constexpr int16_t Flash2 = 401;
constexpr int16_t Flash3 = 402;
constexpr int16_t FollowB = 404;
constexpr int16_t FollowC = 405;
constexpr int16_t GroundWave = 406;
constexpr int16_t Chain1 = 408;
constexpr int16_t Chain2 = 409;
constexpr int16_t Chain3 = 410;
constexpr int16_t Runner1 = 411;
constexpr int16_t Runner6 = 416;
constexpr int16_t ShotA = 417;
constexpr int16_t ShotB = 418;
constexpr int16_t GrabShot = 419;
constexpr int16_t RollingShot = 420;
constexpr int16_t Riser1 = 421;
constexpr int16_t Riser6 = 426;
constexpr int16_t Flier1 = 428;
constexpr int16_t Flier5 = 432;
constexpr int16_t Backdrop = 434;
constexpr int16_t QuakeWave = 437;
constexpr int16_t Carrier = 438;
constexpr int16_t Prop = 439;
constexpr int16_t Drop = 440;
constexpr int16_t Flash4 = 441;
constexpr int16_t Flash5 = 442;
constexpr int16_t FollowA = 443;
constexpr int16_t Bounce1 = 444;
constexpr int16_t Bounce8 = 451;
constexpr int16_t Dasher1 = 453;
constexpr int16_t Dasher3 = 455;
constexpr int16_t EscortBack = 456;
constexpr int16_t ThrowCarrier = 457;
constexpr int16_t EscortFront = 458;
constexpr int16_t FollowForwardC = 460;
}  // namespace WoldaneBObject

class WoldaneBCharacter : public RosterFighter {
 public:
  WoldaneBCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                    InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  void PreUpdate() override;
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  bool ClassObject(int slot, MoveTick& t) override;
  bool InFlight() const override { return flightActive > 0; }
  void EndFlight() override { flightActive = 0; }

  // The stage of the drop super's scene, shared by 303..308 and object 440.
  int32_t cinematicState = 0;
  // Set by the dashers 453..455, read and cleared by 440.
  int32_t cinematicSignal = 0;
  // The facing the throw's carrier publishes to its escorts.
  int32_t sharedFacing = 0;
  // 1 while the flight runs; the boost gauge pays for every tick.
  int32_t flightActive = 0;

 private:
  // Specials (woldaneb_specials.cpp).
  bool SpecialMove(MoveTick& t);
  void ShotMove(MoveTick& t);
  void WaveMove(MoveTick& t);
  void BounceMove(MoveTick& t);
  void QuakeMove(MoveTick& t);
  void AirShotMove(MoveTick& t);
  // The supers and their scene objects are woldane's (woldane_shared.h).
  woldane::SceneLink Scene();

  // Its own shots (woldaneb_objects.cpp).
  void Remove(int slot) { RemoveObject(static_cast<int16_t>(slot)); }
  void ShotObject(int slot, MoveTick& t);
  void RollingShotObject(int slot, MoveTick& t);
  void GrabShotObject(int slot, MoveTick& t);
};
