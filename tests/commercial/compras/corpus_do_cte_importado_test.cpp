// A carrier's processed CT-e, every value of it changed by every class of change (tests/support/mutacoes), judged by
// the published schemas through libxml2's validator and then by the purchase import's reading alone: the same
// verdict, each refusal at its element, each value taken read as written and stored whole in the purchase's columns.
#include "commercial/compras/importacao/conhecimento_do_transportador.h"
#include "dfe/cte/componente.h"
#include "dfe/cte/escritor.h"
#include "dfe/xml/texto_xml.h"
#include "support/cte/corpus.h"
#include "support/cte/ctes.h"
#include "support/fixtures.h"
#include "support/mutacoes/mutacoes.h"
#include "support/net/certificados_de_teste.h"

#include <QElapsedTimer>

namespace velvora {
namespace {

using namespace test;

/// The import adds no refusal to those of every way in of a CT-e, which hold the key to be the document's own.
const std::vector<Excecao> kExcecoes = ComAsRegrasDoCTe({});

TEST(CorpusDoCTeImportado, EveryValueChangedByEveryClassIsJudgedAsThePublishedSchemasJudgeIt)
{
    const QString pastaDosSchemas = DadoCompartilhado("schemas/cte");
    if (pastaDosSchemas.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const JuizDeSchema processado(pastaDosSchemas + "/procCTe_v3.00.xsd");
    const JuizDeSchema rodoviario(pastaDosSchemas + "/cteModalRodoviario_v3.00.xsd");
    const auto aceita = [&](const QByteArray& xml) {
        return processado.Aceita(xml) && rodoviario.Aceita(ElementoDoModal(xml, "rodo"));
    };

    PastaTemporaria pasta;
    RelogioFixo relogio;
    cte::TVEVaCTe componente{{pasta.Caminho("cte"), relogio}};
    componente.Configuracoes.WebServices.TimeZoneConf = {cte::tzManual, "-03:00"};
    cte::TCTe exemplo = CTeDeExemplo();
    const QByteArray xml = CTeProcessado(exemplo, dfe::Certificado::Abrir(AutoridadeDeTeste::Padrao().EmitirPfx(),
                                                                          PedidoDeCertificado().Senha))
                               .replace("<infProt>", "<infProt Id=\"ID135240000012345\">");
    const QString arquivo = pasta.Caminho("importado.xml");
    const auto importar = [&](const QByteArray& texto) -> Leitura {
        QFile saida(arquivo);
        if (!saida.open(QIODevice::WriteOnly) || saida.write(texto) != texto.size())
            throw std::runtime_error("cannot write the file to import");
        saida.close();
        std::vector<cte::TCTe> lidos;
        try {
            lidos = LerConhecimentosDoTransportador(arquivo);
        } catch (const Erro& erro) {
            return {.recusado = true, .mensagem = erro.Mensagem()};
        }
        if (lidos.size() != 1)
            return {.recusado = true, .mensagem = QString("%1 CT-e read").arg(lidos.size())};
        // Whatever the reader takes fits the purchase's columns whole.
        EXPECT_EQ(ColunasCortadasDoConhecimento(lidos[0]), QStringList());
        cte::TCTeW escritor(lidos[0]);
        escritor.Gerador.Opcoes = componente.Comuns.OpcoesDoGerador();
        escritor.GerarXml();
        return {.lido = escritor.Gerador.ArquivoFormatoXML + "|" + QByteArray::number(lidos[0].procCTe.cStat) + "|" +
                        lidos[0].procCTe.nProt.toUtf8() + "|" + lidos[0].procCTe.chCTe.toUtf8()};
    };

    QElapsedTimer tempo;
    tempo.start();
    const Contagem contagem = JulgarCorpus(xml, aceita, importar, kExcecoes);
    std::cout << contagem << ", in " << tempo.elapsed() << " ms\n";
}

} // namespace
} // namespace velvora
