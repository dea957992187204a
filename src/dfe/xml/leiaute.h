// One description of a group's fields that both writes and reads it:
//
//     void Descrever(const Leiaute& xml, Emitente& emit)
//     {
//         xml.CNPJCPF("C02", "C02a", emit.CNPJCPF);
//         xml.Campo(tcStr, "C03", "xNome", 2, 60, Obrigatorio, emit.xNome, "Razão social");
//         xml.Grupo("enderEmit", "C05", [&] {
//             xml.Campo(tcInt, "C10", "cMun", 7, 7, Obrigatorio, emit.cMun, "Município").Exigir(ValidarMunicipio);
//             xml.Campo(tcStr, "C16", "fone", 6, 14, Opcional, EscritoComo(emit.fone, SomenteNumeros), "Telefone");
//         });
//         xml.Se(!emit.IM.isEmpty()).Campo(tcStr, "C20", "CNAE", 7, 7, Opcional, emit.CNAE, "CNAE");
//         xml.Lista("autXML", "G50", emit.autXML, [&](Autorizado& item) { Descrever(xml, item); }).NoMaximo(10);
//     }
//
// Descrever(Leiaute(gerador), emit) writes and checks; Descrever(Leiaute(leitor), emit) fills from the reader's
// current group. A plain `if` holds in both directions, and Se() only when writing; SoEscrito() writes what the
// description reads elsewhere, for an element that a variant of the layout moves. An absent field reads as the
// empty value of its type; an absent group is left as it was. A field that readers also take under other tags names
// them all, so that the one description still serves both ways:
//
//     xml.Campo(tcDe4, "L102a", Ou("pMixGN", "qMixGN"), 0, 6, Opcional, comb.pMixGN, "Percentual de gás natural");
//
// Groups take other names the same way. Where the generator has a Prefixo, every element and group is written
// under it; reading takes the names as they are.
//
// In a document from the gate, every child of a group that is read must be an element that the description reads
// there, under any of its tags, as a field, a group or a list; one that it does not (another case, an element of
// another place, a name that the layout lacks) refuses the document at its line and column. What a reader takes
// by hand from GrupoLido() it names with Conhecer(), so that the check knows it at that place; SoEscrito() makes
// what it writes known there too, and Escolha() reads the one group of a choice (ICMS00, ICMS10...) and knows them all.
//
// A group that the layout makes optional is written only when it holds something, whatever its fields' own
// occurrences: SeTiver().Grupo(...) drops the group, and its alerts, when no element inside it has a value. A code
// that may be absent is held as std::optional: it is read as empty when the element is missing, and an optional one
// is then not written.
#pragma once

#include "base/erro.h"
#include "dfe/xml/gerador.h"
#include "dfe/xml/leitor.h"

#include <QScopedValueRollback>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velvora::dfe {

/// A field's tag, and the others under which it is also read. It is written under the first, and read under the
/// first that is filled. A tag written in the program knows its name's key from the build on, so that reading it
/// costs no hashing.
class Tags {
public:
    template <size_t N>
    consteval Tags(const char (&tag)[N])
        : nomes_{QByteArrayView(tag, N - 1)}, chaves_{FilhosDosGrupos::Chave({tag, N - 1})}, quantas_(1)
    {
    }
    template <class Texto>
    requires std::same_as<Texto, const char*> || std::same_as<Texto, char*> Tags(Texto tag) : Tags(QByteArrayView(tag))
    {
    }
    /// Which must outlive the call.
    Tags(const QByteArray& tag) : Tags(QByteArrayView(tag)) {}
    /// A tag known only as the program runs has its key worked out once, for each search that reads it.
    Tags(QByteArrayView tag) : nomes_{tag}, chaves_{ChaveDe(tag)}, quantas_(1) {}

    QByteArrayView Escrita() const { return nomes_[0]; }
    std::span<const QByteArrayView> Todas() const { return std::span(nomes_).first(quantas_); }
    /// The key of the `i`-th name, as FilhosDosGrupos takes it.
    uint32_t Chave(size_t i) const { return chaves_[i]; }

private:
    friend Tags Ou(QByteArrayView, QByteArrayView, QByteArrayView);

    static uint32_t ChaveDe(QByteArrayView tag) { return FilhosDosGrupos::Chave({tag.data(), size_t(tag.size())}); }

