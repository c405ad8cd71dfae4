#include "core/game_system.h"

GameSystem::GameSystem(GraphicsDevice* g, InputDevice* i, SoundDevice* s)
    : graphics(g), input(i), sound(s) {}
GameSystem::~GameSystem() = default;
void GameSystem::LoadSoundEffects() {}
void GameSystem::LoadEffectPatterns() {}
void GameSystem::LoadEffectGraphics() {}
