#pragma once

#include <memory>
#include <string_view>

#include "engine/data/data_node.h"

namespace holdout {

class Content;
class Reader;
struct Model;

/// The model that a name or any other part line stands for. Throws `ModelError`.
std::shared_ptr<const Model> FindModel(const Content& content, std::string_view line);

/// A field that holds a model, written as a name, a part line, a list of parts or a whole recipe. Cheap to copy.
class ModelRef {
public:
    ModelRef() = default;
    explicit ModelRef(std::shared_ptr<const Model> model);

    void Read(const DataNode& node, Reader& reader);
    DataNode Write() const;

    /// Null when there is none.
    const Model* Get() const { return shared_ ? shared_->model.get() : nullptr; }

private:
    /// Filled in once all the content has loaded, for every copy made meanwhile.
    struct Shared {
        std::shared_ptr<const Model> model;
        DataNode source;
    };

    std::shared_ptr<Shared> shared_;
};

}  // namespace holdout
