#pragma once
#include <stdexcept>
#include <string>

namespace velmo {

// Bad content found while loading: the message names the file, object, component and field.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace velmo