    std::array<QByteArrayView, 3> nomes_;
    std::array<uint32_t, 3> chaves_{};
    size_t quantas_;
};

inline Tags Ou(QByteArrayView tag, QByteArrayView outra, QByteArrayView terceira = {})
{
    Tags tags(tag);
    tags.nomes_ = {tag, outra, terceira};
    tags.chaves_ = {tags.chaves_[0], Tags::ChaveDe(outra), Tags::ChaveDe(terceira)};
    tags.quantas_ = terceira.isEmpty() ? 2 : 3;
    return tags;
}

/// A member that is read as it stands but written as something else: a value, or a function of the member.
template <class T, class Forma>
struct EscritoComo {
    T& membro;
    Forma forma;
};

template <class T, class Forma>
EscritoComo(T&, Forma) -> EscritoComo<T, Forma>;

/// What Campo and Lista give back, for adding checks within the same statement. They run only when writing.
template <class T>
class Conferencia {
public:
    Conferencia(TGerador* gerador, Rotulo rotulo, const T& valor) : gerador_(gerador), rotulo_(rotulo), valor_(valor) {}

    const Conferencia& Exigir(std::same_as<bool> auto valido, const char* mensagem = alerta::kInvalido) const
    {
        if (gerador_ && !valido)
            gerador_->wAlerta(rotulo_, mensagem);
        return *this;
    }

    const Conferencia& Exigir(std::predicate<const T&> auto valida, const char* mensagem = alerta::kInvalido) const
    {
        return Exigir(!gerador_ || valida(valor_), mensagem);
    }

    /// For a list. Nothing is cut.
    void NoMaximo(size_t limite, TextoFixo descricao = {}) const
    {
        if (gerador_ && static_cast<size_t>(valor_.size()) > limite)
            gerador_->wAlerta({rotulo_.ID, rotulo_.Tag, descricao},
                              alerta::kOcorrenciasDemais + QString::number(limite));
    }

private:
    TGerador* gerador_;
    Rotulo rotulo_;
    const T& valor_;
};

/// Refuses, at its line and column, the first child of `grupo` whose name is none of `conhecidos`, in a document from
/// the gate, for the groups that a reader reads by hand; the layout's reading checks its own groups.
void ConferirFilhos(const Trecho& grupo, std::initializer_list<std::string_view> conhecidos);

class Leiaute {
public:
    explicit Leiaute(TGerador& gerador) : gerador_(&gerador) {}
    explicit Leiaute(TLeitor& leitor);
    /// Reads fields one by one from the leitor's group, for a message that has no description of its own, or one
    /// that each provider extends with groups of its own (an RPS): a group found this way is not held to what is read
    /// inside it, since nothing describes it whole.
    static Leiaute CampoACampo(TLeitor& leitor) { return {nullptr, &leitor.Grupo, false, Sala()}; }

    /// Holds an element that the description reads by hand from GrupoLido() (one of a list of values) to the type
    /// that the layout gives it in the group.
    void ConferirElemento(const Trecho& elemento) const;

    /// Refuses the document at the attribute `nome` of `grupo` when `lido` is not of the type that `tipos` gives it.
    static void ConferirAtributo(const TiposDoLeiaute& tipos, const Trecho& grupo, const Conteudo& lido,
                                 std::string_view nome);

    bool Escrevendo() const { return gerador_ != nullptr; }
    bool Lendo() const { return grupo_ != nullptr; }

    /// For what only one direction needs; ask Escrevendo() or Lendo() first.
    TGerador& Gerador() const { return *gerador_; }
    const Trecho& GrupoLido() const { return *grupo_; }

    /// What follows is written only when the condition holds, and always read.
    Leiaute Se(bool condicao) const { return {condicao ? gerador_ : nullptr, grupo_, filhos_, lidos_}; }

    /// What follows is written only when the condition holds, and never read: the description reads it at another
    /// place, where the layout's other variants have it.
    Leiaute SoEscrito(bool condicao) const { return {condicao ? gerador_ : nullptr, nullptr, filhos_, lidos_}; }

    /// The next group is written only when some element inside it has a value, if `opcional` holds; a group that
    /// the layout requires is always written, so that the alerts of its empty fields stand.
    Leiaute SeTiver(bool opcional = true) const
    {
        Leiaute leiaute = *this;
        leiaute.seTiver_ = opcional;
        return leiaute;
    }

