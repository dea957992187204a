/*
 * Photographs a service invoice issued from a service order and prints the invoice's own layout,
 * plain and cancelled. EmiteNFSeDaOS goes the whole way: it starts a local server, points the
 * component to it, writes the INI and certificate, fills in an order and issues the note. Imprime
 * skips the network and prints a ready note, after a callback has had its chance to change it.
 * Both work on the same component of the program's services, not on one of their own.
 */
#include "dfe/nfse/componente.h"
#include "dfe/nfse/rps_de_teste.h"
#include "gallery/cenas/logo_de_exemplo.h"
#include "gallery/galeria.h"
#include "shell/contexto.h"
#include "store/dm_veva.h"
#include "support/nfse/provedor.h"

namespace velvora::galeria {
namespace {

using namespace nfse;

/// The note as the provider gave it back, printed by the program's own layout.
void Imprime(Estudio& estudio, const std::function<void(TNFSe&, TVEVaNFSeDANFSeClass&)>& ajusta)
{
    TVEVaNFSe& componente = *estudio.Servicos().veva->VEVaNFSe1;
    TVEVaNFSeDANFSeClass& danfse = *componente.DANFSE();
    danfse.Logo = SalvaLogoDeExemplo(estudio.pasta.Caminho(), "prefeitura.png", {120, 120}, "SP");
    danfse.PrestLogo = SalvaLogoDeExemplo(estudio.pasta.Caminho(), "oficina.png", {160, 80}, "Oficina");
    danfse.Prefeitura = "PREFEITURA DO MUNICÍPIO DE SÃO PAULO\nSECRETARIA MUNICIPAL DA FAZENDA";
    // A reference to the note held by the component, so that the lines below and the callback
    // change what will be printed.
    TNFSe& nota = componente.NotasFiscais.Add().NFSe = nfse::test::RpsCompleto();
    nota.Numero = "202600000000042";
    nota.CodigoVerificacao = "A1B2-C3D4-E5F6-G7H8";
    nota.PrestadorServico.IdentificacaoPrestador.Cnpj = "11222333000181";
    for (TItemServicoCollectionItem& item : nota.Servico.ItemServico)
        item.ValorTotal = item.ValorServicos;
    // The callback runs after the values above are set and before printing, so it can override any
    // of them.
    ajusta(nota, danfse);
    componente.NotasFiscais.Imprimir();
    // The component outlives this function, so the note is removed; otherwise a later print from
    // it would include this one too. The settings made on danfse are not undone here.
    componente.NotasFiscais.Clear();
}

/// A service order issued through the example Fiorilli provider on a loopback server, set up by the program from
/// its own "Config_NFSe.ini": the window with its three NFS-e pages filled.
void EmiteNFSeDaOS(Estudio& estudio)
{
    // A local of the scene, so the server runs until the last step below and is there when the
    // note is issued. Its reply is built from the body of the request, so it follows the data
    // typed into the windows.
    velvora::test::ServidorHttp servidor{velvora::test::ServidorHttp::Seguranca::Tls};
    servidor.ResponderSempreCom([](const velvora::test::PedidoHttp& pedido) {
        return velvora::test::RespostaRoteirizada{velvora::test::NFSeDaGeracao(pedido.Corpo)};
    });
    TVEVaNFSe& componente = *estudio.Servicos().veva->VEVaNFSe1;
    // The server uses TLS with a certificate of the test authority, so the component needs that
    // authority's file to accept the connection.
    componente.Comuns.WebServices.ArquivoCA = velvora::test::AutoridadeDeTeste::Padrao().ArquivoCA();
    // The settings below name the same folder.
    componente.Configuracoes.Geral.PathIniCidades = componente.Configuracoes.Geral.PathIniProvedor =
        estudio.pasta.Caminho("ini");
    velvora::test::ProvedorDeTeste(estudio.pasta, servidor)
        .Usar(componente.Configuracoes, "Fiorilli", velvora::test::ProvedorDeExemplo("Fiorilli"));
    // The name has to match Caminho in the INI below, which gives it without a folder.
    estudio.pasta.Gravar("certificado.pfx", velvora::test::AutoridadeDeTeste::Padrao().EmitirPfx());
    estudio.pasta.Gravar("Config_NFSe.ini", QString("[Certificado]\nCaminho=certificado.pfx\nSenha=segredo\n"
                                                    "[Emitente]\nCNPJ=11.222.333/0001-81\nIM=12345\n"
                                                    "RazaoSocial=Oficina Velvora Ltda\nCodCidade=3503208\n"
                                                    "[Geral]\nPathINI=%1\n"
                                                    "[WebService]\nAmbiente=1\nUserWeb=oficina\nSenhaWeb=s3nh@\n")
                                                .arg(estudio.pasta.Caminho("ini"))
                                                .toUtf8());

    Contexto& ctx = estudio.Ctx();
    const int cliente = ctx.db.Insert("contato", velvora::test::ContatoTomador());
    const Params empresa{{"ID", ctx.IdEmpresaAtual}};
    // The same municipal registration as IM in the INI above.
    ctx.db.Update("empresa", empresa, {{"INSC_MUNIC", "12345"}});
    ctx.db.Update("config", {{"ID_EMPRESA", ctx.IdEmpresaAtual}}, {{"ALIQ_ISS", 2}});
    // The updates change the database, not the settings already held in memory, so both rows are
    // read again. This has to follow the updates and come before the window opens, or the order
    // would work with the old ISS rate.
    ctx.config = {ctx.db.SelectRow("select * from empresa where id = :ID", empresa),
                  ctx.db.SelectRow("select * from config where id_empresa = :ID", empresa)};

    velvora::test::Operador& operador = estudio.operador;
    operador.Menu("Ordem de Serviço");
    operador.Tecla(Qt::Key_F2);
    operador.Preenche("Numero de Controle", "501");
    // The customer was inserted above, so the id is known just at run time and is typed as text.
    operador.Preenche("Cód. Cliente", QString::number(cliente));
    operador.Tecla(Qt::Key_Return);
    operador.Preenche("Valor da OS", "150");
    operador.Preenche("Valor Pago", "150");
    operador.Escolhe("Forma de Pagto", "À VISTA");
    operador.Aba("Informações do Serviço");
    operador.Preenche("Problema reclamado pelo Cliente", "Placa solta");
    operador.Preenche("Problema constatado pelo Técnico", "Placa: ABC R$ 10");
    // The order is filled in before F4, and F8 then leads to the hours, as in OrdensDeServico. The
    // entry runs from 0900 to 1015, one hour and a quarter, and "Grava Hora" stores it before the
    // window is closed.
    operador.Tecla(Qt::Key_F4);
    operador.Tecla(Qt::Key_F8);
    operador.Tecla(Qt::Key_Insert);
    operador.Escolhe("Técnico", "JOÃO CARLOS MENDES");
    operador.Preenche("Hora de Inicio", "0900");
    operador.Preenche("Hora de Termino", "1015");
    operador.Preenche("Serviço Relizado", "Placa fixada e conferida");
    operador.Clica("Grava Hora");
    operador.FechaJanela();
    operador.Clica("Emitir NFS-e");
    // Three prompts are answered in the order they come up. The first answer is the control number
    // typed above, so the two 501s have to change together.
    operador.Informa("501");
    operador.Informa("14.01");
    operador.Informa("0107");
    estudio.Foto();
}

// The two layout scenes share Imprime and differ in the callback: the first changes nothing, the
// second cancels the note, adds a carrier and turns on the stub and the wider logo.
const Cena cenas[] = {
    {"os-nfse", EmiteNFSeDaOS},
    {"nfse-danfse", [](Estudio& estudio) { Imprime(estudio, [](TNFSe&, TVEVaNFSeDANFSeClass&) {}); }},
    {"nfse-danfse-cancelada-com-canhoto",
     [](Estudio& estudio) {
         Imprime(estudio, [](TNFSe& nota, TVEVaNFSeDANFSeClass& danfse) {
             nota.Cancelada = snSim;
             nota.Transportadora = {"Transportes Rápidos Ltda",
                                    "11222333000181",
                                    "123456789",
                                    "ABC1D23",
                                    "Rua do Porto, 9",
                                    3550308,
                                    "São Paulo",
                                    "SP",
                                    1058,
                                    "Brasil",
                                    tfTomador};
             danfse.ImprimeCanhoto = true;
             danfse.ExpandirLogoMarca = true;
         });
     }},
};

} // namespace
} // namespace velvora::galeria
