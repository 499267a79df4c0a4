#include "tools/siege/web_siege.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <thread>

#include "tests/support/connection.h"
#include "tests/support/form_post.h"
#include "tests/support/process.h"
#include "tools/siege/measures.h"

namespace holdout {
namespace {

using Clock = SiegeClock;
using namespace std::chrono_literals;

/// The middle and the largest of some durations, in milliseconds.
struct Spread {
    double median = 0;
    double worst = 0;
};

Spread SpreadOf(std::vector<double> milliseconds) {
    if (milliseconds.empty()) return {};
    std::ranges::sort(milliseconds);
    return {milliseconds[milliseconds.size() / 2], milliseconds.back()};
}

/// The web server as a program of its own, on a free port and a fresh folder.
class Web {
public:
    int Port() const { return port_; }
    int Id() const { return server_.Id(); }

    /// One whole exchange: the answer's status, 0 when there is none.
    int Ask(std::string_view file, std::string_view body) const { return StatusOf(port_, {file, body}); }

    /// Its time and status.
    std::pair<double, int> Time(const FormPost& post) const {
        const auto start = Clock::now();
        const int status = StatusOf(port_, post);
        return {MillisecondsSince(start), status};
    }

private:
    TemporaryFolder folder_;
    Process server_{{BuiltProgram("holdout-web"), "--port", "0", "--data-dir", folder_.Path()}};
    int port_ = PortIn(server_.ReadLine());
};

/// The address of the real requests, which the attackers do not share.
constexpr auto kOtherAddress = "127.0.0.2";
/// As long as the game waits for an answer.
constexpr auto kGamesPatience = 20s;

/// Clients of one address that each begin a request, and then send a little of it whenever they are told.
struct SlowCrowd {
    const char* name;
    int clients;
    std::string_view opening;
    std::string_view drip;
};

/// A client of a slow crowd, with the time at which its connection was opened.
struct Drip {
    std::optional<Connection> connection;
    Clock::time_point since;

