// CT-e, CT-e OS and their events made from the published 3.00 schemas alone, in every optional shape: for each
// transport mode, a full document, an empty one, and the full one with each optional element or group left out and
// each branch of each choice taken in turn; bare and processed. xmllint accepts each as made (else the generator is
// wrong); then our system reads it and writes it again, xmllint holds the rewrite to the same schemas, and the
// rewrite is compared element by element with what was read: nothing lost, changed or added, but for what the model
// is documented not to hold.
#include "gerador_de_esquema.h"

#include "dfe/cte/componente.h"
#include "dfe/cte/mensagens/evento.h"
#include "support/dfe/juizes.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace velvora::test {
namespace {

constexpr const char* kNsCTe = "http://www.portalfiscal.inf.br/cte";
constexpr const char* kNsAssinatura = "http://www.w3.org/2000/09/xmldsig#";

/// What a CT-e written anew leaves out, each with the words of docs/cte.md that say so.
struct NaoGuardado {
    QByteArray caminho;
    const char* naDocumentacao;
};

const std::vector<NaoGuardado>& NaoGuardados()
{
    static const std::vector<NaoGuardado> lista = {
        {"emit/IEST", "`emit/IEST`"},
        {"infRespTec", "`infRespTec`"},
        {"infCTeSupl", "`infCTeSupl`"},
        {"infSolicNFF", "`infSolicNFF`"},
        {"ide/infPercurso", "`ide/infPercurso`"},
        {"infDocRef/chBPe", "`infDocRef/chBPe`"},
        {"infGTVe", "`infGTVe`"},
        {"refCTeCanc", "`refCTeCanc`"},
        {"rodoOS/infFretamento", "`rodoOS/infFretamento`"},
        {"multimodal/seg", "`multimodal/seg`"},
        {"infFisco", "`infFisco`"},
    };
    return lista;
}

/// The element of the document at a path with positions ("/CTe/infCte/vPrest/Comp[2]"); null when there is none.
const No* NoEm(const No& raiz, const QByteArray& caminho)
{
    const QList<QByteArray> partes = caminho.split('/');
    if (partes.size() < 2 || partes[1] != raiz.nome)
        return nullptr;
    const No* no = &raiz;
    for (qsizetype i = 2; i < partes.size() && no; ++i) {
        QByteArray nome = partes[i];
        int posicao = 1;
        if (const qsizetype abre = nome.indexOf('['); abre >= 0) {
            posicao = nome.mid(abre + 1, nome.size() - abre - 2).toInt();
            nome.truncate(abre);
        }
        const No* achado = nullptr;
        for (const No& filho : no->filhos) {
            if (filho.nome == nome && --posicao == 0) {
                achado = &filho;
                break;
            }
        }
        no = achado;
    }
    return no;
}

QByteArray Acima(const QByteArray& caminho)
{
    return caminho.left(caminho.lastIndexOf('/'));
}

QByteArray Ultimo(const QByteArray& caminho)
{
    return SemPosicoes(caminho.mid(caminho.lastIndexOf('/') + 1));
}

/// A party, or its address, whose country is not Brazil.
bool NoExterior(const No* grupo)
{
    if (!grupo)
        return false;
    if (const No* pais = grupo->Filho("cPais"))
        return pais->texto != "1058";
    return std::ranges::any_of(grupo->filhos,
                               [](const No& filho) { return filho.nome.startsWith("ender") && NoExterior(&filho); });
}

/// A difference that a rewrite makes by rule, with the words of docs/cte.md that name it.
struct Prescrita {
    const char* naDocumentacao;
    std::function<bool(const Diferenca&, const No& lido)> admite;
};

const std::vector<Prescrita>& Prescritas()
{
    static const std::vector<Prescrita> lista = {
        {"has no `cPais` the 1058 of Brazil",
         [](const Diferenca& diferenca, const No&) {
             return diferenca.tipo == Diferenca::Acrescentado && Ultimo(diferenca.caminho) == "cPais" &&
                    diferenca.escrito == "1058";
         }},
        {"in the test environment",
         [](const Diferenca& diferenca, const No& lido) {
             static const QByteArrayList partes = {"rem", "exped", "receb", "dest"};
             const No* ambiente = lido.Procurar("ide") ? lido.Procurar("ide")->Filho("tpAmb") : nullptr;
             return diferenca.tipo == Diferenca::Alterado && Ultimo(diferenca.caminho) == "xNome" &&
                    partes.contains(Ultimo(Acima(diferenca.caminho))) && ambiente && ambiente->texto == "2" &&
                    diferenca.escrito == "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
         }},
        {"A number (`nro`) of one or two digits",
         [](const Diferenca& diferenca, const No&) {
             static const QRegularExpression curto("^[0-9]{1,2}$");
             return diferenca.tipo == Diferenca::Alterado && Ultimo(diferenca.caminho) == "nro" &&
                    curto.match(diferenca.lido).hasMatch() &&
                    diferenca.escrito == diferenca.lido.rightJustified(3, '0');
         }},
        {"A country code (`cPais`) of fewer than four digits",
         [](const Diferenca& diferenca, const No&) {
             static const QRegularExpression curto("^[0-9]{1,3}$");
             return diferenca.tipo == Diferenca::Alterado && Ultimo(diferenca.caminho) == "cPais" &&
                    curto.match(diferenca.lido).hasMatch() &&
                    diferenca.escrito == diferenca.lido.rightJustified(4, '0');
         }},
        {"A party abroad",
         [](const Diferenca& diferenca, const No& lido) {
             static const QByteArrayList campos = {"CNPJ", "CPF", "cMun", "xMun", "UF"};
             const QByteArray acima = Acima(diferenca.caminho);
             return campos.contains(Ultimo(diferenca.caminho)) &&
                    (NoExterior(NoEm(lido, acima)) || NoExterior(NoEm(lido, Acima(acima))));
         }},
        {"An empty CNPJ",
         [](const Diferenca& diferenca, const No&) {
             return diferenca.tipo == Diferenca::Alterado && Ultimo(diferenca.caminho) == "CNPJ" &&
                    diferenca.lido.isEmpty() && diferenca.escrito == "00000000000000";
         }},
        {"A component of the service's value that is 0",
         [](const Diferenca& diferenca, const No& lido) {
             const No* componente = NoEm(lido, diferenca.caminho);
             const No* valor = componente ? componente->Filho("vComp") : nullptr;
             return diferenca.tipo == Diferenca::Perdido && SemPosicoes(diferenca.caminho).endsWith("/vPrest/Comp") &&
                    valor && valor->texto.toDouble() == 0;
         }},
    };
    return lista;
}

bool Admitido(const Diferenca& diferenca, const No& lido)
{
    return std::ranges::any_of(Prescritas(), [&](const Prescrita& item) { return item.admite(diferenca, lido); });
}

std::vector<QByteArray> Ignorados()
{
    std::vector<QByteArray> ignorados;
    for (const NaoGuardado& item : NaoGuardados())
        ignorados.push_back(item.caminho);
    // A rewrite is signed anew by our certificate, or not at all (an event, which the service signs): a signature is
    // compared by its presence alone.
    for (const char* parte : {"Signature/SignedInfo", "Signature/SignatureValue", "Signature/KeyInfo"})
        ignorados.emplace_back(parte);
    return ignorados;
}

No ComAlgoritmo(const QByteArray& nome, const char* algoritmo)
{
    No no = Elemento(kNsAssinatura, nome);
    no.atributos.emplace_back("Algorithm", QString::fromLatin1(algoritmo));
    return no;
}

/// A signature of the published form, whose values are not checked: its reference is set when the document's Id is.
No Assinatura()
{
    No referencia =
        Elemento(kNsAssinatura, "Reference",
                 {Elemento(kNsAssinatura, "Transforms",
                           {ComAlgoritmo("Transform", "http://www.w3.org/2000/09/xmldsig#enveloped-signature"),
                            ComAlgoritmo("Transform", "http://www.w3.org/TR/2001/REC-xml-c14n-20010315")}),
                  ComAlgoritmo("DigestMethod", "http://www.w3.org/2000/09/xmldsig#sha1"),
                  Elemento(kNsAssinatura, "DigestValue", {}, "ZGlnZXN0IGRlIHRlc3Rl")});
    referencia.atributos.emplace_back("URI", "#ID");
    return Elemento(
        kNsAssinatura, "Signature",
        {Elemento(kNsAssinatura, "SignedInfo",
                  {ComAlgoritmo("CanonicalizationMethod", "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"),
                   ComAlgoritmo("SignatureMethod", "http://www.w3.org/2000/09/xmldsig#rsa-sha1"), referencia}),
         Elemento(kNsAssinatura, "SignatureValue", {}, "YXNzaW5hdHVyYSBkZSB0ZXN0ZQ=="),
         Elemento(kNsAssinatura, "KeyInfo",
                  {Elemento(kNsAssinatura, "X509Data",
                            {Elemento(kNsAssinatura, "X509Certificate", {}, "Y2VydGlmaWNhZG8=")})})});
}

void Referenciar(No& raiz, const QString& id)
{
    for (No& filho : raiz.filhos) {
        if (filho.nome == "Reference" && filho.ns == kNsAssinatura)
            filho.DefinirAtributo("URI", '#' + id);
        Referenciar(filho, id);
    }
}

/// A rewrite is unsigned; the signature that the schema wants goes in before the document's end tag `fim`.
QByteArray ComAssinatura(QByteArray escrito, const QByteArray& fim)
{
    const qsizetype onde = escrito.lastIndexOf(fim);
    if (onde < 0 || escrito.contains("<Signature"))
        return escrito;
    const QByteArray assinatura = Serializar(Assinatura());
    return escrito.insert(onde, assinatura.mid(assinatura.indexOf("?>") + 2));
}

void Definir(No* no, const QString& valor)
{
    if (no)
        no->texto = valor;
}

QString TextoDe(const No* no)
{
    return no ? no->texto : QString();
}

struct Modal {
    const char* codigo;
    QByteArray elemento;
    const char* esquema;
};

const std::vector<Modal> kModais = {
    {"01", "rodo", "cteModalRodoviario_v3.00.xsd"},  {"02", "aereo", "cteModalAereo_v3.00.xsd"},
    {"03", "aquav", "cteModalAquaviario_v3.00.xsd"}, {"04", "ferrov", "cteModalFerroviario_v3.00.xsd"},
    {"05", "duto", "cteModalDutoviario_v3.00.xsd"},  {"06", "multimodal", "cteMultiModal_v3.00.xsd"},
};
const Modal kRodoviarioOS = {"01", "rodoOS", "cteModalRodoviarioOS_v3.00.xsd"};

struct TipoDeEvento {
    const char* codigo;
    QByteArray elemento;
};

/// The events that our system reads and writes, of those the schemas publish.
const std::vector<TipoDeEvento> kEventos = {
    {"110111", "evCancCTe"},       {"110110", "evCCeCTe"},         {"110113", "evEPECCTe"},
    {"110160", "evRegMultimodal"}, {"610110", "evPrestDesacordo"}, {"110170", "evGTV"},
};

/// The fields that go together in a CT-e: the emission type with the contingency, the kind with its group, the
/// transport mode with its own, and the key with every field that it is made of.
/// Every address is in Brazil: one abroad has a state, town and registration of its own kind. And every document
/// is of production: in the test environment the receiver's name is the authority's fixed text.
void NoBrasilEmProducao(No& no)
{
    Definir(no.Filho("cPais"), "1058");
    Definir(no.Filho("xPais"), "BRASIL");
    Definir(no.Filho("tpAmb"), "1");
    for (No& filho : no.filhos)
        NoBrasilEmProducao(filho);
}

/// `tpEmis`, when given, in place of the contingency's 7 or the normal 1.
void AjustarCTe(No& raiz, const char* modal, const char* tpEmis = nullptr)
{
    NoBrasilEmProducao(raiz);
    No* infCte = raiz.Procurar("infCte");
    No* ide = infCte->Filho("ide");
    Definir(ide->Filho("tpEmis"), tpEmis ? tpEmis : ide->Filho("dhCont") ? "7" : "1");
    Definir(ide->Filho("modal"), modal);
    const No* normal = infCte->Filho("infCTeNorm");
    QString tipo = "0";
    if (infCte->Filho("infCteComp"))
        tipo = "1";
    else if (infCte->Filho("infCteAnu"))
        tipo = "2";
    else if (normal && normal->Filho("infCteSub"))
        tipo = "3";
    Definir(ide->Filho("tpCTe"), tipo);
    const No* emit = infCte->Filho("emit");
    const QString emitente =
        TextoDe(emit->Filho("CNPJ")).isEmpty() ? TextoDe(emit->Filho("CPF")) : TextoDe(emit->Filho("CNPJ"));
    const QString dhEmi = TextoDe(ide->Filho("dhEmi"));
    const QString chave = Gerador::ComDigito(
        TextoDe(ide->Filho("cUF")) + dhEmi.mid(2, 2) + dhEmi.mid(5, 2) + emitente.rightJustified(14, '0') +
        TextoDe(ide->Filho("mod")) + TextoDe(ide->Filho("serie")).rightJustified(3, '0') +
        TextoDe(ide->Filho("nCT")).rightJustified(9, '0') + TextoDe(ide->Filho("tpEmis")) + TextoDe(ide->Filho("cCT")));
    Definir(ide->Filho("cDV"), chave.right(1));
    infCte->DefinirAtributo("Id", "CTe" + chave);
    Referenciar(raiz, "CTe" + chave);
    if (No* protocolo = raiz.Procurar("infProt")) {
        Definir(protocolo->Filho("chCTe"), chave);
        Definir(protocolo->Filho("cStat"), "100");
    }
    if (No* supl = raiz.Procurar("infCTeSupl"))
        Definir(supl->Filho("qrCodCTe"), "https://qrcode.exemplo.gov.br/cte?chCTe=" + chave + "&tpAmb=2");
}

void AjustarEvento(No& raiz, Gerador& gerador, const TipoDeEvento& tipo)
{
    NoBrasilEmProducao(raiz);
    No* infEvento = raiz.Filho("infEvento");
    const QString chave = gerador.Chave(gerador.Cnpj(), "57");
    Definir(infEvento->Filho("chCTe"), chave);
    Definir(infEvento->Filho("tpEvento"), tipo.codigo);
    Definir(infEvento->Filho("nSeqEvento"), "1");
    // The key is of São Paulo, whose EPEC goes to the server that stands in for it, Rio Grande do Sul's.
    if (tipo.elemento == "evEPECCTe")
        Definir(infEvento->Filho("cOrgao"), "43");
    const QString id = "ID" + QString::fromLatin1(tipo.codigo) + chave + "01";
    infEvento->DefinirAtributo("Id", id);
    Referenciar(raiz, id);
}

/// One document to read and write again, and the schemas that judge it and its rewrite.
struct Caso {
    QString nome;
    No lido;
    QByteArray xml;
    QString esquema;
    QByteArray parte; ///< the element inside that has a schema of its own: the mode's or the event's
    QString esquemaDaParte;
    // What came of it.
    QString recusa;
    QByteArray reescrito;
};

/// The element `nome` alone, declaring its namespace; a document without it stands for it, as its schema holds it.
QByteArray Parte(const No& raiz, const QByteArray& nome, const QByteArray& documento)
{
    No copia = raiz;
    const No* parte = copia.Procurar(nome);
    return parte ? Serializar(*parte) : documento;
}

/// Each text's first complaint by xmllint, empty when it was accepted; one run for all the texts of a schema.
std::vector<QString> Julgar(const std::vector<std::pair<QByteArray, QString>>& textos, const PastaTemporaria& pasta)
{
    std::vector<QString> veredito(textos.size());
    std::map<QString, std::vector<size_t>> porEsquema;
    for (size_t i = 0; i < textos.size(); ++i)
        porEsquema[textos[i].second].push_back(i);
    for (const auto& [esquema, indices] : porEsquema) {
        std::map<QString, size_t> deArquivo;
        QStringList argumentos = {"--noout", "--nonet", "--schema", esquema};
        for (size_t i : indices) {
            const QString arquivo = pasta.Gravar(QString("julgado-%1.xml").arg(i), textos[i].first);
            deArquivo[arquivo] = i;
            argumentos << arquivo;
        }
        const Execucao execucao = Executar("xmllint", argumentos);
        for (const QByteArray& linha : execucao.erros.split('\n')) {
            const QString texto = QString::fromUtf8(linha);
            const qsizetype fim = texto.indexOf(':');
            const auto arquivo = deArquivo.find(texto.left(fim));
            if (arquivo == deArquivo.end() || !veredito[arquivo->second].isEmpty())
                continue;
            veredito[arquivo->second] = texto.mid(texto.indexOf(':', fim + 1) + 1).trimmed();
        }
        for (const QByteArray& linha : execucao.erros.split('\n')) {
            if (!linha.endsWith(" fails to validate"))
                continue;
            const auto arquivo = deArquivo.find(QString::fromUtf8(linha.chopped(18)));
            if (arquivo != deArquivo.end() && veredito[arquivo->second].isEmpty())
                veredito[arquivo->second] = "fails to validate";
        }
    }
    return veredito;
}

/// xmllint's complaint without its file and line: "Element '{ns}xRegistro': [facet 'minLength'] ...".
QString Queixa(const QString& linha)
{
    const qsizetype inicio = linha.indexOf("error : ");
    return inicio < 0 ? linha : linha.mid(inicio + 8);
}

/// Every element of those names, anywhere, at zero in its own form: "0.00" for "12.34", "00000000" for a postal code.
void Zerar(No& no, const QByteArrayList& nomes)
{
    if (nomes.contains(no.nome) && no.filhos.empty()) {
        const qsizetype ponto = no.texto.indexOf('.');
        no.texto = ponto < 0 ? QString(no.texto.size(), '0') : "0." + QString(no.texto.size() - ponto - 1, '0');
    }
    for (No& filho : no.filhos)
        Zerar(filho, nomes);
}

/// The moment's offset in place of the one that it was written with.
void ComFuso(No* momento, const char* fuso)
{
    if (momento)
        momento->texto = momento->texto.left(19) + fuso;
}

No Campo(const QByteArray& nome, const QString& texto)
{
    return Elemento(kNsCTe, nome, {}, texto);
}

/// The ICMS of the situation `grupo` with the fields given, in place of the one that the document has.
void TrocarICMS(No& raiz, const QByteArray& grupo, std::vector<No> campos)
{
    No* icms = raiz.Procurar("ICMS");
    icms->filhos = {Elemento(kNsCTe, grupo, std::move(campos))};
}

void SemFilhos(No* no, const QByteArrayList& nomes)
{
    if (no)
        std::erase_if(no->filhos, [&](const No& filho) { return nomes.contains(filho.nome); });
}

/// A leaf that is a number with decimals compares by its value, as the documents that the generator makes do.
void MarcarDecimais(No& no)
{
    static const QRegularExpression decimal("^-?[0-9]+\\.[0-9]+$");
    no.decimal = no.filhos.empty() && decimal.match(no.texto).hasMatch();
    for (No& filho : no.filhos)
        MarcarDecimais(filho);
}

/// Fifteen characters, the fewest that a reason or a remark takes, two of them blanks side by side.
const QString kCurtoComBrancos = "FALHA NA  REDE1";

/// A valid document of our own: the full one of a mode, changed to show what a rewrite once lost, changed or
/// added.
struct Proprio {
    const char* nome;
    const Modal& modal;
    QByteArray raiz;
    const char* tpEmis; ///< null: by the contingency that the document has
    std::function<void(No&)> mudar;
};

/// How many full documents take the other branches of the choices in turn; each enumeration turns with them.
constexpr int kTurnos = 12;

/// Each shape that a rewrite once lost, changed or added, in the mode that shows it.
const std::vector<Proprio>& Proprios();

class Reescrita : public testing::Test {
protected:
    Reescrita()
    {
        InstalarCertificado(componente);
        conf.WebServices.TimeZoneConf = {dfe::tzManual, "-03:00"};
        conf.Geral.RetirarAcentos = false;
        conf.Arquivos.Salvar = false;
        conf.Arquivos.PathSchemas = pastaDosEsquemas;
    }

