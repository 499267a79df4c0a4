#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/device/http.h"

namespace holdout {

/// HTTP on libcurl, in a thread of its own. It speaks http and https only, also after a redirect,
/// and validates certificates.
class CurlHttp final : public Http {
public:
    struct Limits {
        std::chrono::milliseconds deadline = std::chrono::seconds(20);  ///< For a whole exchange.
        std::size_t reply_bytes = std::size_t{8} << 20U;
    };

    CurlHttp() : CurlHttp(Limits()) {}
    explicit CurlHttp(Limits limits);
    /// Abandons whatever is under way.
    ~CurlHttp() override;

    HttpRequest Get(const std::string& url) override { return Send(url, std::nullopt); }
    HttpRequest Post(const std::string& url, const FormFields& fields) override;
    /// A desktop always reaches at least itself.
    bool IsReachable() const override { return true; }
    void Poll() override;

private:
    class Exchange;
    class Worker;

    HttpRequest Send(const std::string& url, std::optional<std::string> form);

    Limits limits_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace holdout
