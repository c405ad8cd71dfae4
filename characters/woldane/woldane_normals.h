#pragma once
// woldane's normal attacks 200..232, which woldaneB plays too: the rows of
// the shared interpreter, the crouching slide, the throw with its carrier
// group and the attacks out of the blended dash, as one call of the move
// state machine (the only header a class that reuses them includes).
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

// The buttons of these attacks: B close below 70 px, the throw below 40, no
// crouching dash attacks, and in the air C forward (210) before 209.
extern const selection::ButtonRules kNormalButtons;

}  // namespace woldane
