#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace holdout {

/// What a service of the device answers in its own time. It changes only between frames.
template <class Value>
struct Answered {
    bool done = false;
    std::string error;  ///< Empty unless it failed.
    Value value{};

    bool Succeeded() const { return done && error.empty(); }
};

struct NoValue {};

template <class Value = NoValue>
using Asked = std::shared_ptr<const Answered<Value>>;

template <class Value = NoValue>
Asked<Value> AnswerAtOnce(Value value = {}) {
    return std::make_shared<Answered<Value>>(Answered<Value>{true, {}, std::move(value)});
}

template <class Value = NoValue>
Asked<Value> RefuseAtOnce(std::string error) {
    return std::make_shared<Answered<Value>>(Answered<Value>{true, std::move(error)});
}

/// Waits for the answer to a request that the routine keeps: `co_await Done(request);`.
template <class Reply>
Until Done(const std::shared_ptr<const Reply>& request) {
    return Until([reply = request.get()] { return reply->done; });
}

}  // namespace holdout
