#include "ecf/drivers/escecf/protocolo.h"

#include "ecf/device/ascii.h"
#include "ecf/erros.h"
#include "ecf/kit/campos.h"
#include "ecf/kit/montador.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {
namespace {

using namespace ascii;

constexpr char separador = '|';
constexpr qsizetype cabecalhoDaResposta = 11; // SOH, SEQ, CMD, EXT, CAT, four return bytes and the body's length
constexpr qsizetype respostaCurta = 6;

int Hexadecimal(char digito)
{
    if (digito >= '0' && digito <= '9')
        return digito - '0';
    if (digito >= 'A' && digito <= 'F')
        return digito - 'A' + 10;
    if (digito >= 'a' && digito <= 'f')
        return digito - 'a' + 10;
    return -1;
}

/// Each backslash, "x" and two hexadecimal digits become that byte; anything else stays.
QByteArray Desescapar(QByteArrayView texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\\' && i + 3 < texto.size() && (texto[i + 1] == 'x' || texto[i + 1] == 'X')) {
            const int alto = Hexadecimal(texto[i + 2]), baixo = Hexadecimal(texto[i + 3]);
            if (alto >= 0 && baixo >= 0) {
                bytes += char(alto * 16 + baixo);
                i += 3;
                continue;
            }
        }
        bytes += texto[i];
    }
    return bytes;
}

QByteArray SemBrancosNoFim(QByteArray texto)
{
    while (texto.endsWith(' '))
        texto.chop(1);
    return texto;
}

QByteArray Bloco(const QByteArrayList& params)
{
    QByteArray bloco;
    for (const QByteArray& param : params)
        bloco += param + separador;
    return bloco.left(maximoDeParametrosEscECF);
}

} // namespace

TVEVaECFEscECFComando TVEVaECFEscECFComando::DeTexto(const QByteArray& texto)
{
    if (texto.size() < 7)
        throw EVEVaECFErro("Comando EscECF inválido");
    TVEVaECFEscECFComando comando{quint8(texto[0]), quint8(texto[1])};
    if (comando.CMD == 255 && comando.EXT == 0)
        throw EVEVaECFErro("Erro ! CMD = 255 e EXT = 0");
    if (comando.CMD != 255 && comando.EXT != 0)
        throw EVEVaECFErro("Erro ! EXT deve ser 0 quando comando <> 255");
    QByteArray linhas = texto.mid(2);
    linhas.replace("\r\n", "\n");
    for (const QByteArray& linha : linhas.split('\n'))
        comando.AddParamBruto(linha);
    return comando;
}

TVEVaECFEscECFComando& TVEVaECFEscECFComando::AddParamString(const QByteArray& texto)
{
    Params << SemBrancosNoFim(QByteArray(texto).replace(separador, '/'));
    return *this;
}

TVEVaECFEscECFComando& TVEVaECFEscECFComando::AddParamBruto(const QByteArray& texto)
{
    Params << SemBrancosNoFim(Desescapar(texto));
    return *this;
}

TVEVaECFEscECFComando& TVEVaECFEscECFComando::AddParamInteger(qint64 numero)
{
    Params << QByteArray::number(numero);
    return *this;
}

TVEVaECFEscECFComando& TVEVaECFEscECFComando::AddParamDouble(Decimal valor, int casas)
{
    const __int128 escalado = valor.Escalado(casas, Arredondamento::MeioPar);
    if (escalado < std::numeric_limits<qint32>::min() || escalado > std::numeric_limits<qint32>::max())
        throw EVEVaECFErro(QString("Valor fora da faixa da impressora: %1 com %2 casas decimais")
                               .arg(QString::number(qint64(escalado)))
                               .arg(casas));
    return AddParamInteger(qint64(escalado));
}

TVEVaECFEscECFComando& TVEVaECFEscECFComando::AddParamDateTime(const QDateTime& momento, char tipo)
{
    const char* mascara = tipo == 'D' ? "ddMMyyyy" : tipo == 'H' || tipo == 'T' ? "hhmmss" : "ddMMyyyyhhmmss";
    return AddParamString(momento.toString(mascara).toLatin1());
}

