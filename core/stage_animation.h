#pragma once
// The animated layers of a stage. The game-wide object only holds the current
// one and deletes it through this base; the stages derive from it.
class StageAnimation {
 public:
  virtual ~StageAnimation() = default;
};
