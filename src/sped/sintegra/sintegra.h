// The Sintegra file: lines of 126 positions in a fixed order of record types, closed by the totals of record 90.
// Fill the records, then call GeraArquivo once.
#pragma once

#include "sped/sintegra/registros.h"

#include <QHash>
#include <type_traits>
#include <utility>

namespace velvora::sped::sintegra {

enum TVersaoValidador {
    vv523, ///< all 60M lines come first, then all 60A, 60D and 60I
    vv524, ///< each 60M is followed by its own
};

/// Memory for the blocks of a list. A block of a megabyte or more lies on huge pages where the system has them,
/// so that a long list is faulted in a few times a block rather than once every 4 KB; elsewhere it is as any other.
void* ReservarBloco(size_t bytes);
void LiberarBloco(void* bloco, size_t bytes);

template <class T>
struct AlocadorDeBlocos {
    using value_type = T;

    AlocadorDeBlocos() = default;
    template <class U>
    AlocadorDeBlocos(const AlocadorDeBlocos<U>&)
    {
    }
    T* allocate(size_t quantos) { return static_cast<T*>(ReservarBloco(quantos * sizeof(T))); }
    void deallocate(T* bloco, size_t quantos) { LiberarBloco(bloco, quantos * sizeof(T)); }
    friend bool operator==(const AlocadorDeBlocos&, const AlocadorDeBlocos&) = default;
};

/// The records of one type, in the order given. They are held in blocks that never move, so that a long list
/// grows without copying what it holds and without asking the system for twice its memory; a reference to a record
/// stays valid until the list is emptied.
template <class R>
class ListaDeRegistros {
    using Bloco = std::vector<R, AlocadorDeBlocos<R>>;
    /// Some 32 KB, below the size that the allocator would ask the system for one at a time.
    static constexpr size_t porBloco = std::max<size_t>(32 * 1024 / sizeof(R), 1);
    /// Past the small blocks, each fills as much of 2 MB as its records can: a huge page is zeroed whole when it is
    /// first touched, so what a block leaves of it is work for nothing.
    static constexpr size_t porBlocoGrande = std::max<size_t>(2 * 1024 * 1024 / sizeof(R), porBloco);
    /// Small blocks hold the first 8 MB, so that a list of a few megabytes takes no more than it fills.
    static constexpr size_t blocosPequenos = 256;
    static constexpr size_t nosPequenos = blocosPequenos * porBloco;

    static constexpr size_t Capacidade(size_t bloco) { return bloco < blocosPequenos ? porBloco : porBlocoGrande; }

    /// Holds where the block in hand ends, so that a step within it is one increment and one compare: a loop that
    /// writes lines through a char* would otherwise load the block's bounds again after every line.
    template <class Registro>
    class Iterador {
        using Blocos = std::conditional_t<std::is_const_v<Registro>, const std::vector<Bloco>, std::vector<Bloco>>;

    public:
        using value_type = R;
        using difference_type = std::ptrdiff_t;

        Iterador() = default;
        Iterador(Blocos* blocos, size_t bloco) : blocos_(blocos), bloco_(bloco) { Entrar(); }

        Registro& operator*() const { return *registro_; }
        Registro* operator->() const { return registro_; }
        Iterador& operator++()
        {
            if (++registro_ == fimDoBloco_) {
                ++bloco_;
                Entrar();
            }
            return *this;
        }
        Iterador operator++(int)
        {
            Iterador antes = *this;
            ++*this;
            return antes;
        }
        /// Past the last record, every iterator is the end.
        friend bool operator==(const Iterador& a, const Iterador& b) { return a.registro_ == b.registro_; }

    private:
        void Entrar()
        {
            if (bloco_ < blocos_->size()) {
                auto& bloco = (*blocos_)[bloco_];
                registro_ = bloco.data();
                fimDoBloco_ = registro_ + bloco.size();
            } else
                registro_ = fimDoBloco_ = nullptr;
        }

        Blocos* blocos_ = nullptr;
        size_t bloco_ = 0;
        Registro* registro_ = nullptr;
        Registro* fimDoBloco_ = nullptr;
    };

public:
    ListaDeRegistros() = default;
    ListaDeRegistros(std::initializer_list<R> registros)
    {
        for (const R& registro : registros)
            push_back(registro);
    }

    size_t size() const
    {
        const size_t blocos = blocos_.size();
        if (blocos == 0)
            return 0;
        const size_t cheios = blocos <= blocosPequenos ? (blocos - 1) * porBloco
                                                       : nosPequenos + (blocos - blocosPequenos - 1) * porBlocoGrande;
        return cheios + blocos_.back().size();
    }
    bool empty() const { return blocos_.empty(); }
    R& operator[](size_t posicao) { return const_cast<R&>(std::as_const(*this)[posicao]); }
    const R& operator[](size_t posicao) const
    {
        if (posicao < nosPequenos)
            return blocos_[posicao / porBloco][posicao % porBloco];
        const size_t alem = posicao - nosPequenos;
        return blocos_[blocosPequenos + alem / porBlocoGrande][alem % porBlocoGrande];
    }
    R& back() { return blocos_.back().back(); }

