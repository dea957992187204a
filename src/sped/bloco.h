// A block of a SPED-like file. It owns the tree of registers, hangs each new one under the last of its parents,
// writes the tree with the hooks, counts the lines of each type and closes itself with its X990.
#pragma once

#include "sped/registro.h"

#include <deque>
#include <map>
#include <unordered_map>

namespace velvora::sped {

class ArquivoSped;
class TBloco_9;

/// Receives a line without its closing delimiter, and may change it.
using TWriteRegistroEvent = std::function<void(QString& linha)>;
using TCheckRegistroEvent = std::function<void(Registro& registro, bool& abortar)>;

/// The hooks of one register type. The counts take no notice of them: a line that a hook adds is not counted, and
/// one that it empties still is.
struct EventosDoRegistro {
    TWriteRegistroEvent OnBeforeWrite; ///< once per parent, even for an empty list; a text left in it becomes a line
    TWriteRegistroEvent OnWrite;       ///< for each line
    TWriteRegistroEvent OnAfterWrite;  ///< as OnBeforeWrite, after the list
    TCheckRegistroEvent OnCheck;       ///< may leave one register, with its children, out of the file and the counts
};

class TVEVaSPED {
public:
    TVEVaSPED(const TVEVaSPED&) = delete;
    TVEVaSPED& operator=(const TVEVaSPED&) = delete;

    /// A new register under the last of its parent type, or the existing one where only one may occur.
    /// Throws when there is no parent yet.
    template <class T>
    T& New()
    {
        // Found by the address of its description, the type is known; found by its code, it is checked.
        // Registers mostly come in runs of one type.
        if (&tipoDe<T> == ultimoTipo_)
            return static_cast<T&>(New(*ultimoNo_));
        if (const auto no = porTipo_.find(&tipoDe<T>); no != porTipo_.end()) {
            ultimoTipo_ = &tipoDe<T>;
            ultimoNo_ = no->second;
            return static_cast<T&>(New(*no->second));
        }
        return dynamic_cast<T&>(New(No(T::codigo)));
    }

    EventosDoRegistro& Eventos(Codigo codigo) { return No(codigo).eventos; }
    /// The lines of that register written to the current file.
    int Count(Codigo codigo) const { return No(codigo).linhas; }
    /// What the opening register says.
    bool TemDados() const;
    bool Gravado() const { return gravado_; }

protected:
    enum class Escrita {
        DeUmaVez,
        EmPassadas, ///< the block may be written while it is being filled; each pass frees what it wrote
    };

    /// Blocks enter the file in the order of their construction. `topo` is the opening register, preceded in
    /// block 0 by 0000; all other types are found through their lists.
    TVEVaSPED(ArquivoSped& arquivo, std::initializer_list<const TipoDeRegistro*> topo, Codigo encerramento,
              Escrita escrita = Escrita::DeUmaVez);
    virtual ~TVEVaSPED();

private:
    /// False leaves the whole block, opening and closing included, out of the file.
    virtual bool Incluido(const Geracao&) const { return true; }
    /// Runs once per parent, ahead of each of its lists that has registers, and of the empty ones whose type
    /// ConferirVazia names; the list holds registers of that type.
    virtual void ConferirLista(const Lista&, const TipoDeRegistro&, const Geracao&) const {}
    /// Whether ConferirLista looks at an empty list of that type too. Most lists stay empty, and cost nothing then.
    virtual bool ConferirVazia(const TipoDeRegistro&) const { return false; }
    /// Whether block 9 lists the register even with a count of zero, when this block has data.
    virtual bool ListadoMesmoSemLinhas(Codigo) const { return false; }

    /// One register type's place in the tree.
    struct NoDoLeiaute {
        Codigo codigo;
        QString texto;                        ///< the code, ready for the line
        NoDoLeiaute* pai = nullptr;           ///< null at the top
        int posicao = 0;                      ///< of its list among the parent's lists
        std::ptrdiff_t deslocamento = 0;      ///< of its list within the parent, below the top
        const TipoDeRegistro* tipo = nullptr; ///< null for the closing register
        Lista::Ocorrencia ocorrencia = Lista::Ocorrencia::Varias;
        Lista* topo = nullptr; ///< its list, at the top
        std::vector<NoDoLeiaute*> filhos;
        /// Where the lists of all its children lie side by side in a register, in their order, as most types declare
        /// them: the offset of the first; `filhosLadoALado` is 0 where they do not.
        std::ptrdiff_t filhosDesde = 0;
        int filhosLadoALado = 0;
        EventosDoRegistro eventos;
        int linhas = 0;
        bool conferirVazia = false;    ///< what ConferirVazia says of the type
        bool filhosSemGanchos = false; ///< no child type has a hook to run for an empty list, as of this pass
        /// The list that the last New of this type found, and the thread's count of changes to lists just after
        /// it: while the count stands there, no level above has changed, and the list is the same.
        struct {
            Lista* lista = nullptr;
            quint64 mudancas = 0;
        } mutable ultimaNova;
    };
    class Passada;

    NoDoLeiaute& Mapear(const TipoDeRegistro& tipo, Lista::Ocorrencia ocorrencia, NoDoLeiaute* pai, int posicao,
                        std::ptrdiff_t deslocamento);
    NoDoLeiaute& No(Codigo codigo);
    const NoDoLeiaute& No(Codigo codigo) const;
    Lista* UltimaLista(const NoDoLeiaute& no);
    Registro& New(const NoDoLeiaute& no);
    [[noreturn, gnu::noinline, gnu::cold]] void SemPai(const NoDoLeiaute& no) const;
    Registro& New(Codigo codigo) { return New(No(codigo)); }
    /// The one register of a top list.
    static Registro& Topo(const NoDoLeiaute& no) { return no.topo->Item(0, *no.tipo); }

    friend class ArquivoSped;
    void Escrever(Geracao& geracao, TVEVaEscritorTXT& escritor);
    void Encerrar(Geracao& geracao, TVEVaEscritorTXT& escritor, TBloco_9& bloco9);
    void LimpaRegistros();

    struct Raiz : Registro {
        void Escrever(Linha&) const override {}
        std::deque<Lista> listas;
    };

    ArquivoSped& arquivo_;
    const Codigo encerramento_;
    const Escrita escrita_;
    Raiz raiz_;
    std::vector<NoDoLeiaute*> topos_;       ///< the nodes of raiz_'s lists, in their order
    std::map<Codigo, NoDoLeiaute> leiaute_; ///< in the order of the codes, which is that of block 9
    std::unordered_map<const TipoDeRegistro*, const NoDoLeiaute*> porTipo_;
    const TipoDeRegistro* ultimoTipo_ = nullptr; ///< of the last New by type, found at ultimoNo_
    const NoDoLeiaute* ultimoNo_ = nullptr;
    bool gravado_ = false;
    bool conferenciasVazias_ = false; ///< whether each node's conferirVazia is known
};

} // namespace velvora::sped
