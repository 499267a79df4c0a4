#include "servers/web/web_server.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/device/percent_coding.h"
#include "game/foundation/string_tools.h"
#include "servers/web/accounts.h"
#include "servers/web/deadline_server.h"
#include "servers/web/endpoints.h"

namespace holdout {
namespace {

constexpr auto kJson = "application/json";
/// Room for the largest progress with every byte of it escaped, and for the other fields beside it.
constexpr std::size_t kEscapedSize = 3;
constexpr std::size_t kRoomBeside = 4096;
constexpr std::size_t kLargestRequest = kEscapedSize * kLargestProgress + kRoomBeside;
/// A request's head, its body and the answer each get this long, however slowly they come.
constexpr std::chrono::seconds kAllowance{5};
/// Threads mostly wait on a slow network, so there are many: a crowd of slow clients leaves some free.
constexpr std::size_t kWorkers = 256;
constexpr int kLengthRequired = 411;
constexpr int kTooLarge = 413;
constexpr int kTooMany = 429;
constexpr int kServerFailure = 500;

/// A file of the same name in the data folder replaces each of these.
constexpr std::pair<std::string_view, std::string_view> kDocuments[] = {
    {"config.json", R"({"GuestAllow":true,"IsSpamOff":false,"MerchShopUrl":"-"})"},
    {"adsconfig.json", R"({"ads":[]})"},
};

std::string RouteOf(std::string_view file) {
    const std::size_t dot = file.find('.');
    return fmt::format(R"(/{}\{})", file.substr(0, dot), file.substr(dot));
}

bool HasTooManyFields(std::string_view body) {
    return static_cast<std::size_t>(std::ranges::count(body, '&')) >= kMostFields;
}

WebForm ParseForm(std::string body) {
    std::ranges::replace(body, '+', ' ');
    WebForm form;
    for (const std::string_view field : Split(body, '&')) {
        const std::size_t equals = field.find('=');
        if (equals == std::string_view::npos) continue;
        form.fields.emplace(PercentDecoded(field.substr(0, equals)), PercentDecoded(field.substr(equals + 1)));
    }
    return form;
}

std::string DatabaseIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "accounts.db";
}

/// The game sends every body with its length. Another framing could make the server keep a line of any length,
/// and without a length a body ends only with the connection.
bool HasPlainFraming(const httplib::Request& request) {
    if (request.has_header("Transfer-Encoding")) return false;
    return request.method != "POST" || request.has_header("Content-Length");
}

}  // namespace

class WebServer::Running {
public:
    Running(const std::string& address, int port, const std::string& folder, const WebLimits& limits)
        : accounts_(DatabaseIn(folder)),
          server_({.allowance = kAllowance,
                   .workers = kWorkers,
                   .connections_per_address = limits.connections_per_address}),
          hashings_(limits.hashings_per_address) {
        Configure();
        for (const WebEndpoint& endpoint : WebEndpoints()) Serve(endpoint);
        for (const auto& [file, usual] : kDocuments) Serve(std::filesystem::path(folder) / file, usual);
        Bind(address, port);
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        // Stopping does nothing to a server that has not begun to run.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~Running() { server_.stop(); }

    int Port() const { return port_; }

private:
    void Configure() {
        server_.set_payload_max_length(kLargestRequest);
        server_.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (HasPlainFraming(request)) return httplib::Server::HandlerResponse::Unhandled;
            response.status = kLengthRequired;
            return httplib::Server::HandlerResponse::Handled;
        });
        // The library's own options would let a second server share the port unnoticed.
        server_.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    void Bind(const std::string& address, int port) {
        if (port == 0) {
            port_ = server_.bind_to_any_port(address);
        } else if (server_.bind_to_port(address, port)) {
            port_ = port;
        }
        if (port_ <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
        server_.WidenBacklog();
    }

    /// Reads the form itself, because the library refuses one above 8 KB.
    void Serve(const WebEndpoint& endpoint) {
        server_.Post(
            RouteOf(endpoint.file),
            [this, endpoint](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& read) { Receive(endpoint, request, response, read); });
    }

    /// Nothing that is larger, or has more fields, than some endpoint takes is parsed.
    void Receive(const WebEndpoint& endpoint, const httplib::Request& request, httplib::Response& response,
                 const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&body](const char* bytes, std::size_t count) {
            return body.append(bytes, count).size() <= kLargestRequest;
        };
        if (!request.is_multipart_form_data() && (!read(append) || HasTooManyFields(body))) {
            response.status = kTooLarge;
            return;
        }
        if (!endpoint.hashes) return Answer(endpoint, std::move(body), response);
        if (!hashings_.Take(request.remote_addr)) {
            response.status = kTooMany;
            return;
        }
        Answer(endpoint, std::move(body), response);
        hashings_.GiveBack(request.remote_addr);
    }

    void Answer(const WebEndpoint& endpoint, std::string body, httplib::Response& response) {
        try {
            response.set_content(endpoint.answer(accounts_, ParseForm(std::move(body))), kJson);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "holdout-web: {} failed: {}\n", endpoint.file, failure.what());
            response.status = kServerFailure;
        }
    }

    void Serve(const std::filesystem::path& path, std::string_view usual) {
        server_.Get(RouteOf(path.filename().string()),
                    [path, usual](const httplib::Request&, httplib::Response& response) {
                        std::ifstream file(path, std::ios::binary);
                        response.set_content(
                            file ? std::string(std::istreambuf_iterator<char>(file), {}) : std::string(usual), kJson);
                    });
    }

    Accounts accounts_;
    DeadlineServer server_;
    AddressQuota hashings_;
    int port_ = 0;
    std::jthread thread_;
};

WebServer::WebServer(const std::string& address, int port, const std::string& data_folder, WebLimits limits)
    : running_(std::make_unique<Running>(address, port, data_folder, limits)) {}

WebServer::~WebServer() = default;

int WebServer::Port() const { return running_->Port(); }

}  // namespace holdout
