#include "dfe/texto_de_documentos.h"

#include "dfe/chave.h"
#include "dfe/erro.h"
#include "dfe/seguranca/libxml.h"
#include "dfe/xml/copia_curta.h"
#include "dfe/xml/declaracao_xml.h"
#include "dfe/xml/escape_do_parser.h"
#include "dfe/xml/namespaces.h"
#include "dfe/xml/parser_sax.h"
#include "dfe/xml/texto_xml.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <cstring>
#include <optional>

namespace velvora::dfe {
namespace {

constexpr QByteArrayView kNameSpaceDaAssinatura = "http://www.w3.org/2000/09/xmldsig#";

constexpr int kLetrasMostradas = 40;

/// The documents that a text given to one family may be, so that it is refused saying what it is.
struct Especie {
    const char* elemento;
    const char* nameSpace;
    const char* nome;
};

constexpr const char* kNameSpaceNFe = "http://www.portalfiscal.inf.br/nfe";
constexpr const char* kNameSpaceCTe = "http://www.portalfiscal.inf.br/cte";
constexpr const char* kNameSpaceMDFe = "http://www.portalfiscal.inf.br/mdfe";

constexpr Especie kEspecies[] = {
    {"NFe", kNameSpaceNFe, "uma NF-e"},     {"nfeProc", kNameSpaceNFe, "uma NF-e"},
    {"procNFe", kNameSpaceNFe, "uma NF-e"}, {"CTe", kNameSpaceCTe, "um CT-e"},
    {"cteProc", kNameSpaceCTe, "um CT-e"},  {"procCTe", kNameSpaceCTe, "um CT-e"},
    {"CTeOS", kNameSpaceCTe, "um CT-e OS"}, {"cteOSProc", kNameSpaceCTe, "um CT-e OS"},
    {"MDFe", kNameSpaceMDFe, "um MDF-e"},   {"mdfeProc", kNameSpaceMDFe, "um MDF-e"},
    {"CFe", "", "um CF-e do SAT"},
};

/// The messages about a document that may be given where a document is awaited.
constexpr Especie kMensagens[] = {
    {"procEventoNFe", kNameSpaceNFe, "um evento de NF-e"},
    {"evento", kNameSpaceNFe, "um evento de NF-e"},
    {"envEvento", kNameSpaceNFe, "um pedido de evento de NF-e"},
    {"retEnvEvento", kNameSpaceNFe, "uma resposta a um evento de NF-e"},
    {"retEvento", kNameSpaceNFe, "uma resposta a um evento de NF-e"},
    {"resNFe", kNameSpaceNFe, "um resumo de NF-e da distribuição"},
    {"resEvento", kNameSpaceNFe, "um resumo de evento de NF-e da distribuição"},
    {"retDistDFeInt", kNameSpaceNFe, "uma resposta da distribuição de documentos"},
    {"retConsSitNFe", kNameSpaceNFe, "uma resposta de consulta de NF-e"},
    {"procInutNFe", kNameSpaceNFe, "uma inutilização de números de NF-e"},
    {"procEventoCTe", kNameSpaceCTe, "um evento de CT-e"},
    {"eventoCTe", kNameSpaceCTe, "um evento de CT-e"},
    {"retEventoCTe", kNameSpaceCTe, "uma resposta a um evento de CT-e"},
    {"retDistDFeInt", kNameSpaceCTe, "uma resposta da distribuição de documentos"},
    {"retConsSitCTe", kNameSpaceCTe, "uma resposta de consulta de CT-e"},
    {"procInutCTe", kNameSpaceCTe, "uma inutilização de números de CT-e"},
};

/// "uma NF-e", "um CT-e".
QString UmDa(const Familia& familia)
{
    return QString(qstrcmp(familia.Artigo, "a") == 0 ? "uma %1" : "um %1").arg(familia.Nome);
}

/// "da NF-e", "do CT-e".
QString DaFamilia(const Familia& familia)
{
    return QString("d%1 %2").arg(familia.Artigo, familia.Nome);
}

QString NomeDoNameSpace(QByteArrayView nameSpace)
{
    for (const Especie& especie : kEspecies) {
        if (*especie.nameSpace && nameSpace == especie.nameSpace)
            return QString(R"(do namespace "%1", o d%2)")
                .arg(QString::fromUtf8(nameSpace), QString(especie.nome).replace("um ", "o ").replace("uma ", "a "));
    }
    return QString(R"(do namespace "%1")").arg(QString::fromUtf8(nameSpace));
}

bool Igual(const xmlChar* texto, QByteArrayView outro)
{
    return texto && outro == reinterpret_cast<const char*>(texto);
}

/// The document or wrapper of a family that the element is, by its name and namespace; null for any other.
const Especie* EspecieDe(const xmlChar* nome, const xmlChar* nameSpace)
{
    for (const Especie& especie : kEspecies) {
        if (*especie.nameSpace && Igual(nome, especie.elemento) && Igual(nameSpace, especie.nameSpace))
            return &especie;
    }
    return nullptr;
}

QByteArray Nome(const xmlChar* prefixo, const xmlChar* nome)
{
    const QByteArray local(libxml::DeXml(nome));
    return prefixo ? QByteArray(libxml::DeXml(prefixo)) + ':' + local : local;
}

/// A document's plain text, written as the parser goes straight into a buffer that grows by doubling, with the place
/// of each tag, so that its readers never scan it again.
class TextoPlano {
public:
    /// `reserva`: what the text is likely to need.
    void Comecar(qsizetype reserva)
    {
        constexpr qsizetype kMenor = 256;
        texto_ = QByteArray(std::max(reserva, kMenor), Qt::Uninitialized);
        dados_ = texto_.data();
        usado_ = 0;
        // Some ten bytes a tag, as a note has; a file's first document may be all of it or a small part.
        constexpr qsizetype kBytesPorMarca = 10, kMaiorReserva = 1 << 22;
        marcas_ = {};
        marcas_.Reservar(size_t(std::min(reserva, kMaiorReserva) / kBytesPorMarca));
    }

    qsizetype Tamanho() const { return usado_; }

    void append(const char* bytes, qsizetype tamanho)
    {
        if (tamanho > texto_.size() - usado_)
            Crescer(tamanho);
        std::memcpy(dados_ + usado_, bytes, size_t(tamanho));
        usado_ += tamanho;
    }
    void append(QByteArrayView bytes) { append(bytes.data(), bytes.size()); }
    /// A whole start tag of the name alone, with room made once.
    void Tag(std::string_view nome) { Envolver("<", nome); }
    /// A start tag's "<" and name, with room made once.
    void AbrirTag(std::string_view nome)
    {
        const qsizetype tamanho = qsizetype(nome.size()) + 1;
        if (tamanho > texto_.size() - usado_)
            Crescer(tamanho);
        dados_[usado_] = '<';
        CopiarPoucos(dados_ + usado_ + 1, nome.data(), nome.size());
        usado_ += tamanho;
    }
    /// A whole closing tag, with room made once.
    void FecharTag(std::string_view nome) { Envolver("</", nome); }
    void append(char letra)
    {
        if (usado_ == texto_.size())
            Crescer(1);
        dados_[usado_++] = letra;
    }

    DocumentoXml::Marcas& Marcas() { return marcas_; }

