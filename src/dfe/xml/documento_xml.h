// A tolerant view of XML text. One pass notes where the tags are, unless what wrote the text noted them as it went;
// groups and fields are then views into the text, and a search visits only the tags of the name that it seeks.
// Nothing need be well formed, so fragments and damaged answers can be read, and nothing outside the text is loaded.
//
//     const DocumentoXml documento(bytes);
//     for (const Trecho item : documento.Tudo().Grupos("det"))
//         total += item.Grupo("prod").Campo("vProd").Moeda();
#pragma once

#include "base/arredondamento.h"
#include "dfe/codigos/conversao.h"
#include "dfe/xml/tipo_campo.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace velvora::dfe {

/// A place in a file as an editor shows it: line and character of the line, each from 1.
struct Posicao {
    int linha = 1, coluna = 1;
};

/// The trimmed content of an element or attribute. An absent one gives the empty value of every kind.
///
/// Each value is read by its kind, as the layouts write it, and a text that is not of that kind refuses the document:
/// at its element's line and column where the document knows its places ("O XML não é lido: na linha 7, coluna 9, o
/// elemento <vNF> não tem um valor do seu tipo: ..."), and naming the text alone elsewhere.
class DocumentoXml;

class Conteudo {
public:
    Conteudo() = default;
    explicit Conteudo(std::string_view bytes);
    /// The content of the element whose start tag is the `marca`-th of `documento`, or of one of its attributes.
    Conteudo(std::string_view bytes, const DocumentoXml* documento, uint32_t marca);

    bool Vazio() const { return bytes_.empty(); }
    /// Whether an element or attribute was there, empty or not.
    bool Presente() const { return presente_; }
    /// Whether blanks stood before or after the value, which the value leaves out.
    bool Aparado() const { return brancos_ != 0; }
    /// How many blanks stood there, each a byte (65,535 for more).
    size_t Brancos() const { return brancos_; }
    /// The value with the blanks that stood at its ends, as written; nothing where there were too many to tell.
    std::optional<std::string_view> ComBrancos() const
    {
        if (antes_ == UINT8_MAX || brancos_ == UINT16_MAX)
            return std::nullopt;
        return std::string_view(bytes_.data() - antes_, bytes_.size() + brancos_);
    }
    /// The element's name, where the document knows it; empty elsewhere.
    std::string_view Nome() const;
    /// The key of that name (FilhosDosGrupos::Chave), noted with the element's tag.
    uint32_t ChaveDoNome() const;
    std::string_view Bytes() const { return bytes_; }

    /// A CDATA section counts as the text that it holds.
    QString Texto() const; ///< With character references resolved, once.
    QString Bruto() const; ///< As written.
    /// The text, of `maximo` characters at most: a longer one refuses the document.
    QString Texto(int maximo) const;
    /// Refuses the document when `texto`, read from this value, has more than `maximo` characters (no limit for 0).
    /// Its length is known: only one longer in UTF-16 units is counted by character.
    void ConferirComprimento(const QString& texto, int maximo) const
    {
        if (maximo > 0 && texto.size() > maximo)
            RecusarComprimento(texto, maximo);
    }
    /// Digits, with a minus sign before them at most; 0 when absent. An element that is there and empty holds no
    /// number, and refuses the document as any other text that is none.
    int Inteiro() const;
    qint64 Longo() const; ///< The same, for up to 18 digits.
    /// Digits with one `separador` between them and a minus sign before them at most, as the layouts' decimals are
    /// written ("1234.56"): neither a thousands separator nor an exponent. 0 when absent.
    double Real(char separador = '.') const;
    Currency Moeda(char separador = '.') const; ///< The same, rounded to four places.
    /// The same with every digit as written, however many more than a double holds (37 at most).
    Decimal Exato(char separador = '.') const;
    /// The same as Real, nothing when it is empty or not such a number.
    std::optional<double> Numero() const;
    // A number too big for its kind throws, rather than pass for another.

    /// Refuses the document for this value, at its element's place where that is known: "o elemento <x> não tem um
    /// valor do seu tipo: " and `motivo`.
    [[noreturn]] void Recusar(const QString& motivo) const;
    /// Refuses an element that is there and empty, where the layout requires a value; nothing for one that holds a
    /// value, or that is absent.
    void ExigirValor() const
    {
        if (presente_ && bytes_.empty())
            Recusar("está vazio, e o leiaute tem ali um valor.");
    }
    /// Where the element's start tag lies in the file; line 0 when that is not known.
    Posicao Lugar() const;