    void SetUp() override
    {
        if (pastaDosEsquemas.isEmpty())
            GTEST_SKIP() << "the published schemas are not beside the repository";
    }

    QString Esquema(const char* arquivo) const { return pastaDosEsquemas + '/' + arquivo; }

    /// The full document, the empty one, and the full one with each decision turned (those that `vale` takes).
    void Variar(std::vector<Caso>& casos, const QString& nome, Gerador& gerador, const QByteArray& raiz,
                const std::function<void(No&)>& ajustar, const std::function<bool(const QString&)>& vale,
                const QString& esquema, const QByteArray& parte, const QString& esquemaDaParte)
    {
        const auto adicionar = [&](const QString& descricao, const Variante& variante) {
            No documento = gerador.Gerar(raiz, variante);
            ajustar(documento);
            casos.push_back(
                {nome + ": " + descricao, documento, Serializar(documento), esquema, parte, esquemaDaParte, {}, {}});
        };
        adicionar("empty", {.minimo = true});
        adicionar("full", {});
        adicionar("full, every text at its longest", {.longos = true});
        const std::vector<Decisao> decisoes = gerador.decisoes;
        // Full documents that take the other branches of every choice at once, and with them the next values of
        // each enumeration.
        for (int turno = 1; turno <= kTurnos; ++turno)
            adicionar("full, turn " + QString::number(turno), {.turno = turno});
        for (const Decisao& decisao : decisoes) {
            if (!vale(decisao.id))
                continue;
            if (decisao.ramos == 1)
                adicionar(decisao.descricao, {.virada = decisao.id});
            for (int ramo = 1; ramo < decisao.ramos; ++ramo)
                adicionar(decisao.descricao + " #" + QString::number(ramo), {.virada = decisao.id, .ramo = ramo});
        }
    }

