// Consulting, requesting and revoking the security codes (CSC) that seal an NFC-e's QR code.
#pragma once

#include "dfe/codigos/eventos.h"
#include "dfe/mensagens/mensagem.h"
#include "dfe/nfe/codigos.h"

namespace velvora::nfe {

struct TAdmCSCNFCe : PedidoDFe {
    TdfeIndOperacao indOP{};
    QString raizCNPJ; ///< Its first eight digits.
    int idCsc = 0;    ///< With codigoCsc, the code to revoke.
    QString codigoCsc;

    bool GerarXML();
    static QString ObterNomeArquivo(const QDateTime& agora) { return NomeComCarimbo(agora, "-ped-csc.xml"); }
};

struct DadosCsc {
    int idCsc = 0;
    QString codigoCsc;
};

struct TRetAdmCSCNFCe : RetornoDFe {
    TdfeIndOperacao indOP{};
    std::vector<DadosCsc> dadosCsc; ///< One empty item when there is no code.

    bool LerXml(const QByteArray& xml);
};

/// The text with asterisks for every security code, be it plain markup or escaped inside an envelope.
QByteArray OcultarCSC(const QByteArray& xml);

} // namespace velvora::nfe
