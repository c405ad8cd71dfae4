// What an attack that reaches a fighter or an object does: the decision chain
// as one table, then the geometry, object clashes and attacks on objects.
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <ostream>
#include <string>

#include "platform/crandom.h"
#include "scenes/hit_decision.h"
#include "scenes/hit_resolution.h"
#include "tests/scenes/hit_fixture.h"

namespace hit_test {
namespace {

constexpr uint32_t kSeed = 4242;
// Marks a spark position that a row leaves unchecked. Only px is compared with it, so a row that
// sets px must set py as well.
constexpr int kAny = -99999;
// The two constants carry the same value from bit 4 upwards and differ in guard height alone.
// Assigning one with = instead of |= therefore drops every other flag the default punch had.
constexpr uint16_t kStandingLevel1 = AttackFlags::GuardStanding | (1 << 4);
constexpr uint16_t kCrouchingLevel1 = AttackFlags::GuardCrouching | (1 << 4);

// One row of the table. The defaults describe an attack that is spent and changes nothing else, so
// a row names only what differs. The rows use designated initialisers, which must follow
// declaration order: a field added in the middle here has to keep that place in each row that uses
// it.
struct ChainCase {
  const char* name;
  // Runs on the ready fixture, after the object has been placed in object rows. A plain function
  // pointer takes only lambdas without captures, so a setup can reach the fighters through its
  // argument alone.
  void (*setup)(HitFixture&) = nullptr;
  bool byObject = false;  // player 1's object in slot 0 attacks instead of player 1
  // Expected afterwards. "record" is the attacking record: player 1, or the object.
  uint16_t move = 0;  // defender's move
  // Full life means no damage. Hit rows expect kHitLife, guard rows kChipLife, and just guards
  // keep this default.
  int32_t life = kFullLife;
  // The rows write the result as a number: 3 for a clean hit, 2 for a guard, 7 when armour
  // absorbs, 6 when a counter stance catches. An object that is caught gets 2 itself, while its
  // owner and the defender get 6.
  int32_t record = AttackResult::None;
  // Compared only when byObject is set; a value in a fighter row would go unnoticed.
  int32_t owner = AttackResult::None;  // player 1's own result in object rows
  int32_t defender = AttackResult::None;
  int16_t recordHitstop = 0;
  int16_t ownerHitstop = 0;  // object rows
  int16_t defenderHitstop = 0;
  // The default 0 means the attack's single hit was used up. Rows where the attack is ignored must
  // state 1, which shows it can still connect later.
  int16_t hitsLeft = 0;
  // Hits show 5, guards 2 and just guards 17. With -1 the test demands that no effect at all was
  // created.
  int spark = -1;  // effect type, -1 none
  int mirror = 0;
  int sound = 0;
  int px = kAny, py = kAny;  // spark position
  // Also decides the expected wasJustGuarded of player 1: any value other than 0 requires it to be
  // 1.
  int16_t freeze = 0;  // defender's opponentFreeze (a just guard)
  int draws = 0;  // C-library numbers drawn by CanGuard
  // A hit earns 50 and a guard or just guard 20, but a guard by the defender's auto guard frame
  // earns nothing.
  int16_t meter = 0;  // player 1's superMeter
  // The defender starts out facing left, towards player 1. Only the guard against an object coming
  // from the right turns it to 1.
  int8_t facing = -1;  // defender's
  float lock = 0;  // defender's recoveryLock
  // Set by fighter hits and guards, but not by auto guards. Objects leave it 0 on a hit or a
  // normal guard, yet a just guard against an object sets it.
  int pushback = 0;  // defender's cornerPushbackActive
  int16_t combo = 0;  // player 1's comboCount
  // Armour flashes with 223 against a fighter's attack and 233 against an object's.
  int flash = 0;  // defender's flash colour
};

// Failures name the row instead of dumping its bytes.
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

void HoldBack(HitFixture& f) { f.D().inputX = 1; }  // player 1 is to the left
// Height is negative y, so -10 puts the defender above the ground.
void InAir(HitFixture& f) { f.D().y = -10; }
// The rows use two extremes to stay independent of the number drawn: at level 0 CanGuard refuses,
// at 1e6f it accepts.
void Cpu(HitFixture& f, float level) {
  f.D().cpuControlled = 1;
  f.D().cpuLevel = level;
}
// Returns the table entry itself, so a setup can change the attack in place. It chooses by whether
// slot 0 is active, which is why the object has to be placed before the setup runs; otherwise the
// edits would land on the fighter's own attack.
FrameRecord& Atk(HitFixture& f) {
  const int move = f.A().objectActive[0] ? kObjectMove : kAttackMove;
  return f.A().patternTable[move].frames[0];
}
// Rows that also change the defender's move number do so before calling this, so that the frame
// belongs to the new move. Keep that order in new rows.
FrameRecord& Def(HitFixture& f) { return f.DefenderFrame(); }

// A plain hit on a fighter standing at full life: 999 damage, 12 + 10 hitstop.
constexpr int kHitLife = 9000;
// The defender's life after one guarded punch, which costs 100 in chip damage.
constexpr int kChipLife = kFullLife - 100;

// Each row becomes a test of its own with a fresh fixture, so no row depends on another and their
// order is free. The name turns into the test's name and has to stay unique once its punctuation
// is replaced.
const ChainCase kChain[] = {
    // Hits and their reaction moves.
    {.name = "hit standing", .move = 51, .life = kHitLife, .record = 3, .recordHitstop = 10,
     .defenderHitstop = 12, .spark = 5, .sound = 7, .px = 127, .py = -20, .meter = 50,
     .pushback = 1, .combo = 1},
    {.name = "hit crouching",
     .setup =
         [](HitFixture& f) { Def(f).frameFlags = FrameFlags::Crouching | FrameFlags::MayGuard; },
     .move = 57, .life = kHitLife, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .meter = 50, .pushback = 1, .combo = 1},
    {.name = "hit alternative reaction",
     .setup = [](HitFixture& f) { Atk(f).attackFlags |= AttackFlags::ReactionAlt; },
     .move = 54, .life = kHitLife, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .meter = 50, .pushback = 1, .combo = 1},
    {.name = "hit standing and crouching frame",
     .setup = [](HitFixture& f) { Def(f).frameFlags |= FrameFlags::Crouching; },
     .move = 59, .life = kHitLife, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .meter = 50, .pushback = 1, .combo = 1},
    {.name = "hit without a stance keeps the move",
     .setup = [](HitFixture& f) {
       f.D().moveNumber = 3;
       // Only MayGuard remains, so neither stance flag is there to choose a reaction from. Damage,
       // hitstop and combo still apply in full, but move 3 goes on.
       Def(f).frameFlags = FrameFlags::MayGuard;
     },
     .move = 3, .life = kHitLife, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .meter = 50, .pushback = 1, .combo = 1},
    {.name = "hit with the frame's ground reaction",
     .setup = [](HitFixture& f) { Atk(f).groundHitMove = 75; },
     .move = 75, .life = kHitLife, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .meter = 50, .pushback = 1, .combo = 1},
    {.name = "hit in the air", .setup = InAir, .move = 59, .life = kHitLife, .record = 3,
     .recordHitstop = 10, .defenderHitstop = 12, .spark = 5, .sound = 7, .meter = 50,
     .pushback = 1, .combo = 1},
    {.name = "hit in the air with the frame's air reaction",
     .setup = [](HitFixture& f) {
       InAir(f);
       // Takes the place of move 59, which the row before gets from a frame that names no air
       // reaction.
       Atk(f).airHitMove = 63;
     },
     .move = 63, .life = kHitLife, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .meter = 50, .pushback = 1, .combo = 1},
    {.name = "knock-out by a frame whose air reaction is 0",
     .setup = [](HitFixture& f) { f.D().life = 500; },
     .move = 0, .life = -25, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .meter = 50, .pushback = 1, .combo = 1},
    {.name = "no knock-out move while the delay runs",
     .setup = [](HitFixture& f) {
       f.D().life = 500;
       // Life falls from 500 to -25 here just as in the row before. The timer changes the move
       // alone: 51, the ordinary standing reaction, instead of the knock-out's 0.
       f.D().koDelayTimer = 5;
     },
     .move = 51, .life = -25, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .meter = 50, .pushback = 1, .combo = 1},

    // Guards: chip damage, never below 1 life.
    {.name = "guard standing", .setup = HoldBack, .move = 151, .life = kChipLife, .record = 2,
     .recordHitstop = 10, .defenderHitstop = 12, .spark = 2, .mirror = 1, .sound = 3,
     .meter = 20, .lock = 33, .pushback = 1},
    {.name = "guard crouching",
     .setup = [](HitFixture& f) {
       HoldBack(f);
       // Down together with back picks the crouching guard, 154 instead of 151; chip, hitstop and
       // lock stay the same.
       f.D().inputY = 1;
     },
     .move = 154, .life = kChipLife, .record = 2, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 2, .mirror = 1, .sound = 3, .meter = 20, .lock = 33, .pushback = 1},
    {.name = "guard in the air",
     .setup = [](HitFixture& f) {
       HoldBack(f);
       InAir(f);
     },
     .move = 156, .life = kChipLife, .record = 2, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 2, .mirror = 1, .sound = 3, .meter = 20, .lock = 33, .pushback = 1},
    {.name = "guard chip leaves 1 life",
     .setup = [](HitFixture& f) {
       HoldBack(f);
       // The usual chip of 100 would leave -50, so this row lands on the lower limit of 1 instead
       // of a knock-out.
       f.D().life = 50;
     },
     .move = 151, .life = 1, .record = 2, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 2, .mirror = 1, .sound = 3, .meter = 20, .lock = 33, .pushback = 1},

    // Just guards: no chip, no hitstop; the attacker stands still for 60 ticks.
    {.name = "just guard standing",
     .setup = [](HitFixture& f) {
       HoldBack(f);
       // Back held with this timer running gives the just guard. The guard rows above hold back
       // without setting it and get move 151 with chip damage.
       f.D().backInputTimer = 30;
     },
     .move = 168, .record = 2, .spark = 17, .mirror = 1, .sound = 10, .freeze = 60, .meter = 20,
     .pushback = 1},
    {.name = "just guard crouching",
     .setup = [](HitFixture& f) {
       HoldBack(f);
       f.D().backInputTimer = 30;
       f.D().inputY = 1;
     },
     .move = 169, .record = 2, .spark = 17, .mirror = 1, .sound = 10, .freeze = 60, .meter = 20,
     .pushback = 1},
    {.name = "no ground just guard out of a just guard",
     .setup = [](HitFixture& f) {
       HoldBack(f);
       f.D().backInputTimer = 30;
       // 168 is the standing just guard itself. A defender already in it gets the normal guard,
       // with chip and hitstop, although the timer is running.
       f.D().moveNumber = 168;
       Def(f);
     },
     .move = 151, .life = kChipLife, .record = 2, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 2, .mirror = 1, .sound = 3, .meter = 20, .lock = 33, .pushback = 1},
    {.name = "air just guard on a may-guard frame alone",
     .setup = [](HitFixture& f) {
       InAir(f);
       // Back is deliberately not held. In the air the running timer and a frame that may guard
       // are enough, and the result is move 170.
       f.D().backInputTimer = 30;
     },
     .move = 170, .record = 2, .spark = 17, .mirror = 1, .sound = 10, .freeze = 60, .meter = 20,
     .pushback = 1},
    {.name = "throw against an airborne defender is not just-guarded",
     .setup = [](HitFixture& f) {
       HoldBack(f);
       InAir(f);
       f.D().backInputTimer = 30;
       // Replaces the flags, so the throw carries no guard height. With back held and the timer
       // running, the same defender would otherwise get a just guard; here it takes the full hit.
       Atk(f).attackFlags = AttackFlags::Throw | (1 << 4);
     },
     .move = 59, .life = kHitLife, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .px = 107, .py = -28, .meter = 50, .pushback = 1, .combo = 1},
    {.name = "throw against throw protection does nothing",
     .setup = [](HitFixture& f) {
       f.D().throwProtection = 1;
       // Spark, damage and result all stay at their defaults, and the throw keeps its hit.
       Atk(f).attackFlags = AttackFlags::Throw;
     },
     .hitsLeft = 1},

    // Armour absorbs the reaction but not the damage.
    {.name = "armour frame absorbs",
     .setup = [](HitFixture& f) { Def(f).frameFlags |= FrameFlags::Armour; },
     .move = 0, .life = kHitLife, .record = 7, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .meter = 50, .pushback = 1, .combo = 1, .flash = 223},
    {.name = "armour timer absorbs",
     .setup = [](HitFixture& f) { f.D().armourTimer = 10; },
     .move = 0, .life = kHitLife, .record = 7, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .meter = 50, .pushback = 1, .combo = 1, .flash = 223},
    {.name = "piercing attack goes through armour",
     .setup = [](HitFixture& f) {
       Def(f).frameFlags |= FrameFlags::Armour;
       // Added with |=, so the punch keeps its guard heights and differs from the absorbed one in
       // this flag only.
       Atk(f).attackFlags |= AttackFlags::PiercesArmour;
     },
     .move = 51, .life = kHitLife, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .meter = 50, .pushback = 1, .combo = 1},
    {.name = "throw goes through armour",
     .setup = [](HitFixture& f) {
       Def(f).frameFlags |= FrameFlags::Armour;
       Atk(f).attackFlags = AttackFlags::Throw | (1 << 4);
     },
     .move = 51, .life = kHitLife, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .meter = 50, .pushback = 1, .combo = 1},

    // Auto guard: the defender's own move guards and goes on.
    {.name = "auto guard standing",
     .setup = [](HitFixture& f) {
       Def(f).frameFlags = FrameFlags::Standing | FrameFlags::AutoGuard;
       // On a defending frame the attack flags tell which heights its auto guard covers. No
       // direction is held and MayGuard is gone, so the guard can come from the frame alone; the
       // move stays 0.
       Def(f).attackFlags = AttackFlags::GuardStanding;
     },
     .move = 0, .life = kChipLife, .record = 2, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 2, .mirror = 1, .sound = 3, .lock = 33},
    {.name = "auto guard crouching",
     .setup = [](HitFixture& f) {
       Def(f).frameFlags = FrameFlags::Crouching | FrameFlags::AutoGuard;
       Def(f).attackFlags = AttackFlags::GuardCrouching;
       // Auto guard works only when the attack's height matches the defender's frame, so the
       // attack is made crouching-only to meet GuardCrouching.
       Atk(f).attackFlags = kCrouchingLevel1;
     },
     .move = 0, .life = kChipLife, .record = 2, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 2, .mirror = 1, .sound = 3, .lock = 33},
    {.name = "auto guard in the air takes no recovery lock",
     .setup = [](HitFixture& f) {
       InAir(f);
       Def(f).frameFlags = FrameFlags::AutoGuard;
       // The lock stays 0 here, unlike an ordinary air guard, which takes the same 33 as one on
       // the ground.
       Def(f).attackFlags = AttackFlags::GuardAir;
     },
     .move = 0, .life = kChipLife, .record = 2, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 2, .mirror = 1, .sound = 3},
    {.name = "auto guard at the wrong height is hit",
     .setup = [](HitFixture& f) {
       Def(f).frameFlags = FrameFlags::Standing | FrameFlags::AutoGuard;
       Def(f).attackFlags = AttackFlags::GuardStanding;
       // The frame covers standing height and the attack needs a crouching guard, so the auto
       // guard fails and the normal hit follows.
       Atk(f).attackFlags = kCrouchingLevel1;
     },
     .move = 51, .life = kHitLife, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .meter = 50, .pushback = 1, .combo = 1},

    // Counter stances catch what could be guarded at their height.
    {.name = "counter stance high catches before any guard test",
     .setup = [](HitFixture& f) {
       // This level would guard if it were asked. The row expects no number drawn, which shows
       // that the stance is tested before CanGuard is ever called.
       Cpu(f, 1e6f);
       Def(f).frameFlags = FrameFlags::Standing | FrameFlags::CounterHigh;
     },
     .record = 6, .defender = 6},
    {.name = "counter stance low lets a standing-only attack hit",
     .setup = [](HitFixture& f) {
       Def(f).frameFlags = FrameFlags::Standing | FrameFlags::CounterLow;
       // A low stance needs an attack that can be guarded crouching. This one can be guarded only
       // standing, so it goes through.
       Atk(f).attackFlags = kStandingLevel1;
     },
     .move = 51, .life = kHitLife, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .meter = 50, .pushback = 1, .combo = 1},
    {.name = "counter stance never catches a piercing attack",
     .setup = [](HitFixture& f) {
       Def(f).frameFlags = FrameFlags::Standing | FrameFlags::CounterHigh;
       Atk(f).attackFlags |= AttackFlags::PiercesArmour;
     },
     .move = 51, .life = kHitLife, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .meter = 50, .pushback = 1, .combo = 1},

    // Nothing happens.
    {.name = "invulnerable frame",
     .setup = [](HitFixture& f) { Def(f).frameFlags |= FrameFlags::Invulnerable; }, .hitsLeft = 1},
    {.name = "invulnerable timer", .setup = [](HitFixture& f) { f.D().invulnerableTimer = 3; },
     .hitsLeft = 1},
    {.name = "a fighter that may air-recover cannot be hit",
     .setup = [](HitFixture& f) {
       InAir(f);
       // Move 59 is the air reaction seen in the rows above. The attack passes without effect and
       // keeps its hit for later.
       f.D().moveNumber = 59;
       Def(f);
     },
     .move = 59, .hitsLeft = 1},
    {.name = "an attack that already connected",
     .setup = [](HitFixture& f) { f.A().attackResult = 3; }, .record = 3, .hitsLeft = 1},
    {.name = "an attack without hits left",
     .setup = [](HitFixture& f) { f.A().hitsRemaining = 0; }},

    // A computer-controlled defender: CanGuard draws a number on each call.
    {.name = "cpu refusing on the ground is asked twice",
     .setup = [](HitFixture& f) { Cpu(f, 0); },
     .move = 51, .life = kHitLife, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .draws = 2, .meter = 50, .pushback = 1, .combo = 1},
    {.name = "cpu in the air just-guards on may-guard after one call",
     .setup = [](HitFixture& f) {
       Cpu(f, 0);
       InAir(f);
       // The computer refuses its single question, yet the running timer on a may-guard frame
       // still gives the just guard, as it does for a human.
       f.D().backInputTimer = 30;
     },
     .move = 170, .record = 2, .spark = 17, .mirror = 1, .sound = 10, .freeze = 60, .draws = 1,
     .meter = 20, .pushback = 1},
    {.name = "cpu in the air without may-guard is asked three times",
     .setup = [](HitFixture& f) {
       Cpu(f, 0);
       InAir(f);
       f.D().backInputTimer = 30;
       f.D().wasJustGuarded = 1;
       // Without MayGuard the shortcut of the row above is closed. CanGuard is then asked three
       // times, refuses each time at level 0, and the attack hits.
       Def(f).frameFlags = FrameFlags::Standing;
     },
     .move = 59, .life = kHitLife, .record = 3, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 5, .sound = 7, .draws = 3, .meter = 50, .pushback = 1, .combo = 1},
    {.name = "cpu guard height comes from CanGuard",
     .setup = [](HitFixture& f) {
       Cpu(f, 1e6f);
       // Nothing sets inputY, so the crouching guard 154 can only come from the height CanGuard
       // picked for this attack.
       Atk(f).attackFlags = kCrouchingLevel1;
     },
     .move = 154, .life = kChipLife, .record = 2, .recordHitstop = 10, .defenderHitstop = 12,
     .spark = 2, .mirror = 1, .sound = 3, .draws = 2, .meter = 20, .lock = 33, .pushback = 1},

    // Player 1's object attacks: results and hitstop on the object, combo on player 1.
    {.name = "object hit", .byObject = true, .move = 51, .life = kHitLife, .record = 3,
     .recordHitstop = 10, .defenderHitstop = 12, .spark = 5, .sound = 7, .meter = 50, .combo = 1},
    {.name = "object guarded: the defender turns against the object",
     .setup = [](HitFixture& f) {
       HoldBack(f);
       // The object attacks leftwards from x 160 while the defender still holds right. That counts
       // as guarding, and the defender ends up facing 1, towards the object.
       f.A().objects[0].x = 160;
       f.A().objects[0].facing = -1;
     },
     .byObject = true, .move = 151, .life = kChipLife, .record = 2, .recordHitstop = 10,
     .defenderHitstop = 12, .spark = 2, .sound = 3, .meter = 20, .facing = 1, .lock = 33},
    {.name = "object caught",
     .setup = [](HitFixture& f) { Def(f).frameFlags |= FrameFlags::CatchObjects; },
     .byObject = true, .record = 2, .owner = 6, .defender = 6},
    {.name = "piercing object is not caught",
     .setup = [](HitFixture& f) {
       Def(f).frameFlags |= FrameFlags::CatchObjects;
       Atk(f).attackFlags |= AttackFlags::PiercesArmour;
     },
     .byObject = true, .move = 51, .life = kHitLife, .record = 3, .recordHitstop = 10,
     .defenderHitstop = 12, .spark = 5, .sound = 7, .meter = 50, .combo = 1},
    {.name = "object auto-guarded: the owner takes result and hitstop",
     .setup = [](HitFixture& f) {
       Def(f).frameFlags = FrameFlags::Standing | FrameFlags::AutoGuard;
       // The object keeps no result and no hitstop, since both go to player 1, but its hit is
       // still used up: hitsLeft stays at the default 0.
       Def(f).attackFlags = AttackFlags::GuardStanding;
     },
     .byObject = true, .move = 0, .life = kChipLife, .owner = 2, .ownerHitstop = 10,
     .defenderHitstop = 12, .spark = 2, .mirror = 1, .sound = 3, .lock = 33},
    {.name = "object absorbed by armour",
     .setup = [](HitFixture& f) { Def(f).frameFlags |= FrameFlags::Armour; },
     .byObject = true, .move = 0, .life = kHitLife, .record = 7, .recordHitstop = 10,
     .defenderHitstop = 12, .spark = 5, .sound = 7, .meter = 50, .combo = 1, .flash = 233},
    {.name = "object just-guarded",
     .setup = [](HitFixture& f) {
       HoldBack(f);
       f.D().backInputTimer = 30;
     },
     .byObject = true, .move = 168, .record = 2, .spark = 17, .mirror = 1, .sound = 10,
     .freeze = 60, .meter = 20, .pushback = 1},
};

// Numbers CRand has handed out since it was seeded with kSeed.
int DrawsSinceSeed() {
  const int next = CRand();
  SeedCRand(kSeed);
  for (int n = 0; n < 16; ++n) {
    if (CRand() == next) return n;
  }
  return -1;
}

class HitChain : public HitFixture, public ::testing::WithParamInterface<ChainCase> {};

// The order matters. The object is placed first so that the setup can edit its frame; the
// snapshots come after the setup because the hit is judged from them; effects are marked and the
// generator seeded last, so that only the tested call is counted.
TEST_P(HitChain, DecidesAndApplies) {
  const ChainCase& c = GetParam();
  if (c.byObject) {
    // Takes player 1 out of its attack move, leaving the object as the only attacker.
    A().moveNumber = 0;
    PlaceObject(A(), 0, kObjectMove, 1, PunchFrame(), 100, 1);
  }
  if (c.setup) c.setup(*this);
  const CollisionSnapshot sd = TakeCollisionSnapshot(D());
  MarkEffects();
  SeedCRand(kSeed);
  if (c.byObject) {
    HitFighterWithObject(A(), D(), 0, sd);
  } else {
    HitFighterWithFighter(A(), D(), TakeCollisionSnapshot(A()), sd);
  }
  // Comes before the other checks so that nothing else can draw a number in between.
  EXPECT_EQ(DrawsSinceSeed(), c.draws);

  const CharacterObject& o = A().objects[0];
  EXPECT_EQ(D().moveNumber, c.move);
  EXPECT_EQ(D().life, c.life);
  EXPECT_EQ(D().attackResult, c.defender);
  EXPECT_EQ(D().hitstop, c.defenderHitstop);
  EXPECT_EQ(D().opponentFreeze, c.freeze);
  EXPECT_EQ(D().facing, c.facing);
  EXPECT_FLOAT_EQ(D().recoveryLock, c.lock);
  EXPECT_EQ(D().cornerPushbackActive, c.pushback);
  EXPECT_EQ(D().flashColour, c.flash);
  // The attacker is told of a just guard exactly when the defender gets its freeze.
  EXPECT_EQ(A().wasJustGuarded, c.freeze ? 1 : 0);
  EXPECT_EQ(A().superMeter, c.meter);
  EXPECT_EQ(A().comboCount, c.combo);
  if (c.byObject) {
    EXPECT_EQ(o.attackResult, c.record);
    EXPECT_EQ(o.hitstop, c.recordHitstop);
    EXPECT_EQ(o.hitsRemaining, c.hitsLeft);
    EXPECT_EQ(A().attackResult, c.owner);
    EXPECT_EQ(A().hitstop, c.ownerHitstop);
    // An object pays with its own hits; player 1's count must not move in any object row.
    EXPECT_EQ(A().hitsRemaining, 1);
  } else {
    EXPECT_EQ(A().attackResult, c.record);
    EXPECT_EQ(A().hitstop, c.recordHitstop);
    EXPECT_EQ(A().hitsRemaining, c.hitsLeft);
  }
  if (c.spark < 0) {
    EXPECT_EQ(SparkCount(), 0);
  } else {
    // Stops the test here if it fails, because LastSpark below needs a spark to return.
    ASSERT_EQ(SparkCount(), 1);
    const EffectObject& e = LastSpark();
    EXPECT_EQ(e.sequence, c.spark);
    EXPECT_EQ(e.mirror, c.mirror);
    EXPECT_EQ(e.sound, c.sound);
    EXPECT_EQ(e.drawMode, DrawMode::Additive);
    EXPECT_EQ(e.layer, 1);
    EXPECT_EQ(e.screenRelative, 0);
    if (c.px != kAny) {
      EXPECT_EQ(e.x, c.px);
      EXPECT_EQ(e.y, c.py);
    }
  }
}

// Test names may hold only letters, digits and underscores, so "hit standing" becomes
// hit_standing. Two row names that differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Cases, HitChain, ::testing::ValuesIn(kChain),
                         [](const ::testing::TestParamInfo<ChainCase>& info) {
                           std::string n;
                           for (const char* p = info.param.name; *p; ++p) {
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           }
                           return n;
                         });

}  // namespace
}  // namespace hit_test

