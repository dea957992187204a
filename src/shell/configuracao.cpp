/*
 * Copies the columns that the rules ask for most out of two rows into typed members, once, at
 * construction. Later changes to the rows do not reach those members. The accountant's number and
 * the SAT signature are not filled here and start empty.
 */
#include "shell/configuracao.h"

#include "data/table.h"

namespace velvora {

// Rows with the tables' columns but no values, so that reading by name works before any company is
// loaded.
Configuracao::Configuracao() : Configuracao(Row(Table::Named("empresa").fields), Row(Table::Named("config").fields)) {}

Configuracao::Configuracao(Row linhaDaEmpresa, Row linhaDaConfiguracao)
    : empresa(std::move(linhaDaEmpresa)), linha(std::move(linhaDaConfiguracao))
{
    // Read from the members, as the parameters have been moved from by now.
    RazaoSocialEmpresa = empresa["RAZAO_SOCIAL"].Text();
    TipoEmpresa = linha["TIPO_EMPRESA"].As<RamoDaEmpresa>();
    IndiceTijolo = linha["INDICE_TIJOLO"].Float();
    IndiceIsopor = linha["INDICE_ISOPOR"].Float();
    IndiceOutros = linha["INDICE_OUTROS"].Float();
    GrupoPadrao = linha["GRUPO_PADRAO"].Int();
    TipoComissao = linha["TIPO_COMISSAO"].As<ModoDeComissao>();
    MargemLucroPadrao = linha["MARGEM_LUCRO"].Float();
    TipoCalculoPreco = linha["TIPO_CALC_PERC"].As<CalculoDePreco>();
    DiasAgenda = linha["DIAS_AGENDA"].Int();
    ModeloPedido = linha["MODELO_PEDIDO"].As<ModeloDePedido>();
    CodigoReceita = linha["COD_RECEITA"].Text();

    // The columns run from Monday to Sunday, as TemComissaoIntegral expects: Monday is 0, Sunday
    // 6. Anything but "F" means full commission.
    for (size_t dia = 0; dia < ComissaoIntegral.size(); ++dia)
        ComissaoIntegral[dia] = linha[colunasDeComissaoIntegral[dia]] != "F";

    AtualizarPreco = linha["ATUALIZAR_PRECO"].Flag();
    PedidoEditarCliente = linha["PED_EDITAR_CLI"].Flag();
    ConfirmaLancCaixa = linha["CONF_LANC_CAIXA"].Flag();
    NumPedidoSequencial = linha["NUMPED_SEQ"].Flag();
    VerificaGtin = linha["VERIFICA_GTIN"].Flag();
    GerarGtin = linha["GERAR_GTIN"].Flag();

    EstoqueNegativo = linha["ESTOQUE_NEGATICO"] != "N";
    PermitirValorNegativo = linha["PERMITIRVALORNEGATIVO"] != "N";
    ControlarEstoqueComposto = linha["CONTROLAR_ESTCOMP"] != "N";
}

} // namespace velvora
