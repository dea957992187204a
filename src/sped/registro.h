// A register is a struct with its code, its fields, the lists of its children and one description of its line:
//
//     struct TRegistroH010 : Registro {
//         static constexpr Codigo codigo{"H010"};
//         TextoDoRegistro COD_ITEM;
//         double QTD = 0;
//         Filhos<struct TRegistroH020> RegistroH020{this};
//
//         void Escrever(Linha& linha) const override { linha << COD_ITEM << Casas(QTD, 3); }
//     };
//
// Children are written in the order in which their lists are declared. A register never moves, so a reference
// to it stays valid until its list is emptied. The templates here only cast: the work is done once, in Lista.
#pragma once

#include "base/sem_copia.h"
#include "sped/linha.h"

#include <memory>
#include <string_view>
#include <vector>

namespace velvora::sped {

/// A register's code, such as "C170". It always views a literal.
using Codigo = std::string_view;

inline QString Texto(Codigo codigo)
{
    return QString::fromLatin1(codigo.data(), codigo.size());
}

/// While one lives, the thread that made it keeps the room of the registers that it frees for the next ones, as a
/// file written in passes frees and makes as many with each pass; the last one gives the room back.
class GuardaDeRegistros : SemCopia {
public:
    GuardaDeRegistros();
    ~GuardaDeRegistros();
};

class Registro {
public:
    Registro() = default;
    Registro(const Registro&) = delete;
    Registro& operator=(const Registro&) = delete;
    virtual ~Registro() = default;

    /// The fields after the code.
    virtual void Escrever(Linha& linha) const = 0;
    /// Runs just before the line is formed.
    virtual void Conferir(const Geracao&) {}
    /// False leaves this register and its children out of the file.
    virtual bool Presente(const Geracao&) const { return true; }
    /// False writes this register's line and none of its children.
    virtual bool TemDados() const { return true; }

    // A register may redeclare these two.
    /// False when the file's period or layout version has no such register: its whole list is passed over.
    static bool Vigente(const Geracao&) { return true; }
    /// In a block written in passes, true keeps the register after a pass, so that more children can follow it.
    static constexpr bool permanente = false;
};

/// What the engine knows of a register type.
struct TipoDeRegistro {
    Codigo codigo;
    std::size_t tamanho;
    /// Makes one in the room given, of `tamanho` bytes aligned as `new` aligns.
    Registro* (*Criar)(void* lugar);
    bool (*Vigente)(const Geracao&);
    bool permanente;
    // Whether the type, or a base between it and Registro, has its own Conferir, Presente and TemDados: a type
    // that has none is written with no call to them.
    bool confere = true, seleciona = true, temDados = true;
};

/// Whether `membro`, as named through the type, is Registro's own: one that a class redeclares is of that class.
template <class Membro>
constexpr bool DoRegistro(Membro)
{
    return false;
}
template <class Assinatura>
constexpr bool DoRegistro(Assinatura Registro::*)
{
    return true;
}

template <class T>
requires(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) inline constexpr TipoDeRegistro tipoDe{
    T::codigo,
    sizeof(T),
    [](void* lugar) -> Registro* { return new (lugar) T; },
    &T::Vigente,
    T::permanente,
    !DoRegistro(&T::Conferir),
    !DoRegistro(&T::Presente),
    !DoRegistro(&T::TemDados)};

class ListasDoExemplar;

namespace detalhe {
/// The specimen's lists being learned on this thread, or null: while it is null, a list's making asks nothing more.
/// It is the thread's own, so that no other thread's learning slows this one, and the compiler may read it once for
/// all the lists of a register, since nothing that they do while it is null writes it.
extern thread_local constinit ListasDoExemplar* listasDoExemplar;
/// Counts each change to the registers of any list that the thread makes: while it stands still, every list keeps
/// the registers that it had. Zero until the thread's first change, from which it counts in a range of its own that no
/// other thread's count reaches, those that have ended included.
inline thread_local quint64 mudancasDasListas = 0;
/// The start of a thread's range.
quint64 InicioDasMudancas();
inline void MudouUmaLista()
{
    if (mudancasDasListas == 0) [[unlikely]]
        mudancasDasListas = InicioDasMudancas();
    ++mudancasDasListas;
}
} // namespace detalhe

/// The children of one type that a register owns. The list is one word, null while it is empty: a register holds one
/// for each type of its children, most of them empty all along, and is made and freed by the thousand, so a word
/// counts here. Each call that needs the type and occurrence is given those that the list was made with, by whoever
/// knows them: the templates below from their type, the engine from its tree.
class Lista {
public:
    enum class Ocorrencia : quint8 { Varias, Unica, Facultativa, UmaPorPeriodo };

