/*
 * Sends the real web server requests that are slow, endless, oversized or too many at once, and
 * checks that it refuses them, still answers others and does not hold on to memory. RealWeb runs
 * the server as a process of its own, and the tests use the game's client, httplib or bare
 * connections, depending on which bytes they need to send. Where one client must not hold up
 * another, the two use different loopback addresses. Memory is read from outside by process id:
 * VmRSS is what is resident now and VmHWM its peak.
 */
#include <httplib.h>

#include <csignal>
#include <future>
#include <thread>

#include "tests/services/real_web.h"
#include "tests/support/connection.h"
#include "tests/support/form_post.h"

namespace holdout {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20U;

TEST_F(RealWeb, ClientsThatSendTheirRequestsSlowlyKeepNobodyWaitingAndAreCutOff) {
    constexpr int kSlowClients = 100;
    constexpr auto kPause = std::chrono::milliseconds(200);
    // Far longer than the server lets a request take.
    constexpr int kMostPauses = 100;
    // Each sends a request a line at a time, and never finishes it.
    std::vector<Connection> slow;
    for (int client = 0; client < kSlowClients; ++client) {
        slow.emplace_back(std::stoi(port), "127.0.0.2");
        slow.back().Send("POST /login.php HTTP/1.1\r\n");
    }
    // Every connection sends a header line each 200 ms and so is never idle for long. Only a limit
    // on the time of the whole request can cut it off.
    const auto drip = [&] {
        for (const Connection& client : slow) client.Send("X-Slow: 1\r\n");
        std::this_thread::sleep_for(kPause);
    };
    const HttpRequest request = http.Post(url + "get_referral_status.php", {{"game_id", "unknown"}});
    // The comma polls the client before done is looked at. A hundred rounds of 200 ms give the
    // reply at least 20 seconds.
    for (int pause = 0; pause < kMostPauses && (http.Poll(), !request->done); ++pause) drip();
    EXPECT_TRUE(request->done && request->status == 200) << request->error;

    const auto all_cut = [&] { return std::ranges::all_of(slow, &Connection::IsClosed); };
    for (int pause = 0; pause < kMostPauses && !all_cut(); ++pause) drip();
    EXPECT_TRUE(all_cut());
}

TEST_F(RealWeb, RefusesMoreFieldsOrBytesThanAnyRequestNeedsAndKeepsNoMemoryForThem) {
    constexpr int kFloods = 16;
    // The body is nothing but separators, so splitting it without a limit would make millions of
    // empty fields.
    const std::string flood(7'000'000, '&');
    const auto post = [this](const std::string& body) {
        httplib::Client client("127.0.0.1", std::stoi(port));
        const httplib::Result answer = client.Post("/save_data.php", body, "application/x-www-form-urlencoded");
        // Zero means that no reply came at all, which matches none of the statuses expected below.
        return answer ? answer->status : 0;
    };
    // Four fields are refused however short they are, while the second body has only two and is
    // refused for its length. The last, with three fields, shows that an ordinary form still
    // passes.
    const std::pair<std::string, int> cases[] = {
        {"game_id=a&json_data=%7B%7D&more=1&more=2", 413},
        {"game_id=a&json_data=" + std::string(8'000'000, 'a'), 413},
        {"username=ann&email=a%40b&password=p", 200},
    };
    for (const auto& [body, status] : cases) EXPECT_EQ(post(body), status) << body.substr(0, 40);

    const auto all_at_once = [&](const std::string& body) {
        std::vector<std::future<int>> answers;
        for (int attacker = 0; attacker < kFloods; ++attacker)
            answers.push_back(std::async(std::launch::async, post, body));
        for (auto& answer : answers) EXPECT_EQ(answer.get(), 413);
    };
    // The workers' first requests give each of them a heap, which they keep.
    all_at_once(cases[0].first);
    const std::size_t before = MemoryFigure(server.Id(), "VmRSS");
    all_at_once(flood);
    if (!kFreedMemoryIsKept) {
        // The sixteen floods come to 112 MB, so growth below 8 MB shows that their bodies were not
        // kept.
        EXPECT_LT(MemoryFigure(server.Id(), "VmRSS"), before + 8 * kMegabyte);
    }
}

TEST_F(RealWeb, RefusesAHeadLongerThanAnyRequestNeedsAndKeepsNoMemoryForIt) {
    constexpr int kFloods = 16;
    constexpr int kShortLines = 200'000;
    const auto answered = [this](const httplib::Headers& head) {
        std::vector<std::future<int>> statuses;
        for (int attacker = 0; attacker < kFloods; ++attacker) {
            // The head is captured by reference. That holds because the count below waits for
            // every future before this function returns.
            statuses.push_back(std::async(std::launch::async, [this, &head] {
                httplib::Client client("127.0.0.1", std::stoi(port));
                const httplib::Result answer =
                    client.Post("/get_referral_status.php", head, "game_id=a", "application/x-www-form-urlencoded");
                return answer ? answer->status : 0;
            }));
        }
        return std::ranges::count_if(statuses, [](std::future<int>& status) { return status.get() == 200; });
    };
    httplib::Headers long_head;
    for (int line = 0; line < kShortLines; ++line) long_head.emplace("X-Line", "1");
    // The server cuts a head off while the client is still sending it.
    const auto usual_on_broken_pipe = std::signal(SIGPIPE, SIG_IGN);

    // The same request with a short head succeeds, so only the head's length can explain the
    // refusals that follow. It also gives the workers their first requests before memory is
    // measured.
    EXPECT_EQ(answered({{"X-Line", "1"}}), kFloods);
    const std::size_t before = MemoryFigure(server.Id(), "VmRSS");
    EXPECT_EQ(answered(long_head), 0);
    std::signal(SIGPIPE, usual_on_broken_pipe);
    if (!kFreedMemoryIsKept) {
        EXPECT_LT(MemoryFigure(server.Id(), "VmRSS"), before + 8 * kMegabyte);
    }
}

TEST_F(RealWeb, NoFramingOfABodyMakesTheServerKeepMoreThanTheLargestRequest) {
    constexpr int kFloods = 16;
    const std::string endless(8'000'000, '1');
    const std::string head = "POST /save_data.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
    // Each start stops where the flood of "1" continues one element without end: a chunk's size,
    // for which 1 is a valid hexadecimal digit, its extension, a trailer's value, or a body whose
    // length was never given.
    const std::pair<const char*, std::string> framings[] = {
        {"a chunk's size", chunked},
        {"a chunk's extension", chunked + "1;"},
        {"a trailer", chunked + "0\r\nX-Trailer: "},
        {"no length", head + "\r\n"},
    };
    const auto usual_on_broken_pipe = std::signal(SIGPIPE, SIG_IGN);
    for (const auto& [name, start] : framings) {
        const std::size_t before = MemoryFigure(server.Id(), "VmRSS");
        // The peak is reset for each framing, so that one does not count against the next.
        ForgetPeak(server.Id());
        std::vector<std::future<void>> floods;
        for (int flood = 0; flood < kFloods; ++flood) {
            floods.push_back(std::async(std::launch::async, [&] {
                const Connection connection(std::stoi(port));
                // The server may hang up in the middle of the flood, so the second result is
                // ignored; what counts is that the connection gets closed.
                if (connection.Send(start)) connection.Send(endless);
                EXPECT_TRUE(Eventually([&] { return connection.IsClosed(); })) << name;
            }));
        }
        for (auto& flood : floods) flood.get();
        if (!kFreedMemoryIsKept) {
            // Sixteen floods send 128 MB in all. The peak is compared, not the present size, so
            // memory held only for a moment counts too.
            EXPECT_LT(MemoryFigure(server.Id(), "VmHWM"), before + 32 * kMegabyte) << name;
        }
    }
    std::signal(SIGPIPE, usual_on_broken_pipe);
    EXPECT_EQ(StatusOf(std::stoi(port), {"get_referral_status.php", "game_id=a"}), 200);
}

TEST_F(RealWeb, OneAddressCannotKeepTheWorkersFromAnother) {
    constexpr int kIdle = 2000;
    std::vector<Connection> idle;
    // These connections send nothing and stay open until the test ends.
    for (int client = 0; client < kIdle; ++client) idle.emplace_back(std::stoi(port));
    // As long as the game waits for an answer.
    const FormPost request{"get_referral_status.php", "game_id=a", "127.0.0.2", std::chrono::seconds(20)};
    EXPECT_EQ(StatusOf(std::stoi(port), request), 200);
}

TEST_F(RealWeb, OneAddressMayHaveOnlySoManyLoginsWaitingForTheirHash) {
    constexpr int kLogins = 100;
    std::vector<std::future<int>> statuses;
    for (int login = 0; login < kLogins; ++login) {
        statuses.push_back(std::async(std::launch::async, [this] {
            return StatusOf(std::stoi(port), {"login.php", "username=ann&password=wrong"});
        }));
    }
    // This login comes from another address while the hundred are under way and must not be
    // refused with them. A wrong password is still answered with status 200, so 429 marks only the
    // refusals.
    EXPECT_EQ(StatusOf(std::stoi(port), {"login.php", "username=ann&password=wrong", "127.0.0.2"}), 200);
    const auto refused = std::ranges::count_if(statuses, [](std::future<int>& status) { return status.get() == 429; });
    // How many logins overlap depends on timing, so only a quarter, 25 of 100, must have been
    // refused.
    EXPECT_GE(refused, kLogins / 4);
}

TEST_F(RealWeb, ALoginWithAnUnknownNameCostsAsMuchAsAWrongPassword) {
    // A password's hash takes 64 MB while it is worked out.
    constexpr std::size_t kHashMemory = 32 * kMegabyte;
    // Only "ann" gets an account, so the first login below fails on its password and the second on
    // its name.
    Post("register.php", {{"username", "ann"}, {"email", "a@b"}, {"password", "p"}});
    std::vector<Json> replies;
    for (const char* name : {"ann", "nobody"}) {
        ForgetPeak(server.Id());
        const std::size_t held = MemoryFigure(server.Id(), "VmRSS");
        replies.push_back(Post("login.php", {{"username", name}, {"password", "wrong"}}));
        // Half of a hash's 64 MB is enough to show that one was worked out, and leaves room for
        // memory the server already held.
        EXPECT_GT(MemoryFigure(server.Id(), "VmHWM"), held + kHashMemory) << name;
    }
    // The replies must be equal as well, or they would tell which names exist.
    EXPECT_EQ(replies[0], replies[1]);
}

}  // namespace
}  // namespace holdout