    void GeradorDeCTe(Gerador& gerador, const Modal* modal)
    {
        gerador.proprios["Signature"] = [] { return Assinatura(); };
        gerador.qualquer["infModal"] = [modal](Gerador& g, const QByteArray& caminho) {
            return std::vector<No>{g.GerarElemento(modal->elemento, caminho)};
        };
    }

    /// Written anew from the model, unsigned: signing is not what is judged here, and would hold the issuer to our
    /// certificate.
    QByteArray ReescreverCTe(const QByteArray& xml, bool os) { return ReescreverCTe(xml, os, componente); }
    static QByteArray ReescreverCTe(const QByteArray& xml, bool os, cte::TVEVaCTe& componente)
    {
        componente.Conhecimentos.Clear();
        cte::Conhecimento* documento = nullptr;
        if (os) {
            documento = &componente.Conhecimentos.Add();
            documento->LerXML(xml);
        } else {
            if (!componente.Conhecimentos.LoadFromString(xml))
                throw std::runtime_error("the list loaded no CT-e");
            documento = &componente.Conhecimentos[0];
        }
        const QByteArray escrito = documento->GerarXML();
        // A field that the schemas take is never too long or too short for the writer.
        for (const QString& alerta : documento->Alertas.split('\n')) {
            if (alerta.contains("Tamanho"))
                throw std::runtime_error(alerta.section('>', -1).section('[', 0, 0).trimmed().toStdString());
        }
        return ComAssinatura(escrito, os ? "</CTeOS>" : "</CTe>");
    }

