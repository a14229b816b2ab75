#pragma once

namespace velmo {

class CodeLockService {
public:
    static constexpr const char* SERVICE_NAME = "code lock";
    virtual ~CodeLockService() = default;

    virtual void Hide() = 0;
};

} // namespace velmo