    /// What follows is read only among the current group's direct children, where a nested group has an element
    /// of the same name. It is written the same.
    Leiaute SoFilhos() const { return {gerador_, grupo_, true, lidos_}; }

    /// Reads the current group by `campos` as Grupo reads a group inside it, for the group where a reading starts:
    /// each of its own children must be one that `campos` reads.
    void LerOGrupo(std::invocable auto campos) const
    {
        const Nivel nivel(*this);
        campos();
        nivel.Conferir();
    }

    /// Makes elements that the reader takes by hand from the current group known to the check at this place.
    void Conhecer(const Tags& tags) const
    {
        if (!lidos_)
            return;
        for (size_t i = 0; i < tags.Todas().size(); ++i) {
            const QByteArrayView tag = tags.Todas()[i];
            if (lidos_->filhos.ComTabela())
                lidos_->filhos.Conhecer(Vista(tag), tags.Chave(i));
            // A name that no element of the group bears needs no noting: the check meets no child of that name.
            else if (!grupo_ || grupo_->PodeTer(Vista(tag)))
                lidos_->Anotar(tag);
        }
    }

    /// The same of elements that the model does not keep, each held to the type that the layout gives it here.
    void ConhecerNoTipo(const Tags& tags) const
    {
        Conhecer(tags);
        if (!lidos_ || !lidos_->tipos || !grupo_)
            return;
        for (size_t i = 0; i < tags.Todas().size(); ++i) {
            const std::string_view tag = Vista(tags.Todas()[i]);
            if (!lidos_->filhos.ComTabela()) {
                ConferirElemento(grupo_->Filho(tag));
            } else if (!lidos_->filhos.Ausente(tags.Chave(i), true)) {
                uint32_t segundo = 0;
                ConferirTipo(lidos_->filhos.Valor(tag, tags.Chave(i), segundo));
            }
        }
    }

    /// Of a list of values that stand side by side with no group around each, every element, each known as read.
    std::vector<Trecho> Repetidos(QByteArrayView tag) const { return Elementos(tag); }

    /// Whether the group being read holds a child named `nome` as written, found in its table where it has one; a
    /// child of the name in another case is refused as a reading refuses it.
    bool TemFilho(std::string_view nome) const;

    /// Reads the one group of a choice that the current group holds, whichever of `tags` it is, by `campos`; the
    /// others are known there, and a second of them refuses the document. Gives whether there was one. A writer
    /// names the group that it writes, with Grupo.
    bool Escolha(std::span<const char* const> tags, std::invocable auto campos) const
    {
        const Trecho achado = Escolhido(tags);
        return LerDentro(achado, campos);
    }

    /// The member may be a text, a number, a date or time, or an enumeration with codes.
    template <class T>
    Conferencia<T> Campo(TdfeTipoCampo tipo, TextoFixo id, const Tags& tags, int minimo, int maximo,
                         Ocorrencia ocorrencia, T& membro, TextoFixo descricao = {}) const
    {
        const QByteArrayView tag = tags.Escrita();
        if (gerador_)
            Escrever(tipo, id, tag, minimo, maximo, ocorrencia, membro, descricao);
        else if (SemNenhum(tags))
            Converter(Conteudo(), tipo, membro, 0);
        else if (grupo_) {
            const Conteudo lido = Ler(tags);
            if constexpr (ComCodigo<T>)
                ConferirCodigo<T>(lido, tags);
            // A number that the layout requires is a number: an empty element is none.
            if (ocorrencia == Obrigatorio && (CasasDecimais(tipo) > 0 || tipo == tcInt) && !std::is_same_v<T, QString>)
                lido.ExigirValor();
            Conferir(lido, tags, [&] { Converter(lido, tipo, membro, lidos_ ? maximo : 0); });
            ConferirTipo(lido);
        } else
            Conhecer(tags);
        return {gerador_, {id, tag, descricao}, membro};
    }

