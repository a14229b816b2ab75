#pragma once

namespace velmo {

class TypeRegistry;

// The flowchart component and the runtime's own commands and event handlers.
void RegisterFlowTypes(TypeRegistry& types);

} // namespace velmo