    /// By character position. A moment keeps the offset from UTC that it was written with. A text that is no date or
    /// time throws.
    QDate Data(TdfeTipoCampo tipo = tcDat) const;
    QTime Hora(TdfeTipoCampo tipo = tcHor) const;
    QDateTime DataHora() const;
    /// A moment written day first, "dd/mm/yyyy hh:nn:ss", as some providers write it.
    QDateTime DataHoraDiaPrimeiro() const;
    /// "hh:nn", with any seconds after it passed over, as some providers write a time.
    QTime HoraEMinuto() const;

    template <ComCodigo E>
    E Codigo() const
    {
        // An absent or empty value is the code written as nothing, where the table has one, as a walk of the table
        // comparing each code would find.
        if (bytes_.empty()) {
            const auto vazio = std::ranges::find_if(kTabelaDe<E>, [](const auto& linha) { return !*linha.codigo; });
            return (vazio == kTabelaDe<E>.end() ? kTabelaDe<E>.front() : *vazio).valor;
        }
        const bool ascii = Ascii();
        for (const auto& linha : kTabelaDe<E>) {
            if (PodeSerOCodigo(linha.codigo, ascii) && EhOCodigo(linha.codigo, ascii))
                return linha.valor;
        }
        return kTabelaDe<E>.front().valor;
    }

    template <ComCodigo E>
    bool TemCodigo() const
    {
        const bool ascii = Ascii();
        return std::ranges::any_of(kTabelaDe<E>, [this, ascii](const auto& linha) {
            return PodeSerOCodigo(linha.codigo, ascii) && EhOCodigo(linha.codigo, ascii);
        });
    }

private:
    /// Leaves out the blanks at the ends of `bytes_`, which were `escrito` as written.
    void Aparar(std::string_view escrito);
    void RecusarComprimento(const QString& texto, int maximo) const;
    bool TemCData() const;
    /// Without regard to case, as DoCodigo compares; byte by byte when both are ASCII, as codes nearly always are.
    /// `ascii` tells whether the content is, known once for a whole table.
    bool EhOCodigo(const char* codigo, bool ascii) const;
    /// False only where EhOCodigo is: a value of ASCII alone whose first letter is not, in either case, that of a code
    /// that begins in ASCII.
    bool PodeSerOCodigo(const char* codigo, bool ascii) const
    {
        return !ascii || bytes_.empty() || uchar(*codigo) >= 0x80 ||
               (uchar(*codigo) | 0x20U) == (uchar(bytes_.front()) | 0x20U);
    }
    bool Ascii() const;
    /// `ler` of the text as written, or as resolved where it has a reference or a CDATA section.
    template <class Ler>
    auto PeloTexto(Ler ler) const;

    std::string_view bytes_;
    const DocumentoXml* documento_ = nullptr;
    uint32_t marca_ = 0;
    bool presente_ = false;
    uint8_t antes_ = 0;    ///< of them, those before the value, up to the most that it holds
    uint16_t brancos_ = 0; ///< as many as there were, up to the most that it holds
};

class DocumentoXml;

/// A run of a document's tags: one element from its start tag to its closing tag, the whole text, or nothing.
/// Valid while its DocumentoXml lives. Every search finds the first match at any depth. In a document that came
/// through the gate, whose tags know their depth and place, names match as written, a group or field is first sought
/// among the element's own children (so that an element of the same name nested in another is never taken for it),
/// and an attribute is read from its own element's start tag alone. There, a child whose name differs from the one
/// sought only in case refuses the document at its place (EVEVaDFeErro), rather than be passed over. A document of a
/// family whose layouts differ only in the case of their names (the NFS-e providers' `Cnpj` and `CNPJ`) is indexed
/// to match names without regard to case instead: the same structured rules hold, an element found in any case, and
/// a field read once that its group holds twice among its own children refuses the document at the second one.
class Trecho {
public:
    Trecho() = default;

    explicit operator bool() const { return documento_ != nullptr; }

    /// The text exactly as received, with the element's own tags or without them.
    QByteArray Xml() const;
    Conteudo Interior() const;
    /// The same, read as a value: in a document from the gate, an element that holds elements refuses the document at
    /// its place, for a value is text.
    Conteudo Valor() const;

    /// The element that ends at the first closing tag of `tagFim` (by default `tag`). Names match with their case;
    /// `tag` may be followed by attribute text, or be a namespace prefix.
    Trecho Grupo(std::string_view tag, std::string_view tagFim = {}) const;

    /// Every such element, in order.
    std::vector<Trecho> Grupos(std::string_view tag) const;

    /// The element of that name, in any case and with any attributes, unless `tagParada` comes before it.
    Conteudo Campo(std::string_view tag, std::string_view tagParada = {}) const;

    /// Like Grupo, Grupos and Campo, among the element's direct children only, so that a nested group's element of
    /// the same name is never taken for the element's own.
    Trecho Filho(std::string_view tag) const;
    std::vector<Trecho> Filhos(std::string_view tag) const;
    Conteudo CampoFilho(std::string_view tag) const;

