/*
 * Validates production and stock registers and admits block K only in files starting in 2016 or
 * later. Most date rules compare a register with the K100 above it, whose own dates are first held
 * to the file's period. A broken rule throws through Exigir, so the first failure hides the later
 * ones in the same method.
 */
#include "sped/icms_ipi/bloco_k.h"

namespace velvora::sped::icms_ipi {

namespace {

constexpr auto foraDoK100 =
    "A data deve estar compreendida no período informado nos campos DT_INI e DT_FIN do Registro K100";

void Exigir(bool condicao, const char* mensagem)
{
    if (!condicao)
        throw EVEVaSPEDFiscalException(mensagem);
}

// Both ends count as inside. An invalid QDate sorts before valid ones, so a missing date fails
// when K100 has a valid start.
bool NoPeriodoDoK100(QDate data, const Geracao& geracao)
{
    const auto& periodo = geracao.Acima<TRegistroK100>();
    return periodo.DT_INI <= data && data <= periodo.DT_FIN;
}

} // namespace

TBloco_K::TBloco_K(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistroK001>}, "K990") {}

bool TBloco_K::Incluido(const Geracao& geracao) const
{
    return geracao.DT_INI >= QDate(2016, 1, 1);
}

void TRegistroK100::Conferir(const Geracao& geracao)
{
    Exigir(geracao.NoPeriodo(DT_INI), "A data inicial está fora do periodo do EFD!");
    Exigir(geracao.NoPeriodo(DT_FIN), "A data final está fora do periodo do EFD!");
}

void TRegistroK200::Conferir(const Geracao& geracao)
{
    Exigir(DT_EST == geracao.Acima<TRegistroK100>().DT_FIN,
           "A data do estoque deve ser igual à data final do período de apuração – campo DT_FIN do Registro K100");
    // Only stock that is the informant's own and in its possession may omit the participant; a
    // code made of spaces counts as missing.
    Exigir(IND_EST == TVEVaIndEstoque::estPropInformantePoder || !COD_PART.Texto().trimmed().isEmpty(),
           "O campo COD_PART será obrigatório conforme informação do campo IND_EST");
}

void TRegistroK210::Conferir(const Geracao& geracao)
{
    // Start, end and document code go together: with no start the other two must be empty too, and
    // a register with all three blank is accepted.
    if (!DT_INI_OS.isValid()) {
        Exigir(COD_DOC_OS.isEmpty() && !DT_FIN_OS.isValid(),
               "O campo DT_INI_OS será obrigatório conforme informação do campo COD_DOC_OS ou DT_FIN_OS");
        return;
    }
    // An order may have begun in an earlier period, and may still be open.
    Exigir(DT_INI_OS <= geracao.Acima<TRegistroK100>().DT_FIN, foraDoK100);
    // With a K100 for January 2016, an order begun on 20/12/2015 and still open passes, but one
    // finished on 03/02/2016 is rejected.
    if (DT_FIN_OS.isValid()) {
        Exigir(NoPeriodoDoK100(DT_FIN_OS, geracao), foraDoK100);
        Exigir(DT_INI_OS <= DT_FIN_OS, "O campo DT_INI_OS não pode ser maior do que o campo DT_FIN_OS");
    }
    Exigir(!COD_DOC_OS.isEmpty(),
           "O campo COD_DOC_OS será obrigatório conforme informação do campo DT_INI_OS ou DT_FIN_OS");
}

void TRegistroK220::Conferir(const Geracao& geracao)
{
    Exigir(NoPeriodoDoK100(DT_MOV, geracao), foraDoK100);
}

void TRegistroK230::Conferir(const Geracao&)
{
    // Unlike K210, no date is compared with K100 here; only the presence of the fields is tested.
    // The end date may stay empty while the order is open.
    if (DT_INI_OP.isValid())
        Exigir(!COD_DOC_OP.isEmpty(),
               "O campo COD_DOC_OP será obrigatório conforme informação do campo DT_INI_OS ou DT_FIN_OS");
    else
        Exigir(COD_DOC_OP.isEmpty() && !DT_FIN_OP.isValid(),
               "O campo DT_INI_OS será obrigatório conforme informação do campo COD_DOC_OP ou DT_FIN_OP");
}

void TRegistroK235::Conferir(const Geracao& geracao)
{
    // The limit is the parent order's start, not the period's, and leaving on that same day is
    // allowed.
    Exigir(
        DT_SAIDA >= geracao.Acima<TRegistroK230>().DT_INI_OP,
        "A data de saída deve ser igual ou posterior ao início da produção, informado em DT_INI_OP do Registro K230");
}

void TRegistroK250::Conferir(const Geracao& geracao)
{
    Exigir(NoPeriodoDoK100(DT_PROD, geracao), foraDoK100);
}

void TRegistroK260::Conferir(const Geracao& geracao)
{
    Exigir(NoPeriodoDoK100(DT_SAIDA, geracao),
           "A data de saída deve estar compreendida no período informado nos campos DT_INI e DT_FIN do Registro K100");
}

void TRegistroK280::Conferir(const Geracao& geracao)
{
    // Strictly earlier: with K100 starting on 01/02/2016, a stock of 31/01/2016 can be corrected
    // and one of 01/02/2016 cannot.
    Exigir(
        DT_EST < geracao.Acima<TRegistroK100>().DT_INI,
        "A data do estoque que está sendo corrigido deve ser anterior à data informada no campo DT_INI do Registro K100");
}

} // namespace velvora::sped::icms_ipi
