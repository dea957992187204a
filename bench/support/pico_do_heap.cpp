/*
 * Samples glibc's heap totals from a second thread while the work runs on the caller's.
 */
#include "pico_do_heap.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <malloc.h>
#include <thread>

namespace velvora::bench {
namespace {

size_t HeapEmUso()
{
    const auto uso = mallinfo2();
    // Blocks mapped straight from the kernel are counted in hblkhd and not in uordblks.
    return uso.uordblks + uso.hblkhd;
}

} // namespace

double PicoDoHeap(const std::function<void()>& trabalho)
{
    const size_t antes = HeapEmUso();
    size_t pico = antes;
    std::atomic<bool> acabou = false;
    std::thread vigia([&] {
        while (!acabou) {
            pico = std::max(pico, HeapEmUso());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    trabalho();
    acabou = true;
    vigia.join();
    // pico is no atomic, so it may be read here only because the thread was joined.
    return double(std::max(pico, HeapEmUso()) - antes) / 1024;
}

} // namespace velvora::bench
