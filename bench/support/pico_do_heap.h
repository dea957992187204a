// The most heap that a piece of work holds at once, for the memory goals.
#pragma once

#include <functional>

namespace velvora::bench {

/// In kB, beyond what was in use before `trabalho` ran. Another thread looks every ten milliseconds, as
/// mallinfo2 walks the heap.
double PicoDoHeap(const std::function<void()>& trabalho);

/// In kB, the most that `trabalho` held at once beyond what was in use before it ran, counted at every block given
/// and taken back, the copy of a block that grows elsewhere counting both. Only a program that links
/// `bench_pico_contado`, which wraps the allocator, has it.
double PicoContadoDoHeap(const std::function<void()>& trabalho);

} // namespace velvora::bench
