#pragma once
// One of a fighter's 60 object slots: projectiles, companions and the other
// moving parts of a move.
#include <cstdint>

#include "core/pattern.h"

struct CharacterObject {
  int16_t moveNumber = 0;  // 400..499 for class objects
  int16_t frame = 0;
  int16_t frameTimer = 0;
  // Where the object's frames are looked up: the owner's table unless a
  // class points it at one of its own.
  SequenceEntry* sequenceTable = nullptr;
  double x = 0;  // stage, or screen pixels when screenRelative
  double y = 0;
  double vx = 0;  // along facing
  double vy = 0;
  double ax = 0;
  double ay = 0;
  int8_t facing = 1;
  uint8_t drawMode = 0;
  uint8_t layer = 0;  // 0 behind the fighters, 1 in front
  int32_t screenRelative = 0;
  int32_t drawShadow = 0;
  int32_t clipLeft = 0;
  int32_t clipTop = 0;
  int32_t clipRight = 0;
  int32_t clipBottom = 0;  // clipping applies while clipTop != clipBottom
  int32_t attackResult = 0;
  int16_t hitsRemaining = 0;
  int16_t hitstop = 0;
  int32_t movesDuringFreeze = 0;

  static constexpr double kDegreesPerRadian = 57.29579143313326;  // 180 / 3.141592

  void SetVelocityFromAngle(double degrees, double speed);
  // Direction of (dx, dy) in degrees, -180..180; reads nothing of the object.
  static double AngleOf(double dx, double dy);
};
