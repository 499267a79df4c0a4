/*
 * Runs web requests on one background thread and brings the replies back to the thread that polls.
 * `Send` wraps a request in an `Exchange` and queues it with the `Worker`, whose thread begins it,
 * drives it and puts it on the list of ended ones. `Poll` takes that list and moves each result
 * into the reply that the caller has held since `Send`. Until then the worker writes to a private
 * reply, so the caller needs no lock as long as it reads on the polling thread.
 */
#include "desktop/http/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/failure.h"
#include "engine/device/link_opener.h"
#include "engine/device/percent_coding.h"

namespace holdout {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kFirstErrorStatus = 400;

/// A proxy that the environment names is no way to the servers on this machine.
std::string HostsWithoutProxy() {
    // The lower-case name wins. libcurl understands `*` only when it stands alone, so it is passed
    // on without the local hosts in front.
    const char* configured = std::getenv("no_proxy");
    if (configured == nullptr) configured = std::getenv("NO_PROXY");
    if (configured != nullptr && std::string_view(configured) == "*") return configured;
    return fmt::format("localhost,127.0.0.1,::1,{}", configured != nullptr ? configured : "");
}

}  // namespace

/// One request. It belongs to one thread at a time, and the game sees its reply only in `Deliver`.
class CurlHttp::Exchange {
public:
    Exchange(const std::string& url, const std::optional<std::string>& form, const Limits& limits)
        : most_bytes_(limits.reply_bytes) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.deadline.count()));
        // libcurl copies its string options, so this temporary may end with the line.
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        // Without this, libcurl may use signals for its time-outs, which does not suit a program
        // with several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name lookup that nobody needs any more.
        Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        // libcurl keeps this address, so an exchange must stay where it is; only the pointer that
        // owns it moves about.
        Set(CURLOPT_WRITEDATA, this);
        // Setting the fields also turns the request into a POST. Without a form it stays a GET.
        if (form) Set(CURLOPT_COPYPOSTFIELDS, form->c_str());
    }

    CURL* Handle() const { return handle_.get(); }
    HttpRequest Request() const { return shared_; }

    void End(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        reply_.done = true;
        reply_.status = static_cast<int>(status);
        // `Receive` refuses bytes by returning too small a count, which libcurl reports as a write
        // error.
        if (result == CURLE_WRITE_ERROR) {
            reply_.error = "The reply is too large";
        } else if (result != CURLE_OK) {
            reply_.error = curl_easy_strerror(result);
        } else if (status >= kFirstErrorStatus) {
            reply_.error = fmt::format("HTTP {}", status);
        }
    }
    // Fills the shared object in place, so that every holder of the request sees the reply.
    void Deliver() { *shared_ = std::move(reply_); }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        const CURLcode result = curl_easy_setopt(Handle(), option, value);
        if (result != CURLE_OK) Fail(fmt::format("Cannot set up a web request: {}", curl_easy_strerror(result)));
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        // The default limit is 8 << 20 = 8388608 bytes. A body of exactly that size is kept, and
        // one more byte ends the transfer.
        if (exchange.reply_.body.size() + count > exchange.most_bytes_) return 0;
        exchange.reply_.body.append(bytes, count);
        return count;
    }

    std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
    std::size_t most_bytes_;
    HttpReply reply_;
    std::shared_ptr<HttpReply> shared_ = std::make_shared<HttpReply>();
};

class CurlHttp::Worker {
public:
    using Exchanges = std::vector<std::unique_ptr<Exchange>>;

    // The stop is requested before the wake-up, so that the thread sees it as soon as its wait
    // ends. `thread_` is the last member and is therefore joined first, while the lists and the
    // multi handle still exist.
    ~Worker() {
        thread_.request_stop();
        curl_multi_wakeup(multi_.get());
    }

    void Add(std::unique_ptr<Exchange> exchange) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(exchange));
        curl_multi_wakeup(multi_.get());
    }
    Exchanges TakeEnded() { return Take(ended_); }

private:
    // Empties the list under the lock, so that the exchanges themselves are handled without
    // holding it.
    Exchanges Take(Exchanges& list) {
        const std::scoped_lock lock(mutex_);
        return std::exchange(list, {});
    }

    void Work(const std::stop_token& stop) {
        constexpr int kLongestWaitMilliseconds = 1000;
        while (!stop.stop_requested()) {
            for (auto& exchange : Take(waiting_)) Begin(std::move(exchange));
            int count = 0;
            curl_multi_perform(multi_.get(), &count);
            while (const CURLMsg* report = curl_multi_info_read(multi_.get(), &count)) {
                // `End` removes the handle, after which the report is no longer valid, so both
                // values are read out of it first.
                End(report->easy_handle, report->data.result);
            }
            // A wake-up that comes before this wait is not lost but ends it at once, so a request
            // added after `Take` is not held up.
            curl_multi_poll(multi_.get(), nullptr, 0, kLongestWaitMilliseconds, nullptr);
        }
        // An easy handle has to leave the multi handle before it is cleaned up.
        for (const auto& [handle, exchange] : running_) curl_multi_remove_handle(multi_.get(), handle);
    }

    void Begin(std::unique_ptr<Exchange> exchange) {
        CURL* handle = exchange->Handle();
        // Stored before it is added, since `End` looks it up here even when adding fails.
        running_[handle] = std::move(exchange);
        if (curl_multi_add_handle(multi_.get(), handle) != CURLM_OK) End(handle, CURLE_FAILED_INIT);
    }

    void End(CURL* handle, CURLcode result) {
        std::unique_ptr<Exchange> exchange = std::move(running_.extract(handle).mapped());
        curl_multi_remove_handle(multi_.get(), handle);
        exchange->End(result);
        const std::scoped_lock lock(mutex_);
        ended_.push_back(std::move(exchange));
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Exchange>> running_;
    std::mutex mutex_;  ///< Guards the two lists below.
    Exchanges waiting_;
    Exchanges ended_;
    std::jthread thread_{[this](const std::stop_token& stop) { Work(stop); }};
};

CurlHttp::CurlHttp(Limits limits) : limits_(limits) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Fail("Cannot start libcurl");
    worker_ = std::make_unique<Worker>();
}

CurlHttp::~CurlHttp() {
    // The worker's thread and handles use libcurl, so they go before the global clean-up.
    worker_.reset();
    curl_global_cleanup();
}

HttpRequest CurlHttp::Post(const std::string& url, const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        // The fields a=1 and b=2 become `a=1&b=2`. Encoding the parts keeps an `&` or `=` inside a
        // value from splitting it.
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", PercentEncoded(name), PercentEncoded(value));
    }
    return Send(url, std::move(form));
}

HttpRequest CurlHttp::Send(const std::string& url, std::optional<std::string> form) {
    // A refused address gives a reply that is already done, so the caller treats it like any other
    // failed request.
    if (!IsWebAddress(url)) return std::make_shared<HttpReply>(HttpReply{.done = true, .error = "Not a web address"});
    auto exchange = std::make_unique<Exchange>(url, form, limits_);
    HttpRequest request = exchange->Request();
    worker_->Add(std::move(exchange));
    return request;
}

void CurlHttp::Poll() {
    for (const auto& exchange : worker_->TakeEnded()) exchange->Deliver();
}

}  // namespace holdout
