// A carrier's file of many CT-e read into the import's documents, every check made: against libxml2 alone parsing the
// same bytes, and against a tenth of the file, so that the cost stays in proportion to the file.
#include "base/arquivos.h"
#include "commercial/compras/importacao/conhecimento_do_transportador.h"
#include "dfe/cte/escritor.h"
#include "dfe/seguranca/dono.h"
#include "dfe/xml/texto_xml.h"
#include "support/cte/ctes.h"
#include "support/fixtures.h"
#include "support/goal.h"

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

const bench::Goal importacao{"cte.import", 5, Importa<2'000>, SoAnalisar};
const bench::GrowthGoal crescimento{"cte.import.growth", 11, Importa<20'000>, Importa<2'000>};

} // namespace
} // namespace velvora
