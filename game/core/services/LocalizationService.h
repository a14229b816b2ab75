#pragma once
#include <string>

namespace velmo {

// The localisation tables as start-up drives them.
class LocalizationService {
public:
    static constexpr const char* SERVICE_NAME = "localisation";
    virtual ~LocalizationService() = default;

    virtual void Init() = 0;
    virtual void StartOnlineUpdate() = 0;
    virtual bool OnlineUpdateRunning() const = 0;
    virtual void SetActiveLanguage(const std::string& language) = 0;
};

} // namespace velmo
