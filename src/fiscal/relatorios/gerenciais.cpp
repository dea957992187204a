/*
 * Prepares the lines of three management reports and hands them to ImprimeGerencial: the
 * configured parameters, the pending fuellings and the control of totalizers. The last two share
 * the joins that find the installed nozzles and the format of their readings. The control is the
 * intricate one, where ControleDeEncerrantes weighs each nozzle's history against the live reading
 * of the concentrator. Lines are gathered before the report is opened, so a failed query leaves
 * nothing half printed.
 */
#include "fiscal/relatorios/gerenciais.h"

#include "base/numeros.h"
#include "base/texto.h"
#include "ecf/ecf.h"
#include "ecf/identificacao_paf.h"
#include "fiscal/relatorios/impressao.h"
#include "shell/tabelas_fiscais.h"
#include "store/posto/dm_posto.h"
#include "store/posto/historico_do_bico.h"

namespace velvora::fiscal {
namespace {

constexpr int casasDoVolume = 3;

// A tail shared by two queries, each of which puts its own columns before it. The joins are inner:
// a nozzle without its tank, pump or product appears in neither report.
constexpr char dosBicosInstalados[] = "from bicos_abastec bi join tanques_abastec t on t.id = bi.id_tanque "
                                      "join bombas_abastec bo on bo.id = bi.id_bomba "
                                      "join produtos p on p.id = t.id_produto";

QString PerfilDeRequisitos(const QString& uf)
{
    static const QHash<QString, QString> perfis{{"GO", "W"}, {"RJ", "W"}, {"MS", "V"}, {"ES", "Y"}};
    // A state outside the table, such as SP, gets "ND".
    return perfis.value(uf, "ND");
}

QString Bico(const QString& numero)
{
    return "B" + ZerosEsquerda(numero, 2);
}

// "EI0000974,750 EF0001000,250 V25,500"
QString Leituras(double inicial, double final, double volume)
{
    // The width of 11 counts the comma and the decimals: 974,750 has seven characters and takes
    // four zeros. The volume is not padded.
    const auto encerrante = [](double valor) { return ZerosEsquerda(FormatarDecimal(valor, casasDoVolume), 11); };
    return QString("EI%1 EF%2 V%3").arg(encerrante(inicial), encerrante(final), FormatarDecimal(volume, casasDoVolume));
}

double Cortado(double leitura)
{
    // Cuts instead of rounding, so 10,9996 becomes 10,999.
    return Truncar(leitura, casasDoVolume);
}

// Works out the lines of one nozzle at a time. One object must serve the whole report, because it
// remembers from nozzle to nozzle whether the concentrator still answers.
class ControleDeEncerrantes {
public:
    ControleDeEncerrantes(TDmPosto& posto, QDate ultimaZ, QDate dia) : posto_(posto), ultimaZ_(ultimaZ), dia_(dia) {}

    // One line, or two when an intervention broke the day's count.
    QStringList Linhas(const Row& bico)
    {
        const QString numero = bico["BICO_CONCENTRADOR"].Text();
        const posto::HistoricoDoBico historico(posto_.ctx.db, bico["ID"].Int(), numero);
        const double concentrador = LeConcentrador(numero);
        const double inicial = EncerranteInicial(historico, concentrador);
        // Without movement on the day, the closing reading is the opening one. The live reading
        // then replaces either, provided that it is not zero, the nozzle is active and there is a
        // closing reading above zero.
        double final = historico.VerificaMovtoBicoAbast(dia_) ? Cortado(historico.RetornaEncerranteFim(dia_)) : inicial;
        if (concentrador > 0 && final > 0 && bico["ATIVO"].Flag())
            final = concentrador;

        // When neither check finds movement since the last reduction Z, the line shows zero litres
        // whatever the history sums.
        const bool vendeu = historico.VerificaMovimentoBico(ultimaZ_) || historico.VerificaMovimentoBicoNF(ultimaZ_);
        const auto linha = [&](double de, double ate, double litros) -> QString {
            return "#CE:" + Bico(numero) + "  " + Leituras(Cortado(de), Cortado(ate), vendeu ? Cortado(litros) : 0);
        };
        // A break splits the day at its time. Opening at 1000, taken out at 1200, put back at 50
        // and closing at 80 gives one line from 1000 to 1200 and another from 50 to 80, each with
        // the litres of its own side.
        const auto quebra = historico.RetornaDadosDescontinuidade(dia_);
        if (!quebra)
            return {linha(inicial, final, historico.RetornaQuantVendida(ultimaZ_))};
        return {linha(inicial, quebra->encerranteOut,
                      historico.RetornaQuantVendidaPeriodo(dia_, quebra->hora, Horario::Ate)),
                linha(quebra->encerranteIn, final,
                      historico.RetornaQuantVendidaPeriodo(dia_, quebra->hora, Horario::APartirDe))};
    }

private:
    // A concentrator that fails once is not waited for again.
    double LeConcentrador(const QString& numero)
    {
        const double leitura = concentradorResponde_ ? Cortado(posto_.RetornaEncBicoConcentrador(numero)) : 0;
        // Once false, the flag stays false: the next reading is taken as 0 without a call, and 0
        // sets it to false again. Those nozzles keep the closing reading of their history.
        concentradorResponde_ = leitura != 0;
        return leitura;
    }

