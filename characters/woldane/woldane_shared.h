#pragma once
// What woldaneB plays of woldane, as functions of the fighter (the only
// header a class that reuses them includes): the normal attacks 200..232
// (the rows of the shared interpreter, the crouching slide, the throw with
// its carrier group, the attacks out of the blended dash), their objects,
// the ground bursts and the bolts.
#include "characters/common/fighter_common.h"
#include "characters/common/move_select.h"

namespace woldane {

// One tick of the normal attack `moveNumber`; false when it is none of them.
// The crouching C slides off at slideVx.
bool NormalMove(CommonFighter& f, MoveTick& t, double slideVx);

// The throw's carrier (457): its damage and proration rate when it hurls
// the opponent, and the recovery delay it gives it then (-1: left alone,
// with noAirRecovery).
struct ThrowCarry {
  int damage;
  double rate;
  int16_t recoveryDelay;
};

// One tick of the objects of these attacks (the flashes 400..402, 441, 442,
// the followers 404, 405, 443, 460 and the carrier group 456..458); false
// for other numbers. The carrier publishes its facing in carrierFacing.
bool NormalObject(CommonFighter& f, int slot, MoveTick& t, const ThrowCarry& carry,
                  int32_t& carrierFacing);

// One tick of the ground bursts 406, 437 and the marching chain 408..410,
// and of the bolts 444..451; false for other numbers.
bool GroundObject(CommonFighter& f, int slot, MoveTick& t);

// The buttons of these attacks: B close below 70 px, the throw below 40, no
// crouching dash attacks, and in the air C forward (210) before 209.
extern const selection::ButtonRules kNormalButtons;

}  // namespace woldane
