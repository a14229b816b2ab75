#pragma once
#include "engine/platform/InputScript.h"

namespace velmo {

class Engine;
class FramePacer;
class TypeRegistry;
class Window;

// The engine library's one registry of its component and asset types.
void RegisterEngineTypes(TypeRegistry& types);

struct EngineSetupOptions {
    Window* window = nullptr;    // null: headless
    FramePacer* pacer = nullptr; // the frame loop's, when it has one
    InputScript script;
};

// Gives the engine its frame (a FrameBuffer of the reference size) and adds the engine's modules in frame
// order: platform events first.
void AddEngineModules(Engine& engine, EngineSetupOptions options);

} // namespace velmo
