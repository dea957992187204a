#include "dfe/resposta_recebida.h"

#include "dfe/erro.h"
#include "dfe/seguranca/libxml.h"
#include "dfe/xml/declaracao_xml.h"
#include "dfe/xml/escape_do_parser.h"
#include "dfe/xml/parser_sax.h"
#include "dfe/xml/texto_xml.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <array>
#include <cstring>
#include <vector>

namespace velvora::dfe {
namespace {

/// The markers of the root that lets elements side by side be read as one document; none of them is written out.
constexpr QByteArrayView kAbertura = "<r>", kFechamento = "</r>";

[[noreturn]] void RecusarDoctype(Posicao onde)
{
    throw EVEVaDFeErro(QString("XML inválido: Linha %1, coluna %2: a declaração DOCTYPE não é permitida.")
                           .arg(onde.linha)
                           .arg(onde.coluna));
}

/// The result that the gate indexed last as it read an answer, while what asked for it holds it: a reader given its
/// text reads that index, with the answer's own places, rather than parse the text again.
thread_local std::weak_ptr<const DocumentoXml> ultimoResultado;

/// Where the text that a gate's parser reads lies in what came in: from `origem` on, with `colunasTrocadas` letters
/// more on its first line than an editor shows there (a byte-order mark).
struct Situacao {
    libxml::Origem origem = {};
    int colunasTrocadas = 0;
};

/// Writes what libxml2's SAX interface gives, plain, as it comes.
class Portao {
public:
    /// `envolvido`: the text is wrapped in a root of ours, which is left out of what is written. `resultados`: the
    /// local names, in any case, of the element whose content is noted and indexed as it is written, in place of the
    /// whole. Both must outlive it. `situacao` places the text in what came in, for every place that the gate names.
    Portao(const QByteArray& texto, bool envolvido, std::initializer_list<QByteArrayView> resultados = {},
           Situacao situacao = {})
        : texto_(texto), envolvido_(envolvido), resultados_(resultados), origem_(situacao.origem),
          lugares_(texto, situacao.colunasTrocadas)
    {
    }
    /// Written as `forma` says, and indexed to be read with names in any case.
    Portao(const QByteArray& texto, bool envolvido, const FormaDoLido& forma, Situacao situacao)
        : texto_(texto), envolvido_(envolvido), forma_(&forma), origem_(situacao.origem),
          lugares_(texto, situacao.colunasTrocadas)
    {
        marcas_ = NovasMarcas();
    }
    /// The answer read once (LerRespostaDoServico): the result of one of `resultados`, else, with `corpo`, the
    /// envelope's Body, else the whole, written as `forma` says; every tag is noted until a result starts, and then
    /// the result's alone. Its text is gathered as the parser gives it, where it holds no element.
    Portao(const QByteArray& texto, std::initializer_list<QByteArrayView> resultados, bool corpo,
           const FormaDoLido& forma, Situacao situacao)
        : texto_(texto), envolvido_(false), resultados_(resultados), forma_(&forma), origem_(situacao.origem),
          lugares_(texto, situacao.colunasTrocadas), unico_(true), corpo_(corpo)
    {
        marcas_ = NovasMarcas();
    }

    /// The first element of one of the names given, after Ler: where its content lies in what was written, from
    /// its first letter that is not a blank, and whether it holds elements.
    struct Resultado {
        qsizetype inicio = -1, fim = -1;
        int nivel = 0;
        bool comElementos = false;
    };
    const Resultado& ResultadoLido() const { return resultado_; }
    /// The tags of what Ler wrote (of the result's content alone, when a result was sought), each with its depth and
    /// its place in the answer.
    DocumentoXml::Marcas TomarMarcas() { return std::move(marcas_); }
    /// The result's text as the parser gave it, where it held no element (LerRespostaDoServico).
    QByteArray TomarCarregado() { return std::move(carregado_); }
    /// What the gate wrote of the content of the first SOAP fault in the Body; empty when there was none.
    const QByteArray& Falha() const { return falha_; }

