#pragma once

namespace velmo {

class TypeRegistry;

// The UI's component and asset types and the named operations content may bind to.
void RegisterUiTypes(TypeRegistry& types);

} // namespace velmo
