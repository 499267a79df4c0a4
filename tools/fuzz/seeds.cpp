// Writes a first corpus for each fuzzer from what real games say and keep: two players in a room, their frames
// and match messages, and the preferences that the host has saved after playing.
//
//     holdout-fuzz-seeds FOLDER

#include <filesystem>
#include <fstream>
#include <map>

#include "desktop/storage/sqlite_storage.h"
#include "desktop/tcp/framed_socket.h"
#include "game/net/message.h"
#include "game/services/progress_payload.h"
#include "game/state/progress.h"
#include "tests/support/test_room.h"
#include "tools/fuzz/records.h"
#include "tools/fuzz/stored_preferences.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFramesPerSeed = 8;
constexpr int kSeedsPerCase = 3;

/// A connection that notes every frame that passes it.
class RecordingTransport final : public Transport {
public:
    // Both the wrapped connection and the list are held by reference, so they must outlive this
    // object. All recorders write to one list, which keeps the order in which the players' frames
    // went out.
    RecordingTransport(Transport& inner, int player, std::vector<std::pair<int, Bytes>>& sent)
        : inner_(inner), player_(player), sent_(sent) {}

    std::vector<Bytes> received;

    bool Connect(const std::string& host, int port) override { return inner_.Connect(host, port); }
    void Disconnect() override { inner_.Disconnect(); }
    bool IsConnected() const override { return inner_.IsConnected(); }
    void Send(std::span<const std::uint8_t> message) override {
        // The span only borrows its bytes, so they are copied. A frame is noted whatever the inner
        // connection does with it.
        sent_.emplace_back(player_, Bytes(message.begin(), message.end()));
        inner_.Send(message);
    }
    std::optional<TransportEvent> Poll() override {
        std::optional<TransportEvent> event = inner_.Poll();
        // Only data events are noted; the others pass through unrecorded.
        if (event && event->kind == TransportEvent::Kind::Data) received.push_back(event->data);
        return event;
    }

private:
    Transport& inner_;
    int player_;
    std::vector<std::pair<int, Bytes>>& sent_;
};

Bytes BytesOfText(std::string_view text) { return {text.begin(), text.end()}; }

class Corpus {
public:
    // A folder that exists is kept: a later run overwrites seeds of the same number and leaves
    // higher numbers in place.
    Corpus(const fs::path& root, const char* name) : folder_(root / name) { fs::create_directories(folder_); }

    void Add(const Bytes& input) {
        std::ofstream(folder_ / fmt::format("seed-{:04}", count_++), std::ios::binary)
            .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    }
    void Add(std::string_view text) { Add(BytesOfText(text)); }

private:
    fs::path folder_;
    int count_ = 0;
};

void WriteFrames(const fs::path& root, const std::vector<std::unique_ptr<RecordingTransport>>& links,
                 const std::vector<std::pair<int, Bytes>>& sent) {
    Corpus client(root, "client-frames");
    for (const auto& link : links) {
        // Takes the frames in runs of eight, the last of which may be shorter: 20 frames give
        // seeds of 8, 8 and 4. A link that received nothing gives no seed.
        for (std::size_t from = 0; from < link->received.size(); from += kFramesPerSeed) {
            Bytes input;
            for (std::size_t at = from; at < std::min(from + kFramesPerSeed, link->received.size()); ++at) {
                AppendRecord(input, 0, link->received[at]);
            }
            client.Add(input);
        }
    }
    Corpus relay(root, "relay-frames");
    // One seed holds up to 32 frames here, since the senders stay mixed in the order of sending;
    // each record's tag says whose frame it is.
    for (std::size_t from = 0; from < sent.size(); from += kFramesPerSeed * 4) {
        Bytes input;
        for (std::size_t at = from; at < std::min(from + kFramesPerSeed * 4, sent.size()); ++at) {
            AppendRecord(input, static_cast<std::uint8_t>(sent[at].first), sent[at].second);
        }
        relay.Add(input);
    }
    // What one game sends, as it goes over TCP: each frame behind its length in four big-endian bytes.
    Corpus stream(root, "relay-stream");
    for (int player : {0, 1}) {
        Bytes input;
        for (const auto& [sender, frame] : sent) {
            if (sender != player) continue;
            AppendRecord(input, 0, Framed(frame));
        }
        stream.Add(input);
    }
}

/// Each relayed message as its sender would send it again: the host is game 0, the other player game 1.
void WriteMessages(const fs::path& root, const std::vector<std::unique_ptr<RecordingTransport>>& links) {
    Corpus corpus(root, "match-messages");
    // Counts by case number across all receivers, so the limit holds for the whole corpus and not
    // for each link.
    std::map<int, int> seen;
    for (std::size_t receiver = 0; receiver < links.size(); ++receiver) {
        for (const Bytes& frame : links[receiver]->received) {
            Message message{ByteView(frame)};
            if (message.Tag() != FrameTag::Relay) continue;
            const std::int32_t case_number = message.ReadInt();
            const ByteView payload = message.ReadBytes();
            // The count goes up after the comparison: 0, 1 and 2 pass, and the fourth message of a
            // case is dropped.
            if (seen[case_number]++ >= kSeedsPerCase) continue;
            Bytes record(sizeof(case_number));
            std::memcpy(record.data(), &case_number, sizeof(case_number));
            record.insert(record.end(), payload.begin(), payload.end());
            Bytes input;
            // The tag names the sender, not the receiver: what link 0 received came from player 1,
            // and the reverse. This holds for two links only.
            AppendRecord(input, static_cast<std::uint8_t>(1 - receiver), record);
            corpus.Add(input);
        }
    }
}