    QByteArray ReescreverEvento(const QByteArray& xml)
    {
        cte::TEventoCTe& eventos = componente.EventoCTe;
        eventos.Evento.clear();
        eventos.LerXMLFromString(xml);
        // As the events service does, in the layout of the schemas.
        eventos.Versao = "3.00";
        eventos.GerarXML(0);
        return ComAssinatura(eventos.Xml(), "</eventoCTe>");
    }

    /// Judges, reads, writes, judges and compares every case; a failure for each kind of difference, naming the
    /// cases that show it.
    void Conferir(std::vector<Caso>& casos, const std::function<QByteArray(const QByteArray&)>& reescrever)
    {
        std::vector<std::pair<QByteArray, QString>> entradas;
        for (const Caso& caso : casos) {
            entradas.emplace_back(caso.xml, caso.esquema);
            entradas.emplace_back(Parte(caso.lido, caso.parte, caso.xml),
                                  caso.lido.Procurar(caso.parte) ? caso.esquemaDaParte : caso.esquema);
        }
        const std::vector<QString> aceitos = Julgar(entradas, pasta);
        for (size_t i = 0; i < casos.size(); ++i) {
            for (size_t lado = 0; lado < 2; ++lado) {
                if (!aceitos[2 * i + lado].isEmpty())
                    ADD_FAILURE() << "made wrong, " << casos[i].nome.toStdString() << ": "
                                  << aceitos[2 * i + lado].toStdString();
            }
        }

        std::vector<std::pair<QByteArray, QString>> reescritas;
        for (Caso& caso : casos) {
            try {
                caso.reescrito = reescrever(caso.xml);
            } catch (const std::exception& erro) {
                caso.recusa = QString::fromUtf8(erro.what());
            }
            const No escrito = Analisar(caso.reescrito);
            reescritas.emplace_back(caso.reescrito, caso.esquema);
            const bool temParte = escrito.Procurar(caso.parte) != nullptr;
            reescritas.emplace_back(temParte ? Parte(escrito, caso.parte, caso.reescrito) : caso.reescrito,
                                    temParte ? caso.esquemaDaParte : caso.esquema);
        }
        const std::vector<QString> validas = Julgar(reescritas, pasta);

        std::map<QString, QStringList> porClasse;
        const std::vector<QByteArray> ignorados = Ignorados();
        int exatos = 0;
        for (size_t i = 0; i < casos.size(); ++i) {
            const Caso& caso = casos[i];
            QStringList classes;
            if (!caso.recusa.isEmpty()) {
                classes << "refused on reading or writing: " + caso.recusa;
            } else {
                for (size_t lado = 0; lado < 2; ++lado) {
                    if (!validas[2 * i + lado].isEmpty())
                        classes << "rewrite refused by its schema: " + Queixa(validas[2 * i + lado]);
                }
                for (const Diferenca& diferenca : Comparar(caso.lido, Analisar(caso.reescrito), ignorados)) {
                    if (Admitido(diferenca, caso.lido))
                        continue;
                    Diferenca semPosicoes = diferenca;
                    semPosicoes.caminho = SemPosicoes(diferenca.caminho);
                    semPosicoes.lido = semPosicoes.escrito = {};
                    classes << semPosicoes.Descrever() + "  (e.g. " + diferenca.Descrever() + ')';
                }
            }
            if (classes.isEmpty())
                ++exatos;
            QStringList vistas;
            for (const QString& classe : classes) {
                const QString chave = classe.section("  (e.g.", 0, 0);
                if (!vistas.contains(chave)) {
                    vistas << chave;
                    porClasse[chave] << caso.nome + ' ' + classe.section("  (e.g.", 1);
                }
            }
        }
        for (const auto& [classe, nomes] : porClasse) {
            ADD_FAILURE() << classe.toStdString() << "\n  in " << nomes.size() << " of " << casos.size()
                          << " cases, such as\n    " << nomes.mid(0, 3).join("\n    ").toStdString();
        }
        std::cout << exatos << " of " << casos.size() << " documents rewrite valid and whole\n";
    }

