#pragma once
#include "engine/core/Component.h"

#include <string>

namespace velmo {

// Beside a flowchart on its object: the category of that flowchart's texts in the localisation tables, in
// place of the one derived from its scene and localisation id. Content:
//   {"type": "FlowchartTextCategory", "quorlLocId": "Street_Neighbour"}
class FlowchartTextCategory : public Component {
public:
    // Empty: the derived category.
    std::string quorlLocId;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("quorlLocId", quorlLocId);
    }
};

} // namespace velmo
