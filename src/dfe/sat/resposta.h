// A device's answer, which is a row of fields between "|", and the operational status that one of them carries.
#pragma once

#include "dfe/sat/rede.h"

#include <QDateTime>
#include <QStringList>

namespace velvora::sat {

/// The return codes of the answers that bring data.
inline constexpr int kVendaEmitida = 6000;
inline constexpr int kVendaCancelada = 7000;
inline constexpr int kTesteEmitido = 9000;
inline constexpr int kStatusInformado = 10000;
inline constexpr int kLogsExtraidos = 15000;

struct TVEVaSATResposta {
    /// Never fails: what is missing or is no number stays empty or 0.
    explicit TVEVaSATResposta(const QString& retorno = {});

    /// Throws the error of an answer that lacks what its code promises.
    [[noreturn]] void RecusarIncompleta() const;
    /// Throws the error of an answer whose document is refused, for the reason given.
    [[noreturn]] void RecusarDocumento(const QString& motivo) const;

    QString RetornoStr;
    QStringList RetornoLst;
    int numeroSessao = 0;
    int codigoDeRetorno = 0;
    int codigoDeErro = 0;
    QString mensagemRetorno; ///< All the fields, quoted, when they are too few to tell which is the message.
    int codigoSEFAZ = 0;
    QString mensagemSEFAZ;
};

enum TVEVaSATStatusLan { lanCONECTADO, lanNAO_CONECTADO };
constexpr auto Codigos(TVEVaSATStatusLan)
{
    return dfe::EmOrdem<TVEVaSATStatusLan>({"CONECTADO", "NAO_CONECTADO"});
}

enum TVEVaSATNivelBateria { batALTO, batMEDIO, batBAIXO };
constexpr auto Codigos(TVEVaSATNivelBateria)
{
    return dfe::EmOrdem<TVEVaSATNivelBateria>({"ALTO", "MEDIO", "BAIXO"});
}

enum TVEVaSATEstadoOperacao {
    opDESBLOQUEADO,
    opBLOQUEIO_SEFAZ,
    opBLOQUEIO_CONTRIBUINTE,
    opBLOQUEIO_AUTONOMO,
    opBLOQUEIO_DESATIVACAO
};
constexpr auto Codigos(TVEVaSATEstadoOperacao)
{
    return dfe::EmOrdem<TVEVaSATEstadoOperacao>(
        {"DESBLOQUEADO", "BLOQUEIO_SEFAZ", "BLOQUEIO_CONTRIBUINTE", "BLOQUEIO_AUTONOMO", "BLOQUEIO_DESATIVACAO"});
}

struct TVEVaSATStatus {
    QString NSERIE, LAN_MAC;
    TVEVaSATStatusLan STATUS_LAN = lanCONECTADO;
    TVEVaSATNivelBateria NIVEL_BATERIA = batALTO;
    QString MT_TOTAL, MT_USADA;
    QDateTime DH_ATUAL;
    QString VER_SB, VER_LAYOUT;
    QString ULTIMO_CFe, LISTA_INICIAL, LISTA_FINAL;
    QDateTime DH_CFe, DH_ULTIMA, CERT_EMISSAO, CERT_VENCIMENTO;
    TVEVaSATEstadoOperacao ESTADO_OPERACAO = opDESBLOQUEADO;
};

/// Fills `status` and the addresses of `rede`. An answer that is too short throws and changes neither.
void LerStatus(const TVEVaSATResposta& resposta, TVEVaSATStatus& status, TRede& rede);

} // namespace velvora::sat
