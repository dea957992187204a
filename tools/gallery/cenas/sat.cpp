/*
 * Registers a scene that sends a sale to a test SAT device, prints its full and short receipts,
 * then cancels it and prints the cancellation.
 */
#include "gallery/galeria.h"
#include "store/dm_veva.h"
#include "support/sat/sat_de_teste.h"

namespace velvora::galeria {
namespace {

void Extratos(Estudio& estudio)
{
    const test::AparelhoSat aparelho;
    sat::TVEVaSAT& sat = *estudio.Servicos().veva->VEVaSAT1;
    aparelho.Liga(sat);
    test::PreencheVenda(sat);
    sat.EnviarDadosVenda();
    sat.ImprimirExtrato();
    sat.ImprimirExtratoResumido();
    sat.CancelarUltimaVenda();
    sat.ImprimirExtratoCancelamento();
}

// These settings go into the database of every scene, not just this one, since samples are kept in
// one shared list.
const Amostra ajustes{[](Connection& db) {
    db.Execute("update config set sat_qrcode = 'S', sat_versao = '0.07', cod_uf_sat = '35', ambiente_sat = 1, "
               "sat_impressora = 0, sat_tipo_rede = 0, sat_protocolo_rede = 0, sat_rede_proxy = 0");
}};
const Cena extratos{"extratos-do-sat", Extratos};

} // namespace
} // namespace velvora::galeria
