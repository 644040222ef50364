#pragma once

// Registers every component kind that content may name: the engine's own and the game's.
void registerGameKinds();
