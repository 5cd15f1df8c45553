#pragma once

#include <exception>
#include <memory>

namespace Quorvex::Vircom {

/// Work that may still be under way. Copies share one state, and any thread may finish or ask it.
class Task {
public:
    static Task Completed();

    void Complete() const { Finish(nullptr); }
    void Fail(std::exception_ptr error) const { Finish(std::move(error)); }
    bool IsCompleted() const;
    void RethrowFailure() const;

private:
    struct State;
    static std::shared_ptr<State> NewState();
    void Finish(std::exception_ptr error) const;

    std::shared_ptr<State> m_state = NewState();
};

} // namespace Quorvex::Vircom
