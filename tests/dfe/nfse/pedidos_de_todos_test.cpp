// Every request of every provider, sent by the component through one settings file that names all services, with
// prefixes and signatures and without them. Run with VELVORA_NFSE_PEDIDOS naming a folder, the fixture writes what
// each provider sent there, so that a change to the request generator can be compared with what it was.
#include "dfe/nfse/componente.h"

#include <QDir>
#include <QFile>

#include "rps_de_teste.h"
#include "support/nfse/provedor.h"

namespace velvora::nfse {
namespace {

using namespace velvora::test;

/// The keys of the services, as [SoapAction] and the envelopes' sections name them.
const QStringList kServicos = {"Recepcionar", "ConsSit",     "ConsLote",   "ConsNFSeRps", "ConsNFSe",    "Cancelar",
                               "Gerar",       "RecSincrono", "Substituir", "AbrirSessao", "FecharSessao"};

/// A file that gives the provider every service, each posting the header and the data message as markup.
QString ArquivoCompleto(const ProvedorNFSe& provedor, bool comPrefixos)
{
    const QString versao = ParaCodigo(provedor.versao);
    QString arquivo = "[Geral]\nVersaoSoap=1.1\nIdentificador=Id\nUseCertificado=1\n";
    if (comPrefixos)
        arquivo += "Prefixo2=ns2:\nPrefixo3=ns3:\nPrefixo4=ns4:\n";
    arquivo += "[NameSpace]\nProducao=http://ws.example.invalid/\nHomologacao=http://ws.example.invalid/\n[Assinar]\n";
    for (const char* chave : {"RPS", "Lote", "ConsSit", "ConsLote", "ConsNFSeRps", "ConsNFSe", "Cancelar", "RpsGerar",
                              "LoteGerar", "RecSincrono", "Substituir"})
        arquivo += QString(chave) + (comPrefixos ? "=1\n" : "=0\n");
    arquivo += "[XML]\nVersaoDados=" + versao + "\nVersaoXML=" + versao +
               "\nNameSpace=http://ws.example.invalid/nfse\n[Schemas]\nValidar=0\nDefTipos=tipos.xsd\n"
               "Cabecalho=cabecalho.xsd\n";
    for (const char* chave :
         {"ServicoEnviar", "ServicoConSit", "ServicoConLot", "ServicoConRps", "ServicoConNfse", "ServicoCancelar",
          "ServicoGerar", "ServicoEnviarSincrono", "ServicoSubstituir", "ServicoAbrirSessao", "ServicoFecharSessao"})
        arquivo += QString(chave) + '=' + chave + ".xsd\n";
    arquivo += "[CabecalhoMsg]\nTexto1=<cabecalho versao=\"" + versao + "\"><versaoDados>" + versao +
               "</versaoDados></cabecalho>\n[SoapAction]\n";
    for (const QString& servico : kServicos)
        arquivo += servico + '=' + servico + '\n';
    for (const QString& servico : kServicos)
        arquivo += EnvelopeABRASF(servico, servico, "<cab>%CabMsg%</cab>");
    return arquivo;
}

class PedidosDeTodos : public TesteComProvedor {};

TEST_F(PedidosDeTodos, EveryProviderSendsEveryRequestThatItHas)
{
    const QString pasta = qEnvironmentVariable("VELVORA_NFSE_PEDIDOS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "VELVORA_NFSE_PEDIDOS names no folder to write the requests in";
    QDir().mkpath(pasta + "/todos");
    sefaz.ResponderSempreCom(
        [](const PedidoHttp&) { return RespostaRoteirizada{RespostaSoap("r", "<return>sessao-42</return>")}; });
    const QDateTime inicio(QDate(2026, 3, 1), QTime()), fim(QDate(2026, 3, 31), QTime());
    for (const ProvedorNFSe& provedor : Provedores()) {
        if (provedor.valor == proNenhum)
            continue;
        for (const bool comPrefixos : {true, false}) {
            const size_t antes = sefaz.Pedidos().size();
            UsarProvedor(provedor.texto, ArquivoCompleto(provedor, comPrefixos));
            conf.Geral.CNPJPrefeitura = "46.523.122/0001-03";
            conf.Geral.Emitente.WebChaveAcesso = "chave-de-acesso-0123456789abcd";
            const auto notas = [&](int quantas) {
                componente.NotasFiscais.Clear();
                for (int i = 0; i < quantas; ++i) {
                    TNFSe& nota = componente.NotasFiscais.Add().NFSe;
                    nota = test::RpsCompleto();
                    nota.IdentificacaoRps.Numero = QString::number(101 + i);
                    nota.Numero = QString::number(202600042 + i);
                }
            };
            const std::function<void()> operacoes[] = {
                [&] { notas(3), componente.Enviar("15", false); },
                [&] { notas(1), componente.EnviarSincrono("15", false); },
                [&] { notas(1), componente.Gerar(101, 15, false); },
                [&] { componente.ConsultarSituacao("P&7<7", "15"); },
                [&] { componente.ConsultarLoteRps("15", "P&7<7"); },
                [&] { componente.ConsultarNFSeporRps("101", "A", "1"); },
                [&] { componente.ConsultarNFSe(inicio, fim, "202600042"); },
                [&] { notas(1), componente.CancelarNFSe("1", "202600042", "Emitida & <errada>"); },
                [&] { notas(1), componente.SubstituirNFSe("1", "202600042", "Emitida & <errada>"); },
            };
            for (const auto& operacao : operacoes) {
                try {
                    operacao();
                } catch (const dfe::EVEVaDFeErro&) {
                    // A provider refuses what it lacks; what it sent is what counts.
                }
            }
            QFile arquivo(pasta + "/todos/" + provedor.texto + (comPrefixos ? "-prefixos" : "") + ".txt");
            ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
            const std::vector<PedidoHttp> pedidos = sefaz.Pedidos();
            for (size_t i = antes; i < pedidos.size(); ++i)
                arquivo.write("=== " + pedidos[i].Caminho + '\n' + pedidos[i].Corpo + '\n');
        }
    }
}

/// The element `nome` of `xml`, whole; empty when it has none.
QByteArray ElementoInteiro(const QByteArray& xml, const QByteArray& nome)
{
    const qsizetype inicio = xml.indexOf('<' + nome), fim = xml.indexOf("</" + nome + '>');
    return inicio < 0 || fim < inicio ? QByteArray() : xml.mid(inicio, fim + nome.size() + 3 - inicio);
}

// The form in which a batch carries its RPS is the one that the provider's writer writes, whatever version the
// provider's file gives: CONAM's Reg20Item and NFSeBrasil's InfRps travel whole in both.
TEST_F(PedidosDeTodos, ABatchCarriesEachRpsAsItsProvidersWriterWroteItWhateverTheVersion)
{
    sefaz.ResponderSempreCom(
        [](const PedidoHttp&) { return RespostaRoteirizada{RespostaSoap("r", "<return>sessao-42</return>")}; });
    const struct {
        TnfseProvedor provedor;
        QByteArray elemento; ///< the RPS as the writer writes it
    } casos[] = {{proCONAM, "Reg20Item"}, {proNFSeBrasil, "InfRps"}};
    for (const auto& caso : casos) {
        ProvedorNFSe provedor = Provedores()[caso.provedor];
        const bool temSincrono = provedor.perfil.Tem(svSincrono);
        for (const TVersaoNFSe versao : {provedor.versao, provedor.versao == ve100 ? ve200 : ve100}) {
            SCOPED_TRACE(std::string(provedor.texto) + ' ' + ParaCodigo(versao));
            provedor.versao = versao;
            UsarProvedor(provedor.texto, ArquivoCompleto(provedor, false));
            const auto enviar = [&](const char* caminho, int quantas, const std::function<void()>& envio) {
                SCOPED_TRACE(caminho);
                componente.NotasFiscais.Clear();
                for (int i = 0; i < quantas; ++i) {
                    TNFSe& nota = componente.NotasFiscais.Add().NFSe;
                    nota = test::RpsCompleto();
                    nota.IdentificacaoRps.Numero = QString::number(101 + i);
                }
                const size_t antes = sefaz.Pedidos().size();
                Falha(envio); // the loopback answers no receipt; what was sent is what counts
                ASSERT_GT(sefaz.Pedidos().size(), antes) << "nothing was sent";
                const PedidoHttp pedido = sefaz.Pedidos()[antes];
                EXPECT_EQ(pedido.Caminho, QByteArray(caminho));
                for (const NotaFiscal& nota : componente.NotasFiscais) {
                    const QByteArray rps = ElementoInteiro(nota.XMLOriginal(), caso.elemento);
                    ASSERT_FALSE(rps.isEmpty()) << nota.XMLOriginal().toStdString();
                    EXPECT_TRUE(pedido.Corpo.contains(rps)) << pedido.Corpo.toStdString();
                }
            };
            enviar("/RecepcaoLoteRPS", 3, [&] { componente.Enviar("15", false); });
            if (temSincrono)
                enviar("/RecepcaoSincrono", 1, [&] { componente.EnviarSincrono("15", false); });
        }
    }
}

} // namespace
} // namespace velvora::nfse
