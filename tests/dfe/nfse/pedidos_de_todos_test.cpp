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

} // namespace
} // namespace velvora::nfse