    /// CNPJ or, when that is blank, CPF.
    QString CampoCNPJCPF(std::string_view tagParada = {}) const;

    /// The quoted value after the first `atributo` ("Id=", "xCampo"), searched from `tag` on when that occurs.
    /// In a document from the gate, the attribute of that name on the element `tag` (the first such child, or else
    /// the first below), or on this element when no tag is given; nothing when that element has none.
    Conteudo Atributo(std::string_view atributo, std::string_view tag = {}) const;

    /// In a document from the gate, a second child of this element named `tag`, where the layout has one at most;
    /// nothing elsewhere.
    Trecho Repetido(std::string_view tag) const;
    /// The element `tag`, first among the children and else below, as Campo finds it.
    Trecho Elemento(std::string_view tag) const;
    /// In a document from the gate, Elemento (among the children alone, with `soFilhos`) and Repetido at once, with
    /// one look at the name's tags after the first.
    std::pair<Trecho, Trecho> ElementoERepetido(std::string_view tag, bool soFilhos) const;
    /// Whether the text came through the gate, whose tags know their depth and place.
    bool Estruturado() const;
    /// In a small group from the gate, false when no element inside it, at any depth and in any case, is named
    /// `tag`, known at a glance; true wherever that is not known so.
    bool PodeTer(std::string_view tag) const;
    /// Where the element's start tag lies in the file that it came in; line 0 when that is not known.
    Posicao Lugar() const;
    /// The element's name as written; empty for a stretch of text.
    std::string_view Nome() const;
    /// In a document from the gate, the elements right inside this one (or, for the whole text, the roots side by
    /// side), whatever their names; nothing elsewhere.
    std::vector<Trecho> Elementos() const;
    /// In a document from the gate, the element that holds this one; nothing for the root or a stretch of text.
    Trecho Pai() const;
    /// The text between the element's own tags exactly as written, blanks and all; empty for a stretch of text.
    std::string_view Miolo() const;
    /// In a document from the gate, the element's first child element (of the whole text, its root); nothing
    /// elsewhere.
    Trecho PrimeiroFilho() const;
    /// In a document from the gate, the first of the element's own children whose name as written `conhecido` does
    /// not take, in one pass over its tags; nothing when it takes every one, and in any other text.
    template <std::predicate<std::string_view> Conhecido>
    Trecho FilhoDesconhecido(Conhecido conhecido) const;

private:
    friend class DocumentoXml;
    friend class TLeitor;
    friend class FilhosDosGrupos;

    Trecho(const DocumentoXml* documento, uint32_t primeira, uint32_t fim, std::string_view texto,
           bool elemento = false);

    /// In a document from the gate, hands `cada` each direct child named `tag`, in order; the search walks them all,
    /// so that a later child named so in another case is refused as it is met.
    template <class Cada>
    void CadaFilho(std::string_view tag, Cada cada) const;

    /// The direct children whose name `aceita`, each as the numbers of its start and closing tags.
    template <class Criterio>
    std::vector<std::pair<uint32_t, uint32_t>> Criancas(Criterio aceita, bool soAPrimeira) const;

    /// What follows the first closing tag of that name; nothing when there is none.
    Trecho Depois(std::string_view tagFim) const;

    /// Whether a name of that key may stand among the small group's tags.
    bool PodeTer(uint32_t chave) const;
    /// In a group whose children's names all differ, the child after the one found last when it is named `tag`
    /// exactly; the end of the group otherwise.
    uint32_t FilhoSeguinte(uint32_t chave, std::string_view tag) const;
    bool FilhosDistintos() const;
    /// A group of so many tags or fewer knows at a glance which names it lacks.
    static constexpr uint32_t kPoucasMarcas = 64;

    /// The depth of this element's children, or 0 (any) for a stretch of text.
    unsigned ProfundidadeDosFilhos() const;
    /// The element from the start tag `abertura` to its own closing tag.
    Trecho DoElemento(uint32_t abertura) const;
    Conteudo AtributoDoElemento(std::string_view atributo, std::string_view tag) const;

    const DocumentoXml* documento_ = nullptr;
    uint32_t primeira_ = 0, fim_ = 0;
    std::string_view texto_;
    bool elemento_ = false; ///< from its own start tag to its own closing tag, and not a stretch of text
    /// Of a group being read whose own children bear names that all differ, known at its first search, 1; of one
    /// that has two of a name (in any case) or whose children are not known so, 2; 0 until asked.
    mutable uint8_t filhosDistintos_ = 0;
    /// Of such a group, the tag after the child found last, where a description that reads the children in order
    /// finds the next one sought.
    mutable uint32_t seguinte_ = 0;
    /// Of a small group being read, a bit for each name among its start tags, so that a field that it lacks, as most
    /// of those that a layout may have there, is known absent at once; 0 until a search needs it.
    mutable uint64_t nomes_ = 0;
};

