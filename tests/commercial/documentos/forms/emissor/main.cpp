// Issues the NFS-e of a stored service order from its window, as the program does, in a process of its own that a
// test can kill: "emissor_de_nfse FOLDER ORDER INI PFX PASSWORD CA". The installation's database is opened as the
// program opens it; the component is set up with the loopback provider's settings files in INI, the certificate
// PFX and the authority CA. The RPS asked for is 501, of tax code 0107. The window's messages are written out, one a
// line, once the issue has ended.

#include "commercial/cadastros/empresas.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/servicos/forms/frm_cad_os.h"
#include "commercial/servicos/ordens_de_servico.h"
#include "dfe/nfse/print/impressora_de_danfse.h"
#include "support/database/instalacao_de_teste.h"
#include "support/nfse/provedor.h"
#include "support/pdf/pdf.h"
#include "support/ui/operador.h"

#include <QApplication>

#include <iostream>

using namespace velvora;
using namespace velvora::test;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() != 7)
        qFatal("usage: emissor_de_nfse FOLDER ORDER INI PFX PASSWORD CA");

    const Instalacao instalacao(argumentos[1]);
    TDmConexao conexao{instalacao};
    RelogioFixo relogio;
    PromptsRoteirizados prompts;
    prompts.textos = {"501", std::nullopt, "0107"};
    Contexto ctx{instalacao, conexao.ConexaoDBX, relogio, prompts};
    TDmViduDad dados{ctx};
    dados.empresas->Dados_Empresa(1);
    dados.empresas->CarregaDadosEmpresa();

    CapturedOutput saida;
    nfse::TVEVaNFSeDANFSeFR danfse{saida};
    nfse::TVEVaNFSe componente{{instalacao.Pasta(), relogio}};
    componente.SetDANFSE(&danfse);
    const auto configura = [&] {
        PrepararEmissor(componente, argumentos[3]);
        componente.Comuns.Certificados.DadosPFX = LerArquivo(argumentos[4]);
        componente.Comuns.Certificados.Senha = argumentos[5];
        componente.Comuns.WebServices.ArquivoCA = argumentos[6];
        componente.Configuracoes.Geral.SetCodigoMunicipio(kCidadeDoProvedor);
    };

    Operador operador;
    operador.Abre<TFrmCadOS>(dados, saida, EmissorDeNFSe{componente, configura});
    operador.Executa([&] { dados.ordensDeServico->Dados_OS(argumentos[2].toInt()); });
    operador.Clica("Emitir NFS-e");
    for (const QString& mensagem : prompts.Recolher())
        std::cout << mensagem.simplified().toStdString() << std::endl;
    operador.FechaJanela();
    operador.Encerra();
}
