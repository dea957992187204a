#include "ecf/drivers/daruma/protocolo.h"

#include "ecf/kit/montador.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

using namespace daruma;

bool FechaComVerificador(QByteArrayView cmd)
{
    return cmd.startsWith(FS) || cmd.startsWith(QByteArrayView("\x1D\x06"));
}

int InteiroEm(const QByteArray& resposta, qsizetype posicao, qsizetype tamanho)
{
    return int(Resposta(resposta).Trecho(posicao, tamanho).Inteiro());
}

/// Where the reply begins, or -1 while it is incomplete.
qsizetype InicioDaResposta(QByteArrayView recebido)
{
    qsizetype inicio = recebido.indexOf(':');
    if (inicio < 0)
        return -1;
    while (inicio + 1 < recebido.size() && recebido[inicio + 1] == ':')
        ++inicio;
    return recebido.lastIndexOf('\r') > inicio ? inicio : -1;
}

} // namespace

QByteArray SemFimDeTexto(QByteArray texto)
{
    return texto.replace(fimDeTexto, "");
}

QByteArray MontaFrameDaruma(QByteArrayView cmd)
{
    if (cmd.isEmpty())
        return {};
    QByteArray quadro = cmd.toByteArray();
    if (!FechaComVerificador(cmd))
        return quadro + '\r';
    const char verificador = char(XorDosBytes(cmd));
    quadro += verificador;
    // The printer would take these for the start of another command.
    if (cmd.startsWith(FS) && (verificador == ESC || verificador == FS || verificador == GS))
        quadro += '\0';
    return quadro;
}

QByteArray ExtraiRespostaDaruma(const QByteArray& recebido)
{
    const qsizetype inicio = InicioDaResposta(recebido);
    return inicio < 0 ? QByteArray() : recebido.mid(inicio);
}

bool RespostaCompletaDaruma(QByteArrayView recebido)
{
    return InicioDaResposta(recebido) >= 0;
}

CodigosDaruma CodigosDaRespostaDaruma(QByteArrayView quadro, const QByteArray& resposta, bool fs2000)
{
    CodigosDaruma codigos;
    const bool erroProprio = resposta.startsWith(":E");
    if (erroProprio)
        codigos.erro = InteiroEm(resposta, 3, 2);
    if (fs2000 && Resposta(resposta).Trecho(3, 2).Bytes() != "00")
        codigos.erro = InteiroEm(resposta, 3, 2);
    if (!erroProprio && quadro.size() >= 3 && quadro.startsWith(FS) && quadro[1] != 'R') {
        codigos.erro = InteiroEm(resposta, 2, 2);
        codigos.estendido = InteiroEm(resposta, 4, 3);
        codigos.aviso = InteiroEm(resposta, 7, 2);
    }
    if (fs2000 && codigos.erro == 8)
        codigos.erro = 0;
    return codigos;
}

} // namespace velvora::ecf