    /// Inline, as a register makes all its lists each time that it is made.
    Lista(Registro* dono, const TipoDeRegistro& tipo, Ocorrencia ocorrencia)
    {
        if (detalhe::listasDoExemplar) [[unlikely]]
            Anotar(dono, tipo, ocorrencia);
        if (ocorrencia == Ocorrencia::Unica)
            New(tipo, ocorrencia);
    }
    Lista(const Lista&) = delete;
    Lista& operator=(const Lista&) = delete;
    ~Lista()
    {
        if (itens_)
            Liberar();
    }

    int Count() const { return itens_ ? itens_->quantidade : 0; }
    /// Throws for a position outside the list, of registers of that type.
    Registro& Item(int posicao, const TipoDeRegistro& tipo) const
    {
        if (posicao < 0 || posicao >= Count())
            ForaDaLista(posicao, tipo);
        return *itens_->emOrdem[posicao];
    }
    /// Appends a register of the list's type, ruled by its occurrence; a list of a single one gives that one.
    Registro& New(const TipoDeRegistro& tipo, Ocorrencia ocorrencia);
    /// Frees the registers; a list of a single one makes it again.
    void Clear(const TipoDeRegistro& tipo, Ocorrencia ocorrencia);

    /// Whether none of `quantas` lists that lie side by side from `primeira`, members of one register, holds any
    /// registers: one word of each is looked at, with no branch between them. A list that held some once may be
    /// taken as holding some still.
    static bool NenhumaComItens(const std::byte* primeira, int quantas)
    {
        const auto itensDa = [primeira](int i) {
            return reinterpret_cast<std::uintptr_t>(
                reinterpret_cast<const Lista*>(primeira + std::ptrdiff_t(i) * std::ptrdiff_t(sizeof(Lista)))->itens_);
        };
        // Four at a time, as a register of many kinds of children has them: a loop of one per turn spent more on
        // its count than on the words.
        std::uintptr_t itens = 0;
        int i = 0;
        for (; i + 4 <= quantas; i += 4)
            itens |= (itensDa(i) | itensDa(i + 1)) | (itensDa(i + 2) | itensDa(i + 3));
        for (; i < quantas; ++i)
            itens |= itensDa(i);
        return itens == 0;
    }

    /// How many registers earlier passes have written.
    int Escritos() const { return itens_ ? itens_->escritos : 0; }
    /// One more of them, in a list that has registers.
    void Escreveu() { ++itens_->escritos; }

protected:
    int Posicao(TextoDoRegistro Registro::*campo, const QString& valor) const;

private:
    /// What is read of a list's registers with no call, ahead of the rest of their room.
    struct Cabeca {
        Registro* const* emOrdem = nullptr; ///< the registers, in their order
        int quantidade = 0;
        int escritos = 0;
    };
    struct Itens;
    /// The room of the first registers of a list of several.
    static constexpr size_t primeirosDeVarias = 8;
    Registro& Primeiro(const TipoDeRegistro& tipo, Ocorrencia ocorrencia);
    /// Destroys the registers and gives their room back.
    void Liberar();
    /// Never throws, so that a register's making keeps no cleanup for its lists around it.
    void Anotar(const Registro* dono, const TipoDeRegistro& tipo, Ocorrencia ocorrencia) noexcept;
    [[noreturn]] static void ForaDaLista(int posicao, const TipoDeRegistro& tipo);

