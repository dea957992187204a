// The seven-character codes by which R03 and R05 name a printer's partial totalizers.
#pragma once

#include "data/row.h"
#include "store/funcoes_paf.h"

namespace velvora::fiscal {

// For the ALIQUOTA_TRIB of a reduction's row number `posicao`, from 1: "03T1700", "F03" or "Can-T".
QString TotalizadorDaReducao(const QString& situacao, int posicao);

// Names the totalizer of each item of a file in turn: codes that the printer's rates do not give carry a running count.
class TotalizadoresDosItens {
public:
    explicit TotalizadoresDosItens(std::vector<TFuncoesPAF::IndiceDeAliquota> indices) : indices_(std::move(indices)) {}

    QString DoCupom(const Row& item, const Row& produto);
    QString DaNotaManual(const Row& item);

private:
    QString Proximo();
    QString DaAliquota(const Value& aliquota) const;

    std::vector<TFuncoesPAF::IndiceDeAliquota> indices_;
    int itens_ = 0;
};

} // namespace velvora::fiscal
