#include "game/services/saved_credentials.h"

#include <sodium.h>

#include <array>

#include "engine/core/app.h"
#include "engine/device/preferences.h"
#include "engine/device/settings.h"

namespace holdout {
namespace {

constexpr std::string_view kUserKey = "SavedUser";
constexpr std::string_view kPasswordKey = "SavedPass";
/// Tells which key the two were stored under. Read with another they would be nonsense, and the
/// server's refusal of that would cost the player the account id.
constexpr std::string_view kFingerprintKey = "SavedKeyFingerprint";
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string ToBase64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
    sodium_bin2base64(text.data(), text.size(), BytesOf(bytes), bytes.size(), kBase64);
    text.pop_back();
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    const int failed = sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                                         text.size(), nullptr, &length, nullptr, kBase64);
    bytes.resize(failed != 0 ? 0 : length);
    return bytes;
}

std::string FingerprintOf(std::string_view key) {
    constexpr std::size_t kKeptBytes = 6;
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), BytesOf(key), key.size());
    return ToBase64({reinterpret_cast<const char*>(hash.data()), kKeptBytes});
}

}  // namespace

std::string SimpleCipher::Encrypt(std::string_view plain) const { return ToBase64(Combined(std::string(plain))); }

std::string SimpleCipher::Decrypt(std::string_view enciphered) const {
    return enciphered.empty() ? std::string() : Combined(FromBase64(enciphered));
}

std::string SimpleCipher::Combined(std::string bytes) const {
    if (secret_key_.empty()) return {};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ secret_key_[i % secret_key_.size()]);
    return bytes;
}

SavedCredentials::SavedCredentials(App& app)
    : preferences_(app.Get<Preferences>()), key_(app.Get<Settings>().credential_key) {}

std::optional<Credentials> SavedCredentials::Load() const {
    const std::string fingerprint = FingerprintOf(key_);
    if (preferences_.GetString(kFingerprintKey, fingerprint) != fingerprint) return std::nullopt;
    const SimpleCipher cipher(key_);
    Credentials credentials{cipher.Decrypt(preferences_.GetString(kUserKey)),
                            cipher.Decrypt(preferences_.GetString(kPasswordKey))};
    return credentials.IsComplete() ? std::optional(std::move(credentials)) : std::nullopt;
}

void SavedCredentials::Store(const Credentials& credentials) const {
    if (key_.empty()) return Clear();
    const SimpleCipher cipher(key_);
    preferences_.SetString(kUserKey, cipher.Encrypt(credentials.username));
    preferences_.SetString(kPasswordKey, cipher.Encrypt(credentials.password));
    preferences_.SetString(kFingerprintKey, FingerprintOf(key_));
}

void SavedCredentials::Clear() const {
    for (const std::string_view key : {kUserKey, kPasswordKey, kFingerprintKey}) preferences_.DeleteKey(key);
}

}  // namespace holdout
