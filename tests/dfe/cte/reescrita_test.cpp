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

#include <QFile>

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

/// What a CT-e written anew gives that its file left out, each with its value and the words of docs/cte.md that say so.
struct Acrescido {
    QByteArray caminho;
    const char* valor;
    const char* naDocumentacao;
};

const std::vector<Acrescido>& Acrescidos()
{
    static const std::vector<Acrescido> lista = {
        {"cPais", "1058", "has no `cPais` the 1058 of Brazil"},
    };
    return lista;
}

bool Admitido(const Diferenca& diferenca)
{
    const QByteArray caminho = SemPosicoes(diferenca.caminho);
    return diferenca.tipo == Diferenca::Acrescentado && std::ranges::any_of(Acrescidos(), [&](const Acrescido& item) {
               return caminho.endsWith('/' + item.caminho) && diferenca.escrito == QLatin1String(item.valor);
           });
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

No Elemento(const char* ns, const QByteArray& nome, std::vector<No> filhos = {}, QString texto = {})
{
    No no;
    no.ns = ns;
    no.nome = nome;
    no.filhos = std::move(filhos);
    no.texto = std::move(texto);
    return no;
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

void AjustarCTe(No& raiz, const char* modal)
{
    NoBrasilEmProducao(raiz);
    No* infCte = raiz.Procurar("infCte");
    No* ide = infCte->Filho("ide");
    Definir(ide->Filho("tpEmis"), ide->Filho("dhCont") ? "7" : "1");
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

/// How many full documents take the other branches of the choices in turn; each enumeration turns with them.
constexpr int kTurnos = 12;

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
    QByteArray ReescreverCTe(const QByteArray& xml, bool os)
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
        return ComAssinatura(documento->GerarXML(), os ? "</CTeOS>" : "</CTe>");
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
                    if (Admitido(diferenca))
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
    for (const Acrescido& item : Acrescidos())
        EXPECT_TRUE(lista.contains(QString::fromUtf8(item.naDocumentacao))) << item.naDocumentacao;
}

TEST_F(Reescrita, EveryTransportModeInEveryOptionalShape)
{
    std::vector<Caso> casos;
    Esquemas esquemas(pastaDosEsquemas);
    esquemas.Carregar("cte_v3.00.xsd");
    esquemas.Carregar("procCTe_v3.00.xsd");
    for (const Modal& modal : kModais)
        esquemas.Carregar(modal.esquema);
    for (const Modal& modal : kModais) {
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
    }
    Conferir(casos, [&](const QByteArray& xml) { return ReescreverCTe(xml, false); });
}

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

} // namespace
} // namespace velvora::test