    /// A code or value that may be absent. An optional one is written only when it holds one; a required one that
    /// holds none is written empty, with its alert.
    template <class T>
    Conferencia<std::optional<T>> Campo(TdfeTipoCampo tipo, TextoFixo id, const Tags& tags, int minimo, int maximo,
                                        Ocorrencia ocorrencia, std::optional<T>& membro, TextoFixo descricao = {}) const
    {
        const QByteArrayView tag = tags.Escrita();
        if (gerador_ && membro)
            Escrever(tipo, id, tag, minimo, maximo, ocorrencia, *membro, descricao);
        else if (gerador_ && ocorrencia == Obrigatorio)
            Escrever(tipo, id, tag, minimo, maximo, ocorrencia, "", descricao);
        else if (SemNenhum(tags))
            membro.reset();
        else if (grupo_) {
            const Conteudo lido = Ler(tags);
            if constexpr (ComCodigo<T>)
                ConferirCodigo<T>(lido, tags);
            if (lido.Vazio())
                membro.reset();
            else {
                Conferir(lido, tags, [&] { Converter(lido, tipo, membro.emplace(), lidos_ ? maximo : 0); });
            }
            ConferirTipo(lido);
        } else if (!gerador_)
            Conhecer(tags);
        return {gerador_, {id, tag, descricao}, membro};
    }

    template <class T, class Forma>
    Conferencia<T> Campo(TdfeTipoCampo tipo, TextoFixo id, const Tags& tags, int minimo, int maximo,
                         Ocorrencia ocorrencia, EscritoComo<T, Forma> campo, TextoFixo descricao = {}) const
    {
        if (!gerador_)
            return Campo(tipo, id, tags, minimo, maximo, ocorrencia, campo.membro, descricao);
        const QByteArrayView tag = tags.Escrita();
        if constexpr (std::invocable<Forma, T&>)
            Escrever(tipo, id, tag, minimo, maximo, ocorrencia, campo.forma(campo.membro), descricao);
        else
            Escrever(tipo, id, tag, minimo, maximo, ocorrencia, campo.forma, descricao);
        return {gerador_, {id, tag, descricao}, campo.membro};
    }

    void CNPJCPF(QByteArrayView idCNPJ, QByteArrayView idCPF, QString& membro, Ocorrencia ocorrencia = Obrigatorio,
                 Zeros zeros = Zeros::Preencher) const;

    /// An attribute of the enclosing group, to be described before the group's fields.
    template <class T>
    void Atributo(QByteArrayView nome, T& membro) const
    {
        if (gerador_)
            gerador_->wAtributo(nome, membro);
        else if (grupo_) {
            const Conteudo lido = grupo_->Atributo(Vista(nome));
            ConferirAtributo(lido, Vista(nome));
            Converter(lido, tcStr, membro, 0);
        }
    }

    /// Runs `campos` inside the group, and tells whether the group was written or found.
    bool Grupo(const Tags& tags, TextoFixo id, std::invocable auto campos) const
    {
        if (gerador_) {
            const QByteArrayView tag = tags.Escrita();
            const Marca marca = Marcar();
            std::string idExterno = Abrir(tag, id);
            campos();
            Fechar(tag, std::move(idExterno));
            return !seTiver_ || Conservar(marca);
        }
        if (SemNenhum(tags))
            return false;
        const Trecho achado = Achar(tags);
        return LerDentro(achado, campos);
    }

    /// One group for each item. Reading replaces the items. After SeTiver(), an item that holds nothing is left out.
    template <class Itens>
    Conferencia<Itens> Lista(QByteArrayView tag, TextoFixo id, Itens& itens, auto campos) const
    {
        if (gerador_) {
            for (auto& item : itens)
                Grupo(tag, id, [&] { campos(item); });
        } else if (grupo_) {
            const std::vector<Trecho> achados = Elementos(tag);
            itens.clear();
            if constexpr (requires { itens.reserve(1); })
                itens.reserve(achados.size());
            for (const Trecho& achado : achados)
                LerDentro(achado, [&] { campos(itens.emplace_back()); });
        } else
            Conhecer(tag);
        return {gerador_, {id, tag, {}}, itens};
    }

    void Alerta(const Rotulo& rotulo, const QString& mensagem) const;

private:
    /// The names that the description reads in each group being read, the innermost last, one after another in
    /// one text, so that noting one costs no allocation once the first groups are read; in a group that has its
    /// children noted, those children marked as read instead.
    struct Lidos {
        FilhosDosGrupos filhos;
        const TiposDoLeiaute* tipos = nullptr;
        /// The group whose types were sought last, by its name's place in the text, and what was found.
        const char* grupoDosTipos = nullptr;
        const void* tiposDoGrupo = nullptr;
        std::string letras;
        std::vector<uint32_t> fins; ///< where each name ends in `letras`