namespace hit_test {
namespace {

// A target object: hurt box the whole 16 x 32 picture, body box as a fighter.
FrameRecord TargetFrame(uint16_t frameFlags) {
  FrameRecord r = StandFrame();
  // Replaces the stance and guard flags of the standing frame rather than adding to them; a target
  // given MayGuard has no Standing flag.
  r.frameFlags = frameFlags;
  return r;
}

TEST(HitGeometry, RectsOverlapCountsTouchingButNeverEmpty) {
  struct Case {
    Rect a, b;
    int overlap;
  };
  // The limits are one unit apart: a box starting at 10 touches one that ends at 10, and one
  // starting at 11 misses it. The empty box has no width, so it fails even well inside the other.
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5, 15, 15}, 1},
      {{0, 0, 10, 10}, {10, 0, 20, 10}, 1},    // edge to edge
      {{0, 0, 10, 10}, {10, 10, 20, 20}, 1},   // corner to corner
      {{0, 0, 10, 10}, {11, 0, 20, 10}, 0},
      {{0, 0, 10, 10}, {0, 11, 10, 20}, 0},
      {{0, 0, 10, 10}, {5, 5, 5, 8}, 0},       // empty inside
      {{0, 0, 0, 0}, {0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RectsOverlap(c.a, c.b) != 0, c.overlap != 0)
        << c.b.left << "," << c.b.top << "," << c.b.right << "," << c.b.bottom;
    // The answer must not depend on which box comes first.
    EXPECT_EQ(RectsOverlap(c.b, c.a) != 0, c.overlap != 0);
  }
}

