#pragma once
// The fighter base class. (Skeleton: the fighter framework fills it in.)
class CharacterBase {
 public:
  virtual ~CharacterBase() = default;
};
