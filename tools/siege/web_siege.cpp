#include "tools/siege/web_siege.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "tests/support/connection.h"
#include "tests/support/form_post.h"
#include "tests/support/process.h"

namespace holdout {
namespace {

using Clock = std::chrono::steady_clock;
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

double Megabytes(std::size_t bytes) {
    constexpr double kBytesInMegabyte = 1 << 20;
    return static_cast<double>(bytes) / kBytesInMegabyte;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// From the line with which a server says where it listens.
int PortIn(const std::string& line) { return std::stoi(line.substr(line.rfind(':') + 1)); }

/// The web server as a program of its own, on a free port and a fresh folder.
class Web {
public:
    int Port() const { return port_; }
    int Id() const { return server_.Id(); }

    /// One whole exchange: the answer's status, 0 when there is none.
    int Ask(std::string_view file, std::string_view body) const { return StatusOf(port_, {file, body}); }

    /// Its time and status.
    std::pair<double, int> Time(std::string_view file, std::string_view body) const {
        const auto start = Clock::now();
        const int status = Ask(file, body);
        return {MillisecondsSince(start), status};
    }

private:
    TemporaryFolder folder_;
    Process server_{{BuiltProgram("holdout-web"), "--port", "0", "--data-dir", folder_.Path()}};
    int port_ = PortIn(server_.ReadLine());
};

/// A client that has sent its request line and drips a header line whenever it is told.
struct Drip {
    std::optional<Connection> connection;
    Clock::time_point since;

    void Open(int port) {
        connection.emplace(port);
        connection->Send("POST /login.php HTTP/1.1\r\n");
        since = Clock::now();
    }
};

}  // namespace

void BesiegeWithSlowClients() {
    constexpr int kSlowClients = 100;
    constexpr auto kDripEvery = 2s;
    constexpr auto kSiege = 16s;
    constexpr auto kAskEvery = 500ms;
    const Web web;
    std::vector<Drip> slow(kSlowClients);
    for (Drip& client : slow) client.Open(web.Port());

    std::atomic<bool> is_over = false;
    std::vector<double> lifetimes;
    std::jthread dripper([&] {
        while (!is_over) {
            for (Drip& client : slow) {
                if (!client.connection->IsClosed() && client.connection->Send("X-Slow: 1\r\n")) continue;
                lifetimes.push_back(MillisecondsSince(client.since));
                client.Open(web.Port());
            }
            for (auto slept = 0ms; slept < kDripEvery && !is_over; slept += 100ms) std::this_thread::sleep_for(100ms);
        }
    });
    std::vector<double> answers;
    int failed = 0;
    for (const auto start = Clock::now(); Clock::now() - start < kSiege;) {
        const auto [milliseconds, status] = web.Time("get_referral_status.php", "game_id=nobody");
        status == 200 ? answers.push_back(milliseconds) : void(++failed);
        std::this_thread::sleep_for(kAskEvery);
    }
    is_over = true;
    dripper.join();
    const Spread answer = SpreadOf(answers);
    const Spread lifetime = SpreadOf(lifetimes);
    fmt::print("slow clients: {} dripping a header line every {} s for {} s\n", kSlowClients, kDripEvery.count(),
               kSiege.count());
    fmt::print("  a real request: {} answered, {} not; median {:.1f} ms, worst {:.1f} ms\n", answers.size(), failed,
               answer.median, answer.worst);
    fmt::print("  slow clients cut off: {}, after {:.1f} s (median), {:.1f} s at most\n", lifetimes.size(),
               lifetime.median / 1000, lifetime.worst / 1000);
}

void BesiegeWithFields() {
    constexpr int kAttackers = 32;
    constexpr int kFields = 1'500'000;
    constexpr std::string_view kEmptyField = "abc=&";
    const Web web;
    web.Ask("get_referral_status.php", "game_id=nobody");
    const std::size_t before = MemoryFigure(web.Id(), "VmRSS");
    ForgetPeak(web.Id());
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
    fmt::print("  memory: {:.1f} MB before, {:.1f} MB at the peak, {:.1f} MB after\n", Megabytes(before),
               Megabytes(MemoryFigure(web.Id(), "VmHWM")), Megabytes(MemoryFigure(web.Id(), "VmRSS")));
}

void TimeLogins() {
    constexpr int kLogins = 5;
    const Web web;
    web.Ask("register.php", "username=ann&email=ann%40example.org&password=secret");
    std::vector<double> known;
    std::vector<double> unknown;
    for (int login = 0; login < kLogins; ++login) {
        known.push_back(web.Time("login.php", "username=ann&password=wrong").first);
        unknown.push_back(web.Time("login.php", "username=nobody&password=wrong").first);
    }
    fmt::print(
        "logins with a wrong password: {:.1f} ms for a name that exists, {:.1f} ms for one that does not "
        "(medians of {})\n",
        SpreadOf(known).median, SpreadOf(unknown).median, kLogins);
}

}  // namespace holdout
