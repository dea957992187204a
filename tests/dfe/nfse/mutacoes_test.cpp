// Every value of the families' answers, mutated by class and judged twice: by xmllint with the provider's published
// schema, and by the component as it really takes an answer (from the loopback provider, without the schemas), then
// by the note's reader for every provider of the family. Each must give the schema's verdict: a value that the
// schema refuses confirms nothing, keeps no file and is named in the message with its line; a value that it takes is
// read with its value right. The only further refusals are the checks that no pattern states, listed in Excecao.
#include "dfe/nfse/leitores/leitura.h"
#include "dfe/nfse/respostas.h"
#include "hostis_familias.h"
#include "leitura_de_teste.h"
#include "respostas_hostis.h"
#include "rps_de_teste.h"
#include "support/dfe/juizes.h"
#include "support/mutacoes/mutacoes.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace velvora::nfse {
namespace {

using namespace velvora::test;

/// A value of the document: an element's text, with no element inside, or an attribute's, by its place in the text.
struct Folha {
    QString nome;       ///< local name
    QString pai;        ///< the group's local name
    qsizetype inicio{}; ///< of the value in the text
    qsizetype fim{};
    bool atributo = false;
    bool naNota = false; ///< inside the note, which every provider's reader reads
};

/// Every value of the document, in order; a signature's, which the answers echo and no reader reads, apart.
std::vector<Folha> Folhas(const QString& xml, qsizetype notaInicio, qsizetype notaFim)
{
    std::vector<Folha> folhas;
    struct Aberto {
        QString nome;
        qsizetype inicio;
        bool temFilho = false;
    };
    std::vector<Aberto> abertos;
    QXmlStreamReader leitor(xml);
    qsizetype antes = 0;
    int assinatura = 0;
    while (!leitor.atEnd()) {
        leitor.readNext();
        const qsizetype depois = leitor.characterOffset();
        if (leitor.isStartElement()) {
            if (!abertos.empty())
                abertos.back().temFilho = true;
            if (leitor.name() == u"Signature" || assinatura)
                ++assinatura;
            if (!assinatura) {
                const QString tag = xml.mid(antes, depois - antes);
                for (const QXmlStreamAttribute& atributo : leitor.attributes()) {
                    if (atributo.qualifiedName().startsWith(u"xmlns"))
                        continue;
                    const qsizetype onde = tag.indexOf(QRegularExpression(
                        "\\s" + QRegularExpression::escape(atributo.qualifiedName()) + "\\s*=\\s*[\"']"));
                    if (onde < 0)
                        continue;
                    const qsizetype valor = tag.indexOf(QRegularExpression("[\"']"), onde) + 1;
                    const qsizetype fecho = tag.indexOf(tag[valor - 1], valor);
                    folhas.push_back({atributo.name().toString(), leitor.name().toString(), antes + valor,
                                      antes + fecho, true, antes >= notaInicio && antes < notaFim});
                }
            }
            abertos.push_back({leitor.name().toString(), depois});
        } else if (leitor.isEndElement()) {
            const Aberto aberto = abertos.back();
            abertos.pop_back();
            const qsizetype fim = depois - (leitor.qualifiedName().size() + 3);
            if (!assinatura && !aberto.temFilho && fim >= aberto.inicio)
                folhas.push_back({aberto.nome, abertos.empty() ? QString() : abertos.back().nome, aberto.inicio, fim,
                                  false, aberto.inicio >= notaInicio && aberto.inicio < notaFim});
            if (assinatura)
                --assinatura;
        }
        antes = depois;
    }
    EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString();
    return folhas;
}

/// What a mutation must come to where the schema takes it: the note as it was, or its value read as written.
enum class Leitura {
    Igual,   ///< a reference or CDATA for the same value
    ComNovo, ///< the new value, which shows where the old one showed
    Qualquer,
};

struct Mutacao {
    QString classe;
    QString valor; ///< as markup
    Leitura leitura = Leitura::Qualquer;
    int comprimento = 0; ///< of a grown value, whose longest taken and shortest refused are what is tried
};

/// The mutations of one value by class. The lengths grow past each maximum that the layouts set, so that the
/// schema's own is found among them.
std::vector<Mutacao> Mutacoes(const QString& v, bool atributo)
{
    static const QRegularExpression numero("^[0-9]+(\\.[0-9]+)?$");
    static const QRegularExpression momento(
        "^([0-9]{4}-[0-9]{2}-[0-9]{2})(T[0-9]{2}:[0-9]{2}(:[0-9]{2})?(\\.[0-9]+)?)?(Z|[+-][0-9]{2}:?[0-9]{2})?$");
    std::vector<Mutacao> m = {
        {"sign +", "+" + v}, {"sign -", "-" + v},       {"leading zero", "0" + v}, {"empty", ""},
        {"blanks", "   "},   {"blank before", " " + v}, {"blank after", v + " "},
    };
    const bool numerico = numero.match(v).hasMatch();
    if (numerico) {
        m.push_back({"one more integer digit", "1" + v});
        m.push_back({"one more decimal", v.contains('.') ? v + "1" : v + ".1"});
        m.push_back({"a point", v.contains('.') ? v + "." : v + ".0"});
        m.push_back({"a comma", v.contains('.') ? QString(v).replace('.', ',') : v + ",0"});
        m.push_back({"xs:decimal +", "+" + v + (v.contains('.') ? "" : ".0")});
        if (v.contains('.'))
            m.push_back({"xs:decimal .", v.left(v.indexOf('.') + 1)});
        for (const char* codigo : {"0", "1", "3", "5", "7", "9", "10", "99"})
            if (v.size() <= 2 && v != codigo)
                m.push_back({QString("code ") + codigo, codigo});
    }
    const QString texto = Desescapado(v.toUtf8());
    if (!texto.isEmpty()) {
        const QString referencia = QString("&#x%1;").arg(texto[0].unicode(), 0, 16) + v.mid(v.startsWith('&') ? 0 : 1);
        if (!v.startsWith('&'))
            m.push_back({"a character reference", referencia, Leitura::Igual});
        if (!atributo && !texto.contains("]]>"))
            m.push_back({"CDATA", "<![CDATA[" + texto + "]]>", Leitura::Igual});
    }
    for (const int comprimento :
         {2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,   14,   15,   16,   20,   21,  30,
          31,  36,  37,  40,  41,  45,  46,  50,  51,  60,  61,   80,   81,   100,  101,  115, 116,
          120, 121, 125, 126, 150, 151, 200, 201, 255, 256, 1000, 1001, 2000, 2001, 4000, 4001})
        if (comprimento > texto.size() && !texto.isEmpty())
            m.push_back({"grown", v + QString(comprimento - texto.size(), numerico ? QChar('9') : QChar('A')),
                         Leitura::ComNovo, comprimento});
    if (const QRegularExpressionMatch data = momento.match(v); data.hasMatch()) {
        const QString dia = data.captured(1), resto = v.mid(dia.size());
        m.push_back({"29 Feb of a common year", "2023-02-29" + resto});
        m.push_back({"29 Feb of a leap year", "2024-02-29" + resto, Leitura::ComNovo});
        if (data.capturedLength(2)) {
            const QString semFuso = dia + data.captured(2);
            m.push_back({"24:00:00", dia + "T24:00:00" + data.captured(5)});
            m.push_back({"a fraction of second", dia + "T09:15:00.5" + data.captured(5)});
            for (const char* fuso : {"Z", "-03:30", "-12:00", "+12:00", "+13:00", "+15:00", "-0300", "-03:00x"})
                m.push_back({QString("offset ") + fuso, semFuso + fuso});
        } else {
            for (const char* fuso : {"Z", "-03:00", "+15:00", "T09:15:00"})
                m.push_back({QString("date with ") + fuso, dia + fuso});
        }
    }
    return m;
}

/// The values that the note read gives, so that two readings can be told apart.
QString Impressao(const TNFSe& n)
{
    const auto moeda = [](const Currency& c) { return QString::number(c.Bruto()); };
    const auto momento = [](const QDateTime& d) { return d.toString(Qt::ISODateWithMs); };
    const TValores& v = n.Servico.Valores;
    const TEndereco& e = n.PrestadorServico.Endereco;
    return QStringList{n.Numero,
                       n.CodigoVerificacao,
                       momento(n.DataEmissao),
                       momento(n.DataEmissaoRps),
                       n.Competencia,
                       n.IdentificacaoRps.Numero,
                       n.IdentificacaoRps.Serie,
                       n.Servico.ItemListaServico,
                       n.Servico.CodigoTributacaoMunicipio,
                       n.Servico.Discriminacao,
                       n.Servico.CodigoMunicipio,
                       moeda(v.ValorServicos),
                       moeda(v.ValorIss),
                       moeda(v.BaseCalculo),
                       moeda(v.Aliquota),
                       moeda(v.ValorLiquidoNfse),
                       moeda(n.ValoresNfse.BaseCalculo),
                       moeda(n.ValoresNfse.Aliquota),
                       moeda(n.ValoresNfse.ValorIss),
                       moeda(n.ValoresNfse.ValorLiquidoNfse),
                       n.Prestador.Cnpj,
                       n.Prestador.InscricaoMunicipal,
                       n.PrestadorServico.RazaoSocial,
                       e.Endereco,
                       e.Numero,
                       e.Bairro,
                       e.CodigoMunicipio,
                       e.UF,
                       e.CEP,
                       n.Tomador.RazaoSocial,
                       n.Tomador.IdentificacaoTomador.CpfCnpj,
                       n.OrgaoGerador.CodigoMunicipio,
                       n.OrgaoGerador.Uf,
                       n.ChaveNFSe,
                       n.TipoRecolhimento,
                       n.SeriePrestacao,
                       n.Link,
                       n.OutrasInformacoes}
        .join(" | ");
}

/// One family's answer that carries a note, and the schema that judges it.
struct Corpus {
    const char* nome;
    FamiliaHostil familia; ///< the provider, its file, the consult and the envelope
    QByteArray documento;
    QByteArray nota; ///< the note in the document, as every provider of the family reads it
    const char* esquema;
    TnfseProvedor provedorDoEsquema; ///< the provider whose schema `esquema` is
    TLayOutXML leiaute;
    QByteArray nameSpace; ///< of the copy that the schema judges
    /// The copy that the schema judges, where the family's answer is in a namespace that no schema here holds.
    std::function<QByteArray(const QByteArray&)> juiz = [](const QByteArray& xml) { return xml; };
};

/// The document in the namespace `para`, where it was in `de`.
QByteArray EmOutroNameSpace(const QByteArray& xml, const QByteArray& de, const QByteArray& para)
{
    return QByteArray(xml).replace("xmlns=\"" + de + "\"", "xmlns=\"" + para + "\"");
}

/// Where the readers' verdict may differ from the schema's, and why: the exceptions of the table.
enum class Alem {
    Nenhum,
    /// The reader refuses what a pattern takes: the check digits of a CNPJ or CPF; a municipality of the IBGE
    /// table and of its group's state; the note paired to the RPS that was asked and to the issuer.
    Conferencia,
    /// A moment of 24:00:00 is the next day's midnight under this day's date, and a year before the common era no
    /// note's: the readers keep a note's day as written, and refuse both.
    Momento,
    /// A text that the group requires holds more than blanks, even where its type takes an empty one.
    Exigido,
    /// The second layout's providers that write the RPS's issue and the competence as moments, which the schemas
    /// write as dates: the readers take both forms.
    DataComoMomento,
    /// Not held yet, and counted apart so that each stays in sight: XML's decimal forms with a sign "+", no digit
    /// on one side of the point, or blanks round a number or a boolean, which the readers refuse; and a value that
    /// the family's table takes because another provider's schema of the family takes it, though the schema's
    /// refuses it, for a provider held to the family's table, which has no published schema of its own; and the
    /// few types that no line of a table states whole.
    AindaNao,
    /// libxml2's validator refuses a blank around an xs:dateTime, an xs:date or an xs:int that has no pattern (the
    /// issue, the competence, a municipality's code, a postal code), though XML Schema collapses their blanks, as
    /// the validator does for every other number and for a pattern's types: the readers take them collapsed.
    Validador,
};

/// How a provider's reader is held: by the table of the corpus's schema, or by the family's, the union of its
/// providers' schemas, for a provider without a schema of its own; none where it has another schema.
enum class Tabela { DoEsquema, DaFamilia, Outra };

Tabela TabelaDe(TnfseProvedor provedor, const Corpus& corpus)
{
    const dfe::TiposDoLeiaute* tipos = leitura::TiposDoProvedor(provedor);
    if (tipos == leitura::TiposDoProvedor(corpus.provedorDoEsquema))
        return Tabela::DoEsquema;
    if (tipos == leitura::TiposDaFamilia(ProvedorToLayoutXML(provedor), ProvedorToVersaoNFSe(provedor)))
        return Tabela::DaFamilia;
    return Tabela::Outra;
}

Alem Excecao(const Corpus& corpus, const Folha& folha, const Mutacao& mutacao, bool valido, Tabela tabela)
{
    static const std::set<QString> conferidos = {"Cnpj",
                                                 "Cpf",
                                                 "CNPJ",
                                                 "CPF",
                                                 "CPFCNPJRemetente",
                                                 "InscricaoMunicipal",
                                                 "InscricaoPrestador",
                                                 "IM",
                                                 "CodigoMunicipio",
                                                 "Uf",
                                                 "cMunFG",
                                                 "MunicipioIncidencia",
                                                 "NumeroRPS",
                                                 "SerieRPS",
                                                 "refNF"};
    const QString classe = mutacao.classe;
    if (valido) {
        if (conferidos.contains(folha.nome) || folha.pai == "IdentificacaoRps" || folha.pai == "ChaveRPS")
            return Alem::Conferencia;
        if (classe == "24:00:00" || (classe == "sign -" && mutacao.valor.contains(QRegularExpression("^-[0-9]{4}-"))))
            return Alem::Momento;
        if (classe == "empty" || classe == "blanks")
            return Alem::Exigido;
        if (classe == "sign +" || classe.startsWith("xs:decimal"))
            return Alem::AindaNao;
        return Alem::Nenhum;
    }
    if (classe == "date with T09:15:00" && (folha.nome == "Competencia" || folha.nome == "DataEmissao") &&
        corpus.leiaute == loABRASFv2)
        return Alem::DataComoMomento;
    static const std::set<QString> semPadrao = {"DataCancelamento",     "DataQuitacaoGuia", "DataEmissao",
                                                "DataEmissaoRps",       "DataEmissaoRPS",   "DataEmissaoNFe",
                                                "Competencia",          "CodigoMunicipio",  "Cep",
                                                "DataHoraCancelamento", "DataHora",         "CodigoCnae",
                                                "MunicipioIncidencia"};
    if (semPadrao.contains(folha.nome) && classe.startsWith("blank "))
        return Alem::Validador;
    // The family's table takes what any of its providers' schemas takes: the second layout's 2.04 a street of 255
    // and a note number of any digits; the first layout's the RPS's issue as a moment and codes beyond 1 and 2.
    static const std::set<std::pair<QString, QString>> daFamilia = {{"Endereco", "grown"},
                                                                    {"Numero", "grown"},
                                                                    {"DataEmissaoRps", "date with T09:15:00"},
                                                                    {"IncentivadorCultural", "code 3"},
                                                                    {"IssRetido", "code 3"},
                                                                    {"OptanteSimplesNacional", "code 3"},
                                                                    {"NaturezaOperacao", "code 7"}};
    if (tabela == Tabela::DaFamilia && daFamilia.contains({folha.nome, classe}))
        return Alem::AindaNao;
    return Alem::Nenhum;
}

class CorpusDeMutacoes : public RespostasHostis, public testing::WithParamInterface<const char*> {
protected:
    struct Desfecho {
        std::string falha;
        bool tomada = false;
        bool nada = false; ///< nothing confirmed, no file kept
        QString impressao;
    };

