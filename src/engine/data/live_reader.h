#pragma once

#include "engine/data/reader.h"

namespace holdout {

class World;

/// Reads a value into a running game. An object is "#id", a name or a path; the first mistake fails.
class LiveReader final : public Reader {
public:
    explicit LiveReader(World& world) : world_(world) {}

    void Later(const DataNode& at, std::function<void(Checker&)> check) override;
    Object* ResolveObject(const DataNode& path) override;
    const void* ResolveAsset(TypeId type, const DataNode& node) override;

private:
    const void* ResolveTable(TypeId type) override;
    void Report(const DataNode& at, std::string message) override;

    World& world_;
};

}  // namespace holdout
