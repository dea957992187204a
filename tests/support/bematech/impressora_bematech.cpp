#include "support/bematech/impressora_bematech.h"

#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char STX = 0x02, ACK = 0x06, NAK = 0x15, ESC = 0x1B, FS = 0x1C;
constexpr int naoExecutado = 0x01;
constexpr int comandoInvalido = 1;

QByteArray Texto(const QByteArray& texto, int tamanho)
{
    return texto.leftJustified(tamanho, ' ', true);
}

} // namespace

ImpressoraBematech::ImpressoraBematech(bool mfd)
    : ModeloDeImpressora('\xFF', {}), comMFD(mfd), registros{
                                                       {0, Texto("OLD0123456789", 15)},
                                                       {1, Bcd(310, 2)},
                                                       {2, Texto("11.222.333/0001-81110.042.490.11", 33)},
                                                       {3, Bcd(0, 9)},
                                                       {4, Bcd(0, 7)},
                                                       {5, Bcd(0, 7)},
                                                       {9, Bcd(12, 2)},
                                                       {10, Bcd(3, 2)},
                                                       {11, Bcd(1, 2)},
                                                       {12, Bcd(0, 2)},
                                                       {14, Bcd(7, 2)},
                                                       {15, Bcd(2, 2)},
                                                       {17, QByteArray(1, '\0')},
                                                       {23, Bcd(150324103000, 6)},
                                                       {26, Bcd(140324220000, 6)},
                                                       {27, Bcd(150324, 3)},
                                                       {28, QByteArray(1, '\1')},
                                                       {30, Bcd(0, 7)},
                                                       {40, Texto("BE091010100011200001", 20)},
                                                       {41, Bcd(10200, 3)},
                                                       {42, Texto("11.222.333/0001-81", 20)},
                                                       {43, Texto("110.042.490.114", 20)},
                                                       {44, Texto("", 20)},
                                                       {58, Texto("MFD000123", 20)},
                                                       {60, Texto("BEMATECH       MP-4000 TH FI", 42)},
                                                       {65, QByteArray(1, '\0')},
                                                   }
{
    // Only the printers with a detail memory have these.
    if (!comMFD)
        for (const int registro : {40, 41, 42, 43, 44, 58, 60, 65})
            registros.erase(registro);
}

ImpressoraBematech::Resultado ImpressoraBematech::Recusa(int st3, int bytes) const
{
    return {.dados = QByteArray(bytes, '\0'), .st2 = naoExecutado, .st3 = comMFD ? st3 : 0};
}

QByteArray ImpressoraBematech::Bcd(qint64 valor, int bytes)
{
    const QByteArray digitos = QByteArray::number(valor).rightJustified(bytes * 2, '0');
    EXPECT_EQ(digitos.size(), bytes * 2) << valor << " does not fit";
    return QByteArray::fromHex(digitos);
}

QByteArray ImpressoraBematech::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (const char byte : bytes) {
        if (recebido_.isEmpty() && byte != STX) {
            ADD_FAILURE() << "a stray byte between frames: " << int(byte);
            continue;
        }
        recebido_ += byte;
        if (recebido_.size() < 3)
            continue;
        const int tamanho = quint8(recebido_[1]) | quint8(recebido_[2]) << 8;
        if (recebido_.size() < 3 + tamanho)
            continue;
        const QByteArray quadro = std::exchange(recebido_, {});
        ++framesRecebidos;
        saida += AtenderQuadro(quadro);
    }
    return saida;
}

QByteArray ImpressoraBematech::AtenderQuadro(const QByteArray& quadro)
{
    const QByteArray corpo = quadro.mid(3, quadro.size() - 5);
    int soma = 0;
    for (const char byte : corpo)
        soma += quint8(byte);
    const int somaEnviada = quint8(quadro[quadro.size() - 2]) | quint8(quadro[quadro.size() - 1]) << 8;
    if (corpo.isEmpty() || somaEnviada != (soma & 0xFFFF)) {
        ADD_FAILURE() << "bad frame: " << quadro.toHex().constData();
        return {1, NAK};
    }
    const Falha falha = ProximaFalha();
    if (falha == Falha::Surda || (!comMFD && corpo[0] == FS))
        return {};
    if (falha == Falha::NAK || falha == Falha::Ruido)
        return {1, falha == Falha::NAK ? NAK : '?'};
    EXPECT_EQ(corpo[0], comMFD ? FS : ESC) << "the prefix of the other generation";

    const QByteArray resposta = Resposta(Executar(corpo.mid(1)));
    switch (falha) {
    case Falha::Muda:
    case Falha::SoACK: return {1, ACK};
    default: return ACK + resposta;
    }
}

QByteArray ImpressoraBematech::Resposta(const Resultado& resultado) const
{
    QByteArray resposta = resultado.dados + char(resultado.st1 | st1) + char(resultado.st2);
    if (comMFD)
        resposta += QByteArray(1, char(resultado.st3 & 0xFF)) + char(resultado.st3 >> 8);
    return resposta;
}

ImpressoraBematech::Resultado ImpressoraBematech::Executar(const QByteArray& comando)
{
    if (const std::optional<Resultado> avulsa = Anotar(comando))
        return *avulsa;
    switch (comando[0]) {
    case 0x13: return {};
    case '#': {
        const auto registro = registros.find(quint8(comando.size() > 1 ? comando[1] : 0));
        if (comando.size() != 2 || registro == registros.end())
            return Recusa(comandoInvalido);
        return {registro->second};
    }
    case 0x1E: return {Bcd(COO, 3)};
    case 0x17: return {QByteArray(1, '\0')};
    default: return DaTabela(comando);
    }
}

} // namespace velvora::test