/// The own children of each group that a description reads, the innermost group last, each noted once when its group
/// is entered: a field is then found, its second copy known and the child marked as read in one look at the name's
/// key, and the children that no reading took are found in one walk when the group ends. Only a group of a document
/// from the gate whose names match as written is read so; any other has no table, and the searches of Trecho serve it.
class FilhosDosGrupos {
public:
    /// Begins a group, noting its children when it is one read so.
    void Entrar(const Trecho& grupo);
    void Sair();
    /// Leaves every group, for another document.
    void Limpar()
    {
        niveis_.clear();
        filhos_.clear();
    }
    /// Whether the innermost group has its children noted.
    bool ComTabela() const { return !niveis_.empty() && niveis_.back().comTabela; }

    /// A name's key, as the index takes it (blind to case), worked out when the program is built for a name that it
    /// writes. A layout's names hold no blanks, so the key is the whole name's.
    static constexpr uint32_t Chave(std::string_view nome)
    {
        uint32_t chave = 0;
        for (const char c : nome)
            chave = chave * 33 + (static_cast<unsigned char>(c) | 0x20U);
        return chave;
    }

    // Of the innermost group, which must have its table:

    /// The first and second of its own children named `nome` as written, each child of that name marked as read. One
    /// named so in another case refuses the document at its place.
    std::pair<Trecho, Trecho> Achar(std::string_view nome, uint32_t chave);
    /// The value of the first of them, as Trecho::Valor reads its element, with no Trecho made for it: absent where
    /// Achar finds none. `segundo` is the start tag of the second of them, or 0 where there is none.
    Conteudo Valor(std::string_view nome, uint32_t chave, uint32_t& segundo);
    /// The value of its first own child named `nome` as written, as Trecho::CampoFilho reads it, nothing marked as
    /// read; a child of the name in another case refuses the document at its place.
    Conteudo Campo(std::string_view nome, uint32_t chave) const;
    /// Its own child whose start tag is `marca`.
    Trecho Elemento(uint32_t marca) const { return niveis_.back().grupo.DoElemento(marca); }
    /// Every own child of that name, in order, each marked as read; refused as Achar refuses.
    std::vector<Trecho> Todos(std::string_view nome, uint32_t chave);
    /// Marks its own children of that name as read.
    void Conhecer(std::string_view nome, uint32_t chave);
    /// The first and second of its own children whose name is any of `nomes`, each of those marked as read.
    std::pair<Trecho, Trecho> DaEscolha(std::span<const char* const> nomes);
    /// Where none of its own children bears the name: the first element below them that does (or the group itself,
    /// when that is its own name), as a search of the group finds it; nothing when there is none.
    Trecho Abaixo(std::string_view nome, uint32_t chave) const;
    /// Whether no element of the group, nor the group itself, bears a name of that key: no child when `soFilhos`.
    bool Ausente(uint32_t chave, bool soFilhos) const
    {
        const Nivel& nivel = niveis_.back();
        if (soFilhos)
            return (nivel.chaves & Bit(chave)) == 0;
        const auto [palavra, bit] = BitDentro(chave);
        return (nivel.dentro[palavra] & bit) == 0 && nivel.chave != chave;
    }
    /// The first of its own children that nothing marked as read.
    Trecho NaoLido() const;

private:
    struct Filho {
        uint32_t chave; ///< of its name, blind to case
        uint32_t marca; ///< its start tag
        std::string_view nome;
        bool lido = false;
    };
    struct Nivel {
        Trecho grupo;
        uint32_t primeiro = 0;  ///< its first child in `filhos_`
        uint32_t cursor = 0;    ///< the child after the one found last, where a reading in order finds the next
        uint64_t chaves = 0;    ///< a bit for each child's key
        uint64_t repetidas = 0; ///< of those bits, each borne by two children or more
        uint32_t chave = 0;     ///< of the group's own name
        /// A bit for each key of the elements inside the group, at any depth, so that a name that none bears, as
        /// most of those that a layout may have there, is known absent at a glance.
        std::array<uint64_t, 4> dentro{};
        bool comTabela = false;
    };