    /// The text written, held in no more memory than it needs by much.
    QByteArray Terminar()
    {
        texto_.truncate(usado_);
        if (texto_.capacity() > 2 * texto_.size())
            texto_.squeeze();
        dados_ = nullptr;
        usado_ = 0;
        return std::exchange(texto_, {});
    }

private:
    /// `abertura` ("<" or "</"), the name and ">".
    void Envolver(std::string_view abertura, std::string_view nome)
    {
        const auto antes = qsizetype(abertura.size()), tamanho = antes + qsizetype(nome.size()) + 1;
        if (tamanho > texto_.size() - usado_)
            Crescer(tamanho);
        char* const tag = dados_ + usado_;
        std::memcpy(tag, abertura.data(), abertura.size());
        CopiarPoucos(tag + antes, nome.data(), nome.size());
        tag[tamanho - 1] = '>';
        usado_ += tamanho;
    }

    void Crescer(qsizetype mais)
    {
        texto_.resize(std::max(2 * texto_.size(), usado_ + mais));
        dados_ = texto_.data();
    }

    QByteArray texto_;
    char* dados_ = nullptr;
    qsizetype usado_ = 0;
    DocumentoXml::Marcas marcas_;
};

/// Where the element that begins at `inicio` ends by its markup alone, comments, CDATA sections, instructions and
/// quoted values passed over; the text's end when it does not. Whether it is well formed is libxml2's to say.
qsizetype FimDoElemento(QByteArrayView texto, qsizetype inicio)
{
    int profundidade = 0;
    for (qsizetype lugar = texto.indexOf('<', inicio); lugar >= 0; lugar = texto.indexOf('<', lugar)) {
        const QByteArrayView resto = texto.sliced(lugar);
        const char* fecho = resto.startsWith("<!--")        ? "-->"
                            : resto.startsWith("<![CDATA[") ? "]]>"
                            : resto.startsWith("<?")        ? "?>"
                                                            : nullptr;
        if (fecho) {
            const qsizetype fim = texto.indexOf(fecho, lugar + 2);
            if (fim < 0)
                return texto.size();
            lugar = fim + qsizetype(std::strlen(fecho));
            continue;
        }
        qsizetype fim = texto.indexOf('>', lugar + 1);
        if (fim < 0)
            return texto.size();
        // A quoted value may hold a '>'; most tags have none.
        const QByteArrayView tag = texto.sliced(lugar, fim - lugar);
        if (tag.contains('"') || tag.contains('\'')) {
            fim = lugar + 1;
            for (char aspa = 0; fim < texto.size() && (aspa || texto[fim] != '>'); ++fim) {
                if (texto[fim] == aspa)
                    aspa = 0;
                else if (!aspa && (texto[fim] == '"' || texto[fim] == '\''))
                    aspa = texto[fim];
            }
            if (fim >= texto.size())
                return texto.size();
        }
        if (resto.size() > 1 && resto[1] == '/')
            --profundidade;
        else if (resto.size() > 1 && resto[1] != '!' && texto[fim - 1] != '/')
            ++profundidade;
        lugar = fim + 1;
        if (profundidade <= 0)
            return lugar;
    }
    return texto.size();
}

/// Where the name of the start tag at `inicio` ends, for attributes to be put there.
qsizetype DepoisDoNome(const QByteArray& xml, qsizetype inicio)
{
    qsizetype depois = inicio + 1;
    while (depois < xml.size() && !QChar::isSpace(uchar(xml[depois])) && xml[depois] != '>' && xml[depois] != '/')
        ++depois;
    return depois;
}

/// The names of elements that libxml2 gives, each held once in its parser's dictionary for as long as the parser lives
/// and so known by its address: the text and how the documents' index takes it, worked out once a name.
class NomesConhecidos {
public:
    explicit NomesConhecidos(xmlDictPtr dicionario) : dicionario_(dicionario) {}

    DocumentoXml::Marcas::Nome De(const xmlChar* nome)
    {
        // The dictionary's names lie side by side in its pools, a few bytes apart: all of an address's bits choose
        // its place, so that two names near each other seldom take turns at one.
        constexpr uint64_t kMistura = 0x9E3779B97F4A7C15ULL;
        Conhecido& conhecido = conhecidos_[(uint64_t(reinterpret_cast<uintptr_t>(nome)) * kMistura) >> (64 - kBits)];
        if (conhecido.endereco == nome)
            return {std::string_view(libxml::DeXml(nome), conhecido.tamanho & kTamanho), conhecido.chave,
                    (conhecido.tamanho & kComPrefixo) != 0};
        const DocumentoXml::Marcas::Nome lido = DocumentoXml::Marcas::Conhecer(libxml::DeXml(nome));
        // A name that is not the dictionary's may not keep its address.
        if (lido.texto.size() <= kTamanho && xmlDictOwns(dicionario_, nome) == 1)
            conhecido = {nome, lido.chave, uint16_t(lido.texto.size() | (lido.comPrefixo ? kComPrefixo : 0))};
        return lido;
    }

private:
    static constexpr unsigned kBits = 10;
    static constexpr size_t kLugares = size_t(1) << kBits;
    static constexpr uint16_t kComPrefixo = 0x8000, kTamanho = 0x7FFF;
    /// Sixteen bytes, four to a line of the cache; a longer name than kTamanho is worked out each time.
    struct Conhecido {
        const xmlChar* endereco = nullptr;
        uint32_t chave = 0;
        uint16_t tamanho = 0; ///< with kComPrefixo for a name with a prefix
    };
    xmlDictPtr dicionario_;
    std::array<Conhecido, kLugares> conhecidos_{};
};

/// The gate's parser, which each thread keeps from one document to the next and resets for each, so that neither its
/// context nor its dictionary of names, nor the names worked out from that, is made anew for every document. A text
/// beyond libxml2's default limit, and a parse begun while another is under way, get a parser of their own.
class ParserDaThread {
public:
    /// `terminado`: a NUL byte follows the text, which is then read where it lies.
    ParserDaThread(const char* texto, qsizetype tamanho, const ChamadasDoParser& chamadas, void* dono, bool terminado)
    {
        Guardado& guardado = DaThread();
        if (guardado.emUso || tamanho > XML_MAX_TEXT_LENGTH) {
            proprio_ = AbrirParserSax(texto, tamanho, chamadas, dono);
            contexto_ = proprio_.get();
            nomes_ = &nomesProprios_.emplace(contexto_->dict);
            return;
        }
        // A dictionary holds every name that the thread's documents ever had, so one grown by many odd names is
        // dropped for a new one.
        if (guardado.contexto && xmlDictSize(guardado.contexto->dict) <= kNomesGuardados) {
            ReabrirParserSax(guardado.contexto.get(), texto, tamanho, dono, terminado);
        } else {
            guardado.nomes.reset();
            guardado.contexto.reset();
            guardado.contexto = AbrirParserSax(texto, tamanho, chamadas, dono);
            guardado.nomes.emplace(guardado.contexto->dict);
        }
        guardado.emUso = true;
        guardado_ = &guardado;
        contexto_ = guardado.contexto.get();
        nomes_ = &*guardado.nomes;
    }
    ~ParserDaThread()
    {
        if (guardado_)
            guardado_->emUso = false;
    }
    Q_DISABLE_COPY_MOVE(ParserDaThread)

    xmlParserCtxt* Contexto() const { return contexto_; }
    NomesConhecidos* Nomes() const { return nomes_; }

private:
    static constexpr int kNomesGuardados = 4096;

    struct Guardado {
        ParserSax contexto;
        std::optional<NomesConhecidos> nomes; ///< of `contexto`'s dictionary
        bool emUso = false;
    };
    static Guardado& DaThread()
    {
        thread_local Guardado guardado;
        return guardado;
    }

