/*
 * Demangles a type's name, keeps the raw one when that fails, and cuts everything up to the last
 * '::', so holdout::World gives World.
 */
#include "engine/core/type_id.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace holdout {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    const std::string name = plain ? plain.get() : type.name();
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace holdout