    static constexpr uint64_t Bit(uint32_t chave) { return uint64_t(1) << (Espalhada(chave) >> 26); }
    static constexpr std::pair<size_t, uint64_t> BitDentro(uint32_t chave)
    {
        const uint32_t lugar = Espalhada(chave) >> 24;
        return {lugar >> 6, uint64_t(1) << (lugar & 63)};
    }
    static constexpr uint32_t Espalhada(uint32_t chave) { return chave * 0x9E3779B1U; }
    Trecho Elemento(const Nivel& nivel, const Filho& filho) const;
    /// Achar's search: the first and second children of the name, each marked as read.
    std::pair<Filho*, Filho*> Procurar(std::string_view nome, uint32_t chave);
    /// The child's value, read as Trecho::Valor reads its element.
    Conteudo ValorDe(const Filho& filho) const;

    std::vector<Nivel> niveis_;
    std::vector<Filho> filhos_;
};

/// "O XML não tem o grupo obrigatório <total> em <infNFe>", with the place of the group that lacks it.
QString GrupoQueFalta(const Trecho& grupo, const char* filho);
/// "Não encontrei o atributo: Id em <infNFe>, que começa na linha 3, coluna 5.", with the place of the element that
/// lacks it.
QString AtributoQueFalta(const Trecho& elemento, const char* atributo);
/// What refuses the attribute `atributo` of `elemento` for `motivo`, at the element's place.
QString AtributoForaDoTipo(const Trecho& elemento, std::string_view atributo, QString motivo);
/// Refuses the element at its place where it has a `versao` that is not a layout's number with two decimals ("4.00")
/// and nothing around it, or an `Id` that is no XML name.
void ConferirVersaoEId(const Trecho& elemento);
/// What refuses an element (`nome` when it was not found) whose code is none of its table's, at its place.
QString CodigoForaDaTabela(const Trecho& elemento, const QString& nome, const QString& codigo);

/// What the tags inside a CDATA section are: tags, for answers that wrap whole documents in one, or the text that a
/// well-formed document holds there, which no search then finds.
enum class SecaoCData : uint8_t { Marcacao, Texto };

/// Two spellings of one name that a family's layouts write in two cases (`xInf` and `xinf`).
struct Grafia {
    std::string_view uma, outra;
};
using Grafias = std::span<const Grafia>;

/// Owns a text, in UTF-8 or Windows-1252, and the index of its tags.
class DocumentoXml {
    enum class Forma : uint8_t { Abertura, AberturaComAtributos, Fechamento };

    static constexpr uint32_t kSemPar = UINT32_MAX;

    struct Marca {
        uint32_t inicio; ///< At "<".
        uint32_t fim;    ///< After ">".
        Forma forma;
        uint16_t profundidade = 0; ///< from 1 for the root, when the gate noted it; the same on both of its tags
        uint32_t chave = 0;        ///< of its name, as the index takes it
        uint32_t par = kSemPar;    ///< in a structured text, the number of the element's other tag

        /// The same tag, wherever the depth was noted or not.
        bool operator==(const Marca& outra) const
        {
            return inicio == outra.inicio && fim == outra.fim && forma == outra.forma;
        }
    };

public:
    /// The tags of a text, noted in order by what writes it, so that the text need not be scanned for them. A text
    /// that holds nothing but its tags and escaped text (no comment, CDATA section, instruction or element closed in
    /// itself), each tag noted by where its "<" lies and where its ">" ends, reads as if its tags had been found.
    class Marcas {
    public:
        /// A tag's name as the index takes it, worked out once for a name that stands many times.
        struct Nome {
            std::string_view texto;
            uint32_t chave = 0;
            bool comPrefixo = false;
        };
        static Nome Conhecer(std::string_view nome);

        void Reservar(size_t quantas);
        void Abertura(qsizetype inicio, qsizetype fim, const Nome& nome, bool comAtributos);
        void Fechamento(qsizetype inicio, qsizetype fim, const Nome& nome);
        /// The same for a well-formed text whose every element is noted with its depth from 1 and the place of
        /// its start tag in the file that it came in; its names are then matched as written.
        void Abertura(qsizetype inicio, qsizetype fim, const Nome& nome, bool comAtributos, int profundidade,
                      Posicao lugar);
        void Fechamento(qsizetype inicio, qsizetype fim, const Nome& nome, int profundidade);
        /// The same with each start tag's place given as where its "<" lies in the file, which `lugarDe` turns into a
        /// line and column only when a place is asked for, as for an error: most documents are read with none.
        using LugarNoArquivo = std::function<Posicao(qsizetype)>;
        void LugaresSobDemanda(LugarNoArquivo lugarDe)
        {
            lugarDe_ = std::move(lugarDe);
            noArquivo_.reserve(marcas_.capacity());
        }
        /// Inlined into the writer, which calls it for every start tag.
        [[gnu::always_inline]] void Abertura(qsizetype inicio, qsizetype fim, const Nome& nome, bool comAtributos,
                                             int profundidade, qsizetype noArquivo);
        /// The names of such a text are matched without regard to case, as the structured rules read them; a field
        /// read once then refuses a second of its name, as CamposUnicos says.
        void NomesSemCaixa() { semCaixa_ = camposUnicos_ = true; }
        /// A field that a reader takes once (Trecho::Campo) refuses the document where its group holds a second.
        void CamposUnicos() { camposUnicos_ = true; }
        /// Names that a family's layouts write in two cases, each pair one name: either spelling is found where the
        /// other is sought, and counts as a second of it, where names are matched as written. The table outlives
        /// the document.
        void OutrasGrafias(Grafias grafias) { grafias_ = grafias; }

