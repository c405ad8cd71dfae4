#include "characters/korrin/korrin.h"
#include "characters/korrin/korrin_shared.h"

#include "characters/roster_fighter.h"
#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace MC = MomentumClear;

namespace {

// The back dash of both sets: a hop backwards from frame 2 that ends in Fall.
constexpr HopDash MakeBackHop() {
  HopDash h;
  h.afterimage = 3;
  h.afterimageEveryTick = true;
  h.clearsMomentum = true;
  h.takeoffFrame = 2;
  h.vx = -1.6;
  h.vy = -1.0;
  h.ay = 0.04;
  h.gravityFrom = 2;
  h.gravityTo = 5;
  h.touchDown = HopDash::TouchDown::None;
  h.endMove = {M::Fall, false};
  h.endFaces = false;
  return h;
}
constexpr HopDash kBackHop = MakeBackHop();

// What differs between the two sets: speeds only.
struct Speeds {
  double walk;
  double jumpVy;
  double jumpAy;
  double jumpVx;  // forward; back is its negative
  double jumpDashVx;  // forward out of a dash
  double dash;
  double airDash;
};
constexpr Speeds kFirstSet = {0.7, -2.8, 0.04, 0.7, 1.1, 1.5, 1.1};
constexpr Speeds kSecondSet = {0.9, -2.7, 0.045, 0.8, 1.2, 1.7, 1.5};

void SetSpeeds(SkeletonParams& p, const Speeds& s) {
  p.walkSpeed[0] = s.walk;
  p.walkSpeed[1] = -s.walk;
  for (int i = 0; i < 3; ++i) {
    p.jumpTakeoffFrame[i] = 2;
    p.jumpGravityFrame[i] = 3;
    p.jumpLandAfter[i] = 3;
  }
  p.jumpVy = p.airJumpVy = s.jumpVy;
  p.jumpAy = p.airJumpAy = s.jumpAy;
  p.jumpVx[1] = p.airJumpVx[1] = s.jumpVx;
  p.jumpVx[2] = p.airJumpVx[2] = -s.jumpVx;
  p.jumpMomentum[1] = JumpMomentum{true, true, s.jumpDashVx};
  p.landEnd = M::Stand;
  p.downWake = DownWake::TestThenStop;
  p.dropInVx = 0.6;
  p.airHitCapsUnbounded = true;
  // The dash runs at its speed from the first tick over its whole looping
  // animation; a wrap to frame 0 skips that tick's stop test.
  p.dash.stopsAtStart = false;
  p.dash.speed = s.dash;
  p.dash.speedFrom = 0;
  p.dash.speedBelow = 0xFFFF;
  p.dash.wrapAt = 0xFFFF;
  p.dash.endBack = 255;
  p.dash.stopBelow = 0xFFFF;
  for (int i = 0; i < 2; ++i) {
    AirDash& a = p.airDash[i];
    a.vx = i == 0 ? s.airDash : -s.airDash;
    a.sound = 21;
    a.soundEveryLoop = true;
    a.heldLimit = i == 0 ? 100 : 120;
    a.releasedLimit = i == 0 ? 48 : 40;
  }
  // 171: one run, the sound and effect 1 on its first tick, no effect 4.
  p.airBoostSoundFrame = 0;
  p.airBoostEffect4Frame = 255;
  // Not at the wake-up from Down; on the air jumps' first tick.
  p.momentumClears = (MC::Skeleton & ~MC::Down) | MC::AirJump;
}

}  // namespace

void korrin::SetSkeleton(SkeletonParams& p, bool secondSet) {
  SetSpeeds(p, secondSet ? kSecondSet : kFirstSet);
}

const HopDash& korrin::BackHop() { return kBackHop; }

KorrinCharacter::KorrinCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                 GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                                 int8_t playerIndex)
    : CommonFighter(opponentSlot, game, graphics, input, sound, playerIndex) {
  WriteRosterConstants(*this, RosterClass::Korrin);
  altSequenceTable = new SequenceEntry[kMoveTableSize];
  altPatternTable = new PatternEntry[kMoveTableSize];
  // The base allocates its tables once, in its constructor: remembering them
  // now means a switch back can never install null tables.
  primarySequenceTable = sequenceTable;
  primaryPatternTable = patternTable;
  korrin::SetSkeleton(params, false);
  korrin::SetSkeleton(altParams, true);
}