    Guardado* guardado_ = nullptr;
    ParserSax proprio_;
    std::optional<NomesConhecidos> nomesProprios_;
    xmlParserCtxt* contexto_ = nullptr;
    NomesConhecidos* nomes_ = nullptr;
};

/// A document found while the text is parsed, by its offsets in the text.
struct Achado {
    qsizetype inicio, fim, inicioDoElemento, fimDoElemento;
    QByteArray lido;
    DocumentoXml::Marcas marcas;      ///< of `lido`
    QByteArray declaracoes;           ///< the namespaces that it inherited, to be declared on it
    QByteArray declaracoesDoElemento; ///< the same for the document element inside its wrapper
    Posicao onde;
    Posicao fimDaRaiz; ///< past the root's start tag
    bool assinado = false;
};

/// A namespace declaration as the parser gives it: the prefix (none for the default) and the namespace.
struct Declaracao {
    const xmlChar* prefixo;
    const xmlChar* uri;
};
using Declaracoes = std::vector<Declaracao>;

/// The namespaces declared on each element open, so that a part cut out of a text declares what it inherited.
class NameSpacesEmUso {
public:
    void Abrir(int profundidade, int quantos, const xmlChar** nameSpaces)
    {
        for (int i = 0; i < quantos; ++i)
            declaracoes_.push_back({profundidade, nameSpaces[2 * i], nameSpaces[2 * i + 1]});
    }

    void Fechar(int profundidade)
    {
        while (!declaracoes_.empty() && declaracoes_.back().profundidade > profundidade)
            declaracoes_.pop_back();
    }

    /// The declarations in scope at an element that declares `nameSpaces` itself, each prefix once and as the
    /// innermost declares it.
    Declaracoes Herdadas(int quantos, const xmlChar** nameSpaces) const
    {
        Declaracoes herdadas;
        std::vector<const xmlChar*> vistos;
        for (int i = 0; i < quantos; ++i)
            vistos.push_back(nameSpaces[2 * i]);
        for (auto declaracao = declaracoes_.rbegin(); declaracao != declaracoes_.rend(); ++declaracao) {
            if (std::ranges::any_of(vistos,
                                    [&](const xmlChar* visto) { return xmlStrEqual(visto, declaracao->prefixo); }))
                continue;
            vistos.push_back(declaracao->prefixo);
            herdadas.push_back({declaracao->prefixo, declaracao->uri});
        }
        return herdadas;
    }

    /// The inherited declarations as attributes: the default namespace, and each prefix that the part uses. A
    /// prefix of a wrapper that the part never uses (an envelope's) stays out, as it was out where it was signed.
    static QByteArray Atributos(const Declaracoes& herdadas, const std::vector<const xmlChar*>& usados)
    {
        QByteArray atributos;
        for (const Declaracao& declaracao : herdadas) {
            if (declaracao.prefixo && std::ranges::none_of(usados, [&](const xmlChar* usado) {
                    return xmlStrEqual(usado, declaracao.prefixo);
                }))
                continue;
            atributos += declaracao.prefixo ? " xmlns:" + QByteArray(libxml::DeXml(declaracao.prefixo)) + "=\""
                                            : QByteArray(" xmlns=\"");
            Escapar(atributos, libxml::DeXml(declaracao.uri), xmlStrlen(declaracao.uri), true);
            atributos += '"';
        }
        return atributos;
    }

    /// Whether an element that declares `nameSpaces` declares its default namespace or has one not empty in scope.
    bool ComPadrao(int quantos, const xmlChar** nameSpaces) const
    {
        for (int i = 0; i < quantos; ++i) {
            if (!nameSpaces[2 * i])
                return true;
        }
        for (auto declaracao = declaracoes_.rbegin(); declaracao != declaracoes_.rend(); ++declaracao) {
            if (!declaracao->prefixo)
                return *declaracao->uri != 0;
        }
        return false;
    }

private:
    struct Declarada {
        int profundidade;
        const xmlChar* prefixo;
        const xmlChar* uri;
    };
    std::vector<Declarada> declaracoes_;
};

/// The names by which a family's documents are known, made once for the family that a thread reads last rather than
/// for every document: the document's element, its two wrappers and its signed element.
struct NomesDaFamilia {
    QByteArray sigla, processado, proc, assinado;
    const char* assinadoEscrito = nullptr;

    static const NomesDaFamilia& De(const Familia& familia)
    {
        thread_local NomesDaFamilia nomes;
        const bool mesmos =
            !nomes.sigla.isEmpty() && nomes.sigla == familia.Sigla &&
            (familia.Assinado ? nomes.assinadoEscrito && qstrcmp(nomes.assinadoEscrito, familia.Assinado) == 0
                              : !nomes.assinadoEscrito);
        if (!mesmos) {
            nomes = {familia.Sigla, familia.Processado(), QByteArray("proc") + familia.Sigla,
                     familia.ElementoAssinado()};
            // Kept as its own text, so that the family's may live elsewhere.
            nomes.assinadoEscrito = familia.Assinado ? nomes.assinado.constData() : nullptr;
        }
        return nomes;
    }
};

/// One element at the top of a text, read by libxml2's SAX interface: the family's documents inside it, each
/// written plain as it is parsed, and where it ends.
class Leitura {
public:
    enum class Raiz { DaFamilia, Qualquer };

    /// `nome`, when given, is the one element read as a document, wherever it lies.
    Leitura(const QByteArray& texto, const Familia& familia, Raiz raiz, const QByteArray& nome = {})
        : texto_(texto), familia_(familia), raiz_(raiz)
    {
        const NomesDaFamilia& daFamilia = NomesDaFamilia::De(familia);
        elemento_ = nome.isEmpty() ? daFamilia.sigla : nome;
        if (nome.isEmpty())
            nomes_ = {daFamilia.sigla, daFamilia.processado, daFamilia.proc};
        else
            nomes_ = {nome, nome, nome};
        conferirProtocolo_ = nome.isEmpty() && raiz == Raiz::DaFamilia;
        assinado_ = daFamilia.assinado;
    }

    /// Parses the element that begins at `inicio`, which lies at `onde` in the file, up to its end. The first of a
    /// text is given the rest of it, which it mostly is; any after it, a copy of itself alone, as far as its markup
    /// says that it goes, so that no more of a file of many documents is ever copied than each document.
    void Ler(qsizetype inicio, Posicao onde, bool primeiro)
    {
        const libxml::ColetorDeErros erros({onde.linha, onde.coluna});
        const qsizetype tamanho = (primeiro ? texto_.size() : FimDoElemento(texto_, inicio)) - inicio;
        // A text of its own memory ends in a NUL byte; one over raw data (capacity 0) may not.
        const bool terminado = inicio + tamanho == texto_.size() && texto_.capacity() >= texto_.size();
        const ParserDaThread parser(texto_.constData() + inicio, tamanho,
                                    {&Leitura::Abrir, &Leitura::Fechar, &Leitura::Texto}, this, terminado);
        contexto_ = parser.Contexto();
        onde_ = onde;
        conhecidos_ = parser.Nomes();
        inicio_ = inicio;
        fim_ = -1;
        xmlParseDocument(contexto_);
        contexto_ = nullptr;
        conhecidos_ = nullptr;

        if (!recusa_.isEmpty())
            throw EVEVaDFeErro(recusa_);
        if (!erros.Vazio() || fim_ < 0)
            throw EVEVaDFeErro("XML inválido: " +
                               (erros.Vazio() ? QString("o documento está incompleto.") : erros.Texto()));
    }

    qsizetype Fim() const { return fim_; }
    std::vector<Achado>& Achados() { return achados_; }