    private:
        friend class DocumentoXml;

        [[gnu::always_inline]] void Anotar(qsizetype inicio, qsizetype fim, const Nome& nome, Forma forma,
                                           int profundidade = 0);

        std::vector<Marca> marcas_;
        std::vector<Posicao> lugares_;     ///< of each tag, when the text is structured; a closing tag's is unused
        std::vector<qsizetype> noArquivo_; ///< the same, where each lies in the file, when placed on demand
        LugarNoArquivo lugarDe_;
        std::vector<uint32_t> abertos_; ///< the start tags of the elements open, to pair each with its closing tag
        bool temPrefixos_ = false;
        bool estruturado_ = false;
        bool semCaixa_ = false;
        bool camposUnicos_ = false;
        Grafias grafias_;
    };

    explicit DocumentoXml(QByteArray texto, SecaoCData cdata = SecaoCData::Marcacao);
    DocumentoXml(QByteArray texto, Marcas marcas);
    Q_DISABLE_COPY_MOVE(DocumentoXml)

    const QByteArray& Texto() const { return texto_; }
    /// Indexed by the gate with each tag's depth and place; and, of those, read with names in any case.
    bool Estruturado() const { return estruturado_; }
    bool SemCaixa() const { return semCaixa_; }
    Trecho Tudo() const&;
    Trecho Tudo() const&& = delete;

    /// The same text with the same tags.
    bool operator==(const DocumentoXml& outro) const
    {
        return texto_ == outro.texto_ && marcas_ == outro.marcas_ && temPrefixos_ == outro.temPrefixos_;
    }

private:
    friend class Trecho;
    friend class FilhosDosGrupos;
    friend class Conteudo;

    struct Faixa {
        uint32_t primeira, fim;
    };

    /// The tags of one name: where their numbers lie in `porNome_`.
    struct Nome {
        uint32_t chave = 0, primeira = 0, quantas = 0;
    };

    void Indexar(SecaoCData cdata);
    void AgruparPorNome();
    /// The place of the name in `nomes_`: its own, or the free one where it would go.
    size_t Lugar(uint32_t chave) const;
    std::span<const uint32_t> ComChave(uint32_t chave) const;
    std::string_view Entre(uint32_t inicio, uint32_t fim) const;
    std::string_view Miolo(uint32_t marca) const;

    /// The tags of a name from the first at `primeira` or after it.
    static std::span<const uint32_t> Desde(std::span<const uint32_t> doNome, uint32_t primeira);
    /// Of those tags, the first before `fim` that `aceita`, as its place in the list; null when there is none.
    template <class Criterio>
    const uint32_t* Primeira(std::span<const uint32_t> doNome, uint32_t fim, Criterio aceita) const;
    /// What a tag must be: of the form and name given, or a field's start tag of the name given.
    static auto Simples(std::string_view nome, Forma procurada, bool exato = false);
    static auto DeCampo(std::string_view nome, bool exato = false);

    /// In a structured text: the first start tag of the name in the range whose depth is `profundidade` (any when
    /// 0), and the closing tag of the element that begins at `abertura`; the end of the range when there is none.
    uint32_t ProcurarElemento(Faixa faixa, std::string_view nome, unsigned profundidade,
                              const uint32_t* depois = nullptr) const;
    uint32_t FechamentoDe(uint32_t abertura, uint32_t fim) const;
    /// The same for a start tag that its closing tag was not paired with when noted, found by a search.
    uint32_t FechamentoProcurado(uint32_t abertura, uint32_t fim) const;
    /// Refuses, as ProcurarElemento does, a child named `nome` in another case after the one found at `achada`.
    void ConferirCaixaDepois(Faixa faixa, std::string_view nome, unsigned profundidade, uint32_t achada) const;
    /// Refuses the first element in `faixa`, at any depth, whose name is `nome` in another case; the caller found none
    /// of it as written.
    void RecusarSoEmOutraCaixa(Faixa faixa, std::string_view nome) const;
    /// Refuses the element at `marca`, whose name is `nome` in another case, at its place.
    [[noreturn]] void RecusarOutraCaixa(uint32_t marca, std::string_view nome) const;
    /// Refuses the document where the group that holds the field read at `campo` holds another of the name, in any
    /// case (in another case alone, without `repetido`), before or after it; `fim` bounds the search.
    void ConferirUnico(uint32_t campo, std::string_view nome, uint32_t fim, bool repetido = true) const;
    /// Refuses the element at `marca`, read as a value, which holds elements.
    [[noreturn]] void RecusarGrupoComoValor(uint32_t marca) const;
    /// Refuses the element at `marca`, a second child of its group of a name that the reader takes once.
    [[noreturn]] void RecusarRepetido(uint32_t marca) const;
    /// The start tag of the element that holds the one at `marca`; `marca` itself for the root.
    uint32_t AberturaDoPai(uint32_t marca) const;
    /// Where the start tag `marca` lies in the file that the text came in; line 0 when that is not known.
    Posicao LugarDa(uint32_t marca) const;
    /// Whether the written name `escrito` is `nome`, as this document matches names.
    bool MesmoNome(std::string_view escrito, std::string_view nome) const;
    /// Of a start tag, its name alone.
    std::string_view NomeDa(uint32_t marca) const;
    /// The same, by a look for the blank after the name.
    std::string_view NomeComAtributos(uint32_t marca) const;

