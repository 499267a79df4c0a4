#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/reader.h"
#include "engine/data/variables.h"

namespace holdout {

/// The named definitions of one kind, as they were written, and what `base`, `params` and `with` make of them.
class Definitions {
public:
    explicit Definitions(Reader& reader) : reader_(reader) {}

    /// Reports a name that is taken, and returns whether it was free.
    bool Add(const std::string& name, const DataNode& definition);
    const DataNode* Find(std::string_view name) const;
    const std::map<std::string, DataNode, std::less<>>& All() const { return by_name_; }

    /// A definition's bases, the farthest first, and then itself, each with its parameters filled in.
    std::vector<DataNode> Lineage(const DataNode& definition) const;
    /// The lineage as one value, each laid over the one before.
    DataNode Flatten(const DataNode& definition) const;

    static bool IsAbstract(const DataNode& definition);
    /// Whether a key is about inheritance, and says nothing of the thing defined.
    static bool IsOwnKey(std::string_view key);

private:
    Variables Trace(const DataNode& definition, const Variables& given, int depth,
                    std::vector<DataNode>& lineage) const;

    Reader& reader_;
    std::map<std::string, DataNode, std::less<>> by_name_;
};

}  // namespace holdout