KorrinCharacter::~KorrinCharacter() {
  // The base part frees the tables it allocated, so they must be current.
  UsePatternSet(0);
  delete[] altSequenceTable;
  delete[] altPatternTable;
}

std::unique_ptr<CharacterBase> KorrinCharacter::CreateFresh() const {
  return std::make_unique<KorrinCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                           soundDevice, playerIndex);
}

void KorrinCharacter::UsePatternSet(int8_t alt) {
  SequenceEntry* sequences;
  PatternEntry* patterns;
  if (alt == 1 && altTablesActive == 0) {
    sequences = altSequenceTable;
    patterns = altPatternTable;
  } else if (alt == 0 && altTablesActive == 1) {
    sequences = primarySequenceTable;
    patterns = primaryPatternTable;
  } else {
    return;
  }
  sequenceTable = sequences;
  for (CharacterObject& object : objects) object.sequenceTable = sequences;
  patternTable = patterns;
  altTablesActive = alt == 1 ? 1 : 0;
}

void KorrinCharacter::LoadAltPatterns() {
  // The second set is emptied and read anew every match: a missing file
  // leaves it empty, with blank frames where its rows need frames, and its
  // entries are counted so that the selection can refuse it.
  EntryNeeds needed;
  NeededFrames("korrin2", needed);
  altEntriesStored = LoadClassPatterns(kAltPatternPath, needed, altSequenceTable, altPatternTable);
}

void KorrinCharacter::PrepareForMatch() {
  LoadAltPatterns();
  CommonFighter::PrepareForMatch();
  primarySequenceTable = sequenceTable;
  primaryPatternTable = patternTable;
}

void KorrinCharacter::ResetForMatch() {
  powerUpTicks = 0;
  itemDropped = 0;
  flyingItemX = 0;
  flyingItemY = 0;
  UsePatternSet(0);
  WriteRosterBodyPoints(*this, RosterClass::Korrin);
  CommonFighter::ResetForMatch();
}

void KorrinCharacter::HashClassState(StateHash& hash) const {
  CommonFighter::HashClassState(hash);
  hash.Add(powerUpTicks);
  hash.Add(itemDropped);
  hash.Add(flyingItemX);
  hash.Add(flyingItemY);
  hash.Add(altTablesActive);
  hash.Add(altEntriesStored);
}

void KorrinCharacter::DrawHudExtra() {
  if (powerUpTicks <= 0) return;
  DrawGaugePiece(45);
  DrawGaugePiece(46, powerUpTicks, kPowerUpTicks);
}

// The numbers ClassMove's cases play that the skeleton has no case for, in
// the set current now: the second set has its own machine.
ClassMoveCode KorrinCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kFirstSet[] = {
      {200, 209}, {220, 221}, {230, 234}, {250, 264}, {299, 302}, {306, 310}};
  static constexpr MoveSpan kSecondSet[] = {
      {200, 209}, {220, 221}, {230, 235}, {250, 251}, {256, 258}, {303, 305}, {308, 310}};
  // The throw's, the grab's and its follow-up's holds, which only a catch
  // drives.
  static constexpr MoveSpan kFirstDriven[] = {{221, 221}, {251, 251}, {262, 262}};
  static constexpr MoveSpan kSecondDriven[] = {{221, 221}, {251, 251}};
  return altTablesActive ? OwnMoves(kSecondSet).Driven(kSecondDriven)
                         : OwnMoves(kFirstSet).Driven(kFirstDriven);
}

bool KorrinCharacter::ClassMove(MoveTick& t) {
  if (moveNumber == M::BackDash) {
    HopDashMove(t, korrin::BackHop());
    return true;
  }
  if (moveNumber < M::FirstAttack) return false;
  if (NormalMove(t) || SpecialMove(t) || SuperMove(t)) return true;
  NoCaseMove(t);
  return true;
}
