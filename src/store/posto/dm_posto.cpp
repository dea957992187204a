#include "store/posto/dm_posto.h"

#include "base/arredondamento.h"
#include "base/exige.h"
#include "base/texto.h"
#include "commercial/documentos/movimenta_estoque.h"
#include "data/saving.h"
#include "data/transaction.h"
#include "shell/rotinas/estoque.h"
#include "shell/rotinas/posto.h"
#include "store/posto/movimento_de_combustivel.h"

namespace velvora {
namespace {

constexpr char mascaraDeLitros[] = "#,##0.000";
constexpr int digitosDoBico = 2;
constexpr int maisCasasDoEncerrante = 4;

constexpr char sqlBicos[] = "select b.*, t.tanque_numero, bo.bomba_numero, p.descricao combustivel "
                            "from bicos_abastec b left join tanques_abastec t on t.id = b.id_tanque "
                            "left join bombas_abastec bo on bo.id = b.id_bomba "
                            "left join produtos p on p.id = t.id_produto order by b.bico_concentrador";

bool Alterado(const ClientDataSet& dataset, const char* coluna)
{
    return dataset[coluna] != dataset.OldValue(coluna);
}

} // namespace

TDmPosto::TDmPosto(Contexto& contexto)
    : ctx(contexto), CdsConfigPosto(ctx.db, "config_posto"), CdsTanques(ctx.db, "tanques_abastec"),
      CdsBombas(ctx.db, "bombas_abastec"), CdsLacres(ctx.db, "bombas_lacres"), CdsBicos(ctx.db, "bicos_abastec")
{
    CdsConfigPosto.NewRowsGet({{"TIPO_CBC", TipoDeConcentrador::Nenhum}, {"PORTA_CBC", 0}, {"DECIMAIS_ENCERRANTE", 2}});
    CdsConfigPosto.BeforePost = [this] { ConfereOpcoes(); };

    CdsTanques.NewRowsGet({{"ESTOQUE_INICIAL", 0}});
    CdsTanques.BeforePost = [this] {
        ConfereTanque();
        MarcaInicioDoTanque();
    };
    CdsTanques.AfterApply = [this](const AppliedChange& alteracao) {
        for (const Row& tanque : {alteracao.before, alteracao.after})
            AtualizaEstoqueDoCombustivel(tanque["ID_PRODUTO"].Int());
    };
    CdsTanques.SetDisplayFormat({"CAPACIDADE", "ESTOQUE_INICIAL"}, mascaraDeLitros);

    CdsBombas.NewRowsGet({{"TIPO_MEDICAO", TipoDeMedicao::Digital}});
    CdsBombas.BeforePost = [this] { ConfereBomba(); };

    CdsLacres.OnNewRecord = [this] {
        CdsLacres.SetNewKey();
        CdsLacres.Set({{"ID_BOMBA", CdsBombas["ID"]}, {"DATA_APLIC", ctx.relogio.DataAtual()}});
    };
    CdsLacres.BeforePost = [this] { Exige(!CdsLacres["NUM_LACRE"].IsBlank(), "Informe o número do lacre."); };

    CdsBicos.NewRowsGet({{"ATIVO", "S"}, {"ESTOQUE_LIBERADO", "N"}, {"PERDA_PENDENTE", 0}});
    CdsBicos.BeforePost = [this] { ConfereBico(); };
    CdsBicos.SetDisplayFormat({"PERDA_PENDENTE"}, mascaraDeLitros);
}

bool TDmPosto::Dados_ConfigPosto()
{
    return CdsConfigPosto.Open("select * from config_posto order by id");
}

bool TDmPosto::Dados_Tanques()
{
    return CdsTanques.Open("select t.*, p.descricao combustivel from tanques_abastec t "
                           "left join produtos p on p.id = t.id_produto order by t.tanque_numero");
}

bool TDmPosto::Dados_Bombas()
{
    return CdsBombas.Open("select * from bombas_abastec order by bomba_numero");
}

bool TDmPosto::Dados_Lacres(int idBomba)
{
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    return CdsLacres.Open("select * from bombas_lacres where id_bomba = :bomba order by id + 0", {{"bomba", idBomba}});
}

bool TDmPosto::Dados_Bicos()
{
    return CdsBicos.Open(sqlBicos);
}

void TDmPosto::ConfereOpcoes() const
{
    const Row opcoes = CdsConfigPosto.Current();
    const int casas = opcoes["DECIMAIS_ENCERRANTE"].Int();
    Exige(casas >= 0 && casas <= maisCasasDoEncerrante,
          QString("O encerrante deve ter de 0 a %1 casas decimais.").arg(maisCasasDoEncerrante));
    if (opcoes["TIPO_CBC"].As<TipoDeConcentrador>() != TipoDeConcentrador::EmUso)
        return;
    Exige(!opcoes["BIBLIOTECA_CBC"].IsBlank(), "Informe a biblioteca do concentrador.");
    Exige(opcoes["PORTA_CBC"].Int() > 0 || !opcoes["IP_CBC"].IsBlank(),
          "Informe a porta serial ou o endereço IP do concentrador.");
}

void TDmPosto::ConfereTanque() const
{
    const int numero = CdsTanques["TANQUE_NUMERO"].Int();
    const double capacidade = CdsTanques["CAPACIDADE"].Float();
    const double estoque = CdsTanques["ESTOQUE_INICIAL"].Float();
    Exige(numero > 0, "Informe o número do tanque.");
    Exige(!Alterado(CdsTanques, "TANQUE_NUMERO") || !ExisteTanque(ctx, numero), "Já existe um tanque com este número.");
    Exige(CdsTanques["ID_PRODUTO"].Int() > 0, "Informe o combustível do tanque.");
    Exige(capacidade > 0, "Informe a capacidade do tanque.");
    Exige(estoque >= 0 && estoque <= capacidade, "O estoque inicial deve ficar entre zero e a capacidade do tanque.");
}

// A tank that joins a fuel which has tanks and a history already is in its book from today, holding its initial
// stock then, so that what the other tanks held before stays as it was. The tanks of a fuel that has not moved yet, as
// at a station being set up, hold its whole history, purchases typed in later for earlier days included.
void TDmPosto::MarcaInicioDoTanque()
{
    if (!Alterado(CdsTanques, "ID_PRODUTO"))
        return;
    const auto sqlHistoria = R"(
        select 1 from rdb$database
        where exists (select 1 from tanques_abastec where id_produto = :produto and id is distinct from :id)
          and (exists (select 1 from compras_itens i join compras c on c.id = i.idcompra
                       where i.idproduto = :produto and i.cancelado = 'N' and c.confirmada = 'S' and c.cancelado = 'N')
               or exists (select 1 from tanques_abastec t join bicos_abastec b on b.id_tanque = t.id
                          join abastecimentos a on a.num_bico = b.bico_concentrador where t.id_produto = :produto)))";
    const bool juntaSeAUmaHistoria =
        ctx.db.Exists(sqlHistoria, {{"produto", CdsTanques["ID_PRODUTO"]}, {"id", CdsTanques["ID"]}});
    CdsTanques.Set("DATA_INICIO", juntaSeAUmaHistoria ? Value(ctx.relogio.DataAtual()) : Value());
}

