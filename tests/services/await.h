#pragma once

#include <gtest/gtest.h>

#include "engine/device/http.h"
#include "tests/support/process.h"

namespace holdout {

/// The answer to a request that no game is there to poll for.
inline HttpReply Await(Http& client, const HttpRequest& request) {
    EXPECT_TRUE(Eventually([&] { return client.Poll(), request->done; }));
    return *request;
}

}  // namespace holdout
