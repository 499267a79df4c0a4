/*
 * Checks what the game reads from and keeps in its folders at start: settings, the device id, the
 * credential key and the language. A test gets its own temporary folder, and Folders names the
 * places in it. LoadSettings merges the settings file with overrides, and LoadDeviceFacts takes
 * the result and adds the id, language and region.
 */
#include "desktop/system/installation.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/failure.h"
#include "tests/support/temporary_folder.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class InstallationTest : public testing::Test {
protected:
    // Uses the folders as they stand at the call, so a second Load shows what the first one left
    // on disk.
    Settings Load(std::vector<std::string> overrides = {}) {
        return LoadSettings(folders, {.overrides = std::move(overrides)}, log);
    }

    TemporaryFolder folder;
    // Built from the temporary folder, so it has to be declared after it.
    Folders folders = Folders::For(folder.Path());
    Log log{nullptr};
};

TEST_F(InstallationTest, FoldersFollowTheXdgVariablesButOnlyAbsoluteOnes) {
    setenv("HOME", folder.Path().c_str(), 1);
    setenv("XDG_DATA_HOME", folder.PathOf("data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", "relative", 1);
    const Folders found = Folders::For("");
    EXPECT_EQ(found.data, folder.PathOf("data/holdout"));
    // The relative value is passed over in favour of .config under HOME.
    EXPECT_EQ(found.config, folder.PathOf(".config/holdout"));
    EXPECT_EQ(fs::status(found.data).permissions(), fs::perms::owner_all);
}

TEST_F(InstallationTest, OverridesWinOverTheFileAndAreNotKept) {
    // Mixes both kinds of line end, spaces around a name and its value, a comment, a blank line
    // and a last line without an end.
    folder.Write("settings.ini", "# Ours\r\n server_port = 7 \r\n\nweb_url=https://a.org/game\nserver_ip=file");
    // Only the first = divides a name from its value, so the referrer becomes a=b.
    const Settings settings = Load({"server_ip=10.0.0.2", "install_referrer=a=b"});
    EXPECT_EQ(settings.server_port, 7);
    EXPECT_EQ(settings.server_ip, "10.0.0.2");
    EXPECT_EQ(settings.install_referrer, "a=b");
    EXPECT_EQ(settings.RemoteConfigUrl(), "https://a.org/game/config.json");
    EXPECT_EQ(Load().server_ip, "file");
}

TEST_F(InstallationTest, AMistakeInTheFileNamesItsLine) {
    for (const std::string line : {"colour=red", "server_port=0", "server_port=65536", "server_port=80x", "server_ip=",
                                   "platform=toaster", "web_url=ftp://a.org", "community_url=file:///x", "language"}) {
        folder.Write("settings.ini", "\n" + line);
        EXPECT_THAT([this] { Load(); }, ThrowsMessage<Failure>(HasSubstr("settings.ini:2: "))) << line;
    }
}

TEST_F(InstallationTest, TheIdAndTheKeyAreMadeOnceForEachInstallation) {
    const Settings first = Load();
    const std::string id = LoadDeviceFacts(folders, first, log).device_id;
    EXPECT_EQ(id.size(), 32U);
    EXPECT_EQ(first.credential_key.size(), 32U);
    EXPECT_EQ(Load().credential_key, first.credential_key);
    EXPECT_EQ(LoadDeviceFacts(folders, first, log).device_id, id);
    EXPECT_EQ(fs::status(folder.PathOf("credential_key")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // Where nothing can be kept, credentials are not stored under a key that would be lost.
    folders = Folders::For(folder.PathOf("device_id/impossible"));
    // The path leads through device_id, which is a file by now, so no folder can be made there. An
    // id is still given, but a fresh one.
    EXPECT_EQ(Load().credential_key, "");
    EXPECT_THAT(LoadDeviceFacts(folders, first, log).device_id, testing::AllOf(testing::SizeIs(32), testing::Ne(id)));
}

TEST_F(InstallationTest, TheLanguageComesFromTheLocaleUnlessItIsSet) {
    // The C locale gives en and no region. In the last case the setting RU replaces the language,
    // in lower case, while the region still comes from de_DE.
    const std::array<const char*, 4> cases[] = {
        {"pt_BR.UTF-8", "", "pt", "BR"}, {"C.UTF-8", "", "en", ""}, {"de_DE@euro", "RU", "ru", "DE"}};
    for (const auto& [locale, setting, language, region] : cases) {
        setenv("LC_ALL", locale, 1);
        const DeviceFacts facts = LoadDeviceFacts(folders, {.language = setting}, log);
        EXPECT_EQ(facts.language, language);
        EXPECT_EQ(facts.region, region);
    }
}

}  // namespace
}  // namespace holdout
