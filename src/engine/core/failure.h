#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace holdout {

/// A mistake of our own code or content. It ends the callback it happens in, and is logged.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& what);
[[noreturn]] void FailEmptyHandle(const std::type_info& type);

}  // namespace holdout
