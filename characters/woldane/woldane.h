#pragma once
// woldane: the story boss. Button D lifts it into a flight of up to 1000
// counted ticks; it fights with objects (traps and seekers that hold the
// opponent, bursts, bolts, a carrier that hurls the thrown opponent) and
// its supers are scripted scenes: a stampede, a capture whose falling object
// draws a light or heavy outcome, a leap into a finish, a pillar chain.
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/roster_fighter.h"

namespace WoldaneMove {
using namespace ButtonMove;  // the button attacks
constexpr uint16_t Hover = 179;
constexpr uint16_t FlyForward = 180;
constexpr uint16_t FlyBack = 181;

constexpr uint16_t AirForwardC = 210;
constexpr uint16_t ThrowLaunch = 221;

constexpr uint16_t TrapA = 250;
constexpr uint16_t TrapB = 251;
constexpr uint16_t SeekerBoost = 252;
constexpr uint16_t BurstA = 253;
constexpr uint16_t BurstB = 254;
constexpr uint16_t MarchBoost = 255;
constexpr uint16_t BoltsA = 256;
constexpr uint16_t BoltsB = 257;
constexpr uint16_t BoltsC = 258;
constexpr uint16_t Quake = 259;
constexpr uint16_t QuakeBoost = 261;
constexpr uint16_t AirTrapA = 262;
constexpr uint16_t AirTrapB = 263;
constexpr uint16_t AirSeekerBoost = 264;
constexpr uint16_t AirField = 265;

constexpr uint16_t Charge1 = 300;
constexpr uint16_t Charge2 = 301;
constexpr uint16_t Charge3 = 302;
constexpr uint16_t Capture1 = 303;
constexpr uint16_t Capture2 = 304;
constexpr uint16_t Capture3 = 305;
constexpr uint16_t CaptureScene1 = 306;
constexpr uint16_t CaptureScene2 = 307;
constexpr uint16_t CaptureScene3 = 308;
constexpr uint16_t Leap = 314;
constexpr uint16_t Finish = 315;
constexpr uint16_t Pillar = 316;
}  // namespace WoldaneMove

namespace WoldaneObject {
constexpr int16_t AttackFlash1 = 400;
constexpr int16_t AttackFlash2 = 401;
constexpr int16_t AttackFlash3 = 402;
constexpr int16_t FollowFlash1 = 404;
constexpr int16_t FollowFlash2 = 405;
constexpr int16_t GroundBurst = 406;
constexpr int16_t MarchBurst1 = 408;
constexpr int16_t MarchBurst2 = 409;
constexpr int16_t MarchBurst3 = 410;
constexpr int16_t Stampede1 = 411;
constexpr int16_t Stampede6 = 416;
constexpr int16_t DriftTrap = 417;
constexpr int16_t DriftTrapRising = 418;
constexpr int16_t Seeker = 419;
constexpr int16_t DriftTrapSinking = 420;
constexpr int16_t Riser1 = 421;
constexpr int16_t Riser6 = 426;
constexpr int16_t Drifter1 = 428;
constexpr int16_t Drifter5 = 432;
constexpr int16_t Backdrop = 434;
constexpr int16_t GroundBurst2 = 437;
constexpr int16_t Abductor = 438;
constexpr int16_t SceneProp = 439;
constexpr int16_t CaptureDrop = 440;
constexpr int16_t AttackFlash4 = 441;
constexpr int16_t AttackFlash5 = 442;
constexpr int16_t FollowFlash3 = 443;
constexpr int16_t LowBolt1 = 444;
constexpr int16_t LowBolt2 = 445;
constexpr int16_t LowBolt3 = 446;
constexpr int16_t LowBolt4 = 447;
constexpr int16_t HighBolt1 = 448;
constexpr int16_t HighBolt2 = 449;
constexpr int16_t HighBolt3 = 450;
constexpr int16_t HighBolt4 = 451;
constexpr int16_t PillarChain = 452;
constexpr int16_t Runner1 = 453;
constexpr int16_t Runner2 = 454;
constexpr int16_t Runner3 = 455;
constexpr int16_t EscortBack = 456;
constexpr int16_t Carrier = 457;
constexpr int16_t EscortFront = 458;
constexpr int16_t MultiHitField = 459;
constexpr int16_t FollowFlash4 = 460;
}  // namespace WoldaneObject

// captureState: the capture super and its dropping object.
namespace CaptureState {
constexpr int32_t Idle = 0;
constexpr int32_t Caught = 1;
constexpr int32_t Scene = 2;
constexpr int32_t Light = 3;
constexpr int32_t Heavy = 4;
constexpr int32_t Finished = 5;
}  // namespace CaptureState

class WoldaneCharacter : public RosterFighter {
 public:
  WoldaneCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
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
  bool InFlight() const override { return flightTimer > 0; }
  void EndFlight() override { flightTimer = 0; }

  int32_t captureState = 0;
  // 1 once a runner of the capture scene passed x 370.
  int32_t runnerArrived = 0;
  // The carrier's facing on landing, copied by its escorts.
  int32_t carrierFacing = 0;
  // 1 once one of the seekers caught the opponent.
  int32_t seekerCaught = 0;
  // Ticks of flight left: above 0 in flight, -1 just run out, 0 on the ground.
  int32_t flightTimer = 0;

 private:
  // Effect 31 at the feet; mirrored by `mirror`.
  void SummonEffect(MoveTick& t, int32_t mirror);

  // Specials (woldane_specials.cpp).
  bool SpecialMove(MoveTick& t);
  void GroundSpecialMove(MoveTick& t);
  void AirSpecialMove(MoveTick& t);
  void SeekersAt(MoveTick& t);

  // Supers (woldane_supers.cpp).
  bool SuperMove(MoveTick& t);
  void PillarMove(MoveTick& t);

  // Objects (woldane_objects.cpp).
  void TrapObject(int slot, MoveTick& t);
  void PillarObject(int slot, MoveTick& t);
  // Spawns from an object: its truncated x + dx along its facing, y.
  void SpawnFromObject(MoveTick& t, int slot, int16_t k, int dx, double oy, uint8_t mode);
  void Remove(int slot) { RemoveObject(static_cast<int16_t>(slot)); }
};
