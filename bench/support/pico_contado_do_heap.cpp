// The allocator's entry points are wrapped here, in the program that links this file, so that every block given and
// taken back while a piece of work runs is counted as it happens: no moment of the work escapes the figure, however
// short, as a sampler's look every few milliseconds may miss the moment a growing block is copied to a larger one.
#include "pico_do_heap.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <malloc.h>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void* __libc_valloc(size_t);
void* __libc_pvalloc(size_t);
void __libc_free(void*);
}

namespace velvora::bench {
namespace {

std::atomic<bool> contando = false;
std::atomic<std::ptrdiff_t> emUso = 0, pico = 0;

void Pico(std::ptrdiff_t agora)
{
    std::ptrdiff_t visto = pico.load(std::memory_order_relaxed);
    while (agora > visto && !pico.compare_exchange_weak(visto, agora, std::memory_order_relaxed)) {
    }
}

void* Dado(void* bloco)
{
    if (bloco != nullptr && contando.load(std::memory_order_relaxed))
        Pico(emUso.fetch_add(std::ptrdiff_t(malloc_usable_size(bloco)), std::memory_order_relaxed) +
             std::ptrdiff_t(malloc_usable_size(bloco)));
    return bloco;
}

void Devolvido(void* bloco)
{
    if (bloco != nullptr && contando.load(std::memory_order_relaxed))
        emUso.fetch_sub(std::ptrdiff_t(malloc_usable_size(bloco)), std::memory_order_relaxed);
}

} // namespace

double PicoContadoDoHeap(const std::function<void()>& trabalho)
{
    emUso = 0;
    pico = 0;
    contando = true;
    trabalho();
    contando = false;
    return double(pico.load()) / 1024;
}

} // namespace velvora::bench

using velvora::bench::Dado;
using velvora::bench::Devolvido;

extern "C" {

void* malloc(size_t tamanho)
{
    return Dado(__libc_malloc(tamanho));
}

void* calloc(size_t quantos, size_t tamanho)
{
    return Dado(__libc_calloc(quantos, tamanho));
}

void free(void* bloco)
{
    Devolvido(bloco);
    __libc_free(bloco);
}

// A block that cannot grow where it stands is copied to a new one before the old is freed: for that moment both are
// held, and so both count.
void* realloc(void* bloco, size_t tamanho)
{
    using velvora::bench::contando;
    using velvora::bench::emUso;
    if (bloco == nullptr || !contando.load(std::memory_order_relaxed))
        return Dado(__libc_realloc(bloco, tamanho));
    const auto antes = std::ptrdiff_t(malloc_usable_size(bloco));
    void* novo = __libc_realloc(bloco, tamanho);
    if (novo == nullptr)
        return tamanho == 0 ? nullptr : novo;
    const auto depois = std::ptrdiff_t(malloc_usable_size(novo));
    if (novo == bloco) {
        velvora::bench::Pico(emUso.fetch_add(depois - antes, std::memory_order_relaxed) + depois - antes);
    } else {
        velvora::bench::Pico(emUso.fetch_add(depois, std::memory_order_relaxed) + depois);
        emUso.fetch_sub(antes, std::memory_order_relaxed);
    }
    return novo;
}

void* memalign(size_t alinhamento, size_t tamanho)
{
    return Dado(__libc_memalign(alinhamento, tamanho));
}

void* aligned_alloc(size_t alinhamento, size_t tamanho)
{
    return Dado(__libc_memalign(alinhamento, tamanho));
}

int posix_memalign(void** bloco, size_t alinhamento, size_t tamanho)
{
    if (alinhamento % sizeof(void*) != 0 || (alinhamento & (alinhamento - 1)) != 0)
        return EINVAL;
    void* dado = Dado(__libc_memalign(alinhamento, tamanho));
    if (dado == nullptr && tamanho != 0)
        return ENOMEM;
    *bloco = dado;
    return 0;
}

void* valloc(size_t tamanho)
{
    return Dado(__libc_valloc(tamanho));
}

void* pvalloc(size_t tamanho)
{
    return Dado(__libc_pvalloc(tamanho));
}

} // extern "C"