TEST(HitGeometry, BoxesMirrorAroundTheAnchorAndTruncateTowardZero) {
  CollisionSnapshot s;
  s.spriteFrame = SpriteFrame{1, 0, 8, 32, 16, 32};
  s.x = 100.7;
  s.y = -10.9;
  const HitBox box{16, 8, 40, 16};
  s.facing = 1;
  // The anchor column is 8 and its row 32. Facing right, x runs from 100 + 16 - 8 = 108 to 100 +
  // 40 - 8 = 132, and the top is -10 + 8 - 32 = -34; rounding -10.9 down would give -35.
  EXPECT_EQ(SnapshotBoxToWorld(s, box), (Rect{108, -34, 132, -26}));
  s.facing = -1;
  // Facing left subtracts the same distances and swaps the edges: 100 - 32 = 68 and 100 - 8 = 92.
  EXPECT_EQ(SnapshotBoxToWorld(s, box), (Rect{68, -34, 92, -26}));
  s.x = -3.5;  // toward zero, not down
  s.facing = 1;
  // -3 - 8 = -11, where rounding down would give -12.
  EXPECT_EQ(SnapshotBoxToWorld(s, HitBox{0, 0, 4, 4}).left, -11);
  // Positions no table could produce stay defined.
  s.x = 1e300;
  // Converting such a double straight to an int would be undefined, so the result has to stop at
  // the largest int.
  EXPECT_EQ(SnapshotBoxToWorld(s, box).left, INT32_MAX);
}

