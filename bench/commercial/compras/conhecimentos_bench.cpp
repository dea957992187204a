// A carrier's file of many CT-e read into the import's documents, every check made: against libxml2 alone parsing the
// same bytes, and against a tenth of the file, so that the cost stays in proportion to the file. And the whole import
// of the file into purchases, against libxml2 parsing it and the client library alone storing the rows, one CT-e at a
// time.
#include "base/arquivos.h"
#include "commercial/compras/compras.h"
#include "commercial/compras/importacao/conhecimento_do_transportador.h"
#include "commercial/compras/importacao/nota_do_fornecedor.h"
#include "dfe/cte/escritor.h"
#include "dfe/seguranca/dono.h"
#include "dfe/xml/texto_xml.h"
#include "support/bare_statement.h"
#include "support/cte/ctes.h"
#include "support/database/instalacao_de_teste.h"
#include "support/fixtures.h"
#include "support/goal.h"

#include <QHash>

#include <optional>

#include <libxml/parser.h>
#include <libxml/xpath.h>

namespace velvora {
namespace {

/// Each CT-e of its own number, with its protocol, one to a line as carriers' systems put them together.
QByteArrayList Conhecimentos(int quantos)
{
    QByteArrayList documentos;
    for (int numero = 1; numero <= quantos; ++numero) {
        cte::TCTe cte = test::CTeDeExemplo();
        cte.ide.nCT = numero;
        cte::TCTeW escritor(cte);
        escritor.GerarXml();
        cte::TProcCTe protocolo = test::ProtocoloDeExemplo(cte.infCTe.Chave());
        protocolo.XML_CTe = escritor.Gerador.ArquivoFormatoXML;
        protocolo.XML_prot = protocolo.Protocolo(R"(versao="3.00")");
        documentos << dfe::RetirarDeclaracao(protocolo.GerarXML().value_or(QByteArray()));
    }
    return documentos;
}

struct Arquivo {
    explicit Arquivo(int quantos) : documentos(Conhecimentos(quantos))
    {
        caminho = pasta.Gravar("ctes.xml", dfe::kDeclaracaoUtf8 + QByteArray("\n") + documentos.join('\n') + '\n');
    }

    test::PastaTemporaria pasta;
    QByteArrayList documentos;
    QString caminho;
};

template <int quantos>
const Arquivo& ArquivoDe()
{
    static const Arquivo arquivo(quantos);
    return arquivo;
}

template <int quantos>
void Importa(benchmark::State& state)
{
    const Arquivo& arquivo = ArquivoDe<quantos>();
    for (auto _ : state) {
        const std::vector<cte::TCTe> lidos = LerConhecimentosDoTransportador(arquivo.caminho);
        if (lidos.size() != size_t(quantos))
            state.SkipWithError("the file was not read whole");
        benchmark::DoNotOptimize(lidos);
    }
}

void LiberaTexto(xmlChar* texto)
{
    xmlFree(texto);
}

/// Of each CT-e of the tree, in the file's order, its Id, number and total, as the file writes them.
QStringList DaArvore(xmlDoc* documento)
{
    const dfe::Dono<xmlXPathContext, &xmlXPathFreeContext> contexto(xmlXPathNewContext(documento));
    const auto textos = [&](const char* caminho) {
        const dfe::Dono<xmlXPathObject, &xmlXPathFreeObject> achados(
            xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(caminho), contexto.get()));
        QStringList textos;
        for (int i = 0; achados && achados->nodesetval && i < achados->nodesetval->nodeNr; ++i) {
            const dfe::Dono<xmlChar, &LiberaTexto> texto(xmlNodeGetContent(achados->nodesetval->nodeTab[i]));
            textos << QString::fromUtf8(reinterpret_cast<const char*>(texto.get()));
        }
        return textos;
    };
    const QStringList ids = textos("/lote/*/*[local-name()='CTe']/*[local-name()='infCte']/@Id");
    const QStringList numeros = textos("/lote/*/*[local-name()='CTe']/*/*[local-name()='ide']/*[local-name()='nCT']");
    const QStringList totais =
        textos("/lote/*/*[local-name()='CTe']/*/*[local-name()='vPrest']/*[local-name()='vTPrest']");
    QStringList conhecimentos;
    for (qsizetype i = 0; i < ids.size() && i < numeros.size() && i < totais.size(); ++i)
        conhecimentos << ids[i] + ' ' + numeros[i] + ' ' + totais[i];
    return conhecimentos;
}

/// The same of the documents that the import read, their totals written with two decimals as the file has them.
QStringList DosLidos(const std::vector<cte::TCTe>& lidos)
{
    QStringList conhecimentos;
    for (const cte::TCTe& lido : lidos)
        conhecimentos << lido.infCTe.Id + ' ' + QString::number(lido.ide.nCT) + ' ' +
                             QString::number(lido.vPrest.vTPrest.ToDouble(), 'f', 2);
    return conhecimentos;
}

/// The file's bytes read from disk and parsed as one document, its CT-e the children of one element. Before it is
/// timed, it checks that the tree holds the CT-e that the import read, each its Id, number and total, in order.
void SoAnalisar(benchmark::State& state)
{
    const Arquivo& arquivo = ArquivoDe<2'000>();
    const auto analisa = [&] {
        const QByteArray xml = "<lote>" + LerArquivo(arquivo.caminho).sliced(qstrlen(dfe::kDeclaracaoUtf8)) + "</lote>";
        return dfe::Dono<xmlDoc, &xmlFreeDoc>(
            xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, nullptr, XML_PARSE_NONET));
    };
    static const bool mesmos = [&] {
        const QStringList lidos = DosLidos(LerConhecimentosDoTransportador(arquivo.caminho));
        const auto documento = analisa();
        return documento && lidos.size() == 2'000 && DaArvore(documento.get()) == lidos;
    }();
    if (!mesmos)
        return state.SkipWithError("the tree does not hold the CT-e that the import read");
    for (auto _ : state) {
        const auto documento = analisa();
        if (!documento)
            state.SkipWithError("libxml2 did not take the file");
        benchmark::DoNotOptimize(documento);
    }
}