    /// The top element's names, to say what a text is that holds none of the family's documents.
    QByteArray raizNome, raizPrefixo, raizNameSpace;

private:
    static Leitura& De(void* contexto) { return *static_cast<Leitura*>(contexto); }

    /// Where the parser stands in the text.
    qsizetype Aqui() const { return inicio_ + BytesLidos(contexto_); }

    /// The line and column at which the parser stands in the file, as libxml2 counts them for its own errors.
    Posicao LugarDoParser() const
    {
        const xmlParserInput* entrada = contexto_->input;
        return NoArquivo(entrada ? Posicao{entrada->line, entrada->col} : Posicao{});
    }

    /// The file's line and column of what lies at `lugar` in the text that the parser reads.
    Posicao NoArquivo(Posicao lugar) const
    {
        return {onde_.linha + lugar.linha - 1, lugar.linha == 1 ? onde_.coluna + lugar.coluna - 1 : lugar.coluna};
    }

    /// Where the start tag that the parser has just read begins in the file, its "<".
    /// `nomeEscrito`, when known, is the length of its name as written, prefix and all.
    qsizetype LugarDaAbertura(qsizetype nomeEscrito = -1) const
    {
        return inicio_ + AberturaDaTag(contexto_, texto_.constData() + inicio_, nomeEscrito);
    }

    /// The parser gives each declaration's namespace as one string, so the last one found to be the family's is
    /// known by its address.
    bool NoNameSpaceDaFamilia(const xmlChar* nameSpace)
    {
        if (nameSpace && nameSpace == nameSpaceDaFamilia_)
            return true;
        if (!Igual(nameSpace, familia_.NameSpace))
            return false;
        nameSpaceDaFamilia_ = nameSpace;
        return true;
    }

    bool EhDocumento(const xmlChar* nome, const xmlChar* nameSpace)
    {
        if (!NoNameSpaceDaFamilia(nameSpace))
            return false;
        if (raiz_ == Raiz::Qualquer)
            return profundidade_ == 0;
        return std::ranges::any_of(nomes_, [&](const QByteArray& n) { return Igual(nome, n); });
    }

    void Recusar(const QString& motivo)
    {
        recusa_ = motivo;
        xmlStopParser(contexto_);
    }

    /// An element of the document that is not in its namespace would not be read, so it is refused.
    bool DoDocumento(const xmlChar* nome, const xmlChar* prefixo, const xmlChar* nameSpace,
                     std::invocable auto abertura)
    {
        if (assinatura_ < 0 && NoNameSpaceDaFamilia(nameSpace))
            return true;
        if (Igual(nameSpace, kNameSpaceDaAssinatura) && (assinatura_ >= 0 || Igual(nome, "Signature"))) {
            if (assinatura_ < 0 && !AssinaturaNoSeuLugar(abertura))
                return false;
            if (assinatura_ < 0) {
                assinatura_ = profundidade_;
                achado_.assinado |= profundidade_ == elementoNivel_ + 1;
            }
            return true;
        }
        // libxml2 has said what is wrong with a prefix that nothing declares.
        if (prefixo && !nameSpace)
            return false;
        const Posicao onde = lugares_->Em(abertura());
        const QString elemento = QString::fromUtf8(Nome(prefixo, nome));
        const QString doNameSpace =
            nameSpace ? "é " + NomeDoNameSpace(libxml::DeXml(nameSpace)) : QString("não tem namespace");
        Recusar(QString("O XML %1 não é lido: na linha %2, coluna %3, o elemento <%4> %5, e o %1 é \"%6\".")
                    .arg(DaFamilia(familia_))
                    .arg(onde.linha)
                    .arg(onde.coluna)
                    .arg(elemento, doNameSpace, familia_.NameSpace));
        return false;
    }

    static bool DeInformacoes(const xmlChar* nome) { return nome && xmlStrncmp(nome, BAD_CAST "inf", 3) == 0; }

    /// A signature follows what it signs, as the last child of the element that holds both: the one whose first
    /// child is its information group ("NFe" after "infNFe", "protCTe" after "infProt", "evento" after
    /// "infEvento"). Anywhere else, inside a group that it does not sign, its elements would pass for the group's.
    bool AssinaturaNoSeuLugar(std::invocable auto abertura)
    {
        const size_t nivel = size_t(profundidade_);
        const Aberto* pai = nivel >= 2 && abertos_.size() >= nivel ? &abertos_[nivel - 2] : nullptr;
        if (pai && !DeInformacoes(pai->nome) && DeInformacoes(pai->primeiroFilho))
            return true;
        RecusarEm(abertura(), QString("a assinatura (<Signature>) está dentro de <%1>, onde não há assinatura.")
                                  .arg(pai ? QString::fromUtf8(libxml::DeXml(pai->nome)) : QString("nenhum elemento")));
        return false;
    }

    /// "O XML da NF-e não é lido: na linha 3, coluna 5, " and what is wrong there.
    void RecusarEm(qsizetype lugar, const QString& motivo)
    {
        const Posicao onde = lugares_->Em(lugar);
        Recusar(QString("O XML %1 não é lido: na linha %2, coluna %3, %4")
                    .arg(DaFamilia(familia_))
                    .arg(onde.linha)
                    .arg(onde.coluna)
                    .arg(motivo));
    }

    /// Of the wrapper, one document and one protocol; of a protocol, one information group. A second would be read
    /// as the first, or the first as it, with nothing to say which holds.
    bool Singular(const xmlChar* nome, int nivel, std::invocable auto abertura)
    {
        const bool noEnvoltorio = nivel == documento_ + 2 && abertos_.size() > size_t(documento_) &&
                                  !Igual(abertos_[documento_].nome, elemento_);
        const bool noProtocolo = chave_.protocolo > 0 && nivel == chave_.protocolo + 1;
        if (!noEnvoltorio && !noProtocolo)
            return true;
        const bool conta =
            noProtocolo ? DeInformacoes(nome) : Igual(nome, elemento_) || xmlStrncmp(nome, BAD_CAST "prot", 4) == 0;
        if (!conta)
            return true;
        QByteArray& vistos = noProtocolo ? vistosNoProtocolo_ : vistosNoEnvoltorio_;
        const QByteArray marca = '<' + QByteArray(libxml::DeXml(nome)) + '>';
        if (!vistos.contains(marca)) {
            vistos += marca;
            return true;
        }
        RecusarEm(abertura(), QString("há um segundo elemento %1 em <%2>, que tem um só.")
                                  .arg(QString::fromUtf8(marca),
                                       QString::fromUtf8(libxml::DeXml(abertos_[size_t(nivel) - 2].nome))));
        return false;
    }

