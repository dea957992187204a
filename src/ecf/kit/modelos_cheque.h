// Where a printer writes each part of a cheque, for each bank. The positions are the shop's to give, in a data file
// of one line for each bank: "001=" and thirteen numbers separated by commas, in the order of the fields below. No
// layout comes with the program, so a bank that the file lacks has none.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace velvora::ecf {

struct TVEVaCHQModelo {
    QString Banco; ///< three digits
    int ColunaValor = 0, ColunaExtenso1 = 0, ColunaExtenso2 = 0, ColunaFavorecido = 0, ColunaLocal = 0;
    int ColunaDia = 0, ColunaMes = 0, ColunaAno = 0;
    int LinhaValor = 0, LinhaExtenso1 = 0, LinhaExtenso2 = 0, LinhaFavorecido = 0, LinhaLocal = 0;
};

class TVEVaCHQModelos {
public:
    /// Replaces the layouts with those of the file; a missing file leaves none. Raises EVEVaECFErro for a line that
    /// is not a bank and thirteen numbers.
    void Carregar(const QString& arquivo);
    /// The bank in any number of digits.
    const TVEVaCHQModelo* AchaModeloBanco(const QString& banco) const;

    std::vector<TVEVaCHQModelo> modelos;
};

} // namespace velvora::ecf