    QByteArray Ler()
    {
        const libxml::ColetorDeErros erros(origem_);
        const ParserSax contexto =
            AbrirParserSax(texto_.constData(), texto_.size(),
                           {&Portao::Abrir, &Portao::Fechar, &Portao::Texto, &Portao::Doctype}, this);
        contexto_ = contexto.get();
        // Where a result is sought at once, what is kept is reserved when it starts: its elements, or its text. An
        // empty element is written with both its tags, which a signature's few lengthen by some bytes: the room for
        // them spares a text of some MB its copy to a larger block at its end.
        if (!unico_)
            lido_.reserve(texto_.size() + 4096);
        xmlParseDocument(contexto.get());
        contexto_ = nullptr;
        if (doctype_)
            RecusarDoctype(NoArquivo(lugares_.Em(texto_.lastIndexOf("<!DOCTYPE", doctype_))));
        if (!recusa_.isEmpty())
            throw EVEVaDFeErro(recusa_);
        if (!erros.Vazio())
            throw EVEVaDFeErro("XML inválido: " + erros.Texto());
        if (!contexto->wellFormed || !fechado_)
            throw EVEVaDFeErro("XML inválido: o documento está incompleto.");
        if (!adiada_.isEmpty())
            throw EVEVaDFeErro(adiada_);
        if (unico_)
            GuardarSoOResultado();
        else
            lido_.squeeze();
        return std::move(lido_);
    }

private:
    static Portao& De(void* contexto) { return *static_cast<Portao*>(contexto); }

    DocumentoXml::Marcas NovasMarcas() const
    {
        DocumentoXml::Marcas marcas;
        if (forma_ && forma_->semCaixa)
            marcas.NomesSemCaixa();
        else if (forma_)
            marcas.CamposUnicos();
        if (forma_)
            marcas.OutrasGrafias(forma_->grafias);
        return marcas;
    }

    /// What was written cut, in place, to the result's content, whose tags were noted from its start; the whole
    /// when no result was met.
    void GuardarSoOResultado()
    {
        const Resultado& resultado = resultado_;
        if (resultado.nivel > 0) {
            if (!resultado.comElementos) {
                lido_.clear();
                return;
            }
            lido_.truncate(resultado.fim);
            lido_.remove(0, resultado.inicio);
        }
        while (!lido_.isEmpty() && QChar::isSpace(uchar(lido_.back())))
            lido_.chop(1);
        lido_.squeeze();
    }

    /// Whether the element at `nivel` lies in the result that one of the names sought gave, and not in the Body taken
    /// until one is met.
    bool NoResultadoProcurado() const { return resultado_.nivel > 0 && resultado_.fim < 0 && !provisorio_; }

    /// Tells the rule of `forma_` of the elements open round the result that starts, from the outermost in.
    QString ContarEnvoltorios()
    {
        for (size_t i = 0; i < nameSpaces_.size(); ++i) {
            const auto texto = [](const xmlChar* valor) {
                return valor ? QByteArrayView(libxml::DeXml(valor)) : QByteArrayView("");
            };
            const QString motivo =
                forma_->recusa({.local = libxml::DeXml(nomes_[i]),
                                .nameSpace = texto(nameSpaces_[i]),
                                .nameSpaceDoPai = i > 0 ? texto(nameSpaces_[i - 1]) : QByteArrayView(""),
                                .nivel = int(i) + 1,
                                .envoltorio = true});
            if (!motivo.isEmpty())
                return motivo;
        }
        return {};
    }

    /// Blanks held after a tag go before the next one unless they break a line after their spaces and tabs.
    void SoltarBrancos(bool antesDeUmaTag)
    {
        if (brancos_.isEmpty())
            return;
        const qsizetype letra =
            std::find_if(brancos_.cbegin(), brancos_.cend(), [](char c) { return c != ' ' && c != '\t'; }) -
            brancos_.cbegin();
        const bool quebra = letra < brancos_.size() && (brancos_[letra] == '\r' || brancos_[letra] == '\n');
        if (!(antesDeUmaTag && quebra))
            lido_.append(brancos_);
        brancos_.clear();
    }
    bool SemQuebras() const { return forma_ && forma_->semQuebras; }

    static void Doctype(void* contexto, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        Portao& eu = De(contexto);
        eu.doctype_ = std::max<qsizetype>(1, xmlByteConsumed(eu.contexto_));
        xmlStopParser(eu.contexto_);
    }

    bool Escrito(int nivel) const { return !envolvido_ || nivel > 1; }
    int Profundidade(int nivel) const { return envolvido_ ? nivel - 1 : nivel; }

    /// Where what lies at `lugar` in the text that the parser reads lies in what came in.
    Posicao NoArquivo(Posicao lugar) const
    {
        const auto [linha, coluna] = origem_.NoArquivo(lugar.linha, lugar.coluna);
        return {linha, coluna};
    }

    /// Where the start tag that the parser has just given begins in what came in: its "<".
    Posicao LugarDaAbertura() { return NoArquivo(lugares_.Em(AberturaDaTag(contexto_, texto_.constData()))); }

