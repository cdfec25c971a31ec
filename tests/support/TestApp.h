#pragma once
// An App for one test: virtual clock, settings kept in memory.

#include "core/App.h"

#include <memory>

namespace corvex::test {

std::unique_ptr<App> makeTestApp();

} // namespace corvex::test
