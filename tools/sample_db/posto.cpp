// The forecourt: its equipment, the fuel that comes in and the fuellings, as the concentrator's program records them.
#include "shell/rotinas/posto.h"
#include "base/arredondamento.h"
#include "commercial/pedidos/pedidos.h"
#include "sample_db/amostra.h"
#include "sample_db/loja.h"
#include "shell/rotinas/estoque.h"
#include "shell/rotinas/precos.h"
#include "store/posto/dm_posto.h"

namespace velvora::amostra {
namespace {

using namespace std::chrono_literals;
using enum StatusAbastecimento;

// Counted from 0, so it is the tenth day of the period.
constexpr int diaDaIntervencao = 9;
// Multiplied by the nozzle's number, so that the nozzles start apart: "01" at 120,000, "02" at
// 240,000 and "03" at 360,000.
constexpr double primeiroEncerrante = 120'000;
constexpr double litrosDaAfericao = 20;

// The nozzle's meter as its last fuelling left it. Readings only grow, so the highest one is the
// latest. Before the first fuelling there is none, and the start is worked out from the nozzle's
// number, which must therefore be numeric text.
double Encerrante(Loja& loja, const QString& bico)
{
    const Value ultimo =
        loja.ctx.db.Scalar("select max(encerrante) from abastecimentos where num_bico = :bico", {{"bico", bico}});
    return ultimo.IsNull() ? primeiroEncerrante * bico.toInt() : ultimo.Float();
}

// Steps of 2.5 litres come to whole cents at the sample prices.
Row NovoAbastecimento(Loja& loja, const QString& numero, StatusAbastecimento status)
{
    Connection& db = loja.ctx.db;
    // Goes from the nozzle through its tank to the product, so the fuel and its price follow from
    // the nozzle alone. The nozzle must be registered with a tank first.
    const Row bico = db.SelectRow("select b.*, t.id_produto, p.descricao, p.preco_venda from bicos_abastec b "
                                  "join tanques_abastec t on t.id = b.id_tanque join produtos p on p.id = t.id_produto "
                                  "where b.bico_concentrador = :bico",
                                  {{"bico", numero}});
    // A sale takes from 20 to 57.5 litres, as the draw goes from 0 to 15. A gauging takes a fixed
    // amount.
    const double litros = status == Afericao ? litrosDaAfericao : 20 + 2.5 * loja.Sorteia(16);
    loja.ctx.relogio.Dormir(3min);
    // ENCERRANTE is the reading after the fuelling: the first 30 litres at nozzle "01" take it
    // from 120,000 to 120,030. The old reading is fetched before the row goes in, so it does not
    // count itself. At 5.88 those litres come to 176.40.
    const int id = db.Insert("abastecimentos", {{"NUM_BICO", numero},
                                                {"ID_BICO", bico["ID"]},
                                                {"ID_BOMBA", bico["ID_BOMBA"]},
                                                {"ID_TANQUE", bico["ID_TANQUE"]},
                                                {"IDPRODUTO", bico["ID_PRODUTO"]},
                                                {"DESCRICAO", bico["DESCRICAO"]},
                                                {"DATA", loja.Hoje()},
                                                {"HORA", loja.ctx.relogio.HoraAtual()},
                                                {"DATA_ABAST", loja.Hoje()},
                                                {"HORA_ABASTEC", loja.ctx.relogio.HoraAtual()},
                                                {"ENCERRANTE", Encerrante(loja, numero) + litros},
                                                {"LITROS", litros},
                                                {"PRECO_UNIT", bico["PRECO_VENDA"]},
                                                {"VALOR_TOTAL", Truncar(litros * bico["PRECO_VENDA"].Float())},
                                                {"STATUS_ABASTEC", status},
                                                {"AUTOMATICO", "S"}});
    // Read back so that the caller has the new ID along with the values as stored.
    return db.SelectRow("select * from abastecimentos where id = :id", {{"id", id}});
}

// Sells one fuelling for each nozzle on a single coupon of the forecourt's printer. The fuelling
// is recorded first, because the item takes its product and litres from it; then the two rows are
// linked in both directions.
void VendeNoCupom(Loja& loja, const QStringList& bicos)
{
    Pedidos& pedidos = *loja.dados.pedidos;
    AbreCupom(loja, loja.pista);
    for (const QString& bico : bicos) {
        const Row abastecimento = NovoAbastecimento(loja, bico, EmitidoCF);
        const double litros = abastecimento["LITROS"].Float();
        pedidos.IncluiItem({.produto = abastecimento["IDPRODUTO"].Int(), .quantidade = litros});
        // The item is found by the nozzle's place in the list: with "01" and "02", nozzle "02" is
        // item 2. This needs the items to be added in the list's order and no nozzle to appear
        // twice, as indexOf answers the first match. EI is the reading before the fuelling, worked
        // back from EF: 120,030 less 30 litres gives 120,000.
        loja.ctx.db.Update("pedido_itens", {{"IDPEDIDO", pedidos.Id()}, {"NUM_ITEM", int(bicos.indexOf(bico)) + 1}},
                           {{"ID_ABASTECIMENTO", abastecimento["ID"]},
                            {"ID_BICO", abastecimento["ID_BICO"]},
                            {"ID_BOMBA", abastecimento["ID_BOMBA"]},
                            {"ID_TANQUE", abastecimento["ID_TANQUE"]},
                            {"EI", abastecimento["ENCERRANTE"].Float() - litros},
                            {"EF", abastecimento["ENCERRANTE"]}});
        // AbreCupom has already moved the counter on, so `coo` is the number of this coupon until
        // the next one opens.
        loja.ctx.db.Update("abastecimentos", {{"ID", abastecimento["ID"]}},
                           {{"COO_CUPOM", loja.pista.coo},
                            {"NUMSERIEECF", loja.pista.serie},
                            {"DATA_EMISSAO", loja.Hoje()},
                            {"HORA_EMISSAO", loja.ctx.relogio.HoraAtual()}});
    }
    // The header is marked and saved before FechaCupom, which pays and finalises the order.
    pedidos.CdsPedidos.Edit();
    pedidos.CdsPedidos.Set({{"ABASTECIMENTO", "S"}, {"STATUS_ABASTEC", EmitidoCF}});
    pedidos.GravaCabecalhoPedido();
    FechaCupom(loja, loja.pista);
}

// The note takes its product and litres from the fuelling, and its number is known only once it is
// issued, so the fuelling is completed afterwards.
void VendeComNotaManual(Loja& loja, const QString& bico)
{
    const Row abastecimento = NovoAbastecimento(loja, bico, EmitidoNF);
    const QString nota = EmiteNotaManual(loja, {{abastecimento["IDPRODUTO"].Int(), abastecimento["LITROS"].Float()}});
    loja.ctx.db.Update("abastecimentos", {{"ID", abastecimento["ID"]}}, {{"NOTAFISCAL_NUM", nota}});
}

// Records the exchange of a seal on a nozzle's pump. The seal taken off is fixed as L0001, which
// InstalaPosto puts on the first pump, so only the nozzles "01" and "02" fit. The readings before
// and after are equal, as no fuel is recorded in between.
void TrocaOLacre(Loja& loja, const QString& bico)
{
    Connection& db = loja.ctx.db;
    db.Insert("placas_abastec",
              {{"ID_BICO", db.Scalar("select id from bicos_abastec where bico_concentrador = :bico", {{"bico", bico}})},
               {"DATA", loja.Hoje()},
               {"HORA", loja.ctx.relogio.HoraAtual()},
               {"MOTIVO", "TROCA DO BLOCO MEDIDOR"},
               {"NOME", "PAULO HENRIQUE SOUZA"},
               {"CNPJ", "60701190000104"},
               {"CPF", "12345678909"},
               {"NUM_LACRE_OUT", "L0001"},
               {"NUM_LACRE_IN", "L0101"},
               {"ENCERRANTE_OUT", Encerrante(loja, bico)},
               {"ENCERRANTE_IN", Encerrante(loja, bico)},
               {"VESPEB", 0}});
}

// Fills `combustiveis` with petrol at 0 and ethanol at 1. The tanks and the purchases pick the
// fuels by these positions, so the order of the rows must stay.
void CadastraCombustiveis(Loja& loja)
{
    Connection& db = loja.ctx.db;
    loja.combustiveis = Insere(db, "produtos", {"DESCRICAO", "EAN13", "CODIGO_NCM", "PRECO_COMPRA", "PRECO_VENDA"},
                               {
                                   {"GASOLINA COMUM", "7890000000956", "27101259", 5.1, 5.88},
                                   {"ETANOL HIDRATADO", "7890000000963", "22071090", 3.3, 3.96},
                               },
                               {{"GRUPO", db.Insert("grupo", {{"DESCRICAO", "COMBUSTÍVEIS"}})},
                                {"COMBUSTIVEL", "S"},
                                {"FRACIONADO", "S"},
                                {"UNIDADE", "LT"},
                                {"ESTOQUE", 3000},
                                {"TRIBUTACAO", 1},
                                {"ALIQUOTA_ICMS", 0},
                                {"CST_INTERNO", "060"},
                                {"CFOP_INTERNO", "5656"},
                                {"CST_PIS", "04"},
                                {"CST_COFINS", "04"},
                                {"IPPT", "T"},
                                {"IAT", "T"}});
    // Needs the fuels to be in `produtos` already, so it follows their insertion.
    GeraEstoqueEmpresa(loja.ctx, todosOsProdutos, loja.ctx.IdEmpresaAtual);
    for (const int combustivel : loja.combustiveis)
        InsereAliquotaProduto(loja.ctx, combustivel, {"SP", "060", "5656", 0, 0, {}});
    loja.distribuidora = db.Insert("contato", {{"NOME", "COMBUSTÍVEIS PLANALTO LTDA"},
                                               {"TIPO_CONTATO", "F"},
                                               {"CNPJ_CPF", "27865757000102"},
                                               {"INSC_RG", "ISENTO"},
                                               {"ENDERECO", "AVENIDA DAS REFINARIAS"},
                                               {"NUM_END", "3000"},
                                               {"BAIRRO_END", "CASCATA"},
                                               {"CIDADE_END", "PAULÍNIA"},
                                               {"UF_END", "SP"},
                                               {"CEP_END", "13140000"},
                                               {"CODCIDADE", "3536505"},
                                               {"DATA_CAD", loja.Hoje()}});
}

} // namespace

// Each kind of equipment refers to IDs made before it: tanks need the fuels, seals need the pumps,
// and nozzles need both tanks and pumps. The order of the inserts follows from that.
void InstalaPosto(Loja& loja)
{
    Connection& db = loja.ctx.db;
    CadastraCombustiveis(loja);
    if (!db.Exists("select 1 from config_posto"))
        db.Insert("config_posto", {{"TIPO_CBC", 0}, {"PORTA_CBC", 0}, {"DECIMAIS_ENCERRANTE", 2}});

    // Each fuel has one tank, whose initial 3000 equals the stock given to the product; a change
    // to one figure calls for the same change to the other.
    const std::vector<int> tanques =
        Insere(db, "tanques_abastec", {"TANQUE_NUMERO", "ID_PRODUTO", "CAPACIDADE"},
               {{1, loja.combustiveis[0], 15'000}, {2, loja.combustiveis[1], 10'000}}, {{"ESTOQUE_INICIAL", 3000}});
    const std::vector<int> bombas = Insere(db, "bombas_abastec", {"BOMBA_NUMERO", "SERIE", "MODELO", "TIPO_MEDICAO"},
                                           {{1, "B-2041", "DUPLA 2000", 1}, {2, "B-0977", "SIMPLES 90", 0}},
                                           {{"FABRICANTE", "BOMBAS EXEMPLO S.A."}});
    Insere(db, "bombas_lacres", {"ID_BOMBA", "NUM_LACRE"},
           {{bombas[0], "L0001"}, {bombas[0], "L0002"}, {bombas[1], "L0003"}}, {{"DATA_APLIC", QDate(2022, 5, 20)}});
    // Nozzles "01" and "03" draw petrol from the same tank through different pumps, and "02" draws
    // ethanol. Abastece names the nozzles by these texts, so they must match exactly.
    Insere(db, "bicos_abastec", {"BICO_CONCENTRADOR", "ID_TANQUE", "ID_BOMBA"},
           {{"01", tanques[0], bombas[0]}, {"02", tanques[1], bombas[0]}, {"03", tanques[0], bombas[1]}});
}

// Buys on days 3, 17 and 31, as far as the period reaches. Adding the day keeps the note numbers
// apart: 7703, 7717 and 7731.
void CompraCombustiveis(Loja& loja)
{
    if (const int dia = loja.DiaDoPeriodo(); dia % 14 == 3)
        LancaCompra(loja, loja.distribuidora, 7700 + dia, {{loja.combustiveis[0], 1500}, {loja.combustiveis[1], 500}});
}

// Two coupons are issued each day, one for the nozzles "01" and "02" and one for "03". The other
// events fall on set days between and after them.
void Abastece(Loja& loja)
{
    const int dia = loja.DiaDoPeriodo();
    VendeNoCupom(loja, {"01", "02"});
    // Day 9 also leaves 2 when divided by 7, so the gauging below follows the exchange of the seal
    // on that same day. Gaugings fall on days 2, 9, 16 and so on.
    if (dia == diaDaIntervencao)
        TrocaOLacre(loja, "01");
    if (dia % 7 == 2)
        NovoAbastecimento(loja, "01", Afericao);
    VendeNoCupom(loja, {"03"});
    // Days 10, 26 and 42, as far as the period reaches.
    if (dia % 16 == 10)
        VendeComNotaManual(loja, "02");
    // These two get neither a coupon nor a note, so they are still to be billed when the period
    // ends.
    if (loja.Hoje() == loja.ultimoDia) {
        NovoAbastecimento(loja, "01", Pendente);
        NovoAbastecimento(loja, "02", Pendente);
    }

    // Comes after all of the day's fuellings, so that one update for each fuel covers them.
    TDmPosto posto(loja.ctx);
    for (const int combustivel : loja.combustiveis)
        posto.AtualizaEstoqueDoCombustivel(combustivel);
}

} // namespace velvora::amostra
