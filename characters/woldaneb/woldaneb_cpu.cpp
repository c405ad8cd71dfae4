// woldaneB's computer player is woldane's, with its own rules: the first
// class's two draws on the first tick of a reaction, dash plans that only
// dash in, and a dash plan after a normal that always follows its draw.
#include "characters/woldaneb/woldaneb.h"

void WoldaneBCharacter::CpuThink() {
  woldane::CpuRules rules;
  rules.frame.reactionDrawsTwice = true;
  woldane::CpuThink(*this, flightActive > 0, rules);
}
