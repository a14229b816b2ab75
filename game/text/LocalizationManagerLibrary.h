#pragma once
#include "engine/core/Asset.h"
#include "game/text/LocalizationLanguageData.h"

#include <string>
#include <vector>

namespace velmo {

// The languages offered, in menu order; index 0 is used when none was chosen.
class LocalizationManagerLibrary : public Asset {
public:
    std::vector<LocalizationLanguageData> languageDataList;

    // The first index whose code is exactly this, else -1.
    int GetLanguageIndex(const std::string& code) const {
        for (size_t i = 0; i < languageDataList.size(); ++i)
            if (languageDataList[i].code == code) return static_cast<int>(i);
        return -1;
    }

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("languageDataList", languageDataList);
    }
};

} // namespace velmo
