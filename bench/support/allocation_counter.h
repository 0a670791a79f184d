#pragma once

namespace tavimora::bench {

// Heap allocations made by this process so far: every benchmark executable
// replaces the global operator new with one that counts.
long long allocationCount();

} // namespace tavimora::bench