        void Anotar(QByteArrayView nome)
        {
            letras.append(nome.data(), size_t(nome.size()));
            fins.push_back(uint32_t(letras.size()));
        }
        /// Whether the name is among those noted from the `desde`-th on; the search starts at `cursor`.
        bool Tem(size_t desde, std::string_view nome, size_t& cursor) const;
        bool EhONome(size_t i, std::string_view nome) const;
        void Voltar(size_t quantos);

        size_t usos = 0; ///< the Leiaute that hold it, and the thread that keeps it for its next reading
    };

    /// Holds a reading's Lidos, shared by every Leiaute that Se() and the like make while the reading lasts, as a
    /// shared pointer would; its uses are counted by hand, for a reading's Leiaute never leave its thread, and the
    /// description makes one for nearly every group and field.
    class Sala {
    public:
        Sala() = default;
        explicit Sala(Lidos* lidos) : lidos_(lidos) { Tomar(); }
        Sala(const Sala& outra) : lidos_(outra.lidos_) { Tomar(); }
        Sala(Sala&& outra) noexcept : lidos_(std::exchange(outra.lidos_, nullptr)) {}
        Sala& operator=(Sala outra) noexcept
        {
            std::swap(lidos_, outra.lidos_);
            return *this;
        }
        ~Sala()
        {
            if (lidos_ && --lidos_->usos == 0)
                Apagar(lidos_);
        }

        Lidos* operator->() const { return lidos_; }
        Lidos& operator*() const { return *lidos_; }
        explicit operator bool() const { return lidos_ != nullptr; }

    private:
        void Tomar()
        {
            if (lidos_)
                ++lidos_->usos;
        }
        /// Apart, so that the compiler, seeing two holders of one Lidos end, does not take the second for a use of
        /// what the first freed.
        static void Apagar(Lidos* lidos);

        Lidos* lidos_ = nullptr;
    };

    static Sala LidosDaLeitura();

    Leiaute(TGerador* gerador, Trecho* grupo, bool filhos, Sala lidos)
        : gerador_(gerador), grupo_(grupo), filhos_(filhos), lidos_(std::move(lidos))
    {
    }

    /// A group being read: what the description reads while it lasts is known at the group's place.
    class Nivel {
    public:
        explicit Nivel(const Leiaute& leiaute);
        ~Nivel();
        Q_DISABLE_COPY_MOVE(Nivel)

        /// Refuses the first of the group's own children that the description has not read there.
        void Conferir() const;

    private:
        const Leiaute& leiaute_;
        size_t inicio_ = 0;
        bool comFilhos_ = false; ///< whether it entered the group in `lidos_->filhos`
    };

    bool ComTabela() const { return lidos_ && lidos_->filhos.ComTabela(); }
    /// In a group read by its table of children, whether no element that the tags name stands in it, nor below it
    /// unless SoFilhos: told at a glance, as most of the fields that a layout may have in a group are absent. Such a
    /// field reads as the empty value of its type, and has nothing to be held to.
    bool SemNenhum(const Tags& tags) const
    {
        if (!grupo_ || !ComTabela())
            return false;
        const FilhosDosGrupos& filhos = lidos_->filhos;
        for (size_t i = 0; i < tags.Todas().size(); ++i) {
            if (!filhos.Ausente(tags.Chave(i), filhos_))
                return false;
        }
        return true;
    }

    /// Where the writing stood before a group.
    struct Marca {
        qsizetype xml, alertas;
    };
    Marca Marcar() const { return {gerador_->ArquivoFormatoXML.size(), gerador_->ListaDeAlertas.size()}; }
    /// Whether the group written since the mark holds a value; one that holds none is taken back.
    bool Conservar(const Marca& marca) const;

    static std::string_view Vista(QByteArrayView nome) { return {nome.data(), static_cast<size_t>(nome.size())}; }

    /// Reads `campos` inside the group found, holding its children to what they read there; gives whether there was
    /// one.
    bool LerDentro(const Trecho& achado, std::invocable auto campos) const
    {
        if (achado) {
            const QScopedValueRollback dentro(*grupo_, achado);
            const Nivel nivel(*this);
            campos();
            nivel.Conferir();
        }
        return static_cast<bool>(achado);
    }

