/*
 * Opens the datasets of desks and printer settings and moves printer data between the database and
 * the context's `paf`. RetornaDadosImpressora fills `paf` from a desk's row, while
 * GravaConfigECFBanco writes from `paf` to `config_pdv`. RetornaModeloECF and RetornaSerialECF
 * query the database directly, so they leave the open datasets where they are.
 */
#include "commercial/cadastros/pontos_de_venda.h"

#include "shell/contexto.h"

namespace velvora {

namespace {

constexpr char todosOsCaixas[] = "select * from dados_pdv order by caixa";

} // namespace

PontosDeVenda::PontosDeVenda(Contexto& ctx)
    : CdsPDV(ctx.db, "dados_pdv"), CdsPDVaux(ctx.db, "dados_pdv"), CdsConfigECF(ctx.db, "config_pdv"), ctx_(ctx)
{
    // A new desk starts as synchronised; GravaPDVNaoSincronizado is what turns the mark to 'N'.
    CdsPDV.OnNewRecord = [this] { CdsPDV.Set({{"ATIVO", "T"}, {"SINCRONIZADO", "S"}}); };
}

bool PontosDeVenda::Dados_PDV()
{
    return CdsPDV.Open(todosOsCaixas);
}

bool PontosDeVenda::Dados_PDV(const QString& caixa)
{
    return CdsPDV.Open("select * from dados_pdv where caixa = :caixa", {{"caixa", caixa}});
}

bool PontosDeVenda::Dados_PDVaux()
{
    return CdsPDVaux.Open(todosOsCaixas);
}

bool PontosDeVenda::Dados_ConfigECF()
{
    return CdsConfigECF.Open("select * from config_pdv");
}

bool PontosDeVenda::RetornaDadosImpressora(const QString& caixa)
{
    // Reopens CdsPDV on this desk alone, so a list of desks that it held is gone afterwards, even
    // when the answer is false.
    if (!Dados_PDV(caixa))
        return false;

    AjustesPAF& paf = ctx_.paf;
    paf.pLetraMFAds = CdsPDV["LETRA_ADD"].Text();
    paf.pMarcaECF = CdsPDV["MARCA_ECF"].Text();
    paf.pModeloECF = CdsPDV["MODELO_ECF"].Text();
    paf.pTipoECF = CdsPDV["TIPO_ECF"].Text();
    paf.pSerial = CdsPDV["SERIAL_ECF"].Text();
    paf.pVersao = CdsPDV["VERSAO_ECF"].Text();

    const QDate instalacao = CdsPDV["DATA_SB"].Date();
    // A date not after DiaZero counts as none. Spaces then fill both fields at the widths of a
    // written date and time, 8 and 6; a time of 14:07:09 is written 140709.
    const bool temData = instalacao > DiaZero();
    paf.pDataSP = temData ? FormatarData(instalacao, u"yyyymmdd") : QString(8, ' ');
    paf.pHoraSP = temData ? FormatarHora(CdsPDV["HORA_SB"].Moment().time, u"hhnnss") : QString(6, ' ');
    return true;
}

QString PontosDeVenda::RetornaModeloECF(const QString& numSerie) const
{
    const Value modelo =
        ctx_.db.Scalar("select modelo_ecf from dados_pdv where serial_ecf = :serie", {{"serie", numSerie}});
    // Covers both an unknown serial number and a desk whose model is blank.
    return modelo.IsBlank() ? ctx_.paf.pModeloECF : modelo.Text();
}

QString PontosDeVenda::RetornaSerialECF(int coo, QDate data) const
{
    const Value serie = ctx_.db.Scalar("select numserieecf from pedido where coo = :coo and data_entrega = :data",
                                       {{"coo", coo}, {"data", data}});
    return serie.IsBlank() ? ctx_.paf.gSerial : serie.Text();
}

void PontosDeVenda::GravaConfigECFBanco()
{
    const AjustesPAF& paf = ctx_.paf;
    // Reopened so that the edit starts from the row as it is stored now, not from an earlier load.
    Dados_ConfigECF();
    CdsConfigECF.Edit();
    CdsConfigECF.Set({
        {"NUMSERIE", paf.gSerial},
        {"PORTA", paf.gPortaECF},
        {"MODELO", paf.gModeloECF},
        {"BAUDRATE", paf.gBaudRateECF},
        {"DATABITS", paf.gDataBitsECF},
        {"PARITY", paf.gParityECF},
        {"STOPBITS", paf.gStopBitsECF},
        {"HANDSHAKING", paf.gHandShakingECF},
        {"HARDFLOW", int{paf.gHardFlowECF}},
        {"SOFTFLOW", int{paf.gSoftFlowECF}},
    });
    GravaDados(CdsConfigECF);
}

void PontosDeVenda::GravaPDVNaoSincronizado()
{
    ctx_.db.Execute("update dados_pdv set sincronizado = 'N'");
}

} // namespace velvora