    /// Each valid document of our own (`Proprios`) and every one of the corpus beside this test, judged as made.
    std::vector<Caso> ProprioseDoAcervo()
    {
        std::vector<Caso> casos;
        Esquemas esquemas(pastaDosEsquemas);
        for (const char* arquivo : {"cte_v3.00.xsd", "procCTe_v3.00.xsd", "cteOS_v3.00.xsd", "procCTeOS_v3.00.xsd"})
            esquemas.Carregar(arquivo);
        for (const Modal& modal : kModais)
            esquemas.Carregar(modal.esquema);
        esquemas.Carregar(kRodoviarioOS.esquema);
        for (const Proprio& proprio : Proprios()) {
            Gerador gerador(esquemas, proprio.modal.elemento == kRodoviarioOS.elemento ? 67 : 57);
            GeradorDeCTe(gerador, &proprio.modal);
            Caso caso;
            caso.nome = proprio.nome;
            caso.lido = gerador.Gerar(proprio.raiz, {});
            AjustarCTe(caso.lido, proprio.modal.codigo, proprio.tpEmis);
            proprio.mudar(caso.lido);
            caso.xml = Serializar(caso.lido);
            Classificar(caso);
            casos.push_back(std::move(caso));
        }
        // The corpus of valid documents beside this test, whatever it holds.
        const QDir acervo(DoProjeto("tests/dfe/cte/amostras"));
        for (const QFileInfo& arquivo : acervo.entryInfoList({"*.xml"}, QDir::Files, QDir::Name)) {
            QFile texto(arquivo.filePath());
            EXPECT_TRUE(texto.open(QIODevice::ReadOnly)) << arquivo.filePath().toStdString();
            Caso caso;
            caso.nome = arquivo.fileName();
            caso.xml = texto.readAll();
            caso.lido = Analisar(caso.xml);
            MarcarDecimais(caso.lido);
            Classificar(caso);
            casos.push_back(std::move(caso));
        }
        return casos;
    }

    /// The document element's schema and the mode's, by the root and the group inside infModal.
    void Classificar(Caso& caso) const
    {
        static const std::map<QByteArray, const char*> porRaiz = {{"CTe", "cte_v3.00.xsd"},
                                                                  {"cteProc", "procCTe_v3.00.xsd"},
                                                                  {"CTeOS", "cteOS_v3.00.xsd"},
                                                                  {"cteOSProc", "procCTeOS_v3.00.xsd"}};
        const auto raiz = porRaiz.find(caso.lido.nome);
        caso.esquema = Esquema(raiz == porRaiz.end() ? "cte_v3.00.xsd" : raiz->second);
        const No* infModal = caso.lido.Procurar("infModal");
        caso.parte = infModal && !infModal->filhos.empty() ? infModal->filhos.front().nome : QByteArray("rodo");
        caso.esquemaDaParte = caso.esquema;
        for (const Modal* modal :
             {&kModais[0], &kModais[1], &kModais[2], &kModais[3], &kModais[4], &kModais[5], &kRodoviarioOS}) {
            if (modal->elemento == caso.parte)
                caso.esquemaDaParte = Esquema(modal->esquema);
        }
    }

