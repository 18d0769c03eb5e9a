#pragma once

#include <cstddef>

namespace Velmora::Testing {

/// How many allocations the test program has made so far. The program replaces operator new to count them.
std::size_t AllocationCount();

} // namespace Velmora::Testing
