/*
 * Edits the payment forms that Documento later reads to work out a document's kind and its
 * instalments. The constructor lays out the record and the list over one shared dataset, which
 * opens when the window is shown and closes with it.
 */
#include "commercial/documentos/forms/frm_cad_forma_pag.h"

#include "commercial/cadastros/cadastros.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/documentos/documento.h"
#include "commercial/documentos/forms/frm_lancamento.h"

namespace velvora {

TFrmCadFormaPag::TFrmCadFormaPag(TDmViduDad& dados)
    : TFrmCadPadrao(dados.ctx.prompts, "Cadastro de Forma de Pagamento", dados.cadastros->CdsFormaPag),
      cadastros_(*dados.cadastros)
{
    ui::Painel& ficha = Corpo().Aba("Cadastro");
    ficha.Campo("Código", "ID").SomenteLeitura().Campo("Descrição", "DESCRICAO").Maiusculas();
    // PelaFormaDePagamento passes this text on as the terms, and the count beside it as the number
    // of instalments. For payment after 30, 60 and 90 days they are "30/60/90" and 3.
    ficha.Linha().Campo("Forma de Pagamento (Quandidade de Dias separados por \"/\")", "FORMA_PAGTO");
    ficha.Campo("Quant.Pagtos", "QUANT_PAGTOS");
    ficha.Linha().Radio(" Tipo de Pagamento ", "TIPO_PAGTO",
                        ui::PorIndice({"0 - A Vista", "1 - A Prazo", "2 - Contra-Apresentação"}));
    // Options are stored by position, which must match the order of TipoDeDocumento.
    ficha.Radio(" Tipo de Documento ", "TIPO_DOCUMENTO", OpcoesDeTipoDeDocumento(), 2);

    ui::Painel& opcoes = ficha.Grupo("Opções");
    // Without the first mark, PelaFormaDePagamento returns nothing and the document gets no
    // accounts from this form.
    opcoes.Marca("Gerar Contas a Pagar / Receber", "GERAR_CONTA").Marca("Gerar Movimento de Caixa", "MOVIMENO_CAIXA");
    opcoes.Marca("Ativo", "ATIVO", "T", "F");

    ui::Painel& operadora = ficha.Grupo("CNPJ da operadora de cartão");
    // Shown for option 2, Cartao.
    operadora.VisivelSe([this] { return DataWork["TIPO_DOCUMENTO"].As<TipoDeDocumento>() == TipoDeDocumento::Cartao; });
    operadora.Campo({}, "CNPJ_OPERADORA").Maiusculas();

    lista_ = &Corpo()
                  .Aba("Consulta")
                  .Grade(DataWork, {{"Código", "ID"},
                                    {"Descrição", "DESCRICAO"},
                                    {"Conta", "GERAR_CONTA"},
                                    {"Caixa", "MOVIMENO_CAIXA"},
                                    ui::Coluna("Ativo", "ATIVO").Marca("T", "F")});
    BotoesVerticais();
    FocoAoIncluir("DESCRICAO");
    Tamanho(820, 450);
}

void TFrmCadFormaPag::FormShow()
{
    cadastros_.Dados_FormaPagto();
    lista_->Foca();
}

void TFrmCadFormaPag::FormClose()
{
    TFrmCadPadrao::FormClose();
    DataWork.Close();
}

} // namespace velvora