    template <class... Argumentos>
    R& emplace_back(Argumentos&&... argumentos)
    {
        if (blocos_.empty() || blocos_.back().size() == Capacidade(blocos_.size() - 1))
            blocos_.emplace_back().reserve(Capacidade(blocos_.size()));
        return blocos_.back().emplace_back(std::forward<Argumentos>(argumentos)...);
    }
    R& push_back(R registro) { return emplace_back(std::move(registro)); }
    void resize(size_t tamanho)
    {
        while (size() > tamanho) {
            blocos_.back().pop_back();
            if (blocos_.back().empty())
                blocos_.pop_back();
        }
        while (size() < tamanho)
            emplace_back();
    }
    void clear() { blocos_.clear(); }

    Iterador<R> begin() { return {&blocos_, 0}; }
    Iterador<R> end() { return {&blocos_, blocos_.size()}; }
    Iterador<const R> begin() const { return {&blocos_, 0}; }
    Iterador<const R> end() const { return {&blocos_, blocos_.size()}; }

private:
    std::vector<Bloco> blocos_; ///< all full but the last
};

/// Keeps the first record of each Codigo.
template <class R>
class ListaPorCodigo {
public:
    /// The position of the record with that code, new or not.
    size_t Add(R registro)
    {
        const qsizetype conhecidos = posicoes_.size();
        size_t& posicao = posicoes_[registro.Codigo];
        if (posicoes_.size() > conhecidos) {
            posicao = registros_.size();
            registros_.push_back(std::move(registro));
        }
        return posicao;
    }

    const ListaDeRegistros<R>& Itens() const { return registros_; }

private:
    ListaDeRegistros<R> registros_;
    QHash<decltype(R::Codigo), size_t> posicoes_;
};

/// The records that serve one file only.
struct ListasDoSintegra {
    ListaDeRegistros<TRegistro50> Registros50;
    ListaDeRegistros<TRegistro51> Registros51;
    ListaDeRegistros<TRegistro53> Registros53;
    ListaDeRegistros<TRegistro54> Registros54;
    ListaDeRegistros<TRegistro55> Registros55;
    ListaDeRegistros<TRegistro56> Registros56;
    ListaDeRegistros<TRegistro60M> Registros60M;
    ListaDeRegistros<TRegistro60A> Registros60A;
    ListaDeRegistros<TRegistro60D> Registros60D;
    ListaDeRegistros<TRegistro60I> Registros60I;
    ListaDeRegistros<TRegistro60R> Registros60R;
    ListaDeRegistros<TRegistro61> Registros61;
    ListaDeRegistros<TRegistro61R> Registros61R;
    ListaDeRegistros<TRegistro70> Registros70;
    ListaDeRegistros<TRegistro71> Registros71;
    ListaPorCodigo<TRegistro74> Registros74;
    ListaPorCodigo<TRegistro75> Registros75;
    ListaDeRegistros<TRegistro76> Registros76;
    ListaDeRegistros<TRegistro77> Registros77;
    ListaDeRegistros<TRegistro85> Registros85;
    ListaDeRegistros<TRegistro86> Registros86;
    ListaPorCodigo<TRegistro88Ean> Registros88Ean;
    ListaDeRegistros<TRegistro88C> Registros88C;
    ListaDeRegistros<TRegistro88D> Registros88D;
    ListaDeRegistros<TRegistro88E> Registros88E;
    ListaDeRegistros<TRegistro88T> Registros88T;
    ListaDeRegistros<TRegistro88SP02> Registros88SP02;
    ListaDeRegistros<TRegistro88SP03> Registros88SP03;
    ListaDeRegistros<TRegistro88STES> Registros88STES;
    ListaDeRegistros<TRegistro88STITNF> Registros88STITNF;
};

class TVEVaSintegra : public ListasDoSintegra {
public:
    QString FileName;
    TVersaoValidador VersaoValidador = vv524;
    bool Informa88SME = false; ///< there were no entries in the period
    bool Informa88SMS = false; ///< there were no exits
    bool Informa88EAN = false;
    bool Informa88C = false;    ///< 88C, 88D, 88E and 88T
    bool InformaSapiMG = false; ///< 88SP02 and 88SP03

    // These keep their values from one file to the next. The last two are written when they have a name.
    TRegistro10 Registro10;
    TRegistro11 Registro11;
    TRegistro88EC Registro88EC;
    TRegistro88SF Registro88SF;

    /// Writes the file whole or not at all, and empties the lists. A bad record empties them too; a missing name
    /// or a disk that cannot be written leaves them for another try.
    void GeraArquivo();
    void LimparRegistros() { static_cast<ListasDoSintegra&>(*this) = {}; }
};

} // namespace velvora::sped::sintegra