    /// Whether the element about to be written at `nivel` is noted: every one, or those inside the result alone.
    bool Anotado(int nivel) const
    {
        return resultados_.size() == 0 || (unico_ && resultado_.nivel == 0) ||
               (resultado_.nivel > 0 && resultado_.fim < 0 && nivel > resultado_.nivel);
    }
    /// Where what is noted begins in what is written, and how much deeper than its own the depth of what is noted.
    qsizetype BaseDasMarcas() const { return resultados_.size() == 0 || resultado_.nivel == 0 ? 0 : resultado_.inicio; }
    int NiveisAcima() const { return resultados_.size() == 0 ? 0 : resultado_.nivel - (envolvido_ ? 1 : 0); }

    /// The result's content is noted from its first letter that is not a blank, which the first tag inside it fixes.
    void FixarInicioDoResultado()
    {
        Resultado& resultado = resultado_;
        if (resultado.nivel == 0 || resultado.fim >= 0 || resultado.comElementos)
            return;
        // The blanks that QByteArray::trimmed takes off.
        const auto branco = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (resultado.inicio < lido_.size() && branco(lido_[resultado.inicio]))
            ++resultado.inicio;
    }

    static void Abrir(void* contexto, const xmlChar* nome, const xmlChar* prefixo, const xmlChar* nameSpace,
                      int quantosNameSpaces, const xmlChar** nameSpaces, int quantosAtributos, int,
                      const xmlChar** atributos)
    {
        Portao& eu = De(contexto);
        const xmlChar* doPai = eu.nameSpaces_.empty() ? nullptr : eu.nameSpaces_.back();
        eu.nameSpaces_.push_back(nameSpace);
        eu.nomes_.push_back(nome);
        const int nivel = int(eu.nameSpaces_.size());
        if (!eu.Escrito(nivel))
            return;
        if (eu.forma_ && eu.forma_->extensao)
            eu.inicios_.push_back(AberturaDaTag(eu.contexto_, eu.texto_.constData()) + eu.deslocamento_);
        Resultado& resultado = eu.resultado_;
        // Read at once, the result is sought before the rule sees the element, which it then sees as the result's.
        const bool procurado = eu.unico_ ? eu.NoResultadoProcurado() : resultado.nivel > 0 && resultado.fim < 0;
        if (!procurado)
            eu.NotarEnvelope(nome, nivel);
        const bool candidato = !procurado && eu.EhResultado(nome) && eu.NoLugarDeResultado(nivel) &&
                               (resultado.nivel == 0 || eu.envelope_ || eu.provisorio_);
        const bool corpo =
            eu.unico_ && eu.corpo_ && resultado.nivel == 0 && eu.envelope_ && nivel == 2 && eu.nivelDoCorpo_ == nivel;
        if (candidato && resultado.nivel > 0 && !eu.provisorio_) {
            eu.Recusar(libxml::DeXml(nome), "é um segundo resultado da resposta, que já trouxe o seu.");
            return;
        }
        const bool noResultado = resultado.nivel > 0 && resultado.fim < 0 && !candidato;
        if (eu.forma_ && eu.forma_->recusa && eu.recusa_.isEmpty()) {
            bool desfaz = false;
            for (int i = 0; i < quantosNameSpaces; ++i)
                desfaz = desfaz || (!nameSpaces[2 * i] && (!nameSpaces[2 * i + 1] || !*nameSpaces[2 * i + 1]));
            const auto texto = [](const xmlChar* valor) {
                return valor ? QByteArrayView(libxml::DeXml(valor)) : QByteArrayView("");
            };
            // Round a result, the rule is told of the elements that hold it; inside it, its own are at their level
            // from its children; where none is sought, or none has started, each element is at its own level.
            QString motivo;
            if (eu.unico_ && (candidato || corpo))
                motivo = eu.ContarEnvoltorios();
            else if (!eu.unico_ || resultado.nivel == 0 || noResultado)
                motivo = eu.forma_->recusa({.local = libxml::DeXml(nome),
                                            .nameSpace = texto(nameSpace),
                                            .nameSpaceDoPai = nivel > 1 ? texto(doPai) : QByteArrayView(""),
                                            .nivel = eu.Profundidade(nivel) - (noResultado ? resultado.nivel : 0),
                                            .desfazPadrao = desfaz});
            // Before a result is met, what the rule refuses may lie round the result after all, and is said only
            // where none is.
            if (!motivo.isEmpty() && eu.unico_ && !candidato && !procurado) {
                if (eu.adiada_.isEmpty())
                    eu.adiada_ = eu.Recusa(libxml::DeXml(nome), motivo);
            } else if (!motivo.isEmpty()) {
                eu.Recusar(libxml::DeXml(nome), motivo);
                return;
            }
        }
        if (noResultado && !resultado.comElementos && !eu.carregado_.isEmpty()) {
            // Text before the result's first element is the result's own text after all.
            Escapar(eu.lido_, eu.carregado_.constData(), eu.carregado_.size(), false);
            eu.carregado_.clear();
        }
        eu.FixarInicioDoResultado();
        if (noResultado) {
            if (!resultado.comElementos && eu.unico_)
                eu.lido_.reserve(eu.lido_.size() + eu.texto_.size() - xmlByteConsumed(eu.contexto_));
            resultado.comElementos = true;
        }
        QByteArray& lido = eu.lido_;
        if (eu.SemQuebras())
            eu.SoltarBrancos(true);
        const qsizetype inicio = lido.size();
        const QByteArrayView escrito = eu.NomeEscrito(nome);
        lido.append('<').append(escrito);
        const qsizetype fimDoNome = lido.size();
        // The root written says its namespace; an element below, one that differs from its parent's, and one that
        // declared a default namespace or came under a prefix, so that what is cut out of the text at it (a
        // processed note inside an answer) still says what it is.
        bool declara = prefixo != nullptr;
        for (int i = 0; i < quantosNameSpaces; ++i)
            declara = declara || !nameSpaces[2 * i];
        // The result's own elements say theirs always, wherever it was declared: they are what is cut out. One of
        // no namespace inside a parent of one says so too, or it would fall into its parent's where it stands.
        const bool raiz = nivel == (eu.envolvido_ ? 2 : 1) || (noResultado && nivel == resultado.nivel + 1);
        const bool diferente = !xmlStrEqual(nameSpace, doPai);
        if ((raiz ? nameSpace != nullptr || diferente : diferente || (declara && nameSpace)) &&
            !eu.Omitido(nameSpace)) {
            lido.append(" xmlns=\"");
            if (nameSpace)
                Escapar(lido, libxml::DeXml(nameSpace), xmlStrlen(nameSpace), true);
            lido.append('"');
        }
        // Each attribute is a name, a prefix, a namespace and the start and end of its value.
        for (int i = 0; i < quantosAtributos; ++i) {
            const xmlChar** atributo = atributos + 5 * i;
            if (atributo[1])
                continue;
            lido.append(' ').append(libxml::DeXml(atributo[0])).append("=\"");
            Escapar(lido, libxml::DeXml(atributo[3]), atributo[4] - atributo[3], true);
            lido.append('"');
        }
        lido.append('>');
        eu.depoisDeTag_ = true;
        if (candidato || corpo) {
            // What was noted round the result is no part of it.
            if (eu.unico_)
                eu.marcas_ = eu.NovasMarcas();
            if (candidato)
                eu.adiada_.clear();
            resultado = {.inicio = lido.size(), .nivel = nivel};
            eu.provisorio_ = corpo;
            return;
        }
        if (eu.Anotado(nivel)) {
            const qsizetype base = eu.BaseDasMarcas();
            eu.marcas_.Abertura(
                inicio - base, lido.size() - base,
                DocumentoXml::Marcas::Conhecer(std::string_view(escrito.data(), size_t(escrito.size()))),
                lido.size() - 1 > fimDoNome, eu.Profundidade(nivel) - eu.NiveisAcima(), eu.LugarDaAbertura());
        }
        if (!procurado && eu.nivelDoCorpo_ > 0 && eu.nivelDaFalha_ == 0 && Chamado(nome, "Fault")) {
            eu.nivelDaFalha_ = nivel;
            if (eu.unico_ && eu.falha_.isEmpty())
                eu.inicioDaFalha_ = lido.size();
        }
    }
    static bool Chamado(const xmlChar* nome, QByteArrayView local)
    {
        return QByteArrayView(libxml::DeXml(nome)).compare(local, Qt::CaseInsensitive) == 0;
    }