    /// The first of the tags that is filled. In a document from the gate, an element that the layout has once
    /// and the group holds twice refuses the document, at the second.
    Conteudo Ler(const Tags& tags) const { return ComTabela() ? LerDaTabela(tags) : LerPelasBuscas(tags); }
    Conteudo LerDaTabela(const Tags& tags) const;
    /// In a group with no table, by the searches of Trecho.
    Conteudo LerPelasBuscas(const Tags& tags) const;
    /// Of the tags, the first whose element (and its name's second child) `serve` takes, the later tags then known as
    /// read; nothing when it takes none.
    template <class Serve>
    std::pair<Trecho, Trecho> PrimeiroDaTabela(const Tags& tags, Serve serve) const;
    /// The elements of a list, each marked as read.
    std::vector<Trecho> Elementos(QByteArrayView tag) const;
    /// Marks the tags after the `primeira`-th as read.
    void ConhecerDepois(const Tags& tags, size_t primeira) const;
    [[noreturn]] void RecusarRepetido(const Trecho& outro) const;
    /// A code that is not in its table refuses the document, at the element, rather than be read as another.
    template <ComCodigo E>
    void ConferirCodigo(const Conteudo& lido, const Tags& tags) const
    {
        if (!lido.Vazio() && !lido.TemCodigo<E>())
            RecusarCodigo(lido, tags);
    }
    [[noreturn]] void RecusarCodigo(const Conteudo& lido, const Tags& tags) const;
    /// Holds the value read to the type that the family's layout gives its element in the current group.
    void ConferirTipo(const Conteudo& lido) const;
    /// The same for the group's attribute `nome`, whose type the table gives as "@" and its name.
    void ConferirAtributo(const Conteudo& lido, std::string_view nome) const;
    /// A value that is not of its kind (no date, a number too big) refuses the document at its element, where the
    /// document knows its places; elsewhere this returns, and the error stands as it was.
    void RecusarConversao(const Tags& tags, const Erro& erro) const;
    /// Runs `converter`, whose failure refuses the document at the element read: the value says where it stood, when
    /// it knows; else the group's element of the tags.
    void Conferir(const Conteudo& lido, const Tags& tags, std::invocable auto converter) const
    {
        try {
            converter();
        } catch (const Erro& erro) {
            if (lido.Lugar().linha == 0)
                RecusarConversao(tags, erro);
            throw;
        }
    }
    /// The group under the first of the tags that is there.
    Trecho Achar(const Tags& tags) const;
    /// Of a choice's groups, the one that the current group holds; nothing when it holds none.
    Trecho Escolhido(std::span<const char* const> tags) const;
    void Escrever(TdfeTipoCampo tipo, QByteArrayView id, QByteArrayView tag, int minimo, int maximo,
                  Ocorrencia ocorrencia, const Valor& valor, QByteArrayView descricao) const;
    std::string Abrir(QByteArrayView tag, QByteArrayView id) const;
    void Fechar(QByteArrayView tag, std::string idExterno) const;

    // Each value by its kind (Conteudo); a text by its length as well, of `maximo` characters at most where that is
    // given, as a description read whole gives its layout's.
    static void Converter(Conteudo lido, TdfeTipoCampo tipo, QString& membro, int maximo);
    static void Converter(Conteudo lido, TdfeTipoCampo tipo, QDateTime& membro, int);
    static void Converter(Conteudo lido, TdfeTipoCampo tipo, QDate& membro, int) { membro = lido.Data(tipo); }
    static void Converter(Conteudo lido, TdfeTipoCampo tipo, QTime& membro, int) { membro = lido.Hora(tipo); }
    static void Converter(Conteudo lido, TdfeTipoCampo, int& membro, int) { membro = lido.Inteiro(); }
    static void Converter(Conteudo lido, TdfeTipoCampo, qint64& membro, int) { membro = lido.Longo(); }
    static void Converter(Conteudo lido, TdfeTipoCampo, double& membro, int) { membro = lido.Real(); }
    static void Converter(Conteudo lido, TdfeTipoCampo, Currency& membro, int) { membro = lido.Moeda(); }
    static void Converter(Conteudo lido, TdfeTipoCampo, Decimal& membro, int) { membro = lido.Exato(); }

    template <ComCodigo E>
    static void Converter(Conteudo lido, TdfeTipoCampo, E& membro, int)
    {
        membro = lido.Codigo<E>();
    }

    TGerador* gerador_ = nullptr;
    Trecho* grupo_ = nullptr;
    bool filhos_ = false;
    bool seTiver_ = false;
    Sala lidos_; ///< only when reading
};

} // namespace velvora::dfe
