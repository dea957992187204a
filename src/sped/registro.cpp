#include "sped/registro.h"

#include <QHash>
#include <algorithm>
#include <atomic>
#include <new>
#include <utility>

namespace velvora::sped {

namespace {

/// The largest block of registers, and the room of each: a block of registers written in passes frees a pass's
/// registers and makes as many again, and room given back to the heap would come back from the system a page at a
/// time. While a guard lives, a thread keeps the blocks of this size that it frees, up to some megabytes.
constexpr size_t maiorBloco = 64 * 1024;

/// Trivially destroyed, so that a register freed as the thread ends still finds it.
struct Reserva {
    std::unique_ptr<std::byte[]> Tomar()
    {
        return std::unique_ptr<std::byte[]>(guardados > 0 ? blocos[--guardados] : new std::byte[maiorBloco]);
    }

    void Devolver(std::unique_ptr<std::byte[]>& bloco)
    {
        if (guardas > 0 && guardados < std::ssize(blocos))
            blocos[guardados++] = bloco.release();
    }

    void Esvaziar()
    {
        while (guardados > 0)
            delete[] blocos[--guardados];
    }

    std::byte* blocos[64];
    int guardados = 0;
    int guardas = 0;
};

thread_local constinit Reserva reserva{};

} // namespace

quint64 detalhe::InicioDasMudancas()
{
    // Each thread's range is so wide that no thread makes that many changes.
    constexpr quint64 largura = quint64(1) << 40;
    static constinit std::atomic<quint64> proxima = largura;
    return proxima.fetch_add(largura, std::memory_order_relaxed);
}

thread_local constinit ListasDoExemplar* detalhe::listasDoExemplar = nullptr;

ListasDoExemplar::ListasDoExemplar() : anteriores_(std::exchange(detalhe::listasDoExemplar, this)) {}

ListasDoExemplar::~ListasDoExemplar()
{
    detalhe::listasDoExemplar = anteriores_;
}

std::vector<ListasDoExemplar::Feita> ListasDoExemplar::De(const Registro& dono) const
{
    if (semEspaco_)
        throw std::bad_alloc();
    std::vector<Feita> listas;
    for (const Feita& feita : feitas_)
        if (feita.dono == &dono)
            listas.push_back(feita);
    return listas;
}

void Lista::Anotar(const Registro* dono, const TipoDeRegistro& tipo, Ocorrencia ocorrencia) noexcept
{
    try {
        detalhe::listasDoExemplar->feitas_.push_back({dono, this, &tipo, ocorrencia});
    } catch (const std::bad_alloc&) {
        detalhe::listasDoExemplar->semEspaco_ = true;
    }
}

GuardaDeRegistros::GuardaDeRegistros()
{
    ++reserva.guardas;
}

GuardaDeRegistros::~GuardaDeRegistros()
{
    if (--reserva.guardas == 0)
        reserva.Esvaziar();
}

struct Lista::Itens : Cabeca {
    /// The first position of each value of one field, among the first `indexados` registers.
    struct Indice {
        TextoDoRegistro Registro::*campo;
        QHash<TextoDoRegistro, int> posicoes;
        int indexados = 0;
    };

    Indice& IndiceDe(TextoDoRegistro Registro::*campo)
    {
        const auto indice = std::ranges::find(indices, campo, &Indice::campo);
        return indice != indices.end() ? *indice : indices.emplace_back(Indice{campo});
    }

    Itens() = default;
    Itens(const Itens&) = delete;
    Itens& operator=(const Itens&) = delete;
    ~Itens()
    {
        for (Registro* registro : registros)
            registro->~Registro();
        for (auto& bloco : blocos)
            if (bloco.tamanho == maiorBloco)
                reserva.Devolver(bloco.bytes);
    }

    Registro& Acrescentar(const TipoDeRegistro& tipo, size_t primeiros);

    /// Room for one register of `tamanho` bytes. The registers of a list share blocks, each twice the one before
    /// up to some 64 KB, so that a list of thousands asks the heap a few dozen times rather than once for each.
    void* Lugar(size_t tamanho, size_t primeiros)
    {
        if (livres == 0)
            NovoBloco(tamanho, primeiros);
        void* const lugar = proximo;
        proximo += tamanho;
        --livres;
        return lugar;
    }