    /// A document is read only inside its own family's wrapper: a CT-e OS inside "cteProc", or a CT-e inside
    /// "cteOSProc", would be taken with a protocol and a model that are not its own. The wrapper is refused at its
    /// place, naming what it holds.
    bool NoSeuEnvoltorio(const xmlChar* nome, const xmlChar* nameSpace, int nivel, std::invocable auto abertura)
    {
        const Aberto* envoltorio = nullptr;
        qsizetype lugarDoEnvoltorio = -1;
        if (aberto_ && nivel == documento_ + 2 && !Igual(abertos_[size_t(documento_)].nome, elemento_)) {
            envoltorio = &abertos_[size_t(documento_)];
            lugarDoEnvoltorio = achado_.inicio;
        } else if (aberto_ && nivel == documento_ + 1 && Igual(nome, elemento_) && nivel >= 2) {
            envoltorio = &abertos_[size_t(nivel) - 2];
            lugarDoEnvoltorio = envoltorio->inicio;
        }
        const Especie* dentro = envoltorio ? EspecieDe(nome, nameSpace) : nullptr;
        const Especie* de = envoltorio ? EspecieDe(envoltorio->nome, envoltorio->nameSpace) : nullptr;
        const bool doEnvoltorio = !dentro || !de || (Igual(nome, elemento_) && nivel == documento_ + 2);
        if (doEnvoltorio || lugarDoEnvoltorio < 0)
            return true;
        const Posicao onde = lugares_->Em(abertura());
        RecusarEm(lugarDoEnvoltorio, QString("<%1> envolve %2, e tem dentro %3 (<%4>, na linha %5, coluna %6).")
                                         .arg(QString::fromUtf8(libxml::DeXml(envoltorio->nome)), de->nome,
                                              dentro->nome, QString::fromUtf8(libxml::DeXml(nome)))
                                         .arg(onde.linha)
                                         .arg(onde.coluna));
        return false;
    }

    /// Whether an element at `nivel` of `nameSpace`, of its plain name alone, is one of the open document's own that
    /// none of the checks of its place concerns: past its wrapper and document element, outside the signature and
    /// the protocol, once the document element is known, and not a child of it while its key is not.
    bool Comum(int nivel, const xmlChar* nameSpace) const
    {
        return aberto_ && nameSpace == nameSpaceDaFamilia_ && nameSpace && assinatura_ < 0 && nivel > documento_ + 2 &&
               achado_.inicioDoElemento >= 0 && (chave_.protocolo < 0 || nivel > chave_.protocolo + 2) &&
               (nivel != elementoNivel_ + 1 || !chave_.doDocumento.isEmpty());
    }

    static void Abrir(void* contexto, const xmlChar* nome, const xmlChar* prefixo, const xmlChar* nameSpace,
                      int quantosNameSpaces, const xmlChar** nameSpaces, int quantosAtributos, int quantosPadroes,
                      const xmlChar** atributos)
    {
        Leitura& eu = De(contexto);
        // Most of a document's elements are plainly its own: written and noted with nothing else to see to.
        if (const int nivel = eu.profundidade_ + 1;
            !prefixo && quantosNameSpaces == 0 && quantosAtributos == 0 && eu.Comum(nivel, nameSpace)) {
            eu.profundidade_ = nivel;
            if (Aberto& pai = eu.abertos_.back(); !pai.primeiroFilho)
                pai.primeiroFilho = nome;
            const DocumentoXml::Marcas::Nome local = eu.conhecidos_->De(nome);
            eu.abertos_.push_back({nome, nullptr, nameSpace, -1, local});
            TextoPlano& lido = eu.plano_;
            const qsizetype marca = lido.Tamanho();
            lido.Tag(local.texto);
            lido.Marcas().Abertura(marca, lido.Tamanho(), local, false, nivel - eu.documento_,
                                   eu.LugarDaAbertura(qsizetype(local.texto.size())));
            return;
        }
        AbrirOutro(eu, nome, prefixo, nameSpace, quantosNameSpaces, nameSpaces, quantosAtributos, quantosPadroes,
                   atributos);
    }

    [[gnu::noinline]] static void AbrirOutro(Leitura& eu, const xmlChar* nome, const xmlChar* prefixo,
                                             const xmlChar* nameSpace, int quantosNameSpaces,
                                             const xmlChar** nameSpaces, int quantosAtributos, int,
                                             const xmlChar** atributos)
    {
        if (eu.profundidade_ == 0) {
            eu.raizNome = libxml::DeXml(nome);
            eu.raizPrefixo = prefixo ? libxml::DeXml(prefixo) : "";
            eu.raizNameSpace = nameSpace ? libxml::DeXml(nameSpace) : "";
        }
        // Where the start tag lies in the text is sought only when it is needed.
        const auto abertura = [&eu] { return eu.texto_.lastIndexOf('<', eu.Aqui()); };
        const bool inicio = !eu.aberto_ && eu.EhDocumento(nome, nameSpace);
        if (inicio) {
            eu.aberto_ = true;
            eu.documento_ = eu.profundidade_;
            const qsizetype comeco = abertura();
            eu.achado_ = {comeco, -1, -1, -1, {}, {}, {}, {}, eu.lugares_->Em(comeco), eu.LugarDoParser()};
            eu.herdadas_ = eu.nameSpaces_.Herdadas(quantosNameSpaces, nameSpaces);
            eu.herdadasDoElemento_.clear();
            eu.usados_.clear();
            eu.semPadraoNoElemento_ = false;
            eu.elementoNivel_ = -1;
            eu.vistosNoEnvoltorio_.clear();
            eu.vistosNoProtocolo_.clear();
            // A file's first document may well be all of it; each after it, some as long as the one before.
            const qsizetype resto = eu.texto_.size() - comeco;
            eu.plano_.Comecar(eu.tamanhoAnterior_ > 0 ? std::min(resto, 2 * eu.tamanhoAnterior_) : resto);
            eu.plano_.Marcas().LugaresSobDemanda(eu.lugares_->SobDemanda());
        }
        const int nivel = ++eu.profundidade_;
        if (!eu.abertos_.empty() && !eu.abertos_.back().primeiroFilho)
            eu.abertos_.back().primeiroFilho = nome;
        // Where an element that may wrap a document begins, to refuse it there when it wraps another family's.
        const bool podeEnvolver = !eu.aberto_ && eu.conferirProtocolo_ && EspecieDe(nome, nameSpace);
        // Kept at hand, not read back from the stack that it goes into.
        const DocumentoXml::Marcas::Nome local = eu.conhecidos_->De(nome);
        eu.abertos_.push_back({nome, nullptr, nameSpace, podeEnvolver ? abertura() : -1, local});
        if (quantosNameSpaces)
            eu.nameSpaces_.Abrir(nivel, quantosNameSpaces, nameSpaces);
        if (!eu.aberto_)
            return;
        // Most of a document's elements are plainly its own, known without the call.
        if ((eu.assinatura_ >= 0 || !eu.NoNameSpaceDaFamilia(nameSpace)) &&
            !eu.DoDocumento(nome, prefixo, nameSpace, abertura))
            return;
        if (eu.conferirProtocolo_ && !eu.Singular(nome, nivel, abertura))
            return;
        if (eu.conferirProtocolo_ && !eu.NoSeuEnvoltorio(nome, nameSpace, nivel, abertura))
            return;
        if (eu.achado_.inicioDoElemento < 0 && Igual(nome, eu.elemento_)) {
            eu.elementoNivel_ = nivel;
            eu.achado_.inicioDoElemento = abertura();
            // The cut's own start already declares what it inherited.
            if (!inicio)
                eu.herdadasDoElemento_ = eu.nameSpaces_.Herdadas(quantosNameSpaces, nameSpaces);
            eu.semPadraoNoElemento_ = prefixo && !eu.nameSpaces_.ComPadrao(quantosNameSpaces, nameSpaces);
        }
        if (prefixo)
            eu.Usar(prefixo);
        for (int i = 0; i < quantosAtributos; ++i) {
            if (const xmlChar* doAtributo = atributos[5 * i + 1])
                eu.Usar(doAtributo);
        }

        if (eu.conferirProtocolo_)
            eu.ConferirAbertura(nome, nivel, abertura, quantosAtributos, atributos);

        TextoPlano& lido = eu.plano_;
        const qsizetype marca = lido.Tamanho();
        lido.AbrirTag(local.texto);
        const qsizetype depoisDoNome = lido.Tamanho();
        if (inicio) {
            lido.append(" xmlns=\"");
            lido.append(eu.familia_.NameSpace);
            lido.append('"');
        } else if (eu.assinatura_ == nivel && Igual(nome, "Signature")) {
            lido.append(" xmlns=\"");
            lido.append(kNameSpaceDaAssinatura);
            lido.append('"');
        }
        // Each attribute is a name, a prefix, a namespace and the start and end of its value.
        for (int i = 0; i < quantosAtributos; ++i) {
            const xmlChar** atributo = atributos + 5 * i;
            if (atributo[1])
                continue;
            lido.append(' ');
            lido.append(libxml::DeXml(atributo[0]));
            lido.append("=\"");
            Escapar(lido, libxml::DeXml(atributo[3]), atributo[4] - atributo[3], true);
            lido.append('"');
        }
        const bool comAtributos = lido.Tamanho() > depoisDoNome;
        lido.append('>');
        const qsizetype nomeEscrito = qsizetype(local.texto.size()) + (prefixo ? xmlStrlen(prefixo) + 1 : 0);
        lido.Marcas().Abertura(marca, lido.Tamanho(), local, comAtributos, nivel - eu.documento_,
                               eu.LugarDaAbertura(nomeEscrito));
    }

