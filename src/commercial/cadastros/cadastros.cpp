/*
 * Opens the small registers with fixed queries and prepares the rows that users add to them. The
 * constructor ties each dataset to its table and sets the starting values of new rows, which later
 * inserts rely on. Each query method then replaces the content of its dataset, so a list and a
 * single record of the same register are not open together. Optional filters are appended to the
 * SQL before the ordering, with their values passed as parameters.
 */
#include "commercial/cadastros/cadastros.h"

#include "shell/contexto.h"

namespace velvora {

Cadastros::Cadastros(Contexto& ctx)
    : CdsAgenda(ctx.db, "agenda"), CdsBancos(ctx.db, "bancos"), CdsBandeiras(ctx.db, "bandeiras_tef"),
      CdsPedidoClass(ctx.db, "classificacao"), CdsFormaPag(ctx.db, "forma_pagto"), CdsContador(ctx.db, "contador"),
      CdsCentroCusto(ctx.db, "centrocusto"), CdsPlanoConta(ctx.db, "planoconta"), CdsPNMaster(ctx.db, "planoconta"),
      CdsPais(ctx.db, "cod_pais"), CdsCNAE(ctx.db, "cnae"), CdsCST(ctx.db, "cst"), CdsCFOP(ctx.db, "cfop"),
      CdsCSOSN(ctx.db, "csosn"), CdsTabelaComissao(ctx.db, "tabela_comissao")
{
    CdsBancos.NewRowsGet();
    CdsPedidoClass.NewRowsGet({{"TIPO_MOVIMENTO", MovimentoDaClassificacao::Entrada}, {"APROPRIAR_ICMS_AP", "N"}});
    CdsFormaPag.NewRowsGet({{"ATIVO", "T"}});
    CdsContador.NewRowsGet();
    CdsCentroCusto.NewRowsGet({{"ATIVO", "T"}});
    CdsPlanoConta.NewRowsGet({{"ATIVO", "T"}});

    // Date and time are read when the row is added, not when this object is built, hence a handler
    // in place of fixed values. The handler keeps this object's address and a reference to the
    // context's clock, so both must stay in place while the dataset is in use.
    CdsAgenda.OnNewRecord = [this, &relogio = ctx.relogio] {
        CdsAgenda.SetNewKey();
        CdsAgenda.Set(
            {{"IDFUNC", 0}, {"DATA", relogio.DataAtual()}, {"HORA", relogio.HoraAtual()}, {"CONCLUIDO", "N"}});
    };

    // The product is looked up when the band is added, so a new band follows the latest
    // Dados_TabelaComissao call. Before the first such call it is 0.
    CdsTabelaComissao.OnNewRecord = [this] {
        CdsTabelaComissao.SetNewKey();
        CdsTabelaComissao.Set("IDPRODUTO", produtoDasFaixas_);
    };
    CdsTabelaComissao.SetDisplayFormat({"FAIXA_INI", "FAIXA_FIM"}, ctx.paf.gMascaraDec());
    CdsTabelaComissao.SetDisplayFormat({"COMISSAO"}, "##,##0.00");
}

bool Cadastros::Dados_Agenda(int idFuncionario, QDate inicio, QDate fim, const QString& concluido)
{
    // Both end dates are included. "Sim" is compared as "S" and "n" as "N".
    Sql sql("select * from agenda where data between :inicio and :fim and concluido = :concluido",
            {{"inicio", inicio}, {"fim", fim}, {"concluido", concluido.left(1).toUpper()}});
    // Any number that is not positive leaves the employee out of the filter. The condition has to
    // be added before the ordering below.
    if (idFuncionario > 0)
        sql.Add("and idfunc = :funcionario", {{"funcionario", idFuncionario}});
    return CdsAgenda.Open(sql.Add("order by data, hora"));
}

bool Cadastros::Dados_Banco()
{
    return CdsBancos.Open("select * from bancos order by id");
}

bool Cadastros::Dados_Bandeiras()
{
    return CdsBandeiras.Open("select * from bandeiras_tef order by codigo");
}

bool Cadastros::Dados_PedidoClassificacao(MovimentoDaClassificacao movimento, int id, bool somenteDaLista)
{
    // An id ends the choice here: neither the movement nor the list flag can hide the row asked
    // for.
    if (id != 0)
        return CdsPedidoClass.Open("select * from classificacao where id = :id", {{"id", id}});

    // "where true" lets either optional condition start with "and", whether or not the other is
    // present.
    Sql sql("select * from classificacao where true");
    if (movimento != MovimentoDaClassificacao::Todos)
        sql.Add("and tipo_movimento = :movimento", {{"movimento", movimento}});
    if (somenteDaLista)
        sql.Add("and exibe_lista = 'S'");
    return CdsPedidoClass.Open(sql.Add("order by descricao"));
}

bool Cadastros::Dados_FormaPagto()
{
    return CdsFormaPag.Open("select * from forma_pagto order by descricao");
}

bool Cadastros::Dados_Contador()
{
    return CdsContador.Open("select * from contador order by id");
}

// Replaces the full list in CdsContador with at most the matching row; call the version without an
// id to get the list back.
bool Cadastros::Dados_Contador(int id)
{
    return CdsContador.Open("select * from contador where id = :id", {{"id", id}});
}

bool Cadastros::Dados_CentroCusto()
{
    return CdsCentroCusto.Open("select * from centrocusto order by id");
}

bool Cadastros::Dados_CentroCusto(int id)
{
    return CdsCentroCusto.Open("select * from centrocusto where id = :id", {{"id", id}});
}

bool Cadastros::Dados_PlanoConta()
{
    return CdsPlanoConta.Open("select * from planoconta order by id");
}

bool Cadastros::Dados_PlanoConta(int id)
{
    return CdsPlanoConta.Open("select * from planoconta where id = :id", {{"id", id}});
}

// Uses a dataset of its own over the same table, so choosing a master account leaves the rows open
// in CdsPlanoConta alone.
bool Cadastros::Dados_PNMaster()
{
    return CdsPNMaster.Open("select * from planoconta where tipo_conta = 'M' and ativo = 'T' order by id");
}

bool Cadastros::Dados_Pais()
{
    return CdsPais.Open("select * from cod_pais order by pais");
}

// The code must match the stored text exactly; nothing is stripped or padded here.
bool Cadastros::Dados_CNAE(const QString& subclasse)
{
    return CdsCNAE.Open("select * from cnae where subclasse = :subclasse", {{"subclasse", subclasse}});
}

bool Cadastros::Dados_CST()
{
    return CdsCST.Open("select * from cst order by codigo");
}

// The codes are compared as text. With the flag, 1102, 5102, 6102 come out as 5102, 6102, 1102:
// the case puts the groups in order, and the code sorts within each.
bool Cadastros::Dados_CFOP(bool saidasPrimeiro)
{
    // The exits' codes begin with 5, 6 or 7.
    return CdsCFOP.Open(saidasPrimeiro ? "select * from cfop order by case when cfcod >= '5' then 0 else 1 end, cfcod"
                                       : "select * from cfop order by cfcod");
}

bool Cadastros::Dados_CSOSN()
{
    return CdsCSOSN.Open("select * from csosn order by codigo");
}

bool Cadastros::Dados_TabelaComissao(int idProduto)
{
    // Kept for the new-record handler, which has no other way to know the product when the query
    // finds no bands.
    produtoDasFaixas_ = idProduto;
    return CdsTabelaComissao.Open("select * from tabela_comissao where idproduto = :produto order by faixa_fim",
                                  {{"produto", idProduto}});
}

} // namespace velvora