TEST(HitGeometry, HitPointIsTheMiddleOfTheCommonAreaEvenWhenThereIsNone) {
  HitPoint p;
  EXPECT_EQ(p.X(), 0);
  p.Mark({0, 0, 10, 10}, {4, 2, 20, 6});
  // The common area runs from 4 to 10 across and from 2 to 6 down, with its middle at 7 and 4.
  EXPECT_EQ(p.X(), 7);
  EXPECT_EQ(p.Y(), 4);
  p.Mark({30, 2, 40, 6}, {30, 2, 40, 6});  // disjoint: left 30, right 10
  // Mark narrows the area left by earlier calls instead of starting again. The first call left 4
  // to 10, this one moves the left edge to 30, and (30 + 10) / 2 = 20. A fresh start would give
  // 35.
  EXPECT_EQ(p.X(), 20);
  HitPoint far;
  const Rect all{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  far.Mark(all, all);
  // The two extremes add up to -1, and half of that truncates to 0.
  EXPECT_EQ(far.X(), 0);
}

TEST_F(HitFixture, BothFightersCanHitEachOtherInOneTick) {
  D().moveNumber = kAttackMove;
  D().hitsRemaining = 1;
  ResolveCollisions(A(), D());
  // Player 2 attacks from its start-of-tick frame although player 1's hit
  // already put it into a reaction.
  EXPECT_EQ(A().moveNumber, 51);
  EXPECT_EQ(D().moveNumber, 51);
  // Player 1's hit is applied first and player 2's second. Player 2 gets its result after entering
  // its own reaction, so nothing clears it, while player 1's result is lost when player 1 is hit
  // in turn.
  EXPECT_EQ(D().attackResult, AttackResult::Hit);
  EXPECT_EQ(A().attackResult, 0);  // cleared by its own reaction move
  EXPECT_EQ(A().life, 9000);
  EXPECT_EQ(D().life, 9000);
}

TEST_F(HitFixture, ObjectClashByLevel) {
  struct Case {
    int16_t la, lb;
    int32_t resultA, resultB;
    int16_t hitsA, hitsB;
  };
  // The object that clashes pays with hits: two of level 2 each fall from 2 to 1. At 2 against 1
  // the stronger keeps both hits and has no result, so it can go on to hit something else.
  const Case cases[] = {
      {1, 1, 4, 4, 2, 2},  // equal: both clash, level 1 costs nothing
      {2, 2, 4, 4, 1, 1},
      {2, 1, 0, 4, 2, 1},  // only the weaker clashes and pays
      {1, 3, 4, 0, 1, 2},
      {0, 2, 0, 0, 2, 2},  // level 0 never clashes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.la << " vs " << c.lb);
    CharacterObject& a = PlaceObject(A(), 0, kObjectMove, c.la, PunchFrame(), 120, 1);
    CharacterObject& b = PlaceObject(D(), 0, kObjectMove, c.lb, PunchFrame(), 125, -1);
    // Starts each row with two hits, so that a cost of one can be told apart from being used up.
    a.hitsRemaining = b.hitsRemaining = 2;
    ClashObjects(A(), D(), 0, 0);
    EXPECT_EQ(a.attackResult, c.resultA);
    EXPECT_EQ(b.attackResult, c.resultB);
    EXPECT_EQ(a.hitsRemaining, c.hitsA);
    EXPECT_EQ(b.hitsRemaining, c.hitsB);
  }
  // Apart, or one already spent: nothing.
  CharacterObject& a = PlaceObject(A(), 0, kObjectMove, 2, PunchFrame(), 100, 1);
  CharacterObject& b = PlaceObject(D(), 0, kObjectMove, 2, PunchFrame(), 300, -1);
  ClashObjects(A(), D(), 0, 0);
  EXPECT_EQ(a.attackResult + b.attackResult, 0);
  // Now within reach, so only the missing hits of the second object can prevent the clash.
  b.x = 110;
  b.hitsRemaining = 0;
  ClashObjects(A(), D(), 0, 0);
  EXPECT_EQ(a.attackResult + b.attackResult, 0);
}

TEST_F(HitFixture, ObjectInAGuardingFrameNeitherStopsNorSpendsTheAttacker) {
  CharacterObject& a = PlaceObject(A(), 0, kObjectMove, 1, PunchFrame(), 100, 1);
  CharacterObject& b =
      PlaceObject(D(), 0, kTargetMove, 1, TargetFrame(FrameFlags::MayGuard), 130, -1);
  MarkEffects();
  for (int tick = 0; tick < 2; ++tick) {
    // Cleared on each pass, so the result found afterwards must come from that pass and not from
    // the one before.
    b.attackResult = 0;
    HitObjectWithObject(A(), D(), 0, 0);
    EXPECT_EQ(a.attackResult, 0);
    EXPECT_EQ(a.hitsRemaining, 1);
    EXPECT_EQ(b.attackResult, AttackResult::HitObject);
  }
  // One spark for each pass: the attacker is not spent and strikes the same target again.
  EXPECT_EQ(SparkCount(), 2);

  // Without the guard flag the same hit counts in full: the attacker gets a result and pays its
  // only hit.
  D().patternTable[kTargetMove].frames[0].frameFlags = 0;
  HitObjectWithObject(A(), D(), 0, 0);
  EXPECT_EQ(a.attackResult, AttackResult::HitObject);
  EXPECT_EQ(a.hitsRemaining, 0);
  // Spent: the next test does nothing.
  b.attackResult = 0;
  HitObjectWithObject(A(), D(), 0, 0);
  EXPECT_EQ(b.attackResult, 0);
  // Boxes are judged as objects: the owner fighter was never touched.
  EXPECT_EQ(D().life, kFullLife);
  EXPECT_EQ(A().attackResult, 0);
}

TEST_F(HitFixture, ObjectHitOnACounterHitFramePassesToTheOwner) {
  A().moveNumber = 0;
  D().x = 400;  // the owner is far from every box
  PlaceObject(A(), 0, kObjectMove, 1, PunchFrame(), 100, 1);
  CharacterObject& b =
      PlaceObject(D(), 0, kTargetMove, 1, TargetFrame(FrameFlags::CounterHitFrame), 130, -1);
  MarkEffects();
  HitObjectWithObject(A(), D(), 0, 0);
  EXPECT_EQ(b.attackResult, AttackResult::HitObject);
  // The owner's own frame (standing, may guard) chooses the reaction.
  EXPECT_EQ(D().moveNumber, 51);
  EXPECT_EQ(D().life, 9000);
  // The owner takes the hitstop and reaction of a direct hit although the boxes met only at the
  // object.
  EXPECT_EQ(D().hitstop, 12);
  // An ordinary object hit leaves this at 0. A hit passed on to the owner counts as one by the
  // fighter, so the pushback is set and player 1, not the object, gets the hitstop of 10.
  EXPECT_EQ(D().cornerPushbackActive, 1);
  EXPECT_EQ(A().hitstop, 10);
  EXPECT_EQ(A().comboCount, 1);
  // No result or hit count of an attack record is touched by the owner hit.
  EXPECT_EQ(A().attackResult, 0);
  EXPECT_EQ(A().hitsRemaining, 1);
  EXPECT_EQ(A().objects[0].attackResult, AttackResult::HitObject);
  // One spark only, the object test's own.
  ASSERT_EQ(SparkCount(), 1);
  EXPECT_EQ(LastSpark().sequence, 5);
}

TEST_F(HitFixture, FighterHitOnACounterHitObjectJudgesTheOwnersSnapshot) {
  D().x = 400;
  // Must come before the owner's snapshot below, which is what carries the armour into the test.
  SetMove(D(), 0, StandFrame()).frameFlags |= FrameFlags::Armour;
  CharacterObject& b =
      PlaceObject(D(), 0, kTargetMove, 1, TargetFrame(FrameFlags::CounterHitFrame), 130, -1);
  const CollisionSnapshot sa = TakeCollisionSnapshot(A());
  const CollisionSnapshot so = TakeCollisionSnapshot(D());
  // The owner's frame changes after the snapshot; the snapshot's armour holds.
  D().patternTable[0].frames[0].frameFlags = FrameFlags::Standing;
  MarkEffects();
  HitObjectWithFighter(A(), D(), sa, so, 0);
  EXPECT_EQ(A().attackResult, AttackResult::HitObject);
  EXPECT_EQ(A().hitsRemaining, 0);
  EXPECT_EQ(b.attackResult, AttackResult::HitObject);
  EXPECT_EQ(D().moveNumber, 0);  // absorbed
  EXPECT_EQ(D().life, 9000);
  // The flash colour of a fighter's attack, not the 233 of an object's, because player 1 struck
  // the object itself.
  EXPECT_EQ(D().flashColour, 223);
  EXPECT_EQ(D().flashTicks, game->drawEveryFrame ? 2 : 1);
  ASSERT_EQ(SparkCount(), 1);
  EXPECT_EQ(LastSpark().sequence, 5);
  // A throw never hits objects.
  A().attackResult = 0;
  A().hitsRemaining = 1;
  b.attackResult = 0;
  AttackFrame().attackFlags |= AttackFlags::Throw;
  // Takes a new snapshot of player 1, since the earlier one dates from before the throw flag was
  // set.
  HitObjectWithFighter(A(), D(), TakeCollisionSnapshot(A()), so, 0);
  EXPECT_EQ(b.attackResult, 0);
}

TEST_F(HitFixture, OnlyLiveObjectsOfTheRingAreTested) {
  // Live stretch 58, 59, 0 (wrapping); slot 59 is inactive; slot 5 lies
  // outside the stretch although it is marked active.
  A().moveNumber = 0;
  // Three hits each, so that one hit leaves an object able to strike again and the count shows how
  // often it did.
  for (int s : {58, 59, 0, 5}) {
    PlaceObject(A(), s, kObjectMove, 1, PunchFrame(), 100, 1).hitsRemaining = 3;
  }
  A().objectActive[59] = 0;
  A().objectOldest = 58;
  // The slot after the newest object and not part of the stretch itself: from 58 up to 1 covers
  // 58, 59 and 0.
  A().objectNext = 1;
  ResolveCollisions(A(), D());
  EXPECT_EQ(A().objects[58].attackResult, AttackResult::Hit);  // oldest first
  EXPECT_EQ(A().objects[58].hitsRemaining, 2);
  EXPECT_EQ(A().objects[59].attackResult, 0);
  EXPECT_EQ(A().objects[5].attackResult, 0);
  // Slot 0 met the defender in its reaction frame (move 51 has no boxes here)
  // yet still judged from the snapshot, so it hit as well.
  EXPECT_EQ(A().objects[0].attackResult, AttackResult::Hit);

  // A corrupt ring is not walked at all.
  A().objectOldest = 70;
  // This object still has two hits, so with its result cleared it would strike again if the ring
  // were walked.
  A().objects[58].attackResult = 0;
  ResolveCollisions(A(), D());
  EXPECT_EQ(A().objects[58].attackResult, 0);
}

}  // namespace
}  // namespace hit_test

