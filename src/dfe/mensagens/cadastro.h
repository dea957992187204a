// Looking a taxpayer up in a state's registry.
#pragma once

#include "dfe/mensagens/mensagem.h"

namespace velvora::dfe {

struct TConsCad : PedidoDFe {
    QString UF;
    QString IE, CNPJ, CPF; ///< Only the first that is filled is sent.

    bool GerarXML();
};

struct TInfCad {
    QString IE, CNPJ, CPF, UF;
    int cSit = 0, indCredNFe = 0, indCredCTe = 0;
    QString xNome, xFant, xRegApur;
    int CNAE = 0;
    QDate dIniAtiv, dUltSit, dBaixa;
    QString IEUnica, IEAtual;
    QString xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun;
    int CEP = 0;
};

struct TRetConsCad : RetornoDFe {
    QString UF, IE;
    QString CNPJ, CPF; ///< Those of the last entry, when there is any.
    QDateTime dhCons;
    std::vector<TInfCad> InfCad; ///< One empty entry when nobody was found.

    bool LerXML(const QByteArray& xml);
};

} // namespace velvora::dfe
