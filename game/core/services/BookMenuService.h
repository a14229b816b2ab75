#pragma once

namespace velmo {

class BookMenuService {
public:
    static constexpr const char* SERVICE_NAME = "book menu";
    virtual ~BookMenuService() = default;

    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
};

} // namespace velmo