    void Open(int port, std::string_view opening) {
        connection.emplace(port);
        connection->Send(opening);
        since = Clock::now();
    }
};

void Besiege(const SlowCrowd& crowd) {
    constexpr auto kDripEvery = 2s;
    constexpr auto kSiege = 12s;
    constexpr auto kAskEvery = 500ms;
    const Web web;
    std::vector<Drip> slow(crowd.clients);
    for (Drip& client : slow) client.Open(web.Port(), crowd.opening);

    std::atomic<bool> is_over = false;
    std::vector<double> lifetimes;
    std::jthread dripper([&] {
        while (!is_over) {
            for (Drip& client : slow) {
                if (!client.connection->IsClosed() && client.connection->Send(crowd.drip)) continue;
                lifetimes.push_back(MillisecondsSince(client.since));
                client.Open(web.Port(), crowd.opening);
            }
            for (auto slept = 0ms; slept < kDripEvery && !is_over; slept += 100ms) std::this_thread::sleep_for(100ms);
        }
    });
    std::vector<double> answers;
    int failed = 0;
    for (const auto start = Clock::now(); Clock::now() - start < kSiege;) {
        const auto [milliseconds, status] =
            web.Time({"get_referral_status.php", "game_id=nobody", kOtherAddress, kGamesPatience});
        status == 200 ? answers.push_back(milliseconds) : void(++failed);
        std::this_thread::sleep_for(kAskEvery);
    }
    is_over = true;
    dripper.join();
    const Spread answer = SpreadOf(answers);
    const Spread lifetime = SpreadOf(lifetimes);
    fmt::print("slow clients: {} from one address {}, for {} s\n", crowd.clients, crowd.name, kSiege.count());
    fmt::print("  a real request from another: {} answered, {} not in {} s; median {:.1f} ms, worst {:.1f} ms\n",
               answers.size(), failed, kGamesPatience.count(), answer.median, answer.worst);
    fmt::print("  slow clients cut off: {}, after {:.1f} s (median), {:.1f} s at most\n", lifetimes.size(),
               lifetime.median / 1000, lifetime.worst / 1000);
}

}  // namespace

void BesiegeWithSlowClients() {
    constexpr std::string_view kHeadBegun = "POST /login.php HTTP/1.1\r\n";
    constexpr std::string_view kBodyBegun = "POST /login.php HTTP/1.1\r\nContent-Length: 1000\r\n\r\n";
    const SlowCrowd crowds[] = {
        {"dripping a header line every 2 s", 100, kHeadBegun, "X-Slow: 1\r\n"},
        {"dripping a header line every 2 s", 300, kHeadBegun, "X-Slow: 1\r\n"},
        {"dripping a byte of the body every 2 s", 300, kBodyBegun, "a"},
        {"that connect and send nothing", 2000, "", ""},
    };
    for (const SlowCrowd& crowd : crowds) Besiege(crowd);
}

void BesiegeWithChunks() {
    constexpr int kAttackers = 32;
    constexpr auto kSending = 4500ms;
    const Web web;
    web.Ask("get_referral_status.php", "game_id=nobody");
    const MemoryWatch memory(web.Id());
    const std::string piece(1 << 16, '1');
    std::vector<std::future<int>> statuses;
    for (int attacker = 0; attacker < kAttackers; ++attacker) {
        statuses.push_back(std::async(std::launch::async, [&] {
            const Connection connection(web.Port());
            connection.Send("POST /save_data.php HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n");
            for (const auto start = Clock::now(); Clock::now() - start < kSending && connection.Send(piece);) {
            }
            const std::optional<std::string> answer = connection.Receive(kGamesPatience);
            return answer && answer->starts_with("HTTP/1.1 ") ? std::atoi(answer->c_str() + 9) : 0;
        }));
    }
    std::map<int, int> answered;
    for (auto& status : statuses) ++answered[status.get()];
    fmt::print("chunked framing: {} connections each sending a chunk's size line for {:.1f} s\n", kAttackers,
               std::chrono::duration<double>(kSending).count());
    for (const auto& [status, count] : answered)
        fmt::print("  {} answered {}\n", count, status == 0 ? "nothing" : std::to_string(status));
    fmt::print("  memory {}, {} after\n", memory.Peak(), memory.Now());
}

void BesiegeWithLogins() {
    constexpr int kLogins = 600;
    const Web web;
    web.Ask("register.php", "username=ann&email=ann%40example.org&password=secret");
    std::vector<std::future<int>> statuses;
    for (int login = 0; login < kLogins; ++login) {
        statuses.push_back(
            std::async(std::launch::async, [&] { return web.Ask("login.php", "username=ann&password=wrong"); }));
    }
    std::this_thread::sleep_for(1s);
    const auto [milliseconds, status] = web.Time({"get_data.php", "game_id=nobody", kOtherAddress, kGamesPatience});
    std::map<int, int> answered;
    for (auto& login : statuses) ++answered[login.get()];
    fmt::print("logins: {} at once from one address; get_data from another answered {} in {:.0f} ms\n", kLogins, status,
               milliseconds);
    for (const auto& [login_status, count] : answered)
        fmt::print("  {} logins answered {}\n", count, login_status == 0 ? "nothing" : std::to_string(login_status));
}

void BesiegeWithFields() {
    constexpr int kAttackers = 32;
    constexpr int kFields = 1'500'000;
    constexpr std::string_view kEmptyField = "abc=&";
    const Web web;
    web.Ask("get_referral_status.php", "game_id=nobody");
    const MemoryWatch memory(web.Id());
    std::string flood;
    for (int field = 0; field < kFields; ++field) flood += kEmptyField;
    std::vector<std::future<int>> statuses;
    for (int attacker = 0; attacker < kAttackers; ++attacker)
        statuses.push_back(std::async(std::launch::async, [&] { return web.Ask("save_data.php", flood); }));
    int refused = 0;
    for (auto& status : statuses) refused += status.get() == 413 ? 1 : 0;
    std::this_thread::sleep_for(1s);

    fmt::print("field flood: {} bodies of {:.1f} MB at once, each of {} empty fields; {} refused\n", kAttackers,
               static_cast<double>(flood.size()) / 1e6, kFields, refused);
    fmt::print("  memory {}, {} after\n", memory.Peak(), memory.Now());
}

void TimeLogins() {
    constexpr int kLogins = 5;
    const Web web;
    web.Ask("register.php", "username=ann&email=ann%40example.org&password=secret");
    std::vector<double> known;
    std::vector<double> unknown;
    for (int login = 0; login < kLogins; ++login) {
        known.push_back(web.Time({"login.php", "username=ann&password=wrong"}).first);
        unknown.push_back(web.Time({"login.php", "username=nobody&password=wrong"}).first);
    }
    fmt::print(
        "logins with a wrong password: {:.1f} ms for a name that exists, {:.1f} ms for one that does not "
        "(medians of {})\n",
        SpreadOf(known).median, SpreadOf(unknown).median, kLogins);
}

}  // namespace holdout
