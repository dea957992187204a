#include "app/configuracoes/frm_configuracoes.h"

#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/empresas.h"
#include "commercial/dm_vidu_dad.h"
#include "data/transaction.h"
#include "shell/contexto.h"
#include "shell/tabelas_fiscais.h"

namespace velvora {

TFrmConfiguracoes::TFrmConfiguracoes(TDmViduDad& dados, EscolhaDeCliente escolheCliente)
    : TFrmCadPadrao(dados.ctx.prompts, "Cadastro de Empresa e Configurações", dados.empresas->CdsEmpresa),
      dados_(dados), config_(dados.empresas->CdsConfig), dadosTecnicos_(dados.fiscais->CdsDadosTecnicos),
      abaDaEmpresa_(Corpo().Aba("Dados da Empresa")), abaDaConfiguracao_(Corpo().Aba("Config. Geral").Dados(config_)),
      abaDosDadosTecnicos_(Corpo().Aba("Dados Tecnicos").Dados(dadosTecnicos_)), topicos_(abaDaConfiguracao_.Bloco())
{
    DescreveEmpresa(abaDaEmpresa_.Aba("Dados Empresa"));
    DescreveResponsavel(abaDaEmpresa_.Aba("Responsável"));
    BotoesHorizontais(abaDaEmpresa_);
    DescreveConfiguracao();
    Acrescenta(std::make_unique<PaginaGeral>(dados, std::move(escolheCliente)));
    DescreveDadosTecnicos();
    FocoAoIncluir("RAZAO_SOCIAL");
    AoRolar(DataWork, [this] { BuscaAtividade(); });
}

void TFrmConfiguracoes::Acrescenta(std::unique_ptr<PaginaDeConfiguracao> pagina)
{
    paginas_.emplace_back(std::move(pagina))->Descreve(topicos_);
}

void TFrmConfiguracoes::DescreveConfiguracao()
{
    const auto editando = [this] { return config_.IsEditing(); };
    ui::Acao& confirmar = NovaAcao("Confirmar", ui::icone::Confirmar, [this] { ConfirmaConfiguracao(); });
    ui::Acao& cancelar = NovaAcao("Cancelar", ui::icone::Cancelar, [this] { config_.Cancel(); }).SemValidar();
    // Closing is also F10's, as on the company's page.
    abaDaConfiguracao_.Linha()
        .Espaco()
        .Botao(confirmar.HabilitadaSe(editando))
        .Botao(cancelar.HabilitadaSe(editando))
        .Botao(ActEncerrar);
}

void TFrmConfiguracoes::ConfirmaConfiguracao()
{
    GravaDados(config_);
    for (const auto& pagina : paginas_)
        pagina->Grava();
}

void TFrmConfiguracoes::DescreveDadosTecnicos()
{
    ui::Painel& empresa = abaDosDadosTecnicos_.Grupo("Desenvolvedor");
    empresa.Campo("Razao social da Soft House", "EMPRESA").Campo("CNPJ", "CNPJ").Estica(20);
    empresa.Campo("Insc. Estadual", "INSCEST").Estica(20).Campo("Insc.Municipal", "INSCMUN").Estica(20);
    empresa.Linha().Campo("Endereço", "ENDERECO").Campo("Cidade", "CIDADE").Lista("UF", "UF", ui::OpcoesDeUf());
    empresa.Campo("CEP", "CEP");
    empresa.Linha().Campo("Contato", "CONTATO").Campo("Telefone", "TELEFONE").Campo("Email", "EMAIL");

    ui::Painel& programa = abaDosDadosTecnicos_.Grupo("Aplicativo");
    programa.Campo("Nome do Aplicativo", "DENOMINACAO").Campo("Nome do Executável", "PAFECF");
    programa.Campo("Versão", "VERSAO").Campo("Versão do Roteiro", "VERSAO_ERPAFECF");
    programa.Linha()
        .Campo("Nº Laudo Tecnico", "NR_LAUDO_TECNICO")
        .Campo("MD5", "MD5")
        .Campo("Nº Serie ECF", "NUMSERFAB");
    programa.Linha().Memo("Assinatura Sw.House (344 caracteres)", "SWH_ASSINATURA").Limite(344);

    ui::Acao& confirmar = NovaAcao("Confirmar", ui::icone::Confirmar, [this] { ConfirmaDadosTecnicos(); });
    abaDosDadosTecnicos_.Linha().Espaco().Botao(confirmar);
}

void TFrmConfiguracoes::ConfirmaDadosTecnicos()
{
    if (!prompts_.PerguntaConfirmacao("Confirma os dados técnicos?"))
        return;
    GravaDados(dadosTecnicos_);
    abaDaEmpresa_.Seleciona();
    abaDosDadosTecnicos_.Mostra(false);
}

void TFrmConfiguracoes::FormShow()
{
    // The configuration row follows the company's.
    dados_.empresas->Dados_Empresa();
    DataWork.Locate("ID", dados_.ctx.IdEmpresaAtual);
    dados_.cadastros->Dados_Contador();
    for (const auto& pagina : paginas_)
        pagina->Carrega();

    const bool faltamDadosTecnicos = !dados_.fiscais->Dados_DadosTecnicos();
    abaDosDadosTecnicos_.Mostra(faltamDadosTecnicos);
    if (faltamDadosTecnicos) {
        dadosTecnicos_.Append();
        Campo("EMPRESA", &dadosTecnicos_).Foca();
    } else {
        Campo("RAZAO_SOCIAL").Foca();
    }
}

void TFrmConfiguracoes::FormClose()
{
    TFrmCadPadrao::FormClose();
    dadosTecnicos_.Cancel();
    config_.Close();
    DataWork.Close();
    // No restart is asked for: what this window saves is read again when it closes (the company, its configuration
    // and the fiscal components, by the main window) or at each use (the NFS-e and SPED settings).
}

void TFrmConfiguracoes::ActConfirmarExecute()
{
    ConfereDocumento();
    Transaction transacao(dados_.ctx.db);
    TFrmCadPadrao::ActConfirmarExecute();
    // Every company has a configuration row. Reopening it to find out would drop what has been typed there.
    if (!DataWork.IsEmpty() && config_.IsEmpty())
        config_.Append();
    if (config_.State() == DataSetState::Insert)
        GravaDados(config_);
    transacao.Commit();
}

void TFrmConfiguracoes::ActCancelarExecute()
{
    if (Cancela())
        config_.Cancel();
}

} // namespace velvora
