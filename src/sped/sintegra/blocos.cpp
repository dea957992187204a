// The one place where the lists of records ask the system for huge pages.
#include "sped/sintegra/sintegra.h"

#include <new>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace velvora::sped::sintegra {
namespace {

constexpr size_t paginaGrande = 2 * 1024 * 1024;

bool Grande(size_t bytes)
{
    return bytes >= paginaGrande / 2;
}

size_t EmPaginasGrandes(size_t bytes)
{
    return (bytes + paginaGrande - 1) / paginaGrande * paginaGrande;
}

} // namespace

void* ReservarBloco(size_t bytes)
{
    if (!Grande(bytes))
        return ::operator new(bytes);
    void* const bloco = ::operator new(EmPaginasGrandes(bytes), std::align_val_t(paginaGrande));
#if defined(__linux__)
    // Only advice: where the system keeps no huge pages, the block takes ordinary ones.
    madvise(bloco, EmPaginasGrandes(bytes), MADV_HUGEPAGE);
#endif
    return bloco;
}

void LiberarBloco(void* bloco, size_t bytes)
{
    if (Grande(bytes))
        ::operator delete(bloco, EmPaginasGrandes(bytes), std::align_val_t(paginaGrande));
    else
        ::operator delete(bloco, bytes);
}

} // namespace velvora::sped::sintegra