    static void Fechar(void* contexto, const xmlChar* nome, const xmlChar*, const xmlChar*)
    {
        Leitura& eu = De(contexto);
        const int nivel = eu.profundidade_--;
        eu.nameSpaces_.Fechar(eu.profundidade_);
        // The parser closes the element that it opened last, by the name that it gave then.
        const DocumentoXml::Marcas::Nome local =
            eu.abertos_.empty() ? eu.conhecidos_->De(nome) : eu.abertos_.back().local;
        if (!eu.abertos_.empty())
            eu.abertos_.pop_back();
        // Where the closing tag ends in the text is sought only when it is needed.
        const auto aqui = [&eu] {
            const qsizetype lugar = eu.Aqui();
            return lugar > 0 && eu.texto_[lugar - 1] == '>' ? lugar : eu.texto_.indexOf('>', lugar) + 1;
        };
        if (eu.aberto_) {
            if (eu.conferirProtocolo_ && nivel == eu.chave_.nivel)
                eu.chave_.nivel = -1;
            TextoPlano& lido = eu.plano_;
            const qsizetype marca = lido.Tamanho();
            lido.FecharTag(local.texto);
            lido.Marcas().Fechamento(marca, lido.Tamanho(), local, nivel - eu.documento_);
            if (eu.assinatura_ == nivel)
                eu.assinatura_ = -1;
            if (eu.achado_.fimDoElemento < 0 && eu.achado_.inicioDoElemento >= 0 && nivel == eu.elementoNivel_ &&
                Igual(nome, eu.elemento_))
                eu.achado_.fimDoElemento = aqui();
            if (eu.profundidade_ == eu.documento_) {
                if (eu.conferirProtocolo_ && !eu.ConferirProtocolo())
                    return;
                eu.achado_.declaracoes = NameSpacesEmUso::Atributos(eu.herdadas_, eu.usados_);
                eu.achado_.declaracoesDoElemento = NameSpacesEmUso::Atributos(eu.herdadasDoElemento_, eu.usados_);
                if (eu.semPadraoNoElemento_)
                    eu.achado_.declaracoesDoElemento += " xmlns=\"\"";
                eu.aberto_ = false;
                eu.achado_.fim = aqui();
                eu.tamanhoAnterior_ = eu.plano_.Tamanho();
                eu.achado_.marcas = std::move(eu.plano_.Marcas());
                eu.achado_.lido = eu.plano_.Terminar();
                eu.achados_.push_back(std::move(eu.achado_));
            }
        }
        if (eu.profundidade_ == 0) {
            eu.fim_ = aqui();
            xmlStopParser(eu.contexto_);
        }
    }

    static void Texto(void* contexto, const xmlChar* texto, int tamanho)
    {
        Leitura& eu = De(contexto);
        if (eu.aberto_)
            Escapar(eu.plano_, libxml::DeXml(texto), tamanho, false);
        if (eu.chave_.nivel > 0)
            eu.chave_.doProtocolo.append(libxml::DeXml(texto), tamanho);
    }

    void Usar(const xmlChar* prefixo)
    {
        if (std::ranges::none_of(usados_, [&](const xmlChar* usado) { return usado == prefixo; }))
            usados_.push_back(prefixo);
    }

    /// The document's key, from the Id of its signed element ("infNFe") alone, and the key that its protocol
    /// names, from the "ch" element of the wrapper's "prot" element, whichever comes first.
    void ConferirAbertura(const xmlChar* nome, int nivel, std::invocable auto abertura, int quantosAtributos,
                          const xmlChar** atributos)
    {
        if (nivel == documento_ + 2 && chave_.protocolo < 0 && xmlStrncmp(nome, BAD_CAST "prot", 4) == 0) {
            chave_.protocolo = nivel;
            chave_.onde = lugares_->Em(abertura());
        } else if (chave_.protocolo > 0 && nivel == chave_.protocolo + 2 && xmlStrncmp(nome, BAD_CAST "ch", 2) == 0) {
            chave_.nivel = nivel;
            chave_.doProtocolo.clear();
            chave_.elemento = QByteArray(libxml::DeXml(nome));
        }
        // The CT-e's table spells its element "infCTe", and the layout "infCte".
        if (!chave_.doDocumento.isEmpty() || elementoNivel_ < 0 || nivel != elementoNivel_ + 1 ||
            xmlStrcasecmp(nome, BAD_CAST assinado_.constData()) != 0)
            return;
        for (int i = 0; i < quantosAtributos; ++i) {
            const xmlChar** atributo = atributos + 5 * i;
            if (!atributo[1] && Igual(atributo[0], "Id")) {
                const QByteArray id(libxml::DeXml(atributo[3]), atributo[4] - atributo[3]);
                qsizetype letras = 0;
                while (letras < id.size() && !QChar::isDigit(uchar(id[letras])))
                    ++letras;
                chave_.doDocumento = id.sliced(letras);
            }
        }
    }

