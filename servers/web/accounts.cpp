#include "servers/web/accounts.h"

#include <sodium.h>

#include <array>

#include "desktop/storage/sqlite_statement.h"

namespace holdout {
namespace {

constexpr const char* kSchema = R"(
    PRAGMA journal_mode=WAL;
    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY,
        username TEXT UNIQUE COLLATE NOCASE,
        email TEXT UNIQUE COLLATE NOCASE,
        password_hash TEXT,
        platform_id TEXT UNIQUE,
        referrer TEXT,
        progress TEXT NOT NULL DEFAULT '{}');
    CREATE INDEX IF NOT EXISTS recruits ON accounts (referrer))";

/// The id is all it takes to load and save an account's progress, so it must not be guessable.
std::string NewAccountId() {
    std::string id = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    constexpr std::string_view kDigits = "0123456789abcdef";
    for (char& place : id) {
        if (place == 'x') place = kDigits[randombytes_uniform(kDigits.size())];
    }
    return id;
}

/// Holds one of a counted few places while it lives.
class Place {
public:
    explicit Place(std::counting_semaphore<>& places) : places_(places) { places_.acquire(); }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() { places_.release(); }

private:
    std::counting_semaphore<>& places_;
};

}  // namespace

Accounts::Accounts(const std::string& path) : database_(nullptr, sqlite3_close) {
    constexpr int kPatienceMilliseconds = 2000;
    if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    database_.reset(opened);
    CheckedSqlite(result);
    sqlite3_busy_timeout(opened, kPatienceMilliseconds);
    CheckedSqlite(sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr));
    stand_in_hash_ = HashOf(NewAccountId());
}

bool Accounts::Register(const std::string& username, const std::string& email, const std::string& password) {
    const std::string id = NewAccountId();
    const std::string hash = HashOf(password);
    const std::scoped_lock lock(mutex_);
    SqliteStatement insert(database_.get(),
                           "INSERT OR IGNORE INTO accounts (id, username, email, password_hash) VALUES (?, ?, ?, ?)");
    insert.With(id).With(username).With(email).With(hash).Step();
    return sqlite3_changes(database_.get()) == 1;
}

std::optional<Accounts::Login> Accounts::LogIn(const std::string& username, const std::string& password) {
    std::optional<Login> login;
    std::string hash = stand_in_hash_;
    {
        const std::scoped_lock lock(mutex_);
        SqliteStatement row(database_.get(), "SELECT id, username, password_hash FROM accounts WHERE username = ?");
        if (row.With(username).Step()) {
            login = {row.Text(0), row.Text(1)};
            hash = row.Text(2);
        }
    }
    // Slow by design, so the others do not wait for it.
    if (!Matches(hash, password)) return std::nullopt;
    return login;
}

std::string Accounts::Link(const std::string& platform_id) {
    const std::string id = NewAccountId();
    const std::scoped_lock lock(mutex_);
    SqliteStatement(database_.get(), "INSERT OR IGNORE INTO accounts (id, platform_id) VALUES (?, ?)")
        .With(id)
        .With(platform_id)
        .Step();
    SqliteStatement row(database_.get(), "SELECT id FROM accounts WHERE platform_id = ?");
    row.With(platform_id).Step();
    return row.Text(0);
}

std::optional<std::string> Accounts::Load(const std::string& id) {
    const std::scoped_lock lock(mutex_);
    SqliteStatement row(database_.get(), "SELECT progress FROM accounts WHERE id = ?");
    return row.With(id).Step() ? std::optional(row.Text(0)) : std::nullopt;
}

bool Accounts::Save(const std::string& id, const std::string& progress) {
    const std::scoped_lock lock(mutex_);
    SqliteStatement(database_.get(), "UPDATE accounts SET progress = ? WHERE id = ?").With(progress).With(id).Step();
    return sqlite3_changes(database_.get()) == 1;
}

bool Accounts::Refer(const std::string& recruit, const std::string& referrer) {
    const std::scoped_lock lock(mutex_);
    if (recruit == referrer || !Exists(recruit) || !Exists(referrer)) return false;
    SqliteStatement(database_.get(), "UPDATE accounts SET referrer = ? WHERE id = ? AND referrer IS NULL")
        .With(referrer)
        .With(recruit)
        .Step();
    return true;
}

std::optional<int> Accounts::CountRecruits(const std::string& id) {
    const std::scoped_lock lock(mutex_);
    if (!Exists(id)) return std::nullopt;
    SqliteStatement count(database_.get(), "SELECT count(*) FROM accounts WHERE referrer = ?");
    count.With(id).Step();
    return count.Int(0);
}

std::string Accounts::HashOf(const std::string& password) {
    const Place place(hashing_);
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    return hash.data();
}

bool Accounts::Matches(const std::string& hash, const std::string& password) {
    const Place place(hashing_);
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool Accounts::Exists(const std::string& id) {
    return SqliteStatement(database_.get(), "SELECT 1 FROM accounts WHERE id = ?").With(id).Step();
}

}  // namespace holdout
