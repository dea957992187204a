// The answer to whether a state's service is up.
#pragma once

#include "dfe/mensagens/mensagem.h"

namespace velvora::dfe {

inline constexpr int kServicoEmOperacao = 107;

struct TRetConsStatServ : RetornoDFe {
    QDateTime dhRecbto;
    int tMed = 0;        ///< The average time to process a batch, in seconds.
    QDateTime dhRetorno; ///< When a stopped service expects to be back.
    QString xObs;

    bool LerXml(const QByteArray& xml, std::string_view raiz = "retConsStatServ");
};

} // namespace velvora::dfe