/// A company and the carrier that issued the file's CT-e.
struct Loja : test::InstalacaoDeTeste {
    Loja()
    {
        CriarEmpresa();
        db.Insert("contato", {{"NOME", "TRANSPORTES EXEMPLO LTDA"}, {"CNPJ_CPF", "11.222.333/0001-81"}});
    }

    void Esvazia()
    {
        db.Execute("delete from compras");
        db.Scalar("select count(*) from compras"); // the garbage collected before the next round
    }
};

Loja& LojaDoLote()
{
    static Loja loja;
    return loja;
}

/// As the purchase window does, without its dialogs: the file read, each carrier found once among the contacts and
/// each CT-e's purchase stored.
void ImportaNoBanco(benchmark::State& state)
{
    Loja& loja = LojaDoLote();
    const Arquivo& arquivo = ArquivoDe<2'000>();
    for (auto _ : state) {
        Compras compras(loja.ctx);
        std::optional<GravacaoDeConhecimentos> gravacao;
        QHash<QString, int> transportadores;
        for (const cte::TCTe& cte : LerConhecimentosDoTransportador(arquivo.caminho)) {
            int& fornecedor = transportadores[cte.emit.CNPJ];
            if (fornecedor <= 0)
                fornecedor = ContatoDoDocumento(loja.db, cte.emit.CNPJ);
            if (!gravacao)
                gravacao.emplace(compras);
            gravacao->Importa(cte, fornecedor);
        }
        state.PauseTiming();
        if (loja.db.Scalar("select count(*) from compras").Int() != 2'000)
            state.SkipWithError("the file was not imported whole");
        loja.Esvazia();
        state.ResumeTiming();
    }
}

/// Every row of COMPRAS but its key, in the order of the keys.
std::vector<Row> Compras(Connection& db)
{
    std::vector<Row> compras;
    for (const Row& compra : db.Select("select * from compras order by id"))
        compras.push_back(compra);
    return compras;
}

bool MesmasCompras(const std::vector<Row>& umas, const std::vector<Row>& outras)
{
    const auto semChave = [](const Row& compra) {
        std::vector<Value> valores;
        for (size_t i = 0; i < compra.Fields().size(); ++i)
            if (compra.Fields()[i].name != "ID")
                valores.push_back(compra.At(int(i)));
        return valores;
    };
    return std::ranges::equal(umas, outras, {}, semChave, semChave);
}

/// A value as the client library takes it: a number, or a text that the engine converts to the column's type.
bench::BareStatement::Input Entrada(const Value& valor)
{
    return std::visit(
        [](const auto& conteudo) -> bench::BareStatement::Input {
            using Tipo = std::decay_t<decltype(conteudo)>;
            if constexpr (std::is_same_v<Tipo, qint64>)
                return int(conteudo);
            else if constexpr (std::is_same_v<Tipo, double>)
                return conteudo;
            else if constexpr (std::is_same_v<Tipo, QString>)
                return conteudo.toUtf8();
            else if constexpr (std::is_same_v<Tipo, Timestamp>)
                return (conteudo.date.toString(Qt::ISODate) + ' ' + conteudo.time.toString("HH:mm:ss.zzz")).toUtf8();
            else
                return QByteArray();
        },
        valor.Held());
}

/// libxml2 parses the file as SoAnalisar does; then, for each CT-e, the client library looks for a purchase of its key
/// or of its issuer, model, series and number, as ours does, inserts its row and commits. The rows are ours, read
/// once before the rounds; after the first round, before any is timed, every row that the floor left is checked equal
/// to ours, all its columns but the key.
void SoAnalisarEGravar(benchmark::State& state)
{
    Loja& loja = LojaDoLote();
    const Arquivo& arquivo = ArquivoDe<2'000>();
    static const std::vector<Row> nossas = [&] {
        velvora::Compras compras(loja.ctx);
        for (const cte::TCTe& cte : LerConhecimentosDoTransportador(arquivo.caminho))
            ImportaConhecimento(compras, cte, ContatoDoDocumento(loja.db, cte.emit.CNPJ));
        std::vector<Row> lidas = Compras(loja.db);
        loja.Esvazia();
        return lidas;
    }();
    // Every row has the same columns filled; the others are left to the table's defaults.
    QStringList colunas;
    std::vector<int> indices;
    for (size_t i = 0; i < nossas.front().Fields().size(); ++i) {
        if (nossas.front().Fields()[i].name != "ID" && !nossas.front().At(int(i)).IsNull()) {
            colunas << nossas.front().Fields()[i].name;
            indices.push_back(int(i));
        }
    }
    const QByteArray insercao = QString("insert into compras (id, %1) values (gen_id(compras_id, 1)%2)")
                                    .arg(colunas.join(", "), QString(", ?").repeated(colunas.size()))
                                    .toUtf8();
    bench::BareStatement lancada(loja.db.Settings().path, R"(
        select first 1 chave_nfe from compras where chave_nfe = ? or (nota = ? and substring(chave_nfe from 7 for 28) = ?)
        order by iif(chave_nfe = ?, 0, 1), id)");
    bench::BareStatement insere(lancada, insercao.constData());
    bench::BareStatement esvazia(lancada, "delete from compras");
    std::vector<std::vector<bench::BareStatement::Input>> linhas;
    for (const Row& compra : nossas) {
        std::vector<bench::BareStatement::Input> linha;
        for (const int i : indices)
            linha.push_back(Entrada(compra.At(i)));
        linhas.push_back(std::move(linha));
    }

    const auto grava = [&] {
        const QByteArray xml = "<lote>" + LerArquivo(arquivo.caminho).sliced(qstrlen(dfe::kDeclaracaoUtf8)) + "</lote>";
        const dfe::Dono<xmlDoc, &xmlFreeDoc> documento(
            xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, nullptr, XML_PARSE_NONET));
        for (size_t i = 0; i < nossas.size(); ++i) {
            const QByteArray chave = nossas[i]["CHAVE_NFE"].Text().toUtf8();
            lancada.Run({chave, nossas[i]["NOTA"].Text().toUtf8(), chave.sliced(6, 28), chave});
            insere.Run(linhas[i]);
            insere.Commit();
        }
        return documento != nullptr;
    };
    static const bool mesmas = [&] {
        const bool analisou = grava();
        const bool iguais = analisou && MesmasCompras(Compras(loja.db), nossas);
        if (!iguais)
            std::fprintf(stderr, "the floor's purchases are not ours\n");
        esvazia.Run();
        esvazia.Commit();
        return iguais;
    }();
    if (!mesmas)
        return state.SkipWithError("the floor does not store the purchases that ours stores");
    for (auto _ : state) {
        if (!grava())
            state.SkipWithError("libxml2 did not take the file");
        state.PauseTiming();
        esvazia.Run();
        esvazia.Commit();
        loja.db.Scalar("select count(*) from compras");
        state.ResumeTiming();
    }
}

const bench::Goal importacao{"cte.import", 5, Importa<2'000>, SoAnalisar};
const bench::Goal gravacao{"cte.import.whole", 2, ImportaNoBanco, SoAnalisarEGravar};
const bench::GrowthGoal crescimento{"cte.import.growth", 11, Importa<20'000>, Importa<2'000>};

} // namespace
} // namespace velvora
