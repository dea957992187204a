// The most heap that a piece of work holds at once, for the memory goals.
#pragma once

#include <functional>

namespace velvora::bench {

/// In kB, beyond what was in use before `trabalho` ran. Another thread looks every ten milliseconds, as
/// mallinfo2 walks the heap.
double PicoDoHeap(const std::function<void()>& trabalho);

} // namespace velvora::bench