/// The same for the fuzzer that reads what is stored and for the one that starts a game on it.
void WriteSaves(const fs::path& root, const char* name, const PreferenceTable& saved) {
    Corpus corpus(root, name);
    Bytes entries;
    for (const auto& [key, value] : saved) {
        Bytes entry = BytesOfText(key);
        // StoredPreferences splits an entry at its first zero byte, so one must stand between key
        // and value. Later zero bytes belong to the value.
        entry.push_back(0);
        // The visit both appends the value's bytes to the entry and returns the kind for the tag,
        // so it has to run before the record is appended.
        const Stored kind = std::visit(
            [&]<class T>(const T& held) {
                if constexpr (std::is_same_v<T, std::string>) {
                    entry.insert(entry.end(), held.begin(), held.end());
                    return Stored::Text;
                } else {
                    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&held);
                    entry.insert(entry.end(), bytes, bytes + sizeof(T));
                    return std::is_same_v<T, int> ? Stored::Whole : Stored::Fraction;
                }
            },
            value);
        AppendRecord(entries, static_cast<std::uint8_t>(kind), entry);
    }
    corpus.Add(entries);

    const fs::path file = fs::temp_directory_path() / fmt::format("holdout-seeds-{}.db", getpid());
    {
        // The storage lives only in this block and is gone before the file is read: SQLite can
        // hold recent writes in a -wal file beside the database while a connection is open.
        const Log log(nullptr);
        SqliteStorage storage(file.string(), log);
        storage.Load();
        storage.Store(saved);
    }
    std::ifstream in(file, std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Bytes input;
    AppendRecord(input, static_cast<std::uint8_t>(Stored::File), bytes);
    corpus.Add(input);
    // Removal matters within one run as well: main calls this function twice, both times with the
    // same process number and so the same path.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
}

void WriteReplies(const fs::path& root, const TestGame& game) {
    Corpus corpus(root, "web-replies");
    const std::string progress = ProgressPayload::Write(game.Get<Progress>());
    for (const std::string& body : {
             std::string(R"({"status":"success","message":"ok","game_id":"1234","username":"P1"})"),
             std::string(R"({"status":"error","message":"Wrong password"})"),
             std::string(R"({"status":"success","referral_count":3,"is_witch_unlocked":true})"),
             std::string(R"({"ads":[{"type":"text","text":"Play","url":"https://example.org","languages":["EN"]}]})"),
             std::string(R"({"status":"success","data":)") + progress + "}",
             progress,
         }) {
        Bytes input;
        // Tag 0 leaves the failure bit clear, so web_replies.cpp takes the body as a reply with
        // status 200.
        AppendRecord(input, 0, BytesOfText(body));
        corpus.Add(input);
    }
}

void WriteTexts(const fs::path& root) {
    Corpus corpus(root, "rich-text");
    // Must be exactly the six bytes that rich_text.cpp takes as kFrameSize; with one fewer, the
    // first letter of the markup would be read as part of the setting. None may be zero, since the
    // literal would end there.
    const std::string setting = "\x80\x40\x20\x10\x88\x01";
    for (const char* markup : {
             "<color=yellow>Gold</color> and <color=#3972F6>blue</color=yellow>",
             "Press <sprite=5> to <u>build</u><br>then <link=\"shop\">buy</link>",
             "<color=red>never closed <u>nor this",
             "<b>not ours</b> <3 a < b > c",
             "\xF0\x9F\x98\x80 emoji \xE2\x98\x85 star",
         }) {
        corpus.Add(setting + markup);
    }
}

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) {
    using namespace holdout;
    if (argc != 2) {
        fmt::print(stderr, "usage: holdout-fuzz-seeds FOLDER\n");
        return 2;
    }
    const fs::path root = argv[1];
    // Declared before the room, and so destroyed after it, because its devices point at these
    // transports.
    std::vector<std::unique_ptr<RecordingTransport>> links;
    std::vector<std::pair<int, Bytes>> sent;
    TestRoom room;
    room.equip = [&](Device& device) {
        // Read before the new link is added, so the first device becomes player 0 and the next
        // player 1.
        const int player = static_cast<int>(links.size());
        // The recorder wraps the device's present transport and then takes its place. The vector
        // owns it; growth moves the owning pointers, not the transports, so the address given to
        // the device stays valid.
        device.transport =
            links.emplace_back(std::make_unique<RecordingTransport>(*device.transport, player, sent)).get();
    };
    room.is_harmless = true;
    room.Play(2);
    CallWave(room.Host());
    room.Run(20);
    // WriteSaves takes what the host's storage holds, so saving has to come before it.
    room.Host().Get<Preferences>().Save();

    WriteFrames(root, links, sent);
    WriteMessages(root, links);
    for (const char* name : {"saves", "saved-start"}) WriteSaves(root, name, room.Host().device.storage.saved);
    WriteReplies(root, room.Host());
    WriteTexts(root);
    return 0;
}
