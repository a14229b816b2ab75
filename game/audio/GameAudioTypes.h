#pragma once

namespace velmo {

class TypeRegistry;

// The audio manager, its scene components, their named operations and the audio commands.
void RegisterGameAudioTypes(TypeRegistry& types);

} // namespace velmo
