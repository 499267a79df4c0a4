#pragma once

#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/data/source_file.h"

namespace holdout {

struct ParsedYaml {
    DataNode root;  ///< Null when the file is empty or is not YAML.
    std::vector<std::string> problems;
};

ParsedYaml ParseYaml(const SourceFile& file);

/// The same for many files, on all the processor's cores.
std::vector<ParsedYaml> ParseYaml(const std::vector<SourceFile>& files);

}  // namespace holdout
