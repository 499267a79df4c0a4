#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>

struct sqlite3;

namespace holdout {

/// The accounts with their progress and referrals, in one SQLite file. Any thread may call it.
/// A failure of the database is thrown.
class Accounts {
public:
    struct Login {
        std::string id;
        std::string username;  ///< As it was registered; names are compared without case.
    };

    explicit Accounts(const std::string& path);

    /// False when the name or the address is taken.
    bool Register(const std::string& username, const std::string& email, const std::string& password);
    std::optional<Login> LogIn(const std::string& username, const std::string& password);
    /// The id of the account of a platform's player, which is made on first sight.
    std::string Link(const std::string& platform_id);

    /// None for an unknown account.
    std::optional<std::string> Load(const std::string& id);
    bool Save(const std::string& id, const std::string& progress);

    /// Only the first referrer of an account counts. False unless these are two different accounts.
    bool Refer(const std::string& recruit, const std::string& referrer);
    std::optional<int> CountRecruits(const std::string& id);

private:
    /// A password hash takes tens of megabytes, so only a few are worked out at once.
    static constexpr std::ptrdiff_t kHashesAtOnce = 4;

    bool Exists(const std::string& id);
    std::string HashOf(const std::string& password);
    bool Matches(const std::string& hash, const std::string& password);

    std::counting_semaphore<> hashing_{kHashesAtOnce};
    /// Checked against for a name that nobody has, so that such a login takes as long as any other.
    std::string stand_in_hash_;
    std::mutex mutex_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace holdout
