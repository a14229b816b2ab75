#pragma once

namespace velmo {

class Engine;

// Connects the game's subsystems to the engine and to each other for one run: the global flowchart's
// creation hook, the save history kind, and the hooks through which the core reaches the other
// subsystems. Call once per engine, after the engine's modules are added.
void SetUpGame(Engine& engine);

} // namespace velmo
