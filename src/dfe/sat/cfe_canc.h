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

    /// Refuses (EVEVaDFeErro), naming both keys, a cancellation that is not of the sale whose key is `chaveDaVenda`
    /// (with or without its prefix): of another sale, or of none named. `daVenda` says whose that key is ("o pedido
    /// foi", for "e o pedido foi o da venda de chave ...").
    void ConferirVendaCancelada(const QString& chaveDaVenda, const char* daVenda) const;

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
