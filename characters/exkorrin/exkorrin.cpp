#include "characters/exkorrin/exkorrin.h"

#include "characters/korrin/korrin_shared.h"
#include "characters/roster_fighter.h"
#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace MC = MomentumClear;
namespace X = ExkorrinMove;
using fs::Stepped;

ExkorrinCharacter::ExkorrinCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                     GraphicsDevice* graphics, InputDevice* input,
                                     SoundDevice* sound, int8_t playerIndex)
    : CommonFighter(opponentSlot, game, graphics, input, sound, playerIndex) {
  WriteRosterConstants(*this, RosterClass::EXkorrin);

  // korrin's second set, with the framework's own forms where this class
  // has them: Fall lands with StopMotion, GetUp stands, the reactions and
  // the air guard as the first class plays them, the wake-up clears the
  // dash momentum.
  SkeletonParams& p = params;
  korrin::SetSkeleton(p, true);
  p.fallStopsMotion = true;
  p.getUpEnd = M::Stand;
  p.airHitCapsUnbounded = false;  // korrin's sets cap 62 and 66; this class does not
  p.airGuardVxEveryTick = true;
  p.momentumClears = MC::Skeleton | MC::AirJump;
}

std::unique_ptr<CharacterBase> ExkorrinCharacter::CreateFresh() const {
  return std::make_unique<ExkorrinCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                             soundDevice, playerIndex);
}

void ExkorrinCharacter::ResetForMatch() {
  gauge = 0;
  itemDropped = 0;
  heldByChain = 0;
  UsePatternSet(0);
  WriteRosterBodyPoints(*this, RosterClass::EXkorrin);
  CommonFighter::ResetForMatch();
}

void ExkorrinCharacter::HashClassState(StateHash& hash) const {
  CommonFighter::HashClassState(hash);
  hash.Add(gauge);
  hash.Add(itemDropped);
  hash.Add(trailX);
  hash.Add(trailY);
  hash.Add(altTablesActive);
  hash.Add(heldByChain);
}

void ExkorrinCharacter::DrawHudExtra() {
  if (gauge <= 0) return;
  DrawGaugePiece(45);
  DrawGaugePiece(46, gauge, 3000);
}

// The numbers ClassMove's cases play that the skeleton has no case for.
ClassMoveCode ExkorrinCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {
      {200, 210}, {220, 221}, {230, 235}, {250, 261}, {263, 264}, {270, 270}, {299, 305},
      {307, 310}};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}, {251, 251}, {254, 257}, {300, 302}};
  return OwnMoves(kOwn).Driven(kDriven);
}

bool ExkorrinCharacter::ClassMove(MoveTick& t) {
  if (moveNumber == M::BackDash) {
    HopDashMove(t, korrin::BackHop());
    return true;
  }
  if (moveNumber < M::FirstAttack) return false;
  if (korrin::NormalMove(*this, t, true) || SpecialMove(t)) return true;
  NoCaseMove(t);
  return true;
}

// The moves the class leaves open (263, 264, 270, 299, 307) would loop
// forever with nothing able to leave them: they play once standing still
// and then stand, facing the opponent.
void ExkorrinCharacter::PlayOnce(MoveTick& t) {
  vx = vy = 0;
  dashMomentum = 0;
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}

// korrin's objects by the rules of its second set; the rocks launch
// themselves.
bool ExkorrinCharacter::ClassObject(int slot, MoveTick& t) {
  korrin::HurledItem item{trailX, trailY, itemDropped, false};
  return korrin::HurledItemObject(*this, slot, t, item) ||
         korrin::StrikeObject(*this, slot, t, true, true, gauge);
}

// korrin's opponent without its dash hand-overs: the plans repeat their
// action whenever free, the follow-ups set their dash plans outright and
// those of 201 and 202 press C with down.
void ExkorrinCharacter::CpuThink() {
  static constexpr korrin::CpuRule kRule{.strikeReplyPicks = false,
                                         .plansFollowThrough = false,
                                         .followUpsDrawDashIn = false,
                                         .airDashEndsJumpPlan = false,
                                         .followUpCDrawsDown = false};
  korrin::CpuThink(*this, itemDropped, kRule);
}