    Cabeca* itens_ = nullptr; ///< an Itens, owned; null while empty
};

/// A list whose type and occurrence its own type says.
template <class T, Lista::Ocorrencia ocorrencia>
class ListaDe : public Lista {
public:
    explicit ListaDe(Registro* dono) : Lista(dono, tipoDe<T>, ocorrencia) {}

    T& New() { return static_cast<T&>(Lista::New(tipoDe<T>, ocorrencia)); }
    /// Throws for a position outside the list.
    T& Item(int posicao) const { return static_cast<T&>(Lista::Item(posicao, tipoDe<T>)); }
    void Clear() { Lista::Clear(tipoDe<T>, ocorrencia); }
};

/// While one lives, the lists that the thread makes are told to it with their owners, in the order of their
/// making: a block learns the lists of a type of register from one specimen of it, so that a register keeps no
/// chain of its lists, which it would make and walk a million times for the one walk that the block needs.
class ListasDoExemplar : SemCopia {
public:
    ListasDoExemplar();
    ~ListasDoExemplar();

    struct Feita {
        const Registro* dono;
        const Lista* lista;
        const TipoDeRegistro* tipo;
        Lista::Ocorrencia ocorrencia;
    };
    /// Those of that owner, in the order of its members. Throws when the room to note them ran out.
    std::vector<Feita> De(const Registro& dono) const;

private:
    friend class Lista;
    std::vector<Feita> feitas_;
    bool semEspaco_ = false;
    ListasDoExemplar* anteriores_;
};

template <class T>
class Filhos : public ListaDe<T, Lista::Ocorrencia::Varias> {
public:
    using ListaDe<T, Lista::Ocorrencia::Varias>::ListaDe;

    T& operator[](int posicao) const { return this->Item(posicao); }

    /// The position of the first register whose `campo` is exactly `valor`, or -1. The search is hashed: the
    /// newest register's key may still be filled in, the keys of those before it must no longer change.
    int Posicao(TextoDoRegistro T::*campo, const QString& valor) const
    {
        return Lista::Posicao(static_cast<TextoDoRegistro Registro::*>(campo), valor);
    }
    /// Searches by the field that the register names as its `chave`.
    bool LocalizaRegistro(const QString& valor) const { return Posicao(T::chave, valor) >= 0; }
};

/// A child that exists exactly once, from the moment its parent does.
template <class T>
class Unico : public ListaDe<T, Lista::Ocorrencia::Unica> {
public:
    using ListaDe<T, Lista::Ocorrencia::Unica>::ListaDe;

    T& operator*() const { return this->Item(0); }
    T* operator->() const { return &**this; }
};

/// A child that may be absent. A new one takes the place of the one before.
template <class T>
using Facultativo = ListaDe<T, Lista::Ocorrencia::Facultativa>;

/// A child that may be absent. A second one is refused.
template <class T>
using UmPorPeriodo = ListaDe<T, Lista::Ocorrencia::UmaPorPeriodo>;

/// Participants (0150) are looked up by CNPJ, CPF or code, as the length of the value suggests.
template <class T>
struct Participantes : Filhos<T> {
    using Filhos<T>::Filhos;

    bool LocalizaRegistro(const QString& valor) const
    {
        const auto campo = valor.size() == 14 ? &T::CNPJ : valor.size() == 11 ? &T::CPF : &T::COD_PART;
        return this->Posicao(campo, valor) >= 0;
    }
};

/// The base of register 0000, whose period the file keeps filled in.
struct RegistroInicial : Registro {
    QDate DT_INI, DT_FIN;
};

enum class TVEVaIndMov { imComDados, imSemDados };

/// The base of a block's opening register. The rest of the block is written only when it says that there is data.
struct TOpenBlocos : Registro {
    TVEVaIndMov IND_MOV = TVEVaIndMov::imSemDados;

    bool TemDados() const override { return IND_MOV == TVEVaIndMov::imComDados; }
    void Escrever(Linha& linha) const override { linha << IND_MOV; }
};

} // namespace velvora::sped