    /// A protocol that names another key is not the document's, so the wrapper is refused at the protocol.
    bool ConferirProtocolo()
    {
        const QByteArray doProtocolo = chave_.doProtocolo.trimmed();
        const QByteArray doDocumento = chave_.doDocumento;
        const Posicao onde = chave_.onde;
        const QByteArray elemento = chave_.elemento;
        chave_ = {};
        // A document whose own key is wrong (not of 44 digits alone, or of a wrong check digit) is refused by its
        // reader, which says what is wrong with it.
        const bool soDigitos = std::ranges::all_of(doDocumento, [](char c) { return c >= '0' && c <= '9'; });
        if (doProtocolo.isEmpty() || doDocumento.isEmpty() || doProtocolo == doDocumento || !soDigitos ||
            !ValidarChave(QString::fromLatin1(doDocumento)))
            return true;
        Recusar(QString("O protocolo na linha %1, coluna %2 é da chave %3, e não da chave %4 %5: é o que diz o seu "
                        "elemento <%6>.")
                    .arg(onde.linha)
                    .arg(onde.coluna)
                    .arg(QString::fromUtf8(doProtocolo), QString::fromUtf8(doDocumento), DaFamilia(familia_),
                         QString::fromUtf8(elemento)));
        return false;
    }

public:
    Lugares* lugares_ = nullptr;
    qsizetype tamanhoAnterior_ = 0; ///< of the document read last in the file, to size the next one

private:
    const QByteArray& texto_;
    const Familia& familia_;
    Raiz raiz_;
    QByteArray elemento_; ///< the document element's name ("NFe")
    std::array<QByteArray, 3> nomes_;
    NameSpacesEmUso nameSpaces_;
    Declaracoes herdadas_, herdadasDoElemento_; ///< in scope where the document and its element begin
    std::vector<const xmlChar*> usados_;        ///< the prefixes that the document's elements and attributes use
    bool semPadraoNoElemento_ = false;          ///< its element has a prefix and no default namespace in scope
    bool conferirProtocolo_ = false;
    QByteArray assinado_;                               ///< the element whose Id is the document's key ("infNFe")
    int elementoNivel_ = -1;                            ///< the depth of the open document's element ("NFe")
    QByteArray vistosNoEnvoltorio_, vistosNoProtocolo_; ///< the names met once where each may stand once
    struct Aberto {
        const xmlChar* nome;
        const xmlChar* primeiroFilho;
        const xmlChar* nameSpace;
        qsizetype inicio;                 ///< of an element that may wrap a document; -1 for any other
        DocumentoXml::Marcas::Nome local; ///< its name, as the index takes it
    };
    std::vector<Aberto> abertos_; ///< every element open, from the top of the text
    Posicao onde_;                ///< where the element being parsed begins in the file
    struct {
        QByteArray doDocumento, doProtocolo;
        QByteArray elemento;            ///< of the protocol's key
        int protocolo = -1, nivel = -1; ///< the depths of the protocol and of its key's element
        Posicao onde;
    } chave_;
    xmlParserCtxtPtr contexto_ = nullptr;
    NomesConhecidos* conhecidos_ = nullptr; ///< while the parser reads
    const xmlChar* nameSpaceDaFamilia_ = nullptr;
    qsizetype inicio_ = 0;
    int profundidade_ = 0;
    bool aberto_ = false;
    int documento_ = 0;
    int assinatura_ = -1; ///< the depth of the open Signature element
    Achado achado_{};
    TextoPlano plano_; ///< the open document's `lido`
    std::vector<Achado> achados_;
    QString recusa_;
    qsizetype fim_ = -1;
};

/// The names of the first element at the top of a text.
struct Raiz {
    QByteArray nome, prefixo, nameSpace;
};

[[noreturn]] void RecusarForaDosDocumentos(const Familia& familia, Posicao onde, const QString& texto)
{
    const bool feminino = qstrcmp(familia.Artigo, "a") == 0;
    throw EVEVaDFeErro(QString("O arquivo tem, fora %1 %2, um texto que não é de nenhum%3 del%4s, na linha %5, "
                               "coluna %6: \"%7\".")
                           .arg(feminino ? "das" : "dos", familia.Nome, feminino ? "a" : "", feminino ? "a" : "e")
                           .arg(onde.linha)
                           .arg(onde.coluna)
                           .arg(texto.simplified()));
}

QString Inicio(const QByteArray& texto, qsizetype lugar)
{
    return QString::fromUtf8(texto.sliced(lugar, std::min<qsizetype>(kLetrasMostradas, texto.size() - lugar)));
}

/// What stands at `lugar`, between two documents: nothing when it is blanks, a declaration, a comment or an
/// instruction, which are skipped; else the offset of the element that begins there.
qsizetype ProximoElemento(const QByteArray& texto, qsizetype lugar, Lugares& lugares, const Familia& familia)
{
    while (lugar < texto.size()) {
        const QByteArrayView resto = QByteArrayView(texto).sliced(lugar);
        if (QChar::isSpace(uchar(resto.front()))) {
            ++lugar;
            continue;
        }
        if (resto.startsWith("<!DOCTYPE")) {
            const Posicao onde = lugares.Em(lugar);
            throw EVEVaDFeErro(QString("XML inválido: Linha %1, coluna %2: a declaração DOCTYPE não é permitida.")
                                   .arg(onde.linha)
                                   .arg(onde.coluna));
        }
        const char* fechamento = resto.startsWith("<?") ? "?>" : resto.startsWith("<!--") ? "-->" : nullptr;
        if (fechamento) {
            const qsizetype termino = resto.indexOf(fechamento, 2);
            if (termino < 0) {
                const Posicao onde = lugares.Em(lugar);
                throw EVEVaDFeErro(QString("XML inválido: Linha %1, coluna %2: %3")
                                       .arg(onde.linha)
                                       .arg(onde.coluna)
                                       .arg(*fechamento == '?' ? "uma instrução <? não termina: falta o '?>'."
                                                               : "um comentário não termina: falta o '-->'."));
            }
            lugar += termino + qsizetype(std::strlen(fechamento));
            continue;
        }
        if (resto.size() > 1 && resto[0] == '<' && resto[1] != '!' && resto[1] != '/')
            return lugar;
        RecusarForaDosDocumentos(familia, lugares.Em(lugar), Inicio(texto, lugar));
    }
    return -1;
}

/// A text that holds none of the family's documents, refused saying what it is; nothing when it is none of the
/// documents known.
void RecusarOutro(const Raiz& leitura, const Familia& familia)
{
    const QByteArray& nome = leitura.nome;
    if (nome.isEmpty())
        return;
    for (const Especie& especie : kEspecies) {
        // A document of the family's own namespace (a CT-e OS to the CT-e) is simply none of its documents.
        if (nome == especie.elemento && leitura.nameSpace == especie.nameSpace &&
            leitura.nameSpace != familia.NameSpace)
            throw EVEVaDFeErro(QString("O arquivo é %1, não %2.").arg(especie.nome, UmDa(familia)));
    }
    const bool daFamilia =
        nome == familia.Sigla || nome == familia.Processado() || nome == "proc" + QByteArray(familia.Sigla);
    if (!daFamilia || leitura.nameSpace == familia.NameSpace)
        return;
    const QString raiz = QString::fromUtf8(leitura.prefixo.isEmpty() ? nome : leitura.prefixo + ':' + nome);
    if (leitura.nameSpace.isEmpty())
        throw EVEVaDFeErro(QString(R"(O XML não é %1: o elemento raiz %2 não tem namespace, e o %3 é "%4".)")
                               .arg(QString(UmDa(familia)).replace("um ", "de um ").replace("uma ", "de uma "), raiz,
                                    DaFamilia(familia), familia.NameSpace));
    throw EVEVaDFeErro(QString(R"(O XML não é %1: o elemento raiz %2 é %3, e não %4.)")
                           .arg(QString(UmDa(familia)).replace("um ", "de um ").replace("uma ", "de uma "), raiz,
                                NomeDoNameSpace(leitura.nameSpace), DaFamilia(familia)));
}

DocumentoRecebido Recebido(const QByteArray& texto, Achado& achado, Posicao inicio)
{
    // A document that is the whole text shares its bytes, unless the text merely points at bytes that it does not
    // hold (it has no room of its own then), which may go before the document does.
    const bool todo = achado.inicio == 0 && achado.fim == texto.size() && texto.capacity() > 0;
    DocumentoRecebido documento{todo ? texto : texto.sliced(achado.inicio, achado.fim - achado.inicio),
                                std::move(achado.lido),
                                inicio,
                                achado.fimDaRaiz,
                                achado.assinado,
                                {}};
    documento.indexado_ = std::make_shared<const DocumentoXml>(documento.lido, std::move(achado.marcas));
    qsizetype elemento = achado.inicioDoElemento - achado.inicio, fim = achado.fimDoElemento - achado.inicio;
    if (const QByteArray& xmlns = achado.declaracoes; !xmlns.isEmpty()) {
        documento.xml.insert(DepoisDoNome(documento.xml, 0), xmlns);
        if (elemento > 0)
            elemento += xmlns.size();
        fim += xmlns.size();
    }
    if (elemento >= 0 && fim > elemento) {
        documento.elemento_ = {elemento, fim};
        documento.declaracoesDoElemento_ = std::move(achado.declaracoesDoElemento);
    }
    return documento;
}

/// Reads every document of the family in the text, in one pass.
size_t Ler(const QByteArray& recebido, const Familia& familia, Leitura::Raiz raiz, bool recusarOutro,
           const Receber& receber, const QByteArray& nome = {})
{
    // UTF-8 is read as it is; any other encoding is turned into UTF-8 first, each letter where it was.
    const TextoDecidido decidido = DecidirBytes(recebido);
    const QByteArray& texto = decidido.utf8;
    Lugares lugares(texto, decidido.colunasDaMarca);
    size_t quantos = 0;
    qsizetype tamanhoAnterior = 0;
    std::optional<Raiz> primeira;
    std::optional<std::pair<Posicao, QString>> semDocumento; ///< an element at the top with none of the documents
    // A byte-order mark, which DecidirBytes leaves at the head of UTF-8, is no text before the documents.
    const qsizetype depoisDaMarca = decidido.colunasDaMarca > 0 ? 3 : 0;
    for (qsizetype lugar = ProximoElemento(texto, depoisDaMarca, lugares, familia); lugar >= 0;) {
        Leitura leitura(texto, familia, raiz, nome);
        leitura.lugares_ = &lugares;
        leitura.tamanhoAnterior_ = tamanhoAnterior;
        const Posicao onde = lugares.Em(lugar);
        try {
            leitura.Ler(lugar, onde, !primeira);
        } catch (const EVEVaDFeErro& erro) {
            if (quantos == 0)
                throw;
            const bool feminino = qstrcmp(familia.Artigo, "a") == 0;
            throw EVEVaDFeErro(QString("N%1 %2%3 %4 do arquivo, que começa na linha %5, coluna %6: %7")
                                   .arg(familia.Artigo)
                                   .arg(quantos + 1)
                                   .arg(feminino ? "ª" : "º", familia.Nome)
                                   .arg(onde.linha)
                                   .arg(onde.coluna)
                                   .arg(erro.Mensagem()));
        }
        if (!primeira)
            primeira = Raiz{leitura.raizNome, leitura.raizPrefixo, leitura.raizNameSpace};
        if (leitura.Achados().empty() && !semDocumento)
            semDocumento = {onde, Inicio(texto, lugar)};
        // An element of none of the documents is refused once the file is known to hold some.
        if (semDocumento && (quantos > 0 || !leitura.Achados().empty()))
            RecusarForaDosDocumentos(familia, semDocumento->first, semDocumento->second);
        for (Achado& achado : leitura.Achados()) {
            receber(Recebido(texto, achado, achado.onde));
            ++quantos;
        }
        tamanhoAnterior = leitura.tamanhoAnterior_;
        lugar = ProximoElemento(texto, leitura.Fim(), lugares, familia);
    }
    if (quantos == 0 && primeira && recusarOutro)
        RecusarOutro(*primeira, familia);
    return quantos;
}

std::vector<DocumentoRecebido> Todos(const QByteArray& texto, const Familia& familia, Leitura::Raiz raiz,
                                     bool recusarOutro, const QByteArray& nome = {})
{
    std::vector<DocumentoRecebido> documentos;
    Ler(
        texto, familia, raiz, recusarOutro,
        [&](DocumentoRecebido&& documento) { documentos.push_back(std::move(documento)); }, nome);
    return documentos;
}

} // namespace

std::vector<DocumentoRecebido> SepararDocumentos(const QByteArray& texto, const Familia& familia)
{
    return Todos(texto, familia, Leitura::Raiz::DaFamilia, true);
}

size_t PercorrerDocumentos(const QByteArray& texto, const Familia& familia, const Receber& receber)
{
    return Ler(texto, familia, Leitura::Raiz::DaFamilia, true, receber);
}

DocumentoRecebido LerDocumento(const QByteArray& texto, const Familia& familia)
{
    std::vector<DocumentoRecebido> documentos = Todos(texto, familia, Leitura::Raiz::DaFamilia, true);
    if (documentos.empty())
        throw EVEVaDFeErro(QString("O XML não contém %1.").arg(UmDa(familia)));
    return std::move(documentos.front());
}

DocumentoRecebido LerMensagem(const QByteArray& texto, const Familia& familia)
{
    std::vector<DocumentoRecebido> documentos = Todos(texto, familia, Leitura::Raiz::Qualquer, false);
    if (documentos.empty()) {
        // Refused at the root, which the reading found of another namespace.
        const TextoDecidido decidido = DecidirBytes(texto);
        Lugares lugares(decidido.utf8, decidido.colunasDaMarca);
        const qsizetype raiz = ProximoElemento(decidido.utf8, decidido.colunasDaMarca > 0 ? 3 : 0, lugares, familia);
        const Posicao onde = lugares.Em(std::max<qsizetype>(raiz, 0));
        const TagDeAbertura tag = RaizDoDocumento(decidido.utf8);
        throw EVEVaDFeErro(QString(R"(O XML não é uma mensagem %1: na linha %2, coluna %3, o seu elemento raiz <%4> )"
                                   R"(não é do namespace "%5".)")
                               .arg(DaFamilia(familia))
                               .arg(onde.linha)
                               .arg(onde.coluna)
                               .arg(QString::fromUtf8(tag.prefixo.isEmpty() ? tag.nome : tag.prefixo + ':' + tag.nome),
                                    familia.NameSpace));
    }
    return std::move(documentos.front());
}

QString MensagemQueOTextoE(QByteArrayView texto)
{
    const TagDeAbertura raiz = RaizDoDocumento(texto);
    for (const Especie& mensagem : kMensagens) {
        if (raiz.nome == mensagem.elemento && raiz.nameSpace == mensagem.nameSpace)
            return mensagem.nome;
    }
    return {};
}

QByteArray ElementoDoDocumento(const QByteArray& texto, const Familia& familia)
{
    if (texto.isEmpty())
        return {};
    const std::vector<DocumentoRecebido> documentos = SepararDocumentos(texto, familia);
    if (documentos.empty())
        return {};
    return documentos.front().Elemento();
}

std::vector<DocumentoRecebido> ElementosDoNameSpace(const QByteArray& texto, const Familia& familia,
                                                    const QByteArray& nome)
{
    return Todos(texto, familia, Leitura::Raiz::DaFamilia, false, nome);
}

std::shared_ptr<const DocumentoXml> DocumentoRecebido::Indexado() const
{
    const bool doLido =
        indexado_ && indexado_->Texto().constData() == lido.constData() && indexado_->Texto().size() == lido.size();
    return doLido ? indexado_ : std::make_shared<const DocumentoXml>(lido);
}

QByteArray DocumentoRecebido::Elemento() const
{
    if (elemento_.second <= elemento_.first)
        return {};
    QByteArray elemento = xml.sliced(elemento_.first, elemento_.second - elemento_.first);
    if (!declaracoesDoElemento_.isEmpty())
        elemento.insert(DepoisDoNome(elemento, 0), declaracoesDoElemento_);
    return elemento;
}

void ConferirXmlBemFormado(const QByteArray& texto)
{
    ConferirCodificacao(texto);
    libxml::Analisar(texto);
}

} // namespace velvora::dfe