    // An intervention after the last fuelling of the reduction's day has moved the totalizer since.
    double EncerranteInicial(const posto::HistoricoDoBico& historico, double concentrador) const
    {
        const double naReducao = Cortado(historico.RetornaEncerranteUltZ(ultimaZ_));
        const auto [variacao, encerranteIn] = historico.RetornaDadosVespeb(ultimaZ_);
        const bool avancou = variacao > 0 && naReducao < encerranteIn;
        const bool recuou = variacao < 0 && naReducao > encerranteIn && naReducao > concentrador;
        // The variation is added just when the reduction's reading does not reflect it yet. With
        // 1000 at the reduction, a variation of 50 and 1050 after the intervention, the opening is
        // 1050; had the reduction already read 1050, it would stay as it is.
        return avancou || recuou ? (TruncaDecimais(casasDoVolume, naReducao) + Currency(variacao)).ToDouble()
                                 : naReducao;
    }

    TDmPosto& posto_;
    QDate ultimaZ_;
    QDate dia_;
    bool concentradorResponde_ = true;
};

} // namespace

void Imprime_ParametrosPAFECF(const Contexto& ctx, TFuncoesPAF& paf)
{
    // A printer with an AAC produces this report itself, from the configuration held there, and
    // the company's state is not consulted.
    if (const ecf::TVEVaAAC* aac = paf.Impressora().AAC) {
        paf.Impressora().PafMF_RelParametrosConfiguracao(aac->IdentPAF.Paf);
        return;
    }
    const QString uf = ctx.db.Scalar("select uf from empresa where id = :id", {{"id", ctx.IdEmpresaAtual}}).Text();
    ImprimeGerencial(paf, ctx.paf.gIndiceParametro,
                     {"UF: " + uf, "PERFIL DE REQUISITO CONFIGURADO: " + PerfilDeRequisitos(uf)});
}

bool AbastecimentosPendentes(const Contexto& ctx, TFuncoesPAF& paf)
try {
    // "id + 0" has the engine sort the few rows found: ordered by "id" itself, it walks the whole primary key.
    const Sql sql = Sql("select a.num_bico, a.encerrante, a.litros")
                        .Add(dosBicosInstalados)
                        .Add("join abastecimentos a on a.num_bico = bi.bico_concentrador "
                             "where a.status_abastec = :pendente order by a.id + 0",
                             {{"pendente", StatusAbastecimento::Pendente}});
    QStringList linhas;
    for (const Row& abastecimento : ctx.db.Select(sql)) {
        const double encerrante = abastecimento["ENCERRANTE"].Float();
        const double litros = abastecimento["LITROS"].Float();
        linhas << "#AP:" + Bico(abastecimento["NUM_BICO"].Text()) + " " +
                      Leituras(encerrante - litros, encerrante, litros) + " ";
    }
    // Having nothing pending is not a failure, so it answers true after the warning. The handler
    // below turns an Erro, from the query or the printing, into false.
    if (linhas.isEmpty()) {
        ctx.prompts.Avisar("Não há abastecimentos pendentes!!");
        return true;
    }
    linhas.prepend("ABASTECIMENTOS PENDENTES");
    return ImprimeGerencial(paf, ctx.paf.gIndiceAbastec, linhas);
} catch (const Erro&) {
    return false;
}

void EmiteControleEncerranteReducaoZ(const Contexto& ctx, TFuncoesPAF& paf, TDmPosto& posto)
{
    const Sql sql = Sql("select bi.id, bi.bico_concentrador, bi.ativo")
                        .Add(dosBicosInstalados)
                        .Add("order by t.tanque_numero, bo.bomba_numero, bi.bico_concentrador");
    const Query bicos = ctx.db.Select(sql);
    if (!bicos.First().Exists())
        return;

    // The first date is where the sales start to count; the second, the printer's own day of
    // movement, is where the closing reading and any break are looked up.
    ControleDeEncerrantes controle(posto, RetornaDataUltimaRedZ(ctx), paf.Impressora().DataMovimento().date());
    QStringList linhas{"CONTROLE DE ENCERRANTES"};
    for (const Row& bico : bicos)
        linhas << controle.Linhas(bico);
    ImprimeGerencial(paf, ctx.paf.gIndiceEncerrante, linhas);
}

} // namespace velvora::fiscal
