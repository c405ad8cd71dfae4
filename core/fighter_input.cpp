// Input reading, the input history and replay-safe random numbers.
#include "core/character_base.h"
#include "core/game_system.h"
#include "platform/crandom.h"
#include "platform/input_device.h"

namespace {

constexpr int kTraining = 1;
constexpr uint8_t kReplayPlaying = 1;
constexpr uint8_t kReplayRecording = 2;
constexpr int16_t kJustGuardWindow = 60;
constexpr uint8_t kDashBufferTicks = 15;
// A computer plan asks for its move until it is carried out or the fighter
// is hit or guards, which on data that shows its moves may take thousands
// of ticks (a plan made in flight and carried out only from a jump). On data
// that cannot show the move (an empty crouching jab from an empty crouch,
// where nothing can hit the fighter either) it would ask for good and the
// round could never end. So a plan is given up only once it has stood this
// long (about ten seconds) with the fighter in frames without a picture.
constexpr int32_t kMaxPlanTicks = 1800;

}  // namespace

void CharacterBase::ReadInput() {
  if (cpuControlled) {
    if (game->gameMode == kTraining) {
      // The training dummy only takes its stance.
      for (uint8_t& b : buttonPressed) b = 0;
      inputX = 0;
      inputY = game->dummyStance == 1 ? -1 : game->dummyStance == 2 ? 1 : 0;
      return;
    }
    if (cpuPlan == 0 || cpuPlan != cpuPlanCounted || CurrentSpriteFrame().sprite >= 0) {
      cpuPlanTicks = 0;
    } else if (++cpuPlanTicks >= kMaxPlanTicks) {
      cpuPlan = 0;
      cpuPlanTicks = 0;
    }
    CpuThink();
    cpuPlanCounted = cpuPlan;
    if (game->roundAnnounce != 0 || game->roundOver != 0) {
      for (uint8_t& b : buttonPressed) b = 0;
      command = CommandCode::None;
    }
    return;
  }

  uint8_t mask = inputDevice != nullptr ? inputDevice->GetButtons(playerIndex) : 0;
  if (game->replayMode == kReplayPlaying) {
    mask = static_cast<uint8_t>(game->replay.ReadWord() & 0xFF);
  } else if (game->replayMode == kReplayRecording) {
    game->replay.WriteWord(mask);
  }

  inputX = 0;
  inputY = 0;
  for (uint8_t& b : buttonPressed) b = 0;
  if (mask & button::Up) {
    inputY = -1;
  } else if (mask & button::Down) {
    inputY = 1;
  }
  const bool right = mask & button::Right;
  const bool left = mask & button::Left;
  if (right && left) {
    inputX = facing == 1 ? -1 : 1;  // away from where the fighter faces wins
  } else if (right) {
    inputX = 1;
  } else if (left) {
    inputX = -1;
  }
  for (int i = 0; i < 4; ++i) {
    if (mask & (button::A << i)) {
      buttonPressed[i] = buttonHeld[i] == 0 ? 1 : 0;
      buttonHeld[i] = 1;
    } else {
      buttonHeld[i] = 0;
    }
  }
  if (game->roundAnnounce != 0 || game->roundOver != 0) {
    for (uint8_t& b : buttonPressed) b = 0;
    command = CommandCode::None;
  }

  uint8_t entry = 0;
  if (inputX == 1) entry |= 0x01;
  if (inputX == -1) entry |= 0x02;
  if (inputY == 1) entry |= 0x04;
  if (inputY == -1) entry |= 0x08;
  for (int i = 0; i < 4; ++i) {
    if (buttonPressed[i]) entry |= static_cast<uint8_t>(0x10 << i);
  }
  if (historyPos < 0 || historyPos >= kInputHistorySize) historyPos = 0;
  inputHistory[historyPos] = entry;
  if (entry > 15) {
    if (moveNumber >= MoveNumber::FirstAttack) {
      bufferedAttackInput = entry;
    } else if (moveNumber >= MoveNumber::Dash && moveNumber <= MoveNumber::AirBackDash) {
      bufferedDashInput = entry;
      bufferedDashTimer = kDashBufferTicks;
    }
  }
  historyPos = static_cast<int16_t>((historyPos + 1) % kInputHistorySize);

  const CharacterBase* opponent = Opponent();
  const int back = opponent->x > x ? -1 : 1;
  if (inputX == back && backInputTimer == 0 && horizontalHeld == 0) {
    backInputTimer = kJustGuardWindow;
  }
  if (opponent->hitstop == 0 && backInputTimer > 0) --backInputTimer;
  horizontalHeld = inputX != 0 ? 1 : 0;

  RecognizeCommand();
}

int CharacterBase::Random(int lo, int hi) {
  int32_t r = CRand();
  if (game->replayMode == kReplayPlaying) {
    r = game->replay.ReadWord() & 0x7FFF;  // a hostile word stays inside lo..hi-1
  } else if (game->replayMode == kReplayRecording) {
    game->replay.WriteWord(r);
  }
  // 64-bit so that wide ranges cannot overflow; division truncates toward zero.
  return static_cast<int>(lo + (static_cast<int64_t>(hi - lo) * r) / 32768);
}

int CharacterBase::ObjectRandom() { return game->objectRandom.Next(); }

void CharacterBase::ClearBufferedInput() {
  bufferedAttackInput = 0;
  bufferedDashInput = 0;
}

void CharacterBase::ClearInputHistory() {
  for (uint8_t& entry : inputHistory) entry = 0;
  command = CommandCode::None;
}
