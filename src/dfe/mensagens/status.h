// The answer to whether a state's service is up.
#pragma once

#include "dfe/mensagens/mensagem.h"

namespace velvora::dfe {

inline constexpr int kServicoEmOperacao = 107;

/// The request. The families differ in its root ("consStatServ", "consStatServCte") and in whether it names the
/// state.
struct ConsultaDeStatus : PedidoDFe {
    int cUF = 0;

    static QString ObterNomeArquivo(const QDateTime& agora) { return NomeComCarimbo(agora, "-ped-sta.xml"); }

protected:
    enum class ComUF { Nao, Sim };
    bool GerarXML(QByteArrayView raiz, const Familia& familia, ComUF comUF);
};

struct TRetConsStatServ : RetornoDFe {
    QDateTime dhRecbto;
    int tMed = 0;        ///< The average time to process a batch, in seconds.
    QDateTime dhRetorno; ///< When a stopped service expects to be back.
    QString xObs;

    /// `raiz` is the family's: "retConsStatServ", "retConsStatServCte".
    bool LerXml(const QByteArray& xml, const Familia& familia, std::string_view raiz);
};

} // namespace velvora::dfe
