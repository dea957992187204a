#include "ecf/kit/recusas.h"

#include "ecf/device/ascii.h"

namespace velvora::ecf {

void ExigirACK(const QString& modelo, quint8 byte, quint8 positivo)
{
    if (byte == positivo)
        return;
    switch (byte) {
    case 0: throw EVEVaECFSemResposta("Impressora " + modelo + " não responde (ACK = 0)");
    case ascii::NAK: throw EVEVaECFSemResposta("Impressora " + modelo + " não reconheceu o Comando\r\n (NACK)");
    default:
        throw EVEVaECFSemResposta("Erro. Resposta da Impressora " + modelo +
                                  " inválida\r\n (ACK = " + QString::number(byte) + ")");
    }
}

bool FaltouACK(const Erro& erro)
{
    return erro.Mensagem().contains("(ACK = 0)");
}

EVEVaECFSemResposta ErroDaImpressora(const QString& modelo, const QString& motivo, const QString& codigo,
                                     const char* quebra)
{
    const QString linhas = QString(quebra) + quebra;
    return EVEVaECFSemResposta("Erro retornado pela Impressora: " + modelo + linhas + motivo, codigo);
}

} // namespace velvora::ecf
