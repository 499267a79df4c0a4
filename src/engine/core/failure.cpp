/*
 * Reports errors by throwing Failure, which App::Contain catches as a std::exception and logs.
 */
#include "engine/core/failure.h"

#include "engine/core/type_id.h"

namespace holdout {

void Fail(const std::string& what) { throw Failure(what); }

void FailEmptyHandle(const std::type_info& type) { Fail("an empty handle to " + TypeName(type) + " was used"); }

}  // namespace holdout