    /// Refuses the element whose start tag the parser has just given, at its place, and stops the parser.
    void Recusar(QByteArrayView nome, const QString& motivo)
    {
        recusa_ = Recusa(nome, motivo);
        xmlStopParser(contexto_);
    }
    QString Recusa(QByteArrayView nome, const QString& motivo)
    {
        const Posicao onde = LugarDaAbertura();
        return QString("O XML não é lido: na linha %1, coluna %2, o elemento <%3> %4")
            .arg(onde.linha)
            .arg(onde.coluna)
            .arg(QString::fromUtf8(nome), motivo);
    }

    /// Whether a result may lie at `nivel`, where the elements open are those on the stack: in an envelope, only
    /// its Body or inside it, and not inside a fault; in an answer without one, anywhere.
    bool NoLugarDeResultado(int nivel) const
    {
        if (!envelope_)
            return true;
        return nivelDoCorpo_ > 0 && nivel >= nivelDoCorpo_ && nivelDaFalha_ == 0;
    }

    /// Notes the envelope's root and its Body as they open, outside the result.
    void NotarEnvelope(const xmlChar* nome, int nivel)
    {
        if (nivel == 1 && resultados_.size() > 0 && Chamado(nome, "Envelope"))
            envelope_ = true;
        else if (envelope_ && nivel == 2 && nivelDoCorpo_ == 0 && Chamado(nome, "Body"))
            nivelDoCorpo_ = nivel;
    }

