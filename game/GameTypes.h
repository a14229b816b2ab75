#pragma once

namespace velmo {

class TypeRegistry;

// The game library's one registry of its component, asset and command types.
void RegisterGameTypes(TypeRegistry& types);

} // namespace velmo