QByteArray TVEVaECFEscECFComando::Comando(quint8 sequencia) const
{
    if (CMD == 255 && EXT == 0)
        throw EVEVaECFErro("Para comandos 255, EXT deve ser especificado");
    const QByteArray bloco = Bloco(Params);
    const QByteArray corpo = Montador()
                                 .Byte(sequencia)
                                 .Byte(CMD)
                                 .Byte(EXT)
                                 .Binario(bloco.size(), 2, OrdemDosBytes::BaixoPrimeiro)
                                 .Literal(bloco)
                                 .Bytes();
    return SOH + corpo + char(SomaDosBytes(corpo) % 256);
}

QByteArray TVEVaECFEscECFComando::ComandoDLL() const
{
    QByteArray texto = QByteArray::number(CMD, 16).rightJustified(2, '0').toUpper() + separador;
    for (const QByteArray& param : Params)
        texto += param + separador;
    return texto.replace('\0', "[NULL]");
}

TVEVaECFEscECFRET TVEVaECFEscECFRET::DeBytes(QByteArrayView bytes)
{
    if (bytes.size() < 4)
        throw EVEVaECFErro("RET deve ter tamanho de 4 bytes");
    return {quint8(bytes[0]), quint8(bytes[1]), quint8(bytes[2]), quint8(bytes[3])};
}

QByteArray TVEVaECFEscECFRET::RET() const
{
    return Montador().Byte(ECF).Byte(Fisco).Byte(SPR).Byte(Fabricante).Bytes();
}

qsizetype TVEVaECFEscECFResposta::Medir(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return 0;
    switch (bytes[0]) {
    case SOH: {
        if (bytes.size() < cabecalhoDaResposta)
            return 0;
        const qsizetype tamanho =
            cabecalhoDaResposta +
            qsizetype(ecf::Resposta(bytes.sliced(9, 2).toByteArray()).Binario(OrdemDosBytes::BaixoPrimeiro)) + 1;
        return bytes.size() >= tamanho ? tamanho : 0;
    }
    case WAK:
    case NAK: return bytes.size() >= respostaCurta ? respostaCurta : 0;
    default: return 0;
    }
}

TVEVaECFEscECFResposta TVEVaECFEscECFResposta::DeBloco(const QByteArray& bloco)
{
    TVEVaECFEscECFResposta resposta{.Resposta = bloco};
    if (bloco.isEmpty())
        return resposta;
    if (resposta.Curta()) {
        resposta.CAT = quint8(bloco.size() > 1 ? bloco[1] : 0);
        resposta.RET = TVEVaECFEscECFRET::DeBytes(bloco.mid(2, 4));
        return resposta;
    }
    if (bloco.size() < cabecalhoDaResposta + 1)
        throw EVEVaECFSemResposta(QString("Tamanho de Resposta muito curto: %1 bytes").arg(bloco.size()));

    const ecf::Resposta bytes(bloco);
    resposta.SEQ = bytes.Byte(2);
    resposta.CMD = bytes.Byte(3);
    resposta.EXT = bytes.Byte(4);
    resposta.CAT = bytes.Byte(5);
    resposta.RET = TVEVaECFEscECFRET::DeBytes(bloco.mid(5, 4));
    resposta.TBR = int(bytes.Trecho(10, 2).Binario(OrdemDosBytes::BaixoPrimeiro));
    resposta.BRS = bloco.mid(cabecalhoDaResposta, resposta.TBR);
    const qsizetype posicaoDoCHK = cabecalhoDaResposta + resposta.TBR;
    if (posicaoDoCHK >= bloco.size())
        throw EVEVaECFSemResposta(QString("Tamanho de Resposta muito curto: %1 bytes").arg(bloco.size()));
    resposta.CHK = quint8(bloco[posicaoDoCHK]);
    const quint8 calculado = quint8(SomaDosBytes(QByteArrayView(bloco).sliced(1, posicaoDoCHK - 1)) % 256);
    if (calculado != resposta.CHK)
        throw EVEVaECFSemResposta(
            QString("Erro CHK Resposta. Calculado:%1 Recebido:%2").arg(calculado).arg(resposta.CHK));

    if (!resposta.BRS.isEmpty())
        resposta.Params = SepararCampos(resposta.BRS, {.separador = separador});
    return resposta;
}

void TVEVaECFEscECFResposta::Acrescentar(const TVEVaECFEscECFResposta& bloco)
{
    QByteArrayList anteriores = std::move(Params);
    *this = bloco;
    Params = anteriores + bloco.Params;
}

} // namespace velvora::ecf
