/*
 * Answers the game's form posts. A fixed table pairs a file name with a function that takes the
 * accounts and the parsed form and returns the JSON text to send. The web server registers a route
 * for each row and calls the function on a worker thread, so several may run at once; they keep no
 * state of their own, and whatever lasts goes through Accounts. A refusal is an ordinary return
 * value with an "error" status, unlike an exception, which the server turns into HTTP status 500.
 */
#include "servers/web/endpoints.h"

#include "game/foundation/string_tools.h"
#include "game/state/json_fields.h"
#include "servers/web/accounts.h"

namespace holdout {
namespace {

constexpr std::size_t kLongestField = 254;
constexpr int kRecruitsForTheWitch = 10;
constexpr auto kUnknownAccount = "There is no such account.";

// The members are merged over the status, so one that is itself named "status" would replace it.
std::string Success(const Json& members = Json::object()) {
    Json reply = {{"status", "success"}};
    reply.update(members);
    return DumpJson(reply);
}

std::string Refusal(std::string_view message) { return DumpJson({{"status", "error"}, {"message", message}}); }

// The length counts the bytes of the untrimmed field: 250 letters and five spaces make 255 and are
// refused, although the trimmed name would fit.
bool IsUsable(std::string_view field) {
    return !Trimmed(field).empty() && field.size() <= kLongestField && field.find('\0') == std::string_view::npos;
}

std::string Register(Accounts& accounts, const WebForm& form) {
    const std::string email = form["email"];
    if (!IsUsable(form["username"]) || !IsUsable(form["password"])) return Refusal("Choose a name and a password.");
    if (!IsUsable(email) || !Contains(email, "@")) return Refusal("That is not an email address.");
    if (!accounts.Register(form["username"], email, form["password"]))
        return Refusal("That name or address is already taken.");
    return Success({{"message", "This server sends no mail, so the account is ready to use."}});
}

std::string LogIn(Accounts& accounts, const WebForm& form) {
    const std::optional<Accounts::Login> login = accounts.LogIn(form["username"], form["password"]);
    // An empty result has this one message, which does not say whether the name or the password
    // was wrong.
    if (!login) return Refusal("Wrong name or password.");
    return Success({{"game_id", login->id}, {"username", login->username}});
}

std::string RequestPasswordReset(Accounts& /*accounts*/, const WebForm& /*form*/) {
    return Refusal("This server sends no mail, so it cannot reset a password.");
}

std::string LinkPlatformPlayer(Accounts& accounts, const WebForm& form) {
    if (!IsUsable(form["google_id"])) return Refusal("The player id is missing.");
    return Success({{"game_id", accounts.Link(form["google_id"])}});
}

std::string GetData(Accounts& accounts, const WebForm& form) {
    // Stored progress goes out just as Load returns it, with no status added; only the refusal
    // carries one.
    return accounts.Load(form["game_id"]).value_or(Refusal(kUnknownAccount));
}

std::string SaveData(Accounts& accounts, const WebForm& form) {
    const std::string progress = form["json_data"];
    // The size comes first, so that nothing above the limit is parsed. The top level must be an
    // object: [1,2] is valid JSON and still refused.
    if (progress.size() > kLargestProgress || !ParseJson(progress).is_object())
        return Refusal("That is not a saved game.");
    return accounts.Save(form["game_id"], progress) ? Success() : Refusal(kUnknownAccount);
}

std::string ProcessReferral(Accounts& accounts, const WebForm& form) {
    const bool is_valid = accounts.Refer(form["new_user_id"], form["referrer_id"]);
    return is_valid ? Success() : Refusal("A referral takes two different accounts.");
}

std::string GetReferralStatus(Accounts& accounts, const WebForm& form) {
    const std::optional<int> count = accounts.CountRecruits(form["game_id"]);
    if (!count) return Refusal(kUnknownAccount);
    // A count of 0 is a success with the witch locked, as is 9; 10 unlocks her. Only a missing
    // count is refused.
    return Success({{"referral_count", *count}, {"is_witch_unlocked", *count >= kRecruitsForTheWitch}});
}

constexpr WebEndpoint kEndpoints[] = {
    {"register.php", Register, true},
    {"login.php", LogIn, true},
    {"request_password_reset.php", RequestPasswordReset},
    {"auth_google.php", LinkPlatformPlayer},
    {"get_data.php", GetData},
    {"save_data.php", SaveData},
    {"process_referral.php", ProcessReferral},
    {"get_referral_status.php", GetReferralStatus},
};

}  // namespace

// When a field was sent more than once, find may return any one of its values.
std::string WebForm::operator[](const std::string& name) const {
    const auto field = fields.find(name);
    return field != fields.end() ? field->second : std::string();
}

std::span<const WebEndpoint> WebEndpoints() { return kEndpoints; }

}  // namespace holdout
