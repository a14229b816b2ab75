#include "engine/flow/SaveHistoryBase.h"

#include "engine/core/Engine.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/flow/FlowRuntime.h"

#include <chrono>
#include <ctime>

namespace velmo {

void SaveHistoryBase::AddSavePoint(const std::string& savePointKey, const std::string& sceneName,
                                   const std::string& savePointDescription) {
    nlohmann::ordered_json j;
    j["savePointKey"] = savePointKey;
    j["savePointDescription"] = savePointDescription;
    j["sceneName"] = sceneName;
    savePoint = j.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool SaveHistoryBase::ReadBaseSavePoint(const std::string& text, std::string& key, std::string& sceneName,
                                        std::string& description) {
    nlohmann::json j;
    std::string error;
    if (!ParseJson(text, j, error) || !j.is_object()) return false;
    auto str = [&](const char* k, std::string& out) {
        auto it = j.find(k);
        if (it == j.end() || !it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    return str("savePointKey", key) && str("sceneName", sceneName) &&
           str("savePointDescription", description);
}

void SaveHistoryBase::LoadLatestSavePoint() {
    if (!CheckIfThereIsSavePoint()) return;
    std::string key, scene, description;
    if (!ReadBaseSavePoint(savePoint, key, scene, description)) {
        Log::Error("The save point cannot be read");
        return;
    }
    Engine* e = Engine::TryGet();
    if (!e) return;
    e->Scenes().LoadSceneAsync(scene, LoadSceneMode::Single, [key](Scene* loaded) {
        if (!loaded) return;
        if (FlowRuntime* rt = FlowRuntime::TryGet()) rt->Saves().NotifySavePointLoaded(key);
    });
}

std::unique_ptr<SaveHistoryBase> SaveHistoryBase::Duplicate() const {
    auto copy = std::make_unique<SaveHistoryBase>();
    copy->version = version;
    copy->savePoint = savePoint;
    copy->modified = modified;
    return copy;
}

int64_t SaveHistoryBase::NowTicks() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    int64_t offset = local.tm_gmtoff;
    int64_t unixTicks = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    constexpr int64_t TICKS_AT_UNIX_EPOCH = 621355968000000000LL;
    return TICKS_AT_UNIX_EPOCH + unixTicks + offset * 10000000LL;
}

} // namespace velmo
