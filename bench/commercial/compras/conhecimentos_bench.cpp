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

/// The file's bytes read from disk and parsed as one document, its CT-e the children of one element.
void SoAnalisar(benchmark::State& state)
{
    const Arquivo& arquivo = ArquivoDe<2'000>();
    for (auto _ : state) {
        const QByteArray xml = "<lote>" + LerArquivo(arquivo.caminho).sliced(qstrlen(dfe::kDeclaracaoUtf8)) + "</lote>";
        const dfe::Dono<xmlDoc, &xmlFreeDoc> documento(
            xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, nullptr, XML_PARSE_NONET));
        if (!documento)
            state.SkipWithError("libxml2 did not take the file");
        benchmark::DoNotOptimize(documento);
    }
}

const bench::Goal importacao{"cte.import", 5, Importa<2'000>, SoAnalisar};
const bench::Goal crescimento{"cte.import.growth", 11, Importa<20'000>, Importa<2'000>};

} // namespace
} // namespace velvora
