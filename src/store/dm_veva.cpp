#include "store/dm_veva.h"

#include "base/arquivos.h"
#include "dfe/cte/componente.h"
#include "dfe/net/mail.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/danfe.h"
#include "dfe/nfse/componente.h"
#include "dfe/sat/extrato_escpos.h"
#include "ecf/drivers/virtual/ecf_virtual.h"
#include "ecf/ecf.h"
#include "ecf/paf/ead.h"
#include "shell/contexto.h"
#include "store/ajustes_nfe.h"
#include "store/ajustes_nfse.h"
#include "store/ajustes_sat.h"
#include "store/funcoes_paf.h"

namespace velvora {
namespace {

dfe::Entorno EntornoDe(Contexto& ctx)
{
    return {ctx.instalacao.Pasta(), ctx.relogio, &ctx.prompts};
}

/// What the CT-e holds for the whole run; the rest of its settings are the component's defaults.
void AplicaPadroesDoCTe(cte::TConfiguracoesCTe& cte)
{
    cte.Geral.FormatoAlerta = dfe::alerta::kFormatoPadrao;
    cte.WebServices.UF = "SP";
    cte.WebServices.AguardarConsultaRet = std::chrono::milliseconds(0);
    cte.WebServices.QuebradeLinha = "|";
}

} // namespace

TDmVeVa::TDmVeVa(Contexto& contexto)
    : ctx(contexto), VEVaNFe1(std::make_unique<nfe::TVEVaNFe>(EntornoDe(ctx))),
      VEVaECF1(std::make_unique<ecf::TVEVaECF>(ctx.relogio, ctx.prompts)),
      VEVaECFVirtual1(std::make_unique<ecf::TVEVaECFVirtual>(ctx.relogio)),
      PAFECF(std::make_unique<TFuncoesPAF>(ctx, *VEVaECF1)), VEVaEAD1(std::make_unique<ecf::TVEVaEAD>()),
      VEVaNFSe1(std::make_unique<nfse::TVEVaNFSe>(EntornoDe(ctx))), MailNFSe(std::make_unique<net::TVEVaMail>()),
      VEVaCTe1(std::make_unique<cte::TVEVaCTe>(EntornoDe(ctx))),
      VEVaSAT1(std::make_unique<sat::TVEVaSAT>(EntornoDe(ctx))),
      VEVaPosPrinter1(std::make_unique<escpos::TVEVaPosPrinter>(ctx.relogio)),
      ExtratoESCPOS(std::make_unique<sat::TVEVaSATExtratoESCPOS>())
{
    AplicaPadroesDaNFe(VEVaNFe1->Configuracoes);
    AplicaPadroesDoCTe(VEVaCTe1->Configuracoes);
    VEVaECFVirtual1->Ajustes().NomeArqINI = ctx.instalacao.Caminho("vevaecf001.ini");
    VEVaECFVirtual1->SetECF(VEVaECF1.get());
    VEVaEAD1->ArquivoChavePadrao = ctx.instalacao.Caminho("chave_ead.pem");
    ExtratoESCPOS->PosPrinter = VEVaPosPrinter1.get();
}

TDmVeVa::~TDmVeVa() = default;

void TDmVeVa::SetDANFSe(std::unique_ptr<nfse::TVEVaNFSeDANFSeClass> danfse)
{
    DANFSe_ = std::move(danfse);
    VEVaNFSe1->SetDANFSE(DANFSe_.get());
}

void TDmVeVa::ConfiguraNFSe()
{
    ConfiguraComponenteNFSe(*VEVaNFSe1, LerConfiguracaoNFSe(ctx), ctx, *MailNFSe);
}

void TDmVeVa::ConfiguraNFe(ModeloDeNota modelo)
{
    const bool nfce = modelo == ModeloDeNota::NFCe;
    VEVaNFe1->Configuracoes.Geral.ModeloDF = nfce ? nfe::moNFCe : nfe::moNFe;
    AjustaNFe(VEVaNFe1->Configuracoes, ctx.config);

    VEVaNFe1->SetDANFE(nfce ? DANFCe.get() : DANFE.get());
    if (nfe::TVEVaNFeDANFEClass* danfe = VEVaNFe1->DANFE()) {
        danfe->TipoDANFE = nfce ? dfe::tiNFCe : dfe::tiRetrato;
        AjustaDANFE(*danfe, ctx);
    }
}

void TDmVeVa::ConfiguraSAT(const Configuracao& config)
{
    AjustaSAT(*VEVaSAT1, config, ctx);
    AjustaPosPrinter(*VEVaPosPrinter1, config);
    ExtratoESCPOS->ImprimeEmUmaLinha = config["SAT_IMPUMALINHA"].Flag();
    if (ExtratoEmPagina)
        AjustaExtratoEmPagina(*ExtratoEmPagina, config);

    if (config["SAT_IMPRESSORA"].As<ImpressoraDoSAT>() == ImpressoraDoSAT::Termica)
        VEVaSAT1->SetExtrato(ExtratoESCPOS.get());
    else
        VEVaSAT1->SetExtrato(ExtratoEmPagina.get());
    if (sat::TVEVaSATExtratoClass* extrato = VEVaSAT1->Extrato())
        extrato->ImprimeQRCode = config["SAT_QRCODE"].Flag();
}

void TDmVeVa::AjustaVEVaSAT(const Configuracao& config)
{
    ConfiguraSAT(config);
    const sat::TVEVaSATConfigArquivos& arquivos = VEVaSAT1->ConfigArquivos;
    for (const QString& pasta : {arquivos.PastaCFeVenda, arquivos.PastaCFeCancelamento, arquivos.PastaEnvio})
        CriarPasta(pasta);
}

void TDmVeVa::ConfiguraRedeSAT(const Configuracao& config)
{
    VEVaSAT1->Rede = RedeDaConfiguracao(config);
}

} // namespace velvora
