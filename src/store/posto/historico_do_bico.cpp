/*
 * Answers each question about the nozzle with a query of its own and keeps no results between
 * calls. Fuellings are found by the nozzle's number on the concentrator and interventions by its
 * key, so the two identifiers must belong to the same nozzle. Coupons count by the day of issue,
 * and notes without a coupon by the day of the fuelling.
 */
#include "store/posto/historico_do_bico.h"

namespace velvora::posto {
namespace {

QString ComStatus(StatusAbastecimento status)
{
    return QString("status_abastec = %1").arg(int(status));
}

// A coupon number that is null counts as 0, so either means that there is no coupon.
QString ComNotaSemCupom()
{
    return ComStatus(StatusAbastecimento::EmitidoNF) + " and coalesce(coo_cupom, 0) = 0";
}

} // namespace

// `colunas` and `condicao` become part of the SQL text, so values must come in `parametros`. The
// condition follows an `and`: one with an `or` needs its own brackets, and it may end in an `order
// by`.
Row HistoricoDoBico::Consulta(const QString& colunas, const QString& condicao, Params parametros) const
{
    parametros.push_back({"bico", numero_});
    return db_.SelectRow(
        QString("select first 1 %1 from abastecimentos where num_bico = :bico and %2").arg(colunas, condicao),
        parametros);
}

bool HistoricoDoBico::VerificaMovtoBicoAbast(QDate dia) const
{
    return Consulta("id", "data_abast = :dia", {{"dia", dia}}).Exists();
}

bool HistoricoDoBico::VerificaMovimentoBico(QDate dia) const
{
    return Consulta("id", "data_emissao > :dia", {{"dia", dia}}).Exists();
}

bool HistoricoDoBico::VerificaMovimentoBicoNF(QDate dia) const
{
    return Consulta("id", "data_abast > :dia and " + ComNotaSemCupom(), {{"dia", dia}}).Exists();
}

double HistoricoDoBico::RetornaEncerranteUltZ(QDate dia) const
{
    // Two fuellings at the same hour are told apart by the reading: of 500 and 520, 520 is the
    // later.
    const auto ultimo = "data_abast <= :dia and remanecente = 'N' "
                        "order by data_abast desc, hora_abastec desc, encerrante desc";
    return Consulta("encerrante", ultimo, {{"dia", dia}}).At(0).Float();
}

double HistoricoDoBico::RetornaEncerranteFim(QDate dia) const
{
    return Consulta("max(encerrante)", "data_abast = :dia", {{"dia", dia}}).At(0).Float();
}

double HistoricoDoBico::RetornaQuantVendida(QDate dia) const
{
    // The brackets keep the `or` within this nozzle. A fuelling of the 10th whose coupon was
    // issued on the 11th counts as sold after the 10th, and one that meets both conditions is
    // summed once.
    const QString vendidos = QString("(data_emissao > :dia or data_abast > :dia and %1)").arg(ComNotaSemCupom());
    return Consulta("sum(litros)", vendidos, {{"dia", dia}}).At(0).Float();
}

double HistoricoDoBico::RetornaQuantVendidaPeriodo(QDate dia, QTime hora, Horario horario) const
{
    // Coupons are placed by the hour of issue, notes by that of the fuelling. Both comparisons
    // include the hour itself, so a sale at exactly that time is counted on either side of it.
    const QString vendidos = QString("(%1 and data_emissao = :dia and cast(hora_emissao as time) %3 :hora "
                                     "or %2 and data_abast = :dia and cast(hora_abastec as time) %3 :hora)")
                                 .arg(ComStatus(StatusAbastecimento::EmitidoCF), ComNotaSemCupom(),
                                      QString(horario == Horario::Ate ? "<=" : ">="));
    return Consulta("sum(litros)", vendidos, {{"dia", dia}, {"hora", hora}}).At(0).Float();
}

HistoricoDoBico::Vespeb HistoricoDoBico::RetornaDadosVespeb(QDate dia) const
{
    // Takes in all the day's interventions: their variations are added up, while the reading is
    // the highest.
    const Row soma = db_.SelectRow(
        "select sum(vespeb) vespeb, max(encerrante_in) enc_in from placas_abastec where data = :dia and id_bico = :bico",
        {{"dia", dia}, {"bico", id_}});
    return {soma["VESPEB"].Float(), soma["ENC_IN"].Float()};
}

std::optional<HistoricoDoBico::Descontinuidade> HistoricoDoBico::RetornaDadosDescontinuidade(QDate dia) const
{
    const Row placa =
        db_.SelectRow("select * from placas_abastec where data = :dia and id_bico = :bico order by hora, id",
                      {{"dia", dia}, {"bico", id_}});
    // An empty result, unlike zeros, lets the caller tell a day without interventions from a
    // totalizer that reads 0.
    if (!placa.Exists())
        return {};
    return Descontinuidade{placa["ENCERRANTE_OUT"].Float(), placa["ENCERRANTE_IN"].Float(), placa["HORA"].Time()};
}

} // namespace velvora::posto
