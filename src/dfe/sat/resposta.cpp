/*
 * Splits a device's answer at "|" into numbered fields and reads them by position. The constructor
 * takes the session, the return code and the messages, and keeps the whole row in RetornoLst.
 * LerStatus later reads that row again for the device's state and network addresses, so it needs
 * an answer already built from the device's text. The two Recusar methods raise errors that quote
 * the session and code found by the constructor.
 */
#include "dfe/sat/resposta.h"

#include "base/datas.h"
#include "base/texto.h"
#include "dfe/sat/erro.h"

namespace velvora::sat {
namespace {

/// Some devices leave LISTA_FINAL out.
constexpr qsizetype kCamposDoStatus = 28;
constexpr qsizetype kCampoDaListaFinal = 22;

QDateTime Momento(const QString& campo)
{
    return LerDataHora(campo.trimmed(), u"yyyymmddhhnnss");
}

/// A number beyond the known states is still some kind of block.
TVEVaSATEstadoOperacao Estado(const QString& campo)
{
    if (!SoDigitos(campo))
        return dfe::DoCodigo<TVEVaSATEstadoOperacao>(campo);
    // Compared as a double, so a long run of digits cannot overflow an int before the cap: "7"
    // gives 4, opBLOQUEIO_DESATIVACAO.
    return TVEVaSATEstadoOperacao(std::min<double>(campo.toDouble(), double(opBLOQUEIO_DESATIVACAO)));
}

} // namespace

TVEVaSATResposta::TVEVaSATResposta(const QString& retorno) : RetornoStr(retorno)
{
    if (retorno.isEmpty())
        return;
    RetornoLst = retorno.split('|');
    if (RetornoLst.size() > 1) {
        numeroSessao = RetornoLst[0].toInt();
        codigoDeRetorno = RetornoLst[1].toInt();
    }

    // The message is field 2, unless that field is exactly four digits: then it is the error code
    // and everything after it moves up one. In "12|6000|0000|ok|0|x" the message is field 3, and
    // the SEFAZ pair fields 4 and 5.
    qsizetype mensagem = 2;
    if (const QString erro = RetornoLst.value(2).trimmed(); erro.size() == 4 && SoDigitos(erro)) {
        codigoDeErro = erro.toInt();
        ++mensagem;
    }
    if (mensagem + 2 < RetornoLst.size()) {
        mensagemRetorno = RetornoLst[mensagem];
        codigoSEFAZ = RetornoLst[mensagem + 1].toInt();
        mensagemSEFAZ = RetornoLst[mensagem + 2];
    } else {
        mensagemRetorno = '"' + RetornoLst.join("\"|\"") + '"';
    }
}

void TVEVaSATResposta::RecusarIncompleta() const
{
    throw EVEVaSATErro(QString("Resposta incompleta do SAT (sessão %1, código %2): %3")
                           .arg(QString::number(numeroSessao), QString::number(codigoDeRetorno), RetornoStr.left(200)));
}

void TVEVaSATResposta::RecusarDocumento(const QString& motivo) const
{
    throw EVEVaSATErro(QString("O documento da resposta do SAT (sessão %1, código %2) não é lido. %3")
                           .arg(QString::number(numeroSessao), QString::number(codigoDeRetorno), motivo));
}

void LerStatus(const TVEVaSATResposta& resposta, TVEVaSATStatus& status, TRede& rede)
{
    QStringList campos = resposta.RetornoLst;
    // Checked before anything is written; 27 fields are enough, the highest index read below being
    // 27 once the gap is filled.
    if (campos.size() < kCamposDoStatus - 1)
        resposta.RecusarIncompleta();
    // The empty field moves DH_CFe from 22 to 23, and those after it likewise.
    if (campos.size() < kCamposDoStatus)
        campos.insert(kCampoDaListaFinal, QString());

    // Only the addressing is overwritten; the wireless, PPPoE and proxy settings in `rede` stay.
    rede.tipoLan = dfe::DoCodigo<TTipoLan>(campos[6]);
    rede.lanIP = campos[7];
    rede.lanMask = campos[9];
    rede.lanGW = campos[10];
    rede.lanDNS1 = campos[11];
    rede.lanDNS2 = campos[12];
    status = {
        .NSERIE = campos[5],
        .LAN_MAC = campos[8],
        .STATUS_LAN = dfe::DoCodigo<TVEVaSATStatusLan>(campos[13]),
        .NIVEL_BATERIA = dfe::DoCodigo<TVEVaSATNivelBateria>(campos[14]),
        .MT_TOTAL = campos[15],
        .MT_USADA = campos[16],
        .DH_ATUAL = Momento(campos[17]),
        .VER_SB = campos[18],
        .VER_LAYOUT = campos[19],
        .ULTIMO_CFe = campos[20],
        .LISTA_INICIAL = campos[21],
        .LISTA_FINAL = campos[22],
        .DH_CFe = Momento(campos[23]),
        .DH_ULTIMA = Momento(campos[24]),
        .CERT_EMISSAO = Momento(campos[25]),
        .CERT_VENCIMENTO = Momento(campos[26]),
        .ESTADO_OPERACAO = Estado(campos[27].trimmed()),
    };
}

} // namespace velvora::sat
