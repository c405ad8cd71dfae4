// kesh's move selection: the boost cancel, then the current set's command
// rows, the dashes, the air jump and the buttons; D switches the set.
#include "characters/common/move_select.h"
#include "characters/kesh/kesh.h"

namespace sel = selection;
namespace C = CommandCode;
namespace K = KeshMove;
using sel::ButtonOutcome;
using sel::ButtonStage;
using sel::CommandRow;
namespace Row = sel::Row;

namespace {

// Both set tables open with this one row, so a change to the boost cancel reaches both sets at
// once.
constexpr CommandRow kBoostCancel = sel::BoostCancelRow(sel::BoostRule::Kesh);

// Each row takes the command codes from its first value through its second, and the ranges
// overlap. The C code of a double quarter circle back lies in all three of its rows, costing 3000,
// 2000 and 1000, while the A code lies only in the last. Keep the dearest row first, since a
// search from the top would otherwise meet the 1000 row for a C input and never get to 311.
constexpr CommandRow kSet0[] = {
    kBoostCancel,
    {C::ForwardHalfCircleForwardC, C::ForwardHalfCircleForwardC, 3000, Row::Ground, 0,
     K::ChargeSuper},
    {C::DoubleQuarterCircleBackC, C::DoubleQuarterCircleBackC, 3000, Row::Ground, 0, 311},
    {C::DoubleQuarterCircleBackB, C::DoubleQuarterCircleBackC, 2000, Row::Ground, 0, 310},
    {C::DoubleQuarterCircleBackA, C::DoubleQuarterCircleBackC, 1000, Row::Ground, 0, 309},
    {C::DoubleQuarterCircleForwardC, C::DoubleQuarterCircleForwardC, 3000, Row::Ground, 0, 305},
    {C::DoubleQuarterCircleForwardB, C::DoubleQuarterCircleForwardC, 2000, Row::Ground, 0, 304},
    {C::DoubleQuarterCircleForwardA, C::DoubleQuarterCircleForwardC, 1000, Row::Ground, 0, 303},
    {C::ForwardDownDownForwardC, C::ForwardDownDownForwardC, 0, Row::Boost | Row::Ground, 0,
     K::RiseBoost},
    {C::ForwardDownDownForwardB, C::ForwardDownDownForwardC, 0, Row::Ground, 0, K::RiseB},
    {C::ForwardDownDownForwardA, C::ForwardDownDownForwardA, 0, Row::Ground, 0, K::RiseA},
    {C::QuarterCircleBackC, C::QuarterCircleBackC, 0, Row::Boost | Row::Ground, 0, K::HopBoost},
    {C::QuarterCircleBackB, C::QuarterCircleBackC, 0, Row::Ground, 0, K::HopB},
    {C::QuarterCircleBackA, C::QuarterCircleBackA, 0, Row::Ground, 0, K::HopA},
    {C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, Row::Boost | Row::Ground, 0,
     K::StrikeBoost},
    {C::QuarterCircleForwardA, C::QuarterCircleForwardC, 0, Row::Ground, 0, K::Strike},
};
constexpr int kSet0Count = sizeof kSet0 / sizeof kSet0[0];

// 263 started in the air pays its boost at frame 3 (moveVar0 100 marks it).
void MarkAirStart(CharacterBase& f) {
  // Height is negative above the ground, so a start at y 0 leaves moveVar0 as it was. The cast
  // holds because only kesh's own table names this hook.
  if (f.y < 0) static_cast<KeshCharacter&>(f).moveVar0 = 100;
}

// Works on a copy of the row, so a short positional row can be given an air start frame without
// naming its fields.
constexpr CommandRow AirFrom3(CommandRow r) {
  r.airStartFrame = 3;
  return r;
}

// B and C ranges differ by motion here. ShotB also spans the C code and can take a C input that
// the boost row above it turns down, whereas PillarB stops at B because PillarC has no boost
// condition.
constexpr CommandRow kSet1[] = {
    kBoostCancel,
    // The top super may cancel an attack that has not connected.
    {C::Sequence94, C::Sequence94, 3000, Row::Ground | Row::NoConnect | Row::NotCountered, 0,
     K::HoldSuper},
    {C::DoubleQuarterCircleBackC, C::DoubleQuarterCircleBackC, 3000, Row::Ground, 0, 314},
    {C::DoubleQuarterCircleBackB, C::DoubleQuarterCircleBackC, 2000, Row::Ground, 0, 313},
    {C::DoubleQuarterCircleBackA, C::DoubleQuarterCircleBackC, 1000, Row::Ground, 0, 312},
    AirFrom3({C::DoubleQuarterCircleForwardC, C::DoubleQuarterCircleForwardC, 3000, 0, 0, 308}),
    AirFrom3({C::DoubleQuarterCircleForwardB, C::DoubleQuarterCircleForwardC, 2000, 0, 0, 307}),
    AirFrom3({C::DoubleQuarterCircleForwardA, C::DoubleQuarterCircleForwardC, 1000, 0, 0, 306}),
    {C::QuarterCircleBackC, C::QuarterCircleBackC, 0, Row::Ground, 0, K::PillarC},
    {C::QuarterCircleBackB, C::QuarterCircleBackB, 0, Row::Ground, 0, K::PillarB},
    {C::QuarterCircleBackA, C::QuarterCircleBackA, 0, Row::Ground, 0, K::PillarA},
    {C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, Row::Boost | Row::Ground, 0,
     K::ShotBoost},
    {C::QuarterCircleForwardB, C::QuarterCircleForwardC, 0, Row::Ground, 0, K::ShotB},
    {C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, Row::Ground, 0, K::ShotA},
    {.lo = C::BackDownBackDownC,
     .hi = C::BackDownBackDownC,
     .flags = Row::Boost,
     .ground = K::HoverBoost,
     .airStartFrame = 3,
     .afterStart = MarkAirStart},
    AirFrom3({C::BackDownBackDownB, C::BackDownBackDownC, 0, 0, 0, K::HoverB}),
    AirFrom3({C::BackDownBackDownA, C::BackDownBackDownA, 0, 0, 0, K::HoverA}),
};
constexpr int kSet1Count = sizeof kSet1 / sizeof kSet1[0];

// Air C with down dives (223) in set 0, B with forward lunges (225); set 1
// has its own column of normals throughout.
ButtonOutcome Set0Buttons(CharacterBase& f, int b, ButtonStage stage) {
  // Button indices run 0 A, 1 B, 2 C. The call ends even when the gate refuses the dive, so air C
  // with down never turns into another air normal.
  if (stage == ButtonStage::Air && b == 2 && f.inputY == 1) {
    if (sel::Gate(f, K::Dive)) sel::Start(f, K::Dive);
    return ButtonOutcome::EndCall;
  }
  // Here the gate is part of the condition, so a refused lunge passes B on to the common button
  // handling. Comparing inputX with facing makes forward hold on either side.
  if (stage == ButtonStage::Standing && b == 1 && f.inputX == f.facing && sel::Gate(f, K::Lunge)) {
    sel::Start(f, K::Lunge);
    return ButtonOutcome::Started;
  }
  return ButtonOutcome::Pass;
}

ButtonOutcome TryOwn(CharacterBase& f, uint16_t m) {
  if (!sel::Gate(f, m)) return ButtonOutcome::Refused;
  sel::Start(f, m);
  return ButtonOutcome::Started;
}

// Where a base move plus the button index is used, the A, B and C moves must keep consecutive
// numbers: C adds 2 to the A move.
ButtonOutcome Set1Buttons(CharacterBase& f, int b, ButtonStage stage) {
  const auto offset = static_cast<uint16_t>(b);
  switch (stage) {
    case ButtonStage::Dash:
      // The dash stage starts its attack without asking the gate, unlike the other stages here.
      sel::Start(f, static_cast<uint16_t>((f.inputY == 1 ? K::DashDownA1 : K::DashA1) + offset));
      return ButtonOutcome::Started;
    case ButtonStage::Air:
      // As with the set 0 dive, a refused air normal still ends the call.
      if (sel::Gate(f, K::AirA1 + offset)) sel::Start(f, K::AirA1 + offset);
      return ButtonOutcome::EndCall;
    case ButtonStage::Crouching:
      return TryOwn(f, K::CrouchA1 + offset);
    case ButtonStage::Standing:
      if (b == 2) return ButtonOutcome::Pass;  // the throw first
      // Standing A and B are picked by name, not by offset, so their numbers need not be adjacent.
      return TryOwn(f, b == 0 ? K::StandA1 : K::StandB1);
    case ButtonStage::AfterThrow:
      // Standing C was passed over in the Standing stage and gets its normal here, once the throw
      // has had its turn.
      return TryOwn(f, K::StandC1);
  }
  return ButtonOutcome::Pass;
}

// Set 0 one air dash a jump and turns to the opponent before the air jump;
// set 1 two air dashes. The back dash adds no momentum.
constexpr sel::Selection kSelection0{
    .rows = kSet0,
    .rowCount = kSet0Count,
    .dash = {.airDashLimit = 1, .backDashMomentum = false},
    .buttons = {.hook = Set0Buttons},
    .airJumpTurns = true};
constexpr sel::Selection kSelection1{.rows = kSet1,
                                     .rowCount = kSet1Count,
                                     .dash = {.airDashLimit = 2, .backDashMomentum = false},
                                     .buttons = {.hook = Set1Buttons}};

}  // namespace

void KeshCharacter::StartMoveFromInput() {
  // Any moveSet other than 1 uses the set 0 tables. A true result ends the call, so a command or
  // normal wins over D pressed on the same tick.
  if (sel::Select(*this, moveSet == 1 ? kSelection1 : kSelection0)) return;
  // Index 3 is D. It counts only on the ground and with the gate's consent, and moveSet itself is
  // not written here.
  if (sel::Pressed(*this, 3) && sel::Grounded(*this) && sel::Gate(*this, K::SetSwitch)) {
    sel::Start(*this, K::SetSwitch);
  }
}
