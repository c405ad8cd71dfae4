#pragma once
// The numbers of the attacks the shared button rules start (RunButtons):
// 200 + button standing (201 close B, 202 far B), 204 + button crouching,
// 207 + button in the air, the throw 220, the dash attacks 230 + button and
// 233 + button with down. A class's move namespace takes them with
// `using namespace ButtonMove;` and names only its own moves.
#include <cstdint>

namespace ButtonMove {
constexpr uint16_t StandA = 200;
constexpr uint16_t CloseStandB = 201;
constexpr uint16_t FarStandB = 202;
constexpr uint16_t StandC = 203;
constexpr uint16_t CrouchA = 204;
constexpr uint16_t CrouchB = 205;
constexpr uint16_t CrouchC = 206;
constexpr uint16_t AirA = 207;
constexpr uint16_t AirB = 208;
constexpr uint16_t AirC = 209;
constexpr uint16_t Throw = 220;
constexpr uint16_t DashA = 230;
constexpr uint16_t DashB = 231;
constexpr uint16_t DashC = 232;
constexpr uint16_t DashDownA = 233;
constexpr uint16_t DashDownB = 234;
constexpr uint16_t DashDownC = 235;
}  // namespace ButtonMove