    const QString pastaDosEsquemas = DadoCompartilhado("schemas/cte");
    PastaTemporaria pasta;
    RelogioFixo relogio;
    cte::TVEVaCTe componente{{pasta.Caminho(), relogio}};
    cte::TConfiguracoesCTe& conf = componente.Configuracoes;
};

bool Todas(const QString&)
{
    return true;
}

TEST(ReescritaDocumentada, EachGroupNotHeldIsListedInTheDocs)
{
    QFile arquivo(DoProjeto("docs/cte.md"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(arquivo.readAll());
    const qsizetype inicio = texto.indexOf("What of 3.00 the model does not hold");
    ASSERT_GE(inicio, 0);
    const QString lista = texto.mid(inicio, texto.indexOf("The GTV-e", inicio) - inicio);
    for (const NaoGuardado& item : NaoGuardados())
        EXPECT_TRUE(lista.contains(QString::fromUtf8(item.naDocumentacao))) << item.naDocumentacao;
    for (const Prescrita& item : Prescritas())
        EXPECT_TRUE(lista.contains(QString::fromUtf8(item.naDocumentacao))) << item.naDocumentacao;
}

/// One transport mode at a time, so that each takes its own share of the time.
class ReescritaPorModal : public Reescrita, public testing::WithParamInterface<const Modal*> {};

TEST_P(ReescritaPorModal, EveryTransportModeInEveryOptionalShape)
{
    const Modal& modal = *GetParam();
    std::vector<Caso> casos;
    Esquemas esquemas(pastaDosEsquemas);
    esquemas.Carregar("cte_v3.00.xsd");
    esquemas.Carregar("procCTe_v3.00.xsd");
    for (const Modal& cada : kModais)
        esquemas.Carregar(cada.esquema);
    Gerador gerador(esquemas, 57);
    GeradorDeCTe(gerador, &modal);
    const auto ajustar = [&](No& documento) { AjustarCTe(documento, modal.codigo); };
    // The parts that every mode shares are turned once, by road.
    const bool rodoviario = modal.elemento == "rodo";
    const auto doModal = [&](const QString& id) { return rodoviario || id.contains("/infModal/"); };
    Variar(casos, QString("CT-e by ") + modal.elemento, gerador, "CTe", ajustar, doModal, Esquema("cte_v3.00.xsd"),
           modal.elemento, Esquema(modal.esquema));
    const auto doProtocolo = [&](const QString& id) { return rodoviario && id.contains("/protCTe"); };
    Variar(casos, QString("cteProc by ") + modal.elemento, gerador, "cteProc", ajustar, doProtocolo,
           Esquema("procCTe_v3.00.xsd"), modal.elemento, Esquema(modal.esquema));
    Conferir(casos, [&](const QByteArray& xml) { return ReescreverCTe(xml, false); });
}

INSTANTIATE_TEST_SUITE_P(, ReescritaPorModal,
                         testing::Values(&kModais[0], &kModais[1], &kModais[2], &kModais[3], &kModais[4], &kModais[5]),
                         [](const testing::TestParamInfo<const Modal*>& info) {
                             return info.param->elemento.toStdString();
                         });

TEST_F(Reescrita, TheCTeOSInEveryOptionalShape)
{
    std::vector<Caso> casos;
    Esquemas esquemas(pastaDosEsquemas);
    esquemas.Carregar("cteOS_v3.00.xsd");
    esquemas.Carregar("procCTeOS_v3.00.xsd");
    esquemas.Carregar(kRodoviarioOS.esquema);
    Gerador gerador(esquemas, 67);
    GeradorDeCTe(gerador, &kRodoviarioOS);
    // Without its group, the CT-e OS goes by water, a mode that has none.
    const auto ajustar = [](No& documento) {
        AjustarCTe(documento, documento.Procurar("infModal") ? kRodoviarioOS.codigo : "03");
    };
    Variar(casos, "CT-e OS", gerador, "CTeOS", ajustar, Todas, Esquema("cteOS_v3.00.xsd"), "rodoOS",
           Esquema(kRodoviarioOS.esquema));
    Variar(
        casos, "cteOSProc", gerador, "cteOSProc", ajustar, [](const QString& id) { return id.contains("/protCTe"); },
        Esquema("procCTeOS_v3.00.xsd"), "rodoOS", Esquema(kRodoviarioOS.esquema));
    Conferir(casos, [&](const QByteArray& xml) { return ReescreverCTe(xml, true); });
}

/// Each shape that a rewrite once lost, changed or added, in the mode that shows it.
const std::vector<Proprio>& Proprios()
{
    // Those whose schema takes a zero.
    static const QByteArrayList quantiasOpcionais = {"vTotTrib", "vCarga",  "vDoc", "qtdRat", "unidRat",
                                                     "vPIS",     "vCOFINS", "vIR",  "vINSS",  "vCSLL",
                                                     "CEP",      "nMinu",   "vTar"};
    const auto zeros = [](No& raiz) { Zerar(raiz, quantiasOpcionais); };
    const auto momentosEmUTC = [](No& raiz) {
        ComFuso(raiz.Procurar("dhEmi"), "+00:00");
        ComFuso(raiz.Procurar("dhCont"), "-00:00");
        ComFuso(raiz.Procurar("dhRecbto"), "-00:00");
    };
    const auto semContingencia = [](No& raiz) { SemFilhos(raiz.Procurar("ide"), {"dhCont", "xJust"}); };
    const auto comConexao = [](No& raiz) {
        raiz.DefinirAtributo("ipTransmissor", "200.201.2.30");
        raiz.DefinirAtributo("nPortaCon", "08443");
        raiz.DefinirAtributo("dhConexao", raiz.Procurar("dhEmi")->texto.left(19) + "+00:00");
        Definir(raiz.Procurar("cStat"), "045");
    };
    const auto icms = [](const QByteArray& grupo, std::vector<std::pair<QByteArray, QString>> campos) {
        return [grupo, campos](No& raiz) {
            std::vector<No> nos;
            for (const auto& [nome, valor] : campos)
                nos.push_back(Campo(nome, valor));
            TrocarICMS(raiz, grupo, nos);
            Zerar(raiz, {"vTotTrib", "vBCUFFim", "pFCPUFFim", "pICMSUFFim", "pICMSInter", "vFCPUFFim", "vICMSUFFim",
                         "vICMSUFIni"});
        };
    };
    const Modal& rodo = kModais[0];
    const Modal& aereo = kModais[1];
    const Modal& aquav = kModais[2];
    const Modal& ferrov = kModais[3];
    static const std::vector<Proprio> lista = {
        {"moments at +00:00 and -00:00", rodo, "cteProc", nullptr, momentosEmUTC},
        {"the CT-e OS's moments at +00:00 and -00:00", kRodoviarioOS, "cteOSProc", nullptr, momentosEmUTC},
        {"a contingency without since when and why", rodo, "CTe", "5", semContingencia},
        {"the CT-e OS in contingency without since when and why", kRodoviarioOS, "CTeOS", "5", semContingencia},
        {"where the processed CT-e came from, status 045", rodo, "cteProc", nullptr, comConexao},
        {"where the processed CT-e OS came from, status 045", kRodoviarioOS, "cteOSProc", nullptr, comConexao},
        {"every optional amount at zero, by road", rodo, "CTe", nullptr, zeros},
        {"every optional amount at zero, by air", aereo, "CTe", nullptr, zeros},
        {"every optional amount at zero, by water", aquav, "CTe", nullptr, zeros},
        {"every optional amount at zero, in the CT-e OS", kRodoviarioOS, "CTeOS", nullptr, zeros},
        {"ICMS 90 with no credit", rodo, "CTe", nullptr,
         icms("ICMS90", {{"CST", "90"},
                         {"pRedBC", "10.00"},
                         {"vBC", "0.00"},
                         {"pICMS", "0.00"},
                         {"vICMS", "0.00"},
                         {"vCred", "0.00"}})},
        {"ICMS 60 with no credit", rodo, "CTe", nullptr,
         icms(
             "ICMS60",
             {{"CST", "60"}, {"vBCSTRet", "0.00"}, {"vICMSSTRet", "0.00"}, {"pICMSSTRet", "0.00"}, {"vCred", "0.00"}})},
        {"ICMS of another state with nothing to pay", rodo, "CTe", nullptr,
         icms("ICMSOutraUF", {{"CST", "90"},
                              {"pRedBCOutraUF", "10.00"},
                              {"vBCOutraUF", "0.00"},
                              {"pICMSOutraUF", "0.00"},
                              {"vICMSOutraUF", "0.00"}})},
        {"optional groups that hold nothing", rodo, "CTe", nullptr,
         [](No& raiz) {
             No* complementos = raiz.Procurar("compl");
             complementos->filhos = {Elemento(kNsCTe, "fluxo")};
             No* cobr = raiz.Procurar("cobr");
             cobr->filhos = {Elemento(kNsCTe, "fat")};
         }},
        {"the CT-e OS's optional groups that hold nothing", kRodoviarioOS, "CTeOS", nullptr,
         [](No& raiz) {
             for (const char* grupo : {"compl", "infTribFed", "cobr"})
                 raiz.Procurar(grupo)->filhos.clear();
         }},
        {"the longest names of places and numbers that the schemas take", rodo, "CTe", nullptr,
         [](No& raiz) {
             Definir(raiz.Procurar("xOrig"), QString(60, 'O'));
             Definir(raiz.Procurar("xDest"), QString(60, 'D'));
             Definir(raiz.Procurar("qtdRat"), "123.456");
             Definir(raiz.Procurar("enderEmit")->Filho("fone"), "12345678901234");
             Definir(raiz.Procurar("rem")->Filho("fone"), "123456");
         }},
        {"what the writer changes by rule", rodo, "CTe", nullptr,
         [](No& raiz) {
             Definir(raiz.Procurar("ide")->Filho("tpAmb"), "2");
             No* remetente = raiz.Procurar("rem");
             Definir(remetente->Procurar("cPais"), "2496");
             Definir(remetente->Procurar("xPais"), "ESTADOS UNIDOS");
             Definir(raiz.Procurar("enderDest")->Filho("nro"), "7");
             // The last, since the comparison pairs a list's items by their places.
             No* ultimo = nullptr;
             for (No& componente : raiz.Procurar("vPrest")->filhos)
                 ultimo = componente.nome == "Comp" ? &componente : ultimo;
             Definir(ultimo->Filho("vComp"), "0.00");
         }},
        // Runs of blanks become one, unless that leaves a text shorter than its schema takes.
        {"a contingency's reason of the fewest characters, two of them blanks", rodo, "CTe", nullptr,
         [](No& raiz) { Definir(raiz.Procurar("ide")->Filho("xJust"), kCurtoComBrancos); }},
        // A municipality's code of zeros is of the schema's pattern, but of no municipality: the reader refuses it.
        {"the CT-e OS with zero where its schema takes one", kRodoviarioOS, "CTeOS", nullptr,
         [](No& raiz) { Zerar(raiz, {"qCarga"}); }},
        {"rail of traffic 2 without mutual traffic", ferrov, "CTe", nullptr,
         [](No& raiz) {
             Definir(raiz.Procurar("tpTraf"), "2");
             SemFilhos(raiz.Procurar("ferrov"), {"trafMut"});
         }},
        {"rail of mutual traffic without its group", ferrov, "CTe", nullptr,
         [](No& raiz) {
             Definir(raiz.Procurar("tpTraf"), "1");
             SemFilhos(raiz.Procurar("ferrov"), {"trafMut"});
         }},
        {"the CT-e OS vehicle's owner with an empty registration", kRodoviarioOS, "CTeOS", nullptr,
         [](No& raiz) { Definir(raiz.Procurar("prop")->Filho("IE"), ""); }},
        {"parties with an empty registration and an empty CNPJ", rodo, "CTe", nullptr,
         [](No& raiz) {
             for (const char* parte : {"rem", "exped", "receb", "dest", "toma4"}) {
                 if (No* grupo = raiz.Procurar(parte)) {
                     Definir(grupo->Filho("IE"), "");
                     Definir(grupo->Filho("CNPJ"), "");
                 }
             }
         }},
        {"the CT-e OS payer with an empty registration and CNPJ", kRodoviarioOS, "CTeOS", nullptr,
         [](No& raiz) {
             No* toma = raiz.Procurar("toma");
             Definir(toma->Filho("IE"), "");
             Definir(toma->Filho("CNPJ"), "");
         }},
    };
    return lista;
}

TEST_F(Reescrita, ValidDocumentsOfOurOwnAndOfTheCorpus)
{
    std::vector<Caso> casos = ProprioseDoAcervo();
    Conferir(casos, [&](const QByteArray& xml) {
        const QByteArray raiz = Analisar(xml).nome;
        return ReescreverCTe(xml, raiz == "CTeOS" || raiz == "cteOSProc");
    });
}

/// With every setting as it comes (accents and double blanks taken out, the machine's offset), each document of the
/// corpus still rewrites to what its schemas take, as xmllint judges it.
TEST_F(Reescrita, TheCorpusRewritesValidWithTheDefaultSettings)
{
    cte::TVEVaCTe padrao{{pasta.Caminho("padrao"), relogio}};
    padrao.Configuracoes.Arquivos.Salvar = false;
    const std::vector<Caso> casos = ProprioseDoAcervo();
    std::vector<std::pair<QByteArray, QString>> reescritas;
    for (const Caso& caso : casos) {
        const bool os = caso.lido.nome == "CTeOS" || caso.lido.nome == "cteOSProc";
        QByteArray reescrito;
        EXPECT_NO_THROW(reescrito = ReescreverCTe(caso.xml, os, padrao)) << caso.nome.toStdString();
        const No escrito = Analisar(reescrito);
        reescritas.emplace_back(reescrito, caso.esquema);
        if (escrito.Procurar(caso.parte))
            reescritas.emplace_back(Parte(escrito, caso.parte, reescrito), caso.esquemaDaParte);
    }
    const std::vector<QString> validas = Julgar(reescritas, pasta);
    for (size_t i = 0; i < validas.size(); ++i)
        EXPECT_TRUE(validas[i].isEmpty()) << validas[i].toStdString() << "\n" << reescritas[i].first.toStdString();
    EXPECT_GT(casos.size(), Proprios().size());
}

TEST_F(Reescrita, EveryEventInEveryOptionalShape)
{
    std::vector<Caso> casos;
    Esquemas esquemas(pastaDosEsquemas);
    esquemas.Carregar("eventoCTe_v3.00.xsd");
    for (const TipoDeEvento& tipo : kEventos)
        esquemas.Carregar(QString::fromUtf8(tipo.elemento) + "_v3.00.xsd");
    for (const TipoDeEvento& tipo : kEventos) {
        Gerador gerador(esquemas, 110);
        gerador.proprios["Signature"] = [] { return Assinatura(); };
        gerador.qualquer["detEvento"] = [&tipo](Gerador& g, const QByteArray& caminho) {
            return std::vector<No>{g.GerarElemento(tipo.elemento, caminho)};
        };
        // The frame of the event is turned once, with the cancellation.
        const bool primeiro = &tipo == &kEventos.front();
        Variar(
            casos, QString::fromUtf8(tipo.elemento), gerador, "eventoCTe",
            [&](No& documento) { AjustarEvento(documento, gerador, tipo); },
            [&](const QString& id) { return primeiro || id.contains("/detEvento/"); }, Esquema("eventoCTe_v3.00.xsd"),
            tipo.elemento, Esquema(qPrintable(QString::fromUtf8(tipo.elemento) + "_v3.00.xsd")));
    }
    Conferir(casos, [&](const QByteArray& xml) { return ReescreverEvento(xml); });
}

/// Each event of our own changed to show what a rewrite once lost or cut below what its schema takes.
TEST_F(Reescrita, ValidEventsOfOurOwn)
{
    Esquemas esquemas(pastaDosEsquemas);
    esquemas.Carregar("eventoCTe_v3.00.xsd");
    for (const TipoDeEvento& tipo : kEventos)
        esquemas.Carregar(QString::fromUtf8(tipo.elemento) + "_v3.00.xsd");
    const auto definir = [](const char* nome) {
        return [nome](No& raiz) { Definir(raiz.Procurar(nome), kCurtoComBrancos); };
    };
    const std::vector<std::tuple<QByteArray, const char*, std::function<void(No&)>>> mudancas = {
        {"evCancCTe", "a justification of the fewest characters, two of them blanks", definir("xJust")},
        {"evEPECCTe", "a justification of the fewest characters, two of them blanks", definir("xJust")},
        {"evPrestDesacordo", "a remark of the fewest characters, two of them blanks", definir("xObs")},
        {"evRegMultimodal", "a record of the fewest characters, two of them blanks", definir("xRegistro")},
        {"evEPECCTe", "the ICMS ST at zero", [](No& raiz) { Zerar(raiz, {"vICMSST"}); }},
        {"evGTV", "every kind of cash at zero", [](No& raiz) { Zerar(raiz, {"vEspecie"}); }},
    };
    std::vector<Caso> casos;
    for (const auto& [elemento, descricao, mudar] : mudancas) {
        const TipoDeEvento& tipo = *std::ranges::find(kEventos, elemento, &TipoDeEvento::elemento);
        Gerador gerador(esquemas, 110);
        gerador.proprios["Signature"] = [] { return Assinatura(); };
        gerador.qualquer["detEvento"] = [&tipo](Gerador& g, const QByteArray& caminho) {
            return std::vector<No>{g.GerarElemento(tipo.elemento, caminho)};
        };
        No documento = gerador.Gerar("eventoCTe", {});
        AjustarEvento(documento, gerador, tipo);
        mudar(documento);
        casos.push_back({QString::fromUtf8(elemento) + ": " + descricao,
                         documento,
                         Serializar(documento),
                         Esquema("eventoCTe_v3.00.xsd"),
                         tipo.elemento,
                         Esquema(qPrintable(QString::fromUtf8(tipo.elemento) + "_v3.00.xsd")),
                         {},
                         {}});
    }
    Conferir(casos, [&](const QByteArray& xml) { return ReescreverEvento(xml); });
}

} // namespace
} // namespace velvora::test
