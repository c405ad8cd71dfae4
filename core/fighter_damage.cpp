// Damage factors, guarding, combos and score.
#include <cmath>

#include "core/character_base.h"
#include "core/game_system.h"
#include "platform/crandom.h"

namespace {

constexpr int kTraining = 1;
constexpr int kScoreAttack = 2;
constexpr uint32_t kScoreUnit = 100000000;
constexpr int16_t kJustGuardPress = 30;

// Unsigned arithmetic as the score is unsigned: wraps instead of overflowing.
uint32_t HitScore(int32_t damage, int32_t chain, uint32_t maxCombo, int16_t combo) {
  // Damage is cut to whole hundreds, so a hit below 100 scores nothing. Damage 1250 with chain 3,
  // maxCombo 4 and combo 2 gives 12 * 3 * 4 * 2 = 288.
  return static_cast<uint32_t>(damage / 100) * static_cast<uint32_t>(chain) * maxCombo *
         static_cast<uint32_t>(combo);
}

}  // namespace

double CharacterBase::AttackerDamageFactor() const {
  const double g = boostGauge / 10000 + 1;
  if (game->gameMode == kScoreAttack) return g;
  switch (game->damageLevel) {
    case 1:
      return g / 2;
    case 2:
      return g;
    default:
      return 2 * g;
  }
}

// Runs from 1 at 10000 life down to 0.5 at 0, so a weakened fighter loses less per hit.
double CharacterBase::DefenderLifeFactor() const { return life * 0.5 / 10000 + 0.5; }

double CharacterBase::ProrationFactor() const {
  const double f = proration / 10000;
  return f > 1 ? 1 : f;
}

void CharacterBase::DealDamage(int32_t damage, double rate) {
  CharacterBase* opponent = Opponent();
  // A count of 0 marks the first hit of a combo; comboDamage is later measured from the life
  // stored here.
  if (comboCount == 0) {
    opponent->comboStartLife = opponent->life;
    opponent->comboBaseLife = opponent->life;
  }
  const double scaled =
      ProrationFactor() * (opponent->DefenderLifeFactor() * (AttackerDamageFactor() * damage));
  opponent->life -= static_cast<int32_t>(std::trunc(scaled));
  shownProration = proration / 100;
  // The rate is in thousandths and is applied after the damage, so a hit weakens the following
  // ones and not itself. A rate of 800 takes 10000 to 8000.
  proration = proration * rate / 1000;
  if (proration > kFullProration) proration = proration * rate / 1000;
  ++comboCount;
  shownComboCount = comboCount;
  comboDisplayTimer = 180;
  comboDamage = opponent->comboBaseLife - opponent->life;
  // The maximum must be raised before scoring, since HitScore multiplies by it.
  if (static_cast<uint32_t>(comboCount) > maxCombo) maxCombo = static_cast<uint32_t>(comboCount);
  if (static_cast<uint32_t>(comboDamage) > maxComboDamage) {
    maxComboDamage = static_cast<uint32_t>(comboDamage);
  }
  ++scoreChain;
  AddScore(HitScore(damage, scoreChain, maxCombo, comboCount));
}

// Scores a hit without touching life or comboCount. A null record adds no points but still
// lengthens the chain.
void CharacterBase::ScoreResolvedHit(const FrameRecord* record) {
  if (static_cast<uint32_t>(comboCount) > maxCombo) maxCombo = static_cast<uint32_t>(comboCount);
  if (static_cast<uint32_t>(comboDamage) > maxComboDamage) {
    maxComboDamage = static_cast<uint32_t>(comboDamage);
  }
  ++scoreChain;
  const int32_t damage = record != nullptr ? record->damage : 0;
  AddScore(HitScore(damage, scoreChain, maxCombo, comboCount));
}

void CharacterBase::AddScore(uint32_t n) {
  score += n;
  // Carries into scoreHigh: 99999900 plus 300 leaves 200 and one more unit.
  while (score >= kScoreUnit) {
    score -= kScoreUnit;
    ++scoreHigh;
  }
}

int CharacterBase::CanGuard(const FrameRecord* attackerFrame, const FrameRecord* ownFrame) {
  const uint16_t a = attackerFrame != nullptr ? attackerFrame->attackFlags : 0;
  const uint16_t f = ownFrame != nullptr ? ownFrame->frameFlags : 0;
  if (noGuardTimer > 0) return 0;
  if (a & AttackFlags::Throw) return 0;
  if (!(f & FrameFlags::MayGuard) && wasJustGuarded == 0) return 0;
  // A fighter that has just guarded may guard again only outside a hit reaction and with
  // backInputTimer at 30 or more.
  if (wasJustGuarded && (IsInHitReaction() || backInputTimer < kJustGuardPress)) return 0;
  if (!(a & AttackFlags::GuardAir) && y < 0 &&
      (wasJustGuarded == 0 || backInputTimer < kJustGuardPress)) {
    return 0;
  }
  // Height is 1, crouching, only when the attack can be guarded crouching but not standing.
  const int8_t height =
      !(a & AttackFlags::GuardStanding) && (a & AttackFlags::GuardCrouching) ? 1 : 0;
  if (cpuControlled) {
    if (game->gameMode == kTraining) {
      if (game->dummyGuard == 0) return 0;
      inputY = height;
      return 1;
    }
    // Not part of a replay: replays hold only human fighters.
    if (CRand() > cpuLevel * 10000) return 0;
    // The CPU's inputY is overwritten to suit the attack, so this query changes state.
    inputY = height;
    return 1;
  }
  const int back = Opponent()->x > x ? -1 : 1;
  // Once guarding, either horizontal direction keeps the guard up; starting one needs the
  // direction away from the opponent.
  if (inputX != back && !(IsGuarding() && inputX != 0)) return 0;
  if (y == 0) {
    if (inputY == 1 && !(a & AttackFlags::GuardCrouching)) return 0;
    if (inputY != 1 && !(a & AttackFlags::GuardStanding)) return 0;
  }
  return 1;
}
