#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "tests/support/connection.h"

namespace holdout {

/// A form posted to the web server on a port of this machine, by hand, from one of its addresses.
struct FormPost {
    std::string_view file;
    std::string_view body;
    std::string from = Connection::kThisMachine;
    std::chrono::milliseconds patience = std::chrono::seconds(10);
};

/// The answer's status, 0 when none comes in time.
int StatusOf(int port, const FormPost& post);

}  // namespace holdout