    // Each search gives the number of the tag found, or the end of the range.
    template <class Criterio>
    uint32_t Procurar(Faixa faixa, uint32_t chave, Criterio aceita) const;
    uint32_t ProcurarSimples(Faixa faixa, std::string_view nome, Forma forma) const;
    uint32_t ProcurarCampo(Faixa faixa, std::string_view nome) const;
    uint32_t ProcurarPrefixo(Faixa faixa, std::string_view prefixo, bool fechamento) const;
    uint32_t ProcurarAbertura(Faixa faixa, std::string_view tag) const;
    uint32_t ProcurarFechamento(Faixa faixa, std::string_view nome) const;

    QByteArray texto_;
    std::vector<Marca> marcas_;
    /// The numbers of the tags, grouped by a case-blind hash of their names and in the text's order within a group,
    /// so that a search visits only the tags that may match, however long the range.
    std::vector<uint32_t> porNome_;
    std::vector<uint32_t> aberturas_; ///< of each tag, its name's key when it is a start tag, else 0
    std::vector<Nome> nomes_;         ///< open addressing by hash; a free place has no tags
    std::vector<Posicao> lugares_;
    std::vector<qsizetype> noArquivo_;
    Marcas::LugarNoArquivo lugarDe_;
    bool temPrefixos_ = false;
    bool estruturado_ = false;
    bool semCaixa_ = false;
    bool camposUnicos_ = false;
    Grafias grafias_;
};

// The gate notes every tag of a document through these as the parser goes.

inline void DocumentoXml::Marcas::Abertura(qsizetype inicio, qsizetype fim, const Nome& nome, bool comAtributos,
                                           int profundidade, qsizetype noArquivo)
{
    estruturado_ = true;
    if (noArquivo_.size() < marcas_.size())
        noArquivo_.resize(marcas_.size(), -1);
    noArquivo_.push_back(noArquivo);
    abertos_.push_back(uint32_t(marcas_.size()));
    Anotar(inicio, fim, nome, comAtributos ? Forma::AberturaComAtributos : Forma::Abertura, profundidade);
}

/// Each closing tag is paired with the start tag of the innermost element open, when that is one of its depth.
inline void DocumentoXml::Marcas::Fechamento(qsizetype inicio, qsizetype fim, const Nome& nome, int profundidade)
{
    const auto numero = uint32_t(marcas_.size());
    if (!noArquivo_.empty())
        noArquivo_.push_back(-1);
    Anotar(inicio, fim, nome, Forma::Fechamento, profundidade);
    if (abertos_.empty())
        return;
    const uint32_t abertura = abertos_.back();
    abertos_.pop_back();
    if (marcas_[abertura].profundidade == marcas_.back().profundidade && marcas_[abertura].chave == nome.chave) {
        marcas_[abertura].par = numero;
        marcas_.back().par = abertura;
    }
}

inline void DocumentoXml::Marcas::Anotar(qsizetype inicio, qsizetype fim, const Nome& nome, Forma forma,
                                         int profundidade)
{
    temPrefixos_ |= nome.comPrefixo;
    marcas_.push_back({static_cast<uint32_t>(inicio), static_cast<uint32_t>(fim), forma,
                       static_cast<uint16_t>(std::clamp(profundidade, 0, 0xFFFF)), nome.chave});
}