    /// The family's consult answered by `documento`, with the RPS in the list and no note kept before it.
    Desfecho Responde(const FamiliaHostil& familia, const QByteArray& documento)
    {
        Prepara(familia);
        ApagaNotasSalvas();
        Atende(familia.envelope(documento));
        Desfecho desfecho;
        desfecho.falha = Consulta(familia);
        const auto confirmada =
            std::ranges::find_if(componente.NotasFiscais, [](const NotaFiscal& nota) { return nota.Confirmada; });
        const qsizetype salvas = NotasSalvas().size();
        desfecho.tomada = desfecho.falha.empty() && confirmada != componente.NotasFiscais.end() && salvas == 1;
        desfecho.nada = confirmada == componente.NotasFiscais.end() && salvas == 0;
        if (confirmada != componente.NotasFiscais.end())
            desfecho.impressao = Impressao(confirmada->NFSe);
        return desfecho;
    }

    /// xmllint's verdict on each document, all judged by one run of it.
    std::vector<bool> Esquema(const std::vector<QByteArray>& documentos, const QString& esquema)
    {
        PastaTemporaria lote;
        QStringList arquivos;
        for (size_t i = 0; i < documentos.size(); ++i) {
            arquivos << lote.Gravar(QString("m%1.xml").arg(i), documentos[i]);
        }
        std::vector<bool> validos(documentos.size(), false);
        for (qsizetype de = 0; de < arquivos.size(); de += 400) {
            const Execucao execucao =
                Executar("xmllint", QStringList{"--noout", "--nonet", "--schema", esquema} + arquivos.mid(de, 400));
            for (const QString& linha : QString::fromUtf8(execucao.erros).split('\n'))
                if (linha.endsWith(" validates"))
                    validos[QFileInfo(linha.section(' ', 0, 0)).baseName().mid(1).toUInt()] = true;
        }
        return validos;
    }
};

/// The note's reading by `provedor`'s reader alone: its values and whether it was taken, or why not.
struct PelaLeitura {
    bool tomada = false;
    std::string falha;
    QString impressao;
};

PelaLeitura Ler(const QByteArray& nota, TnfseProvedor provedor)
{
    PelaLeitura lida;
    try {
        const test::Lido lido = test::Ler(nota, provedor);
        lida.tomada = lido.ok;
        lida.impressao = Impressao(lido.nota);
    } catch (const dfe::EVEVaDFeErro& erro) {
        lida.falha = erro.Mensagem().toStdString();
    }
    return lida;
}

TEST_P(CorpusDeMutacoes, EveryValueOfTheAnswerIsHeldToItsSchemasTypeWithoutTheSchemas)
{
    const QString pastaDosEsquemas = DadoCompartilhado("schemas/nfse");
    if (DadoCompartilhado("schemas/nfse/SOURCES.md").isEmpty())
        GTEST_SKIP() << "the providers' schemas (schemas/nfse of the shared folder) are not here";
    static constexpr char kCuritiba[] = "http://isscuritiba.curitiba.pr.gov.br/iss/nfse.xsd";
    std::vector<Corpus> corpora;
    for (const FamiliaHostil& familia : FamiliasHostis()) {
        const QByteArray nome = familia.nome;
        const QByteArray nota = familia.nota({.serie = familia.serie});
        if (nome == "ABRASF 2 (Fiorilli)") {
            const auto igual = [](const QByteArray& xml) { return xml; };
            corpora.push_back({"ABRASF 2 (Fiorilli), the RPS's note", familia, familia.documento(nota), nota,
                               "FIORILLI/nfse_v201.xsd", proFiorilli, loABRASFv2, kNameSpaceABRASF, igual});
            const FamiliaHostil geracao = ComoGeracao(familia);
            corpora.push_back({"ABRASF 2 (Fiorilli), the generation", geracao, geracao.documento(nota), nota,
                               "FIORILLI/nfse_v201.xsd", proFiorilli, loABRASFv2, kNameSpaceABRASF, igual});
            const QByteArray todos = ComTodosOsGruposV2(nota);
            corpora.push_back({"ABRASF 2 (Fiorilli), a note of every group", familia, familia.documento(todos), todos,
                               "FIORILLI/nfse_v201.xsd", proFiorilli, loABRASFv2, kNameSpaceABRASF, igual});
            // The same note of version 2.02 as Betha's schema judges it, in Betha's namespace, taken by the
            // component as Betha's answer. (The model's provider is held to its three versions together, which no
            // one schema judges.)
            const QByteArray de202 = QByteArray(todos).replace("versao=\"2.01\"", "versao=\"2.02\"");
            static constexpr char kBetha[] = "http://www.betha.com.br/e-nota-contribuinte-ws";
            FamiliaHostil betha = familia;
            betha.provedor = "Bethav2";
            corpora.push_back({"ABRASF 2 (Betha 2.02), a note of every group", betha,
                               EmOutroNameSpace(familia.documento(de202), kNameSpaceABRASF, kBetha), de202,
                               "BETHA/nfse_v202.xsd", proBethav2, loABRASFv2, kBetha, igual});
        } else if (nome == "ABRASF 1 (Ginfes)") {
            // The first layout's note as the model's schema has it (its "id", the competence as a moment, the
            // note's signature), judged by the copy of the model whose namespace is the city's.
            const QByteArray v1 = QByteArray(nota)
                                      .replace(" Id=", " id=")
                                      .replace("<Competencia>2026-03-01<", "<Competencia>2026-03-01T00:00:00<")
                                      .replace("</InfNfse></Nfse>", "</InfNfse>" + AssinaturaDoRps("901") + "</Nfse>");
            // The component takes it as ISS Curitiba's answer, in its namespace, as its schema judges it.
            FamiliaHostil curitiba = familia;
            curitiba.provedor = "ISSCuritiba";
            corpora.push_back({"ABRASF 1 (ISS Curitiba), the RPS's note", curitiba,
                               EmOutroNameSpace(familia.documento(v1), kNameSpaceABRASF, kCuritiba), v1,
                               "EGOVERNE/nfse.xsd", proIssCuritiba, loABRASFv1, kCuritiba});
            // GINFES's own schemas: the note's types in a namespace of their own, the cancellation confirmed by
            // its own group, the construction spelt in full.
            static constexpr char kGinfes[] = "http://www.ginfes.com.br/servico_consultar_nfse_rps_resposta_v03.xsd";
            static constexpr char kTiposGinfes[] = "http://www.ginfes.com.br/tipos_v03.xsd";
            const QByteArray ginfes =
                Trocando(ComTodosOsGruposV1(nota),
                         {{"</InfNfse></Nfse>", "</InfNfse>" + AssinaturaDoRps("901") + "</Nfse>"},
                          {"ContrucaoCivil><CodigoObra>", "ConstrucaoCivil><CodigoObra>"},
                          {"</Art></ContrucaoCivil>", "</Art></ConstrucaoCivil>"},
                          {"<DataHoraCancelamento>2026-03-11T10:20:30</DataHoraCancelamento>",
                           "<InfConfirmacaoCancelamento><Sucesso>true</Sucesso><DataHora>2026-03-11T10:20:30"
                           "</DataHora></InfConfirmacaoCancelamento>"}})
                    .replace(" id=\"", " Id=\"");
            corpora.push_back({"ABRASF 1 (Ginfes), a note of every group", familia, familia.documento(ginfes), ginfes,
                               "GINFES/servico_consultar_nfse_rps_resposta_v03.xsd", proGINFES, loABRASFv1, kGinfes,
                               [](const QByteArray& xml) {
                                   QByteArray juizo = EmOutroNameSpace(xml, kNameSpaceABRASF, kGinfes);
                                   for (const char* grupo : {"Nfse", "NfseCancelamento", "NfseSubstituicao"})
                                       juizo.replace(QByteArray("<") + grupo + ">",
                                                     QByteArray("<") + grupo + " xmlns=\"" + kTiposGinfes + "\">");
                                   return juizo;
                               }});
            const QByteArray todos = ComTodosOsGruposV1(v1);
            corpora.push_back({"ABRASF 1 (ISS Curitiba), a note of every group", curitiba,
                               EmOutroNameSpace(familia.documento(todos), kNameSpaceABRASF, kCuritiba), todos,
                               "EGOVERNE/nfse.xsd", proIssCuritiba, loABRASFv1, kCuritiba});
        } else if (nome == "SP") {
            corpora.push_back({"SP", familia, familia.documento(nota), nota, "PAULISTANA/RetornoConsulta_v01.xsd",
                               proSP, loSP, kNameSpaceSP});
            // Every value that SP's note may carry: the issuer's e-mail, the cancellation, the tax guide, the
            // withheld taxes, the taker's registrations, address and e-mail, an intermediary, the tax burden, the
            // construction's registrations, the place of the service, the packing and the amount received.
            const QByteArray todos = Trocando(
                nota,
                {{"</EnderecoPrestador><StatusNFe>N</StatusNFe>",
                  "</EnderecoPrestador><EmailPrestador>oficina@example.com</EmailPrestador><StatusNFe>N</StatusNFe>"
                  "<DataCancelamento>2026-03-11T10:20:30</DataCancelamento>"},
                 {"<OpcaoSimples>0</OpcaoSimples><ValorServicos>150</ValorServicos>",
                  "<OpcaoSimples>0</OpcaoSimples><NumeroGuia>123456</NumeroGuia><DataQuitacaoGuia>2026-03-20"
                  "</DataQuitacaoGuia><ValorServicos>150</ValorServicos><ValorDeducoes>10</ValorDeducoes><ValorPIS>1.10"
                  "</ValorPIS><ValorCOFINS>2.20</ValorCOFINS><ValorINSS>3.30</ValorINSS><ValorIR>4.40</ValorIR>"
                  "<ValorCSLL>5.50</ValorCSLL>"},
                 {"</CPFCNPJTomador><RazaoSocialTomador>A &amp; B Ltda</RazaoSocialTomador>",
                  "</CPFCNPJTomador><InscricaoMunicipalTomador>87654321</InscricaoMunicipalTomador>"
                  "<InscricaoEstadualTomador>110042490114</InscricaoEstadualTomador><RazaoSocialTomador>A &amp; B Ltda"
                  "</RazaoSocialTomador><EnderecoTomador><TipoLogradouro>Av</TipoLogradouro><Logradouro>Brasil"
                  "</Logradouro><NumeroEndereco>1500</NumeroEndereco><ComplementoEndereco>Sala 2</ComplementoEndereco>"
                  "<Bairro>Jardim</Bairro><Cidade>3509502</Cidade><UF>SP</UF><CEP>13010000</CEP></EnderecoTomador>"
                  "<EmailTomador>compras@example.com</EmailTomador><CPFCNPJIntermediario><CPF>11144477735</CPF>"
                  "</CPFCNPJIntermediario><InscricaoMunicipalIntermediario>99887766</InscricaoMunicipalIntermediario>"
                  "<ISSRetidoIntermediario>false</ISSRetidoIntermediario><EmailIntermediario>corretora@example.com"
                  "</EmailIntermediario>"},
                 {"</Discriminacao></NFe>",
                  "</Discriminacao><ValorCargaTributaria>25.50</ValorCargaTributaria><PercentualCargaTributaria>0.17"
                  "</PercentualCargaTributaria><FonteCargaTributaria>IBPT</FonteCargaTributaria><CodigoCEI>123456789012"
                  "</CodigoCEI><MatriculaObra>987654</MatriculaObra><MunicipioPrestacao>3550308</MunicipioPrestacao>"
                  "<NumeroEncapsulamento>55</NumeroEncapsulamento><ValorTotalRecebido>150</ValorTotalRecebido></NFe>"}});
            corpora.push_back({"SP, a note of every group", familia, familia.documento(todos), todos,
                               "PAULISTANA/RetornoConsulta_v01.xsd", proSP, loSP, kNameSpaceSP});
        } else if (nome == "ISSDSF") {
            corpora.push_back({"ISSDSF", familia, familia.documento(nota), nota, "DSF/RetornoConsultaLote.xsd",
                               proIssDSF, loISSDSF, kNameSpaceDSF});
        }
    }

    std::erase_if(corpora, [](const Corpus& corpus) { return corpus.nome != std::string_view(GetParam()); });
    ASSERT_FALSE(corpora.empty()) << GetParam();
    int documentos = 0, julgados = 0, pelaLeitura = 0, peloComponente = 0, folhasJulgadas = 0;
    std::map<std::string, int> discordancias, ainda;
    for (const Corpus& corpus : corpora) {
        SCOPED_TRACE(corpus.nome);
        const QString esquema = pastaDosEsquemas + "/" + corpus.esquema;
        ASSERT_TRUE(XmllintAceita(corpus.juiz(corpus.documento), esquema));
        // The component takes the answer as the family's provider does, judged here where its table is one of these.
        const Tabela doComponente = TabelaDe(StrToProvedor(corpus.familia.provedor), corpus);
        const Desfecho original =
            doComponente == Tabela::Outra ? Desfecho{} : Responde(corpus.familia, corpus.documento);
        if (doComponente != Tabela::Outra) {
            ASSERT_TRUE(original.tomada) << original.falha;
        }
        ++documentos;
        // Every provider of the family whose reader takes the valid note, and which is held to the schema's table
        // or the family's, reads each mutation of it; the schema's own provider first.
        std::vector<std::pair<TnfseProvedor, QString>> provedores;
        QStringList outrosLeiautes; ///< the providers whose note is not the family's common one
        QStringList outrosEsquemas; ///< the providers held to another schema of the family
        std::vector<TnfseProvedor> daFamilia = test::DaFamilia(corpus.leiaute);
        std::ranges::stable_partition(daFamilia, [&](TnfseProvedor p) { return p == corpus.provedorDoEsquema; });
        for (const TnfseProvedor provedor : daFamilia)
            if (TabelaDe(provedor, corpus) == Tabela::Outra)
                outrosEsquemas << test::NomeDe(provedor);
            else if (const PelaLeitura lida = Ler(corpus.nota, provedor); lida.tomada)
                provedores.push_back({provedor, lida.impressao});
            else
                outrosLeiautes << test::NomeDe(provedor);
        EXPECT_FALSE(provedores.empty());
        std::cout << corpus.nome << ": read by " << provedores.size() << " of the family's "
                  << test::DaFamilia(corpus.leiaute).size() << " providers " << outrosLeiautes.join(", ").toStdString()
                  << "; held to their own schemas: " << outrosEsquemas.join(", ").toStdString() << "\n";
        ASSERT_EQ(provedores.front().first, corpus.provedorDoEsquema);

        const QString xml = QString::fromUtf8(corpus.documento);
        const qsizetype notaInicio = xml.indexOf(QString::fromUtf8(corpus.nota));
        const qsizetype notaTamanho = QString::fromUtf8(corpus.nota).size();
        ASSERT_GE(notaInicio, 0);
        std::vector<Folha> folhas = Folhas(xml, notaInicio, notaInicio + notaTamanho);
        std::erase_if(folhas, [](const Folha& folha) { return !folha.naNota; });
        folhasJulgadas += int(folhas.size());

        struct Caso {
            const Folha* folha;
            Mutacao mutacao;
            QByteArray documento, nota;
        };
        std::vector<Caso> casos;
        for (const Folha& folha : folhas)
            for (const Mutacao& mutacao : Mutacoes(xml.mid(folha.inicio, folha.fim - folha.inicio), folha.atributo)) {
                QString valor = mutacao.valor;
                if (folha.atributo)
                    valor.replace("\"", "&quot;").replace("<", "&lt;");
                const QString outro = QString(xml).replace(folha.inicio, folha.fim - folha.inicio, valor);
                const qsizetype tamanho = notaTamanho + valor.size() - (folha.fim - folha.inicio);
                casos.push_back({&folha, mutacao, outro.toUtf8(), outro.mid(notaInicio, tamanho).toUtf8()});
            }
        std::vector<QByteArray> juizes;
        for (const Caso& caso : casos)
            juizes.push_back(corpus.juiz(caso.documento));
        const std::vector<bool> valido = Esquema(juizes, esquema);
        julgados += int(casos.size());

        // Of a grown value, the longest that the schema takes and the shortest that it refuses.
        std::map<std::pair<const Folha*, bool>, size_t> crescidos;
        for (size_t i = 0; i < casos.size(); ++i) {
            if (!casos[i].mutacao.comprimento)
                continue;
            const auto [lugar, novo] = crescidos.try_emplace(std::pair(casos[i].folha, bool(valido[i])), i);
            if (!novo && (valido[i] ? casos[i].mutacao.comprimento > casos[lugar->second].mutacao.comprimento
                                    : casos[i].mutacao.comprimento < casos[lugar->second].mutacao.comprimento))
                lugar->second = i;
        }
        std::set<size_t> crescidosTentados;
        for (const auto& [chave, indice] : crescidos)
            crescidosTentados.insert(indice);
        std::set<std::tuple<const Folha*, QString, bool>> peloComponenteJa;

        for (size_t i = 0; i < casos.size(); ++i) {
            const Caso& caso = casos[i];
            if (caso.mutacao.comprimento && !crescidosTentados.contains(i))
                continue;
            const Folha& folha = *caso.folha;
            const std::string onde = (folha.pai + "/" + (folha.atributo ? "@" : "") + folha.nome + " " +
                                      caso.mutacao.classe + ": " + caso.mutacao.valor.left(60))
                                         .toStdString();
            SCOPED_TRACE(onde);
            const auto discorda = [&](const char* como) {
                ++discordancias[std::string(corpus.nome) + ": " + (folha.atributo ? "@" : "") +
                                folha.nome.toStdString() + " " + caso.mutacao.classe.toStdString() + " " + como];
            };
            const QString antigo = Desescapado(xml.mid(folha.inicio, folha.fim - folha.inicio).toUtf8());
            // A number or a code is kept in the reader's own form; a text as written. A value that another of the
            // note's also holds may show for that one.
            const bool numerico = antigo.contains(QRegularExpression("^[0-9.]+$"));
            const bool unico = std::ranges::count_if(folhas, [&](const Folha& outra) {
                                   return xml.mid(outra.inicio, outra.fim - outra.inicio) ==
                                          xml.mid(folha.inicio, folha.fim - folha.inicio);
                               }) == 1;
            const auto julgar = [&](Tabela tabela, bool tomada, bool nada, const std::string& falha,
                                    const QString& impressao, const QString& impressaoOriginal) {
                const Alem excecao = Excecao(corpus, folha, caso.mutacao, valido[i], tabela);
                if (excecao == Alem::AindaNao && (valido[i] ? !tomada : tomada)) {
                    ++ainda[std::string(corpus.nome) + ": " + (folha.atributo ? "@" : "") + folha.nome.toStdString() +
                            " " + caso.mutacao.classe.toStdString() + (valido[i] ? " refused" : " taken")];
                    return;
                }
                if (excecao != Alem::Nenhum && nada == !tomada && (valido[i] ? !tomada : tomada))
                    return;
                // A value that pairs the note to its RPS or its issuer may be refused by the pairing first.
                if (!valido[i] && !tomada && nada && !falha.empty() &&
                    Excecao(corpus, folha, caso.mutacao, true, tabela) == Alem::Conferencia)
                    return;
                if (valido[i]) {
                    if (!tomada) {
                        {
                            ADD_FAILURE() << "the schema takes it; refused: " << falha;
                            discorda("refused");
                        }
                    } else if (caso.mutacao.leitura == Leitura::Igual && impressao != impressaoOriginal) {
                        ADD_FAILURE() << "read otherwise: " << impressao.toStdString();
                        discorda("read otherwise");
                    } else if (caso.mutacao.leitura == Leitura::ComNovo && antigo.size() > 2 && unico && !numerico &&
                               impressaoOriginal.contains(antigo) &&
                               !impressao.contains(Desescapado(caso.mutacao.valor.toUtf8()).left(10))) {
                        ADD_FAILURE() << "the new value was not read: " << impressao.toStdString();
                        discorda("not read");
                    }
                } else if (tomada || !nada || falha.empty()) {
                    ADD_FAILURE() << "the schema refuses it; taken";
                    discorda("taken");
                } else if (!folha.atributo && !QString::fromStdString(falha).contains("<" + folha.nome + ">")) {
                    ADD_FAILURE() << "the refusal does not name the element: " << falha;
                    discorda("unnamed");
                }
            };
            // Every provider's reader, and the component as it takes the answer, read each value's first mutation of
            // each verdict, and each class's first of each; the family's first provider reads them all.
            const bool daFolha = peloComponenteJa.emplace(caso.folha, QString(), bool(valido[i])).second;
            const bool amostra = peloComponenteJa.emplace(nullptr, caso.mutacao.classe, bool(valido[i])).second;
            for (const auto& [provedor, impressao] : provedores) {
                SCOPED_TRACE(test::NomeDe(provedor));
                const PelaLeitura lida = Ler(caso.nota, provedor);
                ++pelaLeitura;
                julgar(TabelaDe(provedor, corpus), lida.tomada, !lida.tomada, lida.falha, lida.impressao, impressao);
                if (!daFolha)
                    break;
            }
            if (amostra && doComponente != Tabela::Outra) {
                const Desfecho lido = Responde(corpus.familia, caso.documento);
                ++peloComponente;
                julgar(doComponente, lido.tomada, lido.nada, lido.falha, lido.impressao, original.impressao);
            }
        }
    }
    std::cout << "NFS-e notes: " << documentos << " answers, " << folhasJulgadas << " values, " << julgados
              << " mutations judged by the schemas, " << pelaLeitura << " readings by every provider's reader, "
              << peloComponente << " answers taken by the component\n";
    for (const auto& [como, quantas] : discordancias)
        std::cout << "  " << como << " x" << quantas << "\n";
    std::cout << "Not held yet:\n";
    for (const auto& [como, quantas] : ainda)
        std::cout << "  " << como << " x" << quantas << "\n";
}

// A provider with a published schema of its own is held to it, not to what another schema of its family takes; a
// provider without one keeps the family's, which takes what any of them takes.
TEST(TiposDoProvedor, AValueThatOnlyAnotherSchemaOfTheFamilyTakesIsRefusedAtItsElement)
{
    struct Caso {
        const char* xml;
        const char* elemento;
        TnfseProvedor recusa;             ///< whose schema refuses it
        std::vector<TnfseProvedor> tomam; ///< whose schema takes it, and a provider of the family's table
    };
    const QByteArray rua(126, 'A');
    const std::vector<Caso> casos = {
        {"<Endereco><Endereco>%1</Endereco></Endereco>", "Endereco", proFiorilli, {proABRASFv2, proActconv2}},
        {"<Valores><IssRetido>3</IssRetido></Valores>", "IssRetido", proIssCuritiba, {proBetha, proTiplan}},
        {"<InfNfse><OptanteSimplesNacional>3</OptanteSimplesNacional></InfNfse>",
         "OptanteSimplesNacional",
         proIssCuritiba,
         {proBetha, proTiplan}},
        {"<InfNfse><IncentivadorCultural>3</IncentivadorCultural></InfNfse>",
         "IncentivadorCultural",
         proGINFES,
         {proBetha, proTiplan}},
        {"<InfNfse><NaturezaOperacao>7</NaturezaOperacao></InfNfse>",
         "NaturezaOperacao",
         proIssCuritiba,
         {proBetha, proTiplan}},
        {"<InfNfse><DataEmissaoRps>2026-03-09T09:15:00</DataEmissaoRps></InfNfse>",
         "DataEmissaoRps",
         proGINFES,
         {proISSNET, proTiplan}},
    };
    for (const Caso& caso : casos) {
        const QByteArray xml = QByteArray(caso.xml).replace("%1", rua);
        SCOPED_TRACE(xml.left(80).toStdString());
        try {
            leitura::ConferirTipos(DocumentoNFSe(xml, caso.recusa)->Tudo(), caso.recusa);
            ADD_FAILURE() << test::NomeDe(caso.recusa) << " took it";
        } catch (const dfe::EVEVaDFeErro& erro) {
            EXPECT_THAT(erro.what(), testing::HasSubstr(std::string("<") + caso.elemento + "> não tem um valor"));
        }
        for (const TnfseProvedor provedor : caso.tomam)
            EXPECT_NO_THROW(leitura::ConferirTipos(DocumentoNFSe(xml, provedor)->Tudo(), provedor))
                << test::NomeDe(provedor);
    }
}

// ISSDSF's numbers are of 12 digits at most, zeros to the left and all, and no more than 2147483647.
TEST(TiposDoProvedor, AnIssdsfNumberIsHeldToItsBoundAsWellAsItsDigits)
{
    const auto numero = [](const char* valor) {
        const QByteArray xml = QByteArray("<ConsultaNFSe><NumeroNFe>") + valor + "</NumeroNFe></ConsultaNFSe>";
        leitura::ConferirTipos(DocumentoNFSe(xml, proIssDSF)->Tudo(), proIssDSF);
    };
    for (const char* tomado : {"0", "901", "2147483647", "002147483647", "1999999999"})
        EXPECT_NO_THROW(numero(tomado)) << tomado;
    for (const char* recusado : {"2147483648", "2200000000", "9019999999", "0002147483647", "-1"})
        EXPECT_THROW(numero(recusado), dfe::EVEVaDFeErro) << recusado;
}

// One test per answer, so that each runs well within a test's time; the corpus is the same.
INSTANTIATE_TEST_SUITE_P(
    Respostas, CorpusDeMutacoes,
    testing::Values("ABRASF 1 (ISS Curitiba), the RPS's note", "ABRASF 1 (ISS Curitiba), a note of every group",
                    "ABRASF 1 (Ginfes), a note of every group", "ABRASF 2 (Fiorilli), the RPS's note",
                    "ABRASF 2 (Fiorilli), the generation", "ABRASF 2 (Fiorilli), a note of every group",
                    "ABRASF 2 (Betha 2.02), a note of every group", "SP", "SP, a note of every group", "ISSDSF"),
    [](const testing::TestParamInfo<const char*>& info) {
        std::string nome;
        for (const char c : std::string_view(info.param))
            if (std::isalnum(static_cast<unsigned char>(c)))
                nome += c;
        return nome;
    });

} // namespace
} // namespace velvora::nfse
