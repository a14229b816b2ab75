#include "engine/core/Object.h"

namespace velmo {

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++) {}

Object::~Object() {
    if (handle_) handle_->ptr = nullptr;
}

const std::shared_ptr<ObjectHandle>& Object::Handle() const {
    if (!handle_) handle_ = std::make_shared<ObjectHandle>(ObjectHandle{const_cast<Object*>(this)});
    return handle_;
}

} // namespace velmo
