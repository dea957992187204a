// A Mecaf fiscal printer at the far end of a line. It shares no code with the driver: it takes the bytes one by one,
// fails the test for a frame that does not begin STX ESC "$", and answers each command framed in STX and ETX, with
// "+" and its data or "-" and a refusal's code. It answers its registers from a table that the test may change.
#pragma once

#include "support/ecf/modelo_de_impressora.h"

namespace velvora::test {

/// A refusal's code, or the data of an accepted reply when the code is 0.
struct ResultadoMecaf {
    QByteArray dados;
    int recusa = 0;
};

class ImpressoraMecaf : public ModeloDeImpressora<ResultadoMecaf> {
public:
    using Resultado = ResultadoMecaf;
    static Resultado Recusa(int codigo) { return {.recusa = codigo}; }

    ImpressoraMecaf();

    /// The serial side: an Aparelho.
    QByteArray Receber(const QByteArray& bytes);

    /// By number.
    std::map<int, QByteArray> registros{{47, "0301"}, {49, "MC01234567"}};

private:
    QByteArray Atender(const QByteArray& comando);

    QByteArray entrada_;
};

} // namespace velvora::test