void TDmPosto::ConfereBomba() const
{
    const int numero = CdsBombas["BOMBA_NUMERO"].Int();
    Exige(numero > 0, "Informe o número da bomba.");
    Exige(!Alterado(CdsBombas, "BOMBA_NUMERO") || !ExisteBomba(ctx, numero), "Já existe uma bomba com este número.");
}

// Fuellings name their nozzle by its number alone.
void TDmPosto::ConfereBico()
{
    Exige(!CdsBicos["BICO_CONCENTRADOR"].IsBlank(), "Informe o número do bico no concentrador.");
    if (Alterado(CdsBicos, "BICO_CONCENTRADOR")) {
        const Value anterior = CdsBicos.OldValue("BICO_CONCENTRADOR");
        const QString numero = ZerosEsquerda(CdsBicos["BICO_CONCENTRADOR"].Text(), digitosDoBico);
        if (anterior != numero) {
            Exige(!ExisteBico(ctx, numero), "Já existe um bico com este número.");
            Exige(!TemAbastecimentos(anterior), "Este bico tem abastecimentos e não pode mudar de número.");
        }
        CdsBicos.Set("BICO_CONCENTRADOR", numero);
    }
    Exige(CdsBicos["ID_BOMBA"].Int() > 0, "Informe a bomba do bico.");
    Exige(CdsBicos["ID_TANQUE"].Int() > 0, "Informe o tanque do bico.");
}

bool TDmPosto::TemAbastecimentos(const Value& numBico) const
{
    return ctx.db.Exists("select first 1 id from abastecimentos where num_bico = :bico", {{"bico", numBico}});
}

