#pragma once

namespace velmo {

class TypeRegistry;

// The audio components, assets and named operations.
void RegisterAudioTypes(TypeRegistry& types);

} // namespace velmo