    /// Apart from Lugar, which all but a few of the registers leave here.
    [[gnu::noinline]] void NovoBloco(size_t tamanho, size_t primeiros)
    {
        const size_t cabem = maiorBloco / tamanho;
        const size_t quantos = blocos.empty() ? primeiros : std::max<size_t>(std::min(2 * porBloco, cabem), 1);
        // A block of the most registers that fit is of the reserve's size.
        const size_t bytes = quantos == cabem ? maiorBloco : quantos * tamanho;
        blocos.push_back(
            {bytes == maiorBloco ? reserva.Tomar() : std::make_unique_for_overwrite<std::byte[]>(bytes), bytes});
        proximo = blocos.back().bytes.get();
        livres = porBloco = quantos;
    }

    std::vector<Registro*> registros;
    std::vector<Indice> indices;
    struct Bloco {
        std::unique_ptr<std::byte[]> bytes;
        size_t tamanho;
    };
    std::vector<Bloco> blocos;
    std::byte* proximo = nullptr;
    size_t livres = 0, porBloco = 0;
};

void Lista::Liberar()
{
    detalhe::MudouUmaLista();
    delete static_cast<Itens*>(std::exchange(itens_, nullptr));
}

void Lista::ForaDaLista(int posicao, const TipoDeRegistro& tipo)
{
    throw EVEVaSPEDException(QString("Não existe registro %1 na posição %2.").arg(Texto(tipo.codigo)).arg(posicao));
}

/// One more at the end of a list that has its room: all that most registers of a file take.
Registro& Lista::Itens::Acrescentar(const TipoDeRegistro& tipo, size_t primeiros)
{
    Registro*& registro = registros.emplace_back();
    emOrdem = registros.data();
    try {
        registro = tipo.Criar(Lugar(tipo.tamanho, primeiros));
    } catch (...) {
        registros.pop_back();
        throw;
    }
    ++quantidade;
    // Last, where nothing but the register is still needed around the count's first call on a thread.
    detalhe::MudouUmaLista();
    return *registro;
}

Registro& Lista::New(const TipoDeRegistro& tipo, Ocorrencia ocorrencia)
{
    if (ocorrencia == Ocorrencia::Varias && itens_) [[likely]]
        return static_cast<Itens*>(itens_)->Acrescentar(tipo, primeirosDeVarias);
    return Primeiro(tipo, ocorrencia);
}

/// The first register of a list, or one of a list of some other occurrence, ruled by it.
Registro& Lista::Primeiro(const TipoDeRegistro& tipo, Ocorrencia ocorrencia)
{
    if (ocorrencia == Ocorrencia::UmaPorPeriodo && Count() > 0)
        throw EVEVaSPEDException(QString("Já existe o registro %1 para o periodo!").arg(Texto(tipo.codigo)));
    if (ocorrencia == Ocorrencia::Facultativa)
        Clear(tipo, ocorrencia);
    if (ocorrencia == Ocorrencia::Unica && itens_)
        return Item(0, tipo);
    // A list of several that has one register mostly gets a few more: their room is taken at once.
    const size_t primeiros = ocorrencia == Ocorrencia::Varias ? primeirosDeVarias : 1;
    if (!itens_) {
        auto novos = std::make_unique<Itens>();
        novos->registros.reserve(primeiros);
        itens_ = novos.release();
    }
    return static_cast<Itens*>(itens_)->Acrescentar(tipo, primeiros);
}

void Lista::Clear(const TipoDeRegistro& tipo, Ocorrencia ocorrencia)
{
    if (itens_)
        Liberar();
    if (ocorrencia == Ocorrencia::Unica)
        New(tipo, ocorrencia);
}

int Lista::Posicao(TextoDoRegistro Registro::*campo, const QString& valor) const
{
    if (Count() == 0)
        return -1;

    // The newest register stays out of the index, because its caller may not have filled the key yet.
    const int ultimo = Count() - 1;
    Itens& itens = *static_cast<Itens*>(itens_);
    Itens::Indice& indice = itens.IndiceDe(campo);
    for (; indice.indexados < ultimo; ++indice.indexados)
        if (const TextoDoRegistro& chave = itens.emOrdem[indice.indexados]->*campo; !indice.posicoes.contains(chave))
            indice.posicoes.insert(chave, indice.indexados);
    const TextoDoRegistro procurado(valor);
    return indice.posicoes.value(procurado, itens.emOrdem[ultimo]->*campo == procurado ? ultimo : -1);
}

} // namespace velvora::sped