void TDmPosto::ExcluiTanque()
{
    Exige(!ctx.db.Exists("select 1 from bicos_abastec where id_tanque = :id", {{"id", CdsTanques["ID"]}}),
          "Há bicos ligados a este tanque. Verifique!!!");
    ExcluiEGrava(CdsTanques);
}

void TDmPosto::ExcluiBomba()
{
    Exige(!ctx.db.Exists("select 1 from bicos_abastec where id_bomba = :id", {{"id", CdsBombas["ID"]}}),
          "Há bicos ligados a esta bomba. Verifique!!!");
    Transaction transacao(ctx.db);
    ctx.db.Delete("bombas_lacres", {{"ID_BOMBA", CdsBombas["ID"]}});
    ExcluiEGrava(CdsBombas);
    transacao.Commit();
}

void TDmPosto::ExcluiBico()
{
    Exige(!TemAbastecimentos(CdsBicos.OldValue("BICO_CONCENTRADOR")),
          "Este bico tem abastecimentos. Desative-o em vez de excluir.");
    ExcluiEGrava(CdsBicos);
}

void TDmPosto::AtualizaEstoqueDoCombustivel(int produto)
{
    if (!ctx.db.Exists("select 1 from tanques_abastec where id_produto = :produto", {{"produto", produto}}))
        return;
    const auto sqlPendente = "select sum(b.perda_pendente) from bicos_abastec b "
                             "join tanques_abastec t on t.id = b.id_tanque where t.id_produto = :produto";
    const QDate hoje = ctx.relogio.DataAtual();
    const double litros = posto::EstoqueEscritural(ctx.db, produto, hoje, ctx.IdEmpresaAtual) +
                          ctx.db.Scalar(sqlPendente, {{"produto", produto}}).Float();

    Transaction transacao(ctx.db);
    ctx.db.Update("produtos", {{"ID", produto}},
                  {{"ESTOQUE", litros},
                   {"DATA_ESTOQUE", hoje},
                   {"HORA_ESTOQUE", ctx.relogio.HoraAtual()},
                   {"SINCRONIZADO", "N"}});
    GravaEstoque(ctx, produto, litros);
    transacao.Commit();
}

void TDmPosto::VerificaResolvePennciaEstoqueCombustivel(const std::vector<Row>& itens)
{
    const auto sqlPendencias = "select b.id, b.perda_pendente from bicos_abastec b "
                               "join tanques_abastec t on t.id = b.id_tanque "
                               "where t.id_produto = :produto and b.estoque_liberado = 'S' and b.perda_pendente > 0";
    Transaction transacao(ctx.db);
    for (const Row& item : itens) {
        const int produto = item["IDPRODUTO"].Int();
        if (!ctx.db.Scalar("select combustivel from produtos where id = :id", {{"id", produto}}).Flag())
            continue;
        for (const Row& bico : ctx.db.Select(sqlPendencias, {{"produto", produto}})) {
            Grava_TabMovEst(ctx, TipoMovimento::Saida, produto, bico["PERDA_PENDENTE"].Float());
            ctx.db.Update("bicos_abastec", {{"ID", bico["ID"]}}, {{"PERDA_PENDENTE", 0}});
        }
        AtualizaEstoqueDoCombustivel(produto);
    }
    transacao.Commit();
}

// As stored: CdsConfigPosto may hold an edit that is still to be confirmed.
Row TDmPosto::Opcoes() const
{
    return ctx.db.SelectRow("select * from config_posto order by id");
}

posto::Concentrador& TDmPosto::ConcentradorConfigurado()
{
    const Row opcoes = Opcoes();
    concentrador_.Configura({ctx.instalacao.Caminho(opcoes["BIBLIOTECA_CBC"].Text()), opcoes["PORTA_CBC"].Int(),
                             opcoes["IP_CBC"].Text().trimmed()});
    return concentrador_;
}

double TDmPosto::RetornaEncBicoConcentrador(const QString& numBico)
{
    const Row opcoes = Opcoes();
    if (opcoes["TIPO_CBC"].As<TipoDeConcentrador>() != TipoDeConcentrador::EmUso)
        return 0;
    return Desescalar(ConcentradorConfigurado().LeEncerrante(numBico).value_or(0), opcoes["DECIMAIS_ENCERRANTE"].Int());
}

} // namespace velvora
