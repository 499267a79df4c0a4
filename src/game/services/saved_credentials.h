#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace holdout {

class App;
class Preferences;

/// Keeps a text from a casual reader of the preference store: its bytes combined with the key's by
/// exclusive or, in Base64. Without a key, and for what is not Base64, the result is empty.
class SimpleCipher {
public:
    explicit SimpleCipher(std::string secret_key) : secret_key_(std::move(secret_key)) {}

    std::string Encrypt(std::string_view plain) const;
    std::string Decrypt(std::string_view enciphered) const;

private:
    std::string Combined(std::string bytes) const;

    std::string secret_key_;
};

struct Credentials {
    std::string username;
    std::string password;

    bool IsComplete() const { return !username.empty() && !password.empty(); }
};

/// The name and password of the last login, under this installation's key. The caller saves the store.
class SavedCredentials {
public:
    explicit SavedCredentials(App& app);

    /// None, too, when they were stored under a key that is lost.
    std::optional<Credentials> Load() const;
    void Store(const Credentials& credentials) const;
    void Clear() const;

private:
    Preferences& preferences_;
    std::string key_;
};

}  // namespace holdout
