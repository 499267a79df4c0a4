/*
 * Runs the client against httplib servers inside the test process, so that each redirect, delay
 * and reply is chosen by the test. A test registers its handlers first and then makes a Listening,
 * which binds a port, serves on a thread of its own and supplies the address. Requests go through
 * Await, which polls the client until the reply is done. A refusal is recognised by a fragment of
 * the reply's error text.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "desktop/http/curl_http.h"
#include "tests/services/await.h"

namespace holdout {
namespace {

using testing::HasSubstr;

/// Keeps a server running on a free port for as long as it exists.
class Listening {
public:
    // The port is bound before the thread exists, so Url has a valid port from the start.
    explicit Listening(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        // A connection ends after one request, so stopping need not sit out one that the client
        // keeps open.
        server.set_keep_alive_max_count(1);
        // The constructor returns only once the server runs, because stopping a server that has
        // not started may do nothing, and the join would then never end.
        thread_ = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes the thread's call return, and the jthread, declared last and so destroyed
    // first, then joins it. The server is only referenced and must outlive this object.
    ~Listening() { server_.stop(); }

    std::string Url(const std::string& scheme) const { return scheme + "://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

/// A certificate that is valid now, but that nobody vouches for.
struct SelfSigned {
    SelfSigned() {
        constexpr long kHour = 3600;
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        const unsigned char host[] = "127.0.0.1";
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
        // Issuer and subject are the same name and the certificate is signed with its own key. The
        // signature covers the fields set above, so it has to come last.
        X509_set_issuer_name(certificate.get(), name);
        X509_set_pubkey(certificate.get(), key.get());
        X509_sign(certificate.get(), key.get(), EVP_sha256());
    }

    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                       EVP_PKEY_free};
    std::unique_ptr<X509, void (*)(X509*)> certificate{X509_new(), X509_free};
};

TEST(CurlHttp, FollowsRedirectsOnlyOnTheWebAndNotForEver) {
    httplib::Server server;
    server.Get("/here", [](const auto&, auto& response) { response.set_content("arrived", "text/plain"); });
    server.Get("/loop", [](const auto&, auto& response) { response.set_redirect("/loop"); });
    server.Get("/go",
               [](const auto& request, auto& response) { response.set_redirect(request.get_param_value("to")); });
    const Listening listening(server);
    const std::string url = listening.Url("http");
    CurlHttp http;

    EXPECT_EQ(Await(http, http.Get(url + "go?to=/here")).body, "arrived");
    // "/loop" redirects to itself, so only a limit on redirects can end it. The last address is
    // refused for its own scheme, not for a redirect's, and so has another message.
    const std::pair<std::string, const char*> refused[] = {
        {url + "go?to=file:///etc/passwd", "Unsupported protocol"},
        {url + "go?to=ftp://127.0.0.1:1/", "Unsupported protocol"},
        {url + "loop", "redirects"},
        {url + "nowhere", "HTTP 404"},
        {"file:///etc/passwd", "Not a web address"},
    };
    for (const auto& [address, reason] : refused) EXPECT_THAT(Await(http, http.Get(address)).error, HasSubstr(reason));
}

TEST(CurlHttp, SendsNoPasswordToAServerWhoseCertificateItCannotTrust) {
    const SelfSigned identity;
    httplib::SSLServer server(identity.certificate.get(), identity.key.get());
    // An error in the reply is not enough: the handshake has to fail before the form is sent, so
    // this handler fails the test if it ever runs.
    server.Post("/", [](const auto&, auto&) { ADD_FAILURE() << "the form has arrived"; });
    ASSERT_TRUE(server.is_valid());
    const Listening listening(server);
    CurlHttp http;
    EXPECT_THAT(Await(http, http.Post(listening.Url("https"), {{"password", "secret"}})).error,
                HasSubstr("certificate"));
}

TEST(CurlHttp, GivesUpOnAReplyThatIsTooLargeOrTooLate) {
    std::promise<void> test_over;
    httplib::Server server;
    server.Get("/large", [](const auto&, auto& response) { response.set_content("eleven long", "text/plain"); });
    server.Get("/late", [over = test_over.get_future().share()](const auto&, auto&) { over.wait(); });
    const Listening listening(server);
    const std::string url = listening.Url("http");

    // The body "eleven long" has 11 bytes: a limit of 11 lets it through and a limit of 10 does
    // not, so the limit itself is still allowed.
    CurlHttp exact({.reply_bytes = 11});
    EXPECT_TRUE(Await(exact, exact.Get(url + "large")).Succeeded());
    CurlHttp frugal({.reply_bytes = 10});
    EXPECT_THAT(Await(frugal, frugal.Get(url + "large")).error, HasSubstr("too large"));
    CurlHttp hasty({.deadline = std::chrono::milliseconds(50)});
    EXPECT_THAT(Await(hasty, hasty.Get(url + "late")).error, HasSubstr("Timeout"));
    // Releases the handler that still waits for "/late"; otherwise the server's thread could not
    // finish and Listening's destructor would hang.
    test_over.set_value();
}

}  // namespace
}  // namespace holdout