    QByteArrayView NomeEscrito(const xmlChar* nome) const
    {
        const QByteArrayView local(libxml::DeXml(nome));
        return forma_ && forma_->nome ? forma_->nome(local) : local;
    }

    bool Omitido(const xmlChar* nameSpace) const
    {
        return forma_ && forma_->nameSpaceOmitido &&
               forma_->nameSpaceOmitido(nameSpace ? QByteArrayView(libxml::DeXml(nameSpace)) : QByteArrayView(""));
    }

    bool EhResultado(const xmlChar* nome) const
    {
        const QByteArrayView local(libxml::DeXml(nome));
        return std::ranges::any_of(resultados_, [&](QByteArrayView resultado) {
            resultado = resultado.sliced(resultado.indexOf(':') + 1);
            return !resultado.isEmpty() && local.compare(resultado, Qt::CaseInsensitive) == 0;
        });
    }

    static void Fechar(void* contexto, const xmlChar* nome, const xmlChar*, const xmlChar*)
    {
        Portao& eu = De(contexto);
        const int nivel = int(eu.nameSpaces_.size());
        if (eu.SemQuebras() && eu.Escrito(nivel))
            eu.SoltarBrancos(true);
        if (eu.resultado_.nivel == nivel && eu.resultado_.fim < 0)
            eu.resultado_.fim = eu.lido_.size();
        if (eu.nivelDaFalha_ == nivel) {
            eu.nivelDaFalha_ = 0;
            if (eu.inicioDaFalha_ >= 0)
                eu.falha_ = eu.lido_.sliced(eu.inicioDaFalha_);
            eu.inicioDaFalha_ = -1;
        }
        if (eu.nivelDoCorpo_ == nivel)
            eu.nivelDoCorpo_ = 0;
        if (eu.Escrito(nivel) && eu.forma_ && eu.forma_->extensao && !eu.inicios_.empty()) {
            eu.forma_->extensao(eu.inicios_.back(), xmlByteConsumed(eu.contexto_) + eu.deslocamento_);
            eu.inicios_.pop_back();
        }
        if (eu.Escrito(nivel)) {
            const qsizetype inicio = eu.lido_.size();
            const QByteArrayView escrito = eu.NomeEscrito(nome);
            eu.lido_.append("</", 2).append(escrito).append('>');
            eu.depoisDeTag_ = true;
            if (eu.Anotado(nivel)) {
                const qsizetype base = eu.BaseDasMarcas();
                eu.marcas_.Fechamento(
                    inicio - base, eu.lido_.size() - base,
                    DocumentoXml::Marcas::Conhecer(std::string_view(escrito.data(), size_t(escrito.size()))),
                    eu.Profundidade(nivel) - eu.NiveisAcima());
            }
        }
        eu.nameSpaces_.pop_back();
        eu.nomes_.pop_back();
        if (eu.nameSpaces_.empty())
            eu.fechado_ = true;
    }

