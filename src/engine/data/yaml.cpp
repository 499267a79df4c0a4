#include "engine/data/yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <sstream>
#include <thread>

namespace holdout {
namespace {

/// Builds nodes straight from the parser's events, which is quicker than its own tree and sees repeated keys.
class TreeBuilder : public YAML::EventHandler {
public:
    TreeBuilder(const std::string& path, ParsedYaml& result)
        : file_(std::make_shared<const std::string>(path)), result_(result) {}

    void OnDocumentStart(const YAML::Mark& /*mark*/) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(DataNode().At(PlaceOf(mark)), anchor); }
    void OnAlias(const YAML::Mark& /*mark*/, YAML::anchor_t anchor) override { Add(anchors_[anchor], 0); }
    void OnScalar(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                  const std::string& value) override {
        Add(DataNode::OfText(value).At(PlaceOf(mark)), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value /*style*/) override {
        open_.push_back({PlaceOf(mark), anchor, {}});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value /*style*/) override {
        open_.push_back({PlaceOf(mark), anchor, {}});
    }
    void OnSequenceEnd() override { Close(DataNode::OfList(std::move(open_.back().nodes))); }
    void OnMapEnd() override { Close(DataNode::OfMap(PairUp(open_.back().nodes))); }

private:
    /// A list or a map whose end has not come yet. A map's keys and values alternate.
    struct Open {
        DataNode::Place place;
        YAML::anchor_t anchor;
        std::vector<DataNode> nodes;
    };

    DataNode::Place PlaceOf(const YAML::Mark& mark) const { return {file_, mark.line + 1}; }

    void Add(DataNode node, YAML::anchor_t anchor) {
        if (anchor != 0) anchors_[anchor] = node;
        if (open_.empty()) {
            result_.root = std::move(node);
        } else {
            open_.back().nodes.push_back(std::move(node));
        }
    }

    void Close(const DataNode& node) {
        const Open closed = std::move(open_.back());
        open_.pop_back();
        Add(node.At(closed.place), closed.anchor);
    }

    /// A value takes its key's line, which is where a reader looks for the mistake.
    std::vector<DataNode::Entry> PairUp(const std::vector<DataNode>& nodes) const {
        std::vector<DataNode::Entry> entries;
        for (size_t at = 0; at + 1 < nodes.size(); at += 2) {
            const DataNode& key = nodes[at];
            if (std::ranges::count(entries, key.Text(), &DataNode::Entry::key) > 0) {
                result_.problems.push_back(fmt::format("{}: '{}' is repeated", key.GetPlace().ToString(), key.Text()));
            } else {
                entries.push_back({key.Text(), nodes[at + 1].At(key.GetPlace())});
            }
        }
        return entries;
    }

    std::shared_ptr<const std::string> file_;
    ParsedYaml& result_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, DataNode> anchors_;
};

}  // namespace

ParsedYaml ParseYaml(const SourceFile& file) {
    ParsedYaml result;
    try {
        std::istringstream stream(file.text);
        YAML::Parser parser(stream);
        TreeBuilder builder(file.path, result);
        parser.HandleNextDocument(builder);
    } catch (const YAML::Exception& failure) {
        result = {{}, {fmt::format("{}:{}: {}", file.path, failure.mark.line + 1, failure.msg)}};
    }
    return result;
}

std::vector<ParsedYaml> ParseYaml(const std::vector<SourceFile>& files) {
    std::vector<ParsedYaml> results(files.size());
    std::atomic<size_t> next = 0;
    auto work = [&] {
        for (size_t at = next++; at < files.size(); at = next++) results[at] = ParseYaml(files[at]);
    };
    std::vector<std::thread> others(std::clamp(std::thread::hardware_concurrency(), 1U, 4U) - 1);
    for (std::thread& thread : others) thread = std::thread(work);
    work();
    for (std::thread& thread : others) thread.join();
    return results;
}

}  // namespace holdout
