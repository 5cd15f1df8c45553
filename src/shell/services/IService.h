#pragma once

namespace Code::Services {

/// Marks what `AllServices` can hold. Every implementation is also `Tracked`, so its users keep it in a `Ref`.
class IService {
public:
    virtual ~IService() = default;
};

} // namespace Code::Services