    static void Texto(void* contexto, const xmlChar* texto, int tamanho)
    {
        Portao& eu = De(contexto);
        // Text between elements side by side is written as it stands between them; blanks before the first are not.
        if (eu.envolvido_ && eu.lido_.isEmpty())
            while (tamanho > 0 && QChar::isSpace(*texto)) {
                ++texto;
                --tamanho;
            }
        const auto brancos = [&] {
            return std::all_of(texto, texto + tamanho, [](xmlChar c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
        };
        const Resultado& resultado = eu.resultado_;
        if (eu.unico_ && resultado.nivel > 0 && resultado.fim < 0 && !resultado.comElementos) {
            // Text, it may be, that carries a document: kept as the parser gives it, for a parse of its own.
            if (eu.carregado_.capacity() < 4096 && !brancos())
                eu.carregado_.reserve(eu.carregado_.size() + eu.texto_.size() - xmlByteConsumed(eu.contexto_) +
                                      tamanho);
            eu.carregado_.append(libxml::DeXml(texto), tamanho);
            return;
        }
        if (eu.SemQuebras()) {
            if (eu.depoisDeTag_ && brancos()) {
                eu.brancos_.append(libxml::DeXml(texto), tamanho);
                return;
            }
            eu.SoltarBrancos(false);
        }
        Escapar(eu.lido_, libxml::DeXml(texto), tamanho, false);
        eu.depoisDeTag_ = false;
    }

    const QByteArray& texto_;
    bool envolvido_;
    std::initializer_list<QByteArrayView> resultados_;
    const FormaDoLido* forma_ = nullptr;
    libxml::Origem origem_;
    Lugares lugares_;
    Resultado resultado_;
    xmlParserCtxtPtr contexto_ = nullptr;
    std::vector<const xmlChar*> nameSpaces_; ///< of each element open
    std::vector<const xmlChar*> nomes_;      ///< the same, their local names
    QByteArray lido_;
    DocumentoXml::Marcas marcas_;
    qsizetype doctype_ = 0; ///< where the parser stood in a DOCTYPE, when it met one
    bool fechado_ = false;
    QString recusa_;
    bool envelope_ = false;          ///< a result is sought, and the answer's root is a SOAP envelope
    int nivelDoCorpo_ = 0;           ///< of the envelope's Body, while it is open
    int nivelDaFalha_ = 0;           ///< of a fault in the Body, while it is open outside the result
    bool unico_ = false;             ///< the answer is read at once (LerRespostaDoServico)
    bool corpo_ = false;             ///< the Body is the result where none of the names sought is met
    bool provisorio_ = false;        ///< the result is that Body, until one of the names sought starts inside it
    QByteArray carregado_;           ///< the result's text as the parser gave it, while it holds no element
    bool depoisDeTag_ = false;       ///< the last thing written was a tag
    QByteArray brancos_;             ///< blanks after a tag, held until what follows them is known
    qsizetype inicioDaFalha_ = -1;   ///< where the content of the Body's first fault begins, while it is open
    QByteArray falha_;               ///< what was written of that content
    QString adiada_;                 ///< what refuses an element before a result was met, said where none is met
    std::vector<qsizetype> inicios_; ///< where each element open began, for `forma_->extensao`
    qsizetype deslocamento_ = 0;     ///< what turns a place in the text read into one in the text given

public:
    /// The text read lies in the one given from `deslocamento` on (past the root that wraps it, say).
    void Deslocar(qsizetype deslocamento) { deslocamento_ = deslocamento; }
};

/// A text as the gate escaped it (only "&", "<" and ">", see Escapar) back as the parser gave it, without a copy of
/// it as text.
QByteArray Desescapado(QByteArrayView escrito)
{
    QByteArray texto;
    texto.reserve(escrito.size());
    for (qsizetype lugar = 0; lugar < escrito.size();) {
        const qsizetype referencia = escrito.indexOf('&', lugar);
        if (referencia < 0) {
            texto.append(escrito.sliced(lugar));
            break;
        }
        texto.append(escrito.sliced(lugar, referencia - lugar));
        const QByteArrayView resto = escrito.sliced(referencia);
        const char* const formas[][2] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
        const auto forma = std::ranges::find_if(formas, [&](const auto& f) { return resto.startsWith(f[0]); });
        texto.append(forma != std::end(formas) ? (*forma)[1] : "&");
        lugar = referencia + (forma != std::end(formas) ? qsizetype(std::strlen((*forma)[0])) : 1);
    }
    return texto;
}

/// The bytes decided, and refused when there is nothing in them.
TextoDecidido EmUtf8(const QByteArray& bytes)
{
    TextoDecidido decidido = DecidirBytes(bytes);
    if (decidido.utf8.trimmed().isEmpty())
        throw EVEVaDFeErro("XML inválido: a resposta está vazia.");
    return decidido;
}

} // namespace

QByteArray LerResposta(const QByteArray& bytes)
{
    return ResultadoDaResposta(bytes, {}).lido;
}

std::shared_ptr<const DocumentoXml> RespostaIndexada(const QByteArray& bytes)
{
    if (std::shared_ptr<const DocumentoXml> resultado = ultimoResultado.lock();
        resultado && resultado->Texto().constData() == bytes.constData() && resultado->Texto().size() == bytes.size())
        return resultado;
    const TextoDecidido decidido = EmUtf8(bytes);
    Portao portao(decidido.utf8, false, {}, {.colunasTrocadas = decidido.colunasDaMarca});
    QByteArray lido = portao.Ler();
    return std::make_shared<const DocumentoXml>(std::move(lido), portao.TomarMarcas());
}

RespostaLida ResultadoDaResposta(const QByteArray& bytes, std::initializer_list<QByteArrayView> nomes)
{
    const TextoDecidido decidido = EmUtf8(bytes);
    Portao portao(decidido.utf8, false, nomes, {.colunasTrocadas = decidido.colunasDaMarca});
    RespostaLida lida{portao.Ler(), {}};
    const auto& resultado = portao.ResultadoLido();
    if (resultado.nivel == 0)
        return lida;
    const QByteArrayView escrito =
        QByteArrayView(lida.lido).sliced(resultado.inicio, resultado.fim - resultado.inicio).trimmed();
    if (resultado.comElementos) {
        lida.resultado = escrito.toByteArray();
        lida.indexado = std::make_shared<const DocumentoXml>(lida.resultado, portao.TomarMarcas());
        ultimoResultado = lida.indexado;
        return lida;
    }
    // The element's text as the parser gave it; some servers escape the document twice over, and each level is
    // undone while it is still escaped markup.
    QByteArray texto = Desescapado(escrito);
    for (int nivel = 0; nivel < 2 && texto.startsWith("&lt;"); ++nivel)
        texto = ResolverReferencias(QString::fromUtf8(texto)).toUtf8();
    lida.resultado = texto.startsWith('<') ? LerDocumentoInterno(texto) : escrito.toByteArray();
    return lida;
}

namespace {

/// A text wrapped in the root that lets elements stand side by side, and where it lay in what came in.
struct TextoEnvolvido {
    QByteArray texto;
    Situacao situacao;
    qsizetype deslocamento = 0; ///< what a place in `texto` gains to be one in the text wrapped
};

/// The text after its declaration, wrapped in the root that lets elements stand side by side.
TextoEnvolvido Envolvido(const TextoDecidido& decidido)
{
    const QByteArray& texto = decidido.utf8;
    Lugares lugares(texto, decidido.colunasDaMarca);
    const DeclaracaoXml& declaracao = decidido.declaracao;
    const qsizetype inicio = declaracao.fim > 0 ? declaracao.fim : texto.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // Inside the root that lets elements stand side by side, a DOCTYPE would be refused as mere bad markup.
    for (qsizetype lugar = inicio; lugar < texto.size();) {
        const QByteArrayView resto = QByteArrayView(texto).sliced(lugar);
        if (QChar::isSpace(uchar(resto.front()))) {
            ++lugar;
            continue;
        }
        if (resto.startsWith("<!DOCTYPE"))
            RecusarDoctype(lugares.Em(lugar));
        const char* fecho = resto.startsWith("<!--") ? "-->" : resto.startsWith("<?") ? "?>" : nullptr;
        const qsizetype fim = fecho ? resto.indexOf(fecho) : -1;
        if (fim < 0)
            break;
        lugar += fim + qsizetype(qstrlen(fecho));
    }
    QByteArray envolvido;
    envolvido.reserve(texto.size() - inicio + kAbertura.size() + kFechamento.size());
    envolvido.append(kAbertura).append(QByteArrayView(texto).sliced(inicio)).append(kFechamento);
    // What follows the root's start tag lies where the text after its declaration began.
    const Posicao onde = lugares.Em(inicio);
    return {std::move(envolvido), {{onde.linha, onde.coluna, 1, int(kAbertura.size()) + 1}}, inicio - kAbertura.size()};
}

} // namespace

QByteArray LerDocumentoInterno(const QByteArray& texto)
{
    // Already UTF-8: its declaration, read by its grammar, says nothing of its bytes.
    const TextoEnvolvido envolvido = Envolvido({texto, LerDeclaracao(texto)});
    return Portao(envolvido.texto, true, {}, envolvido.situacao).Ler().trimmed();
}

namespace {

/// DocumentoSemCaixa of a text in UTF-8 that is not kept: it is let go once wrapped, before the parse.
std::shared_ptr<const DocumentoXml> DocumentoDoCarregado(QByteArray texto, const FormaDoLido& forma)
{
    TextoEnvolvido envolvido = Envolvido({texto, LerDeclaracao(texto)});
    texto = {};
    Portao portao(envolvido.texto, true, forma, envolvido.situacao);
    QByteArray lido = portao.Ler();
    envolvido.texto = {};
    while (!lido.isEmpty() && QChar::isSpace(uchar(lido.back())))
        lido.chop(1);
    return std::make_shared<const DocumentoXml>(std::move(lido), portao.TomarMarcas());
}

std::shared_ptr<const DocumentoXml> SemMarcacao(const QByteArray& texto)
{
    DocumentoXml::Marcas nenhuma;
    nenhuma.NomesSemCaixa();
    return std::make_shared<const DocumentoXml>(texto, std::move(nenhuma));
}

} // namespace

RespostaDoServico LerRespostaDoServico(const QByteArray& bytes, std::initializer_list<QByteArrayView> nomes, bool corpo,
                                       const FormaDoLido& forma)
{
    RespostaDoServico resposta;
    QByteArray carregado;
    {
        const TextoDecidido decidido = EmUtf8(bytes);
        Portao portao(decidido.utf8, nomes, corpo, forma, {.colunasTrocadas = decidido.colunasDaMarca});
        QByteArray lido = portao.Ler();
        if (!portao.Falha().isEmpty())
            resposta.falha = MotivoDaFalhaLida(portao.Falha());
        const auto& resultado = portao.ResultadoLido();
        if (resultado.nivel == 0 || resultado.comElementos) {
            resposta.documento = std::make_shared<const DocumentoXml>(std::move(lido), portao.TomarMarcas());
            return resposta;
        }
        carregado = portao.TomarCarregado().trimmed();
    }
    // An empty result says nothing: the Body says what the answer is, as the rare answer that has one needs a
    // second look.
    if (carregado.isEmpty() && corpo)
        return LerRespostaDoServico(bytes, {"Body"}, false, forma);
    // Some servers escape the document twice over: each level is undone while it is still escaped markup.
    for (int nivel = 0; nivel < 2 && carregado.startsWith("&lt;"); ++nivel)
        carregado = ResolverReferencias(QString::fromUtf8(carregado)).toUtf8();
    if (carregado.startsWith('<')) {
        resposta.documento = DocumentoDoCarregado(std::move(carregado), forma);
        return resposta;
    }
    // A text that is no document is the answer as it stands, as the gate writes a text.
    QByteArray escrito;
    Escapar(escrito, carregado.constData(), carregado.size(), false);
    resposta.documento = SemMarcacao(escrito);
    return resposta;
}

QString MotivoDaFalhaLida(const QByteArray& falha)
{
    // What the gate wrote of the fault is read by its structure, its elements side by side.
    const std::shared_ptr<const DocumentoXml> documento = DocumentoSemCaixa(falha);
    const Trecho tudo = documento->Tudo();
    // SOAP 1.2 says why in Reason's Text, the first of one for each language; SOAP 1.1 in faultstring.
    const std::vector<Trecho> textos = tudo.Grupo("Reason").Grupos("Text");
    const QString motivo = textos.empty() ? QString() : textos.front().Interior().Texto();
    return motivo.isEmpty() ? tudo.Campo("faultstring").Texto() : motivo;
}

std::shared_ptr<const DocumentoXml> DocumentoSemCaixa(const QByteArray& texto, const FormaDoLido& forma, bool bytes)
{
    if (!texto.contains('<'))
        return SemMarcacao(texto);
    const TextoEnvolvido envolvido = Envolvido(bytes ? EmUtf8(texto) : TextoDecidido{texto, LerDeclaracao(texto)});
    Portao portao(envolvido.texto, true, forma, envolvido.situacao);
    portao.Deslocar(envolvido.deslocamento);
    QByteArray lido = portao.Ler();
    // Blanks after the last element lie past every tag noted.
    while (!lido.isEmpty() && QChar::isSpace(uchar(lido.back())))
        lido.chop(1);
    return std::make_shared<const DocumentoXml>(std::move(lido), portao.TomarMarcas());
}

QByteArray NameSpaceDaRaiz(const QByteArray& lido)
{
    // The gate writes a root's namespace as the first attribute of its start tag, and escapes every quote of a value.
    const qsizetype fimDoNome = lido.indexOf(' '), fimDaTag = lido.indexOf('>');
    if (fimDoNome < 0 || fimDoNome > fimDaTag || !QByteArrayView(lido).sliced(fimDoNome).startsWith(" xmlns=\""))
        return {};
    const qsizetype inicio = fimDoNome + 8;
    return ResolverReferencias(QString::fromUtf8(lido.sliced(inicio, lido.indexOf('"', inicio) - inicio))).toUtf8();
}

} // namespace velvora::dfe