/// Each tag knows its depth and its element's other tag, so the children are the start tags one deeper than the
/// element, found by a look at each and no search.
template <std::predicate<std::string_view> Conhecido>
Trecho Trecho::FilhoDesconhecido(Conhecido conhecido) const
{
    if (!Estruturado())
        return {};
    const auto& marcas = documento_->marcas_;
    const unsigned profundidade = elemento_ ? ProfundidadeDosFilhos() : 1U;
    for (uint32_t marca = primeira_ + (elemento_ ? 1 : 0); marca < fim_; ++marca) {
        const auto& m = marcas[marca];
        if (m.profundidade != profundidade || m.forma == DocumentoXml::Forma::Fechamento)
            continue;
        if (!conhecido(documento_->NomeDa(marca)))
            return DoElemento(marca);
        // The child's own tags hold no other child: the next one follows its closing tag.
        if (m.par != DocumentoXml::kSemPar && m.par > marca)
            marca = m.par;
    }
    return {};
}

// The smallest steps of every search, called for each tag that a reading looks at, are inlined.

inline Trecho::Trecho(const DocumentoXml* documento, uint32_t primeira, uint32_t fim, std::string_view texto,
                      bool elemento)
    : documento_(documento), primeira_(primeira), fim_(fim), texto_(texto), elemento_(elemento)
{
}

inline std::string_view DocumentoXml::Entre(uint32_t inicio, uint32_t fim) const
{
    return {texto_.constData() + inicio, fim - inicio};
}

/// The tag without "<", "</" and ">".
inline std::string_view DocumentoXml::Miolo(uint32_t marca) const
{
    const Marca& m = marcas_[marca];
    return Entre(m.inicio + (m.forma == Forma::Fechamento ? 2 : 1), m.fim - 1);
}

/// A start tag without attributes is its name alone.
inline std::string_view DocumentoXml::NomeDa(uint32_t marca) const
{
    const Marca& m = marcas_[marca];
    return m.forma == Forma::Abertura ? Entre(m.inicio + 1, m.fim - 1) : NomeComAtributos(marca);
}

inline uint32_t DocumentoXml::FechamentoDe(uint32_t abertura, uint32_t fim) const
{
    if (const uint32_t par = marcas_[abertura].par; par != kSemPar)
        return par > abertura && par < fim ? par : fim;
    return FechamentoProcurado(abertura, fim);
}

inline Trecho Trecho::DoElemento(uint32_t abertura) const
{
    const uint32_t fechamento = documento_->FechamentoDe(abertura, fim_);
    if (fechamento == fim_)
        return {};
    const auto& marcas = documento_->marcas_;
    return {documento_, abertura, fechamento + 1, documento_->Entre(marcas[abertura].inicio, marcas[fechamento].fim),
            true};
}

inline Conteudo::Conteudo(std::string_view bytes) : bytes_(bytes), presente_(true)
{
    // Most values have no blank at either end.
    if (!bytes_.empty() && (uchar(bytes_.front()) <= ' ' || uchar(bytes_.back()) <= ' '))
        Aparar(bytes);
}

inline Conteudo::Conteudo(std::string_view bytes, const DocumentoXml* documento, uint32_t marca) : Conteudo(bytes)
{
    documento_ = documento;
    marca_ = marca;
}

inline Conteudo Trecho::Interior() const
{
    if (fim_ - primeira_ < 2)
        return {};
    const std::string_view miolo =
        documento_->Entre(documento_->marcas_[primeira_].fim, documento_->marcas_[fim_ - 1].inicio);
    return elemento_ ? Conteudo(miolo, documento_, primeira_) : Conteudo(miolo);
}

inline std::string_view Trecho::Nome() const
{
    return elemento_ ? documento_->NomeDa(primeira_) : std::string_view();
}

inline std::string_view Conteudo::Nome() const
{
    return documento_ ? documento_->NomeDa(marca_) : std::string_view();
}

/// The gate notes each tag's key over the name that it writes; a text indexed by a search keys a name up to its first
/// blank, "/" or ">", where a name with attributes may differ from its written name, and it is worked out again.
inline uint32_t Conteudo::ChaveDoNome() const
{
    if (!documento_)
        return 0;
    const DocumentoXml::Marca& marca = documento_->marcas_[marca_];
    return documento_->estruturado_ || marca.forma == DocumentoXml::Forma::Abertura
               ? marca.chave
               : FilhosDosGrupos::Chave(documento_->NomeDa(marca_));
}

inline bool Trecho::Estruturado() const
{
    return documento_ && documento_->estruturado_;
}

inline Conteudo Trecho::Valor() const
{
    if (elemento_ && fim_ - primeira_ > 2 && documento_->estruturado_)
        documento_->RecusarGrupoComoValor(primeira_);
    return Interior();
}

inline unsigned Trecho::ProfundidadeDosFilhos() const
{
    return elemento_ ? documento_->marcas_[primeira_].profundidade + 1U : 0U;
}

} // namespace velvora::dfe
