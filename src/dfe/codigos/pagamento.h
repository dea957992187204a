// The codes of payment means, and their printed names.
#pragma once

#include "dfe/codigos/conversao.h"

namespace velvora::dfe {

enum TdfeFormaPagamento {
    fpDinheiro,
    fpCheque,
    fpCartaoCredito,
    fpCartaoDebito,
    fpCreditoLoja,
    fpValeAlimentacao,
    fpValeRefeicao,
    fpValePresente,
    fpValeCombustivel,
    fpDuplicataMercantil,
    fpOutro,
    fpBoletoBancario, ///< from layout 4.00
    fpSemPagamento,   ///< from layout 4.00; a note that nothing pays, such as a return
};
CodigosEmOrdem<"01", "02", "03", "04", "05", "10", "11", "12", "13", "14", "99", "15", "90">
    Codigos(TdfeFormaPagamento);

QString FormaPagamentoToDescricao(TdfeFormaPagamento forma);

enum TdfeBandeiraCartao {
    bcVisa,
    bcMasterCard,
    bcAmericanExpress,
    bcSorocred,
    bcDinersClub,
    bcElo,
    bcHipercard,
    bcAura,
    bcCabal,
    bcOutros
};
CodigosEmOrdem<"01", "02", "03", "04", "05", "06", "07", "08", "09", "99"> Codigos(TdfeBandeiraCartao);

QString BandeiraCartaoToDescStr(TdfeBandeiraCartao bandeira);

/// The payment means of the CF-e.
enum TdfeCodigoMP {
    mpDinheiro,
    mpCheque,
    mpCartaodeCredito,
    mpCartaodeDebito,
    mpCreditoLoja,
    mpValeAlimentacao,
    mpValeRefeicao,
    mpValePresente,
    mpValeCombustivel,
    mpOutros
};
CodigosEmOrdem<"01", "02", "03", "04", "05", "10", "11", "12", "13", "99"> Codigos(TdfeCodigoMP);

QString CodigoMPToDescricao(TdfeCodigoMP meio);

} // namespace velvora::dfe
