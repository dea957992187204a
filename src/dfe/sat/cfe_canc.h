// The cancellation of a CF-e: first the application's request, then the signed document that the device returns.
#pragma once

#include "base/currency.h"
#include "dfe/sat/documento.h"

#include <vector>

namespace velvora::sat {

class TCFeCanc final : public DocumentoSAT {
public:
    struct TInfCFe {
        double versao = 0;
        QString ID;     ///< The cancellation's own key, without the prefix.
        QString chCanc; ///< The sale's key, with it.
        QDate dEmi;     ///< Of the sale.
        QTime hEmi;
    };
    struct TDest {
        QString CNPJCPF;
    };
    struct TTotal {
        Currency vCFe;
    };
    struct TInfAdic {
        std::vector<ObsFisco> obsFisco;
    };

    void Clear();
    void ClearSessao();

    TInfCFe infCFe;
    Identificacao ide;
    Emitente Emit;
    TDest Dest;
    TTotal Total;
    TInfAdic InfAdic;

private:
    QByteArray Escrever(Forma forma) override;
    void Ler(const QByteArray& xml) override;
};

} // namespace velvora::sat
