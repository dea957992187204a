#include "commercial/cadastros/forms/frm_tab_ncm.h"

#include "commercial/cadastros/consultas/tabela_ncm.h"
#include "shell/contexto.h"
#include "ui/form_mensagem.h"

namespace velvora {

TFrmTabNCM::TFrmTabNCM(Contexto& ctx)
    : TFrmPadrao(ctx.prompts, "Consultar Código NCM"), ctx_(ctx), codigos_(ctx.db, "ncm")
{
    Corpo().Campo(" Descrição NCM ", descricao_).Limite(100).Estica().AoSair([this] { Localiza(); });
    lista_ = &Corpo().Grade(codigos_, {{"Código", "CODIGO"},
                                       {"Ex", "EXCECAO"},
                                       {"Tab.", "TABELA"},
                                       ui::Coluna("Aliq.Nac", "ALIQ_NACIONAL").Casas(2),
                                       ui::Coluna("Aliq.Imp", "ALIQ_IMPORTACAO").Casas(2),
                                       {"Descrição", "DESCRICAO"}});
    lista_->AoEscolher([this] {
        sCodigo = codigos_["CODIGO"].Text();
        sExcecao = codigos_["EXCECAO"].Int();
        Close();
    });
    Tamanho(900, 500);
}

void TFrmTabNCM::FormShow()
{
    if (TabelaNcmVazia(ctx_))
        CarregaTabela();
    codigos_.OpenEmpty();
    descricao_->Foca();
}

void TFrmTabNCM::CarregaTabela()
{
    prompts_.Informar("A tabela NCM ainda está vazia. Escolha a seguir o arquivo CSV da tabela IBPTax, que traz os "
                      "códigos NCM e suas descrições, para carregá-la.");
    const std::optional<QString> arquivo =
        prompts_.EscolherCaminho(Prompts::Escolha::AbrirArquivo, "Abrir tabela IBPTax", "Tabela IBPTax (*.csv)",
                                 ctx_.instalacao.Caminho("tabela"));
    if (!arquivo)
        return;
    ui::TFormMensagem espera("Aguarde... Carregando a tabela NCM!");
    espera.mostrar();
    ImportaDadosTabelaNCM(ctx_, *arquivo, espera.Andamento());
}

void TFrmTabNCM::Localiza()
{
    codigos_.Open("select * from ncm where descricao containing :texto", {{"texto", descricao_->Texto()}});
    // Here, since the database would sort each description at the column's full width.
    codigos_.SortBy("DESCRICAO");
    codigos_.First();
    lista_->Foca();
}

} // namespace velvora