namespace hit_test {
namespace {

// Tables come from files that may be hostile: any box, flag, move number or
// rate must keep the pass defined (run under the sanitizers).
TEST_F(HitFixture, HostileTablesKeepTheWholePassDefined) {
  // A small xorshift generator with a fixed start, so a failing round comes back on each run. It
  // is separate from CRand, whose draws during the pass cannot shift the test's data. The state
  // must not be zero, or it would stay zero.
  uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  // A quarter of the values are any 32 bits, a quarter the two extremes, and half lie from -20 to
  // 59. The small ones are needed for boxes that really meet; wild values alone would rarely get
  // past the overlap test.
  auto anyInt = [&]() -> int32_t {
    switch (next() % 4) {
      case 0:
        return static_cast<int32_t>(next());
      case 1:
        return static_cast<int32_t>(next() % 2) ? INT32_MAX : INT32_MIN;
      default:
        return static_cast<int32_t>(next() % 80) - 20;
    }
  };
  // The draws below take an index modulo 7, the number of entries here; change both together.
  const float oddRates[] = {800, 0, -1, 1e30f, -1e30f, std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
  auto randomFrame = [&] {
    FrameRecord r;
    for (HitBox& b : r.hurtBoxes) b = {anyInt(), anyInt(), anyInt(), anyInt()};
    for (HitBox& b : r.attackBoxes) b = {anyInt(), anyInt(), anyInt(), anyInt()};
    r.bodyBox = {anyInt(), anyInt(), anyInt(), anyInt()};
    r.damage = static_cast<int16_t>(next());
    r.chipDamage = static_cast<int16_t>(next());
    r.prorationRate = oddRates[next() % 7];
    r.attackFlags = static_cast<uint16_t>(next());
    r.frameFlags = static_cast<uint16_t>(next());
    r.airHitMove = static_cast<int16_t>(next());
    r.groundHitMove = static_cast<int16_t>(next());
    r.recoveryDelay = static_cast<int16_t>(next());
    r.hitVx = oddRates[next() % 7];
    r.hitEffect = static_cast<uint8_t>(next());
    r.hitSound = static_cast<uint8_t>(next());
    return r;
  };
  for (int round = 0; round < 3000; ++round) {
    for (int side = 0; side < 2; ++side) {
      CharacterBase& f = *fighter[side];
      // Three times out of four the fighter really attacks with the random frame. Otherwise the
      // move number is any 16-bit value, with no regard to the size of the tables.
      f.moveNumber = static_cast<uint16_t>(next() % 4 == 0 ? next() : kAttackMove);
      SetMove(f, kAttackMove, randomFrame());
      f.sequenceTable[kAttackMove].frames[0].anchorX = static_cast<int16_t>(next());
      // One position in eight is far beyond int range, to exercise the conversion of box
      // coordinates.
      f.x = next() % 8 == 0 ? 1e300 : static_cast<double>(next() % 700);
      f.y = -static_cast<double>(next() % 60);
      f.vx = static_cast<double>(static_cast<int>(next() % 11) - 5);
      // Includes 0, which is neither of the two directions.
      f.facing = static_cast<int8_t>(next() % 3) - 1;
      // Results, hits and life are restored each round. Without that the first hits would spend
      // the attacks and later rounds would stop at the early tests.
      f.attackResult = 0;
      f.hitsRemaining = 1;
      f.life = kFullLife;
      f.proration = next() % 5 == 0 ? std::numeric_limits<double>::quiet_NaN() : kFullProration;
      f.cpuControlled = static_cast<int32_t>(next() % 2);
      f.backInputTimer = static_cast<int16_t>(next() % 40);
      // Reaches 61, past the last slot 59, so some rings are invalid and others wrap.
      f.objectOldest = static_cast<int16_t>(next() % 62);
      f.objectNext = static_cast<int16_t>(next() % 62);
      for (int s = 0; s < kObjectSlots; ++s) {
        f.objectActive[s] = static_cast<int32_t>(next() % 2);
        CharacterObject& o = f.objects[s];
        o.moveNumber = static_cast<int16_t>(next() % 3 == 0 ? next() : kAttackMove);
        // Any 16-bit value, negative ones included, as an index into the frames of a move.
        o.frame = static_cast<int16_t>(next());
        o.x = static_cast<double>(next() % 700);
        o.facing = static_cast<int8_t>(next() % 3) - 1;
        o.attackResult = 0;
        o.hitsRemaining = static_cast<int16_t>(next() % 3);
        o.sequenceTable = f.sequenceTable;
      }
      // Covers level 0, which never clashes, as well as equal and unequal levels between the two
      // sides.
      f.patternTable[kAttackMove].level = static_cast<int16_t>(next() % 4);
    }
    // No outcome is compared: the rounds pass if both calls return without a crash or a sanitizer
    // report. Separation runs second, so it works on whatever state the hits have left.
    ResolveCollisions(A(), D());
    SeparateFighters(A(), D());
  }
  SUCCEED();
}

}  // namespace
}  // namespace hit_test
