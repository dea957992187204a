#include "support/epson/impressora_epson.h"

#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char STX = 0x02, ETX = 0x03, ACK = 0x06, NAK = 0x15, ESC = 0x1B, FS = 0x1C;
constexpr int cupom = 1, vinculado = 2, relatorio = 4, naoFiscal = 8;
constexpr int documentoErrado = 0x0102;

bool PrecisaDeEscape(char byte)
{
    return QByteArray("\x02\x03\x1A\x1B\x1C\x1D\x1E\x1F").contains(byte);
}

QByteArray Palavra(int valor)
{
    return QByteArray(1, char(valor >> 8)) + char(valor);
}

QByteArray EmHexadecimal(int palavra)
{
    return QByteArray::number(palavra, 16).rightJustified(4, '0').toUpper();
}

QByteArray Embalar(quint8 sequencia, const QByteArrayList& campos)
{
    QByteArray quadro = QByteArray(1, STX) + char(sequencia);
    for (qsizetype i = 0; i < campos.size(); ++i) {
        if (i > 0)
            quadro += FS;
        for (const char byte : campos[i])
            quadro += PrecisaDeEscape(byte) ? QByteArray(1, ESC) + byte : QByteArray(1, byte);
    }
    quadro += ETX;
    quint16 soma = 0;
    for (const char byte : quadro)
        soma += quint8(byte);
    return quadro + EmHexadecimal(soma);
}

QByteArray Numeros(std::initializer_list<qint64> numeros)
{
    QByteArrayList campos;
    for (const qint64 numero : numeros)
        campos << QByteArray::number(numero);
    return campos.join('|');
}

} // namespace

ImpressoraEpson::ImpressoraEpson()
    : ModeloDeImpressora('|', {{"0905", {"56"}},
                               {"0585", {"3|2"}},
                               {"090A", {"N|N|N|N|S|N|N|N|N|N|N|N|N|N|S"}},
                               {"0402", {"EP081010000000012345|MFD777|EPSON|TM-T81 FBIII|ECF-IF|01.00.04|||20052009"}},
                               {"0507", {"PADARIA S\xC7O JO\xC7O ||||| 11222333000181|110042490114 ||007|LJ 02||01"}},
                               {"0502", {"15032024|103000"}},
                               {"0810", {"1"}},
                               {"080A", {"15032024|080000|14032024|220000|95|0|0|3300"}},
                               {"0908", {"1"}},
                               {"0542", {"T01|1800|15000|T02|700|0|S01|500|2000"}},
                               {"0901|0000", {"2"}},
                               {"050D", Recusa(0x090C)},
                               {"050D|0000|1", {"Dinheiro|N"}},
                               {"050D|0000|3", {"Cart\xC6o|S"}},
                               {"0902|0001", Recusa(0x0701)},
                               {"0902|0001|1", {"Sangria|5000|2"}},
                               {"0902|0001|2", {"Fundo de Troco|10000|1"}},
                               {"0E16", {"100"}},
                               {"0E1A", {"0|0"}}})
{
}

QByteArray ImpressoraEpson::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (const char byte : bytes)
        saida += ReceberByte(byte);
    return saida;
}

QByteArray ImpressoraEpson::ReceberByte(char byte)
{
    if (lendo_ != Lendo::Checksum)
        soma_ += quint8(byte);
    switch (lendo_) {
    case Lendo::Nada:
        if (byte == NAK) {
            ++NAKsRecebidos;
            return ultimaResposta_;
        }
        if (byte == ACK) {
            ++ACKsRecebidos;
            break;
        }
        EXPECT_EQ(byte, STX) << "a stray byte between frames";
        soma_ = STX;
        campos_ = {QByteArray()};
        checksum_.clear();
        lendo_ = Lendo::Sequencia;
        break;
    case Lendo::Sequencia:
        sequencia_ = byte;
        EXPECT_GE(sequencia_, 0x81);
        lendo_ = Lendo::Campos;
        break;
    case Lendo::Campos:
        if (byte == ESC || byte == ETX) {
            lendo_ = byte == ESC ? Lendo::Escapado : Lendo::Checksum;
        } else if (byte == FS) {
            campos_.emplace_back();
        } else {
            EXPECT_FALSE(PrecisaDeEscape(byte)) << "unescaped byte " << int(byte);
            campos_.last() += byte;
        }
        break;
    case Lendo::Escapado:
        EXPECT_TRUE(PrecisaDeEscape(byte)) << "needless escape of " << int(byte);
        campos_.last() += byte;
        lendo_ = Lendo::Campos;
        break;
    case Lendo::Checksum:
        if ((checksum_ += byte).size() < 4)
            break;
        lendo_ = Lendo::Nada;
        return AtenderQuadro();
    }
    return {};
}

QByteArray ImpressoraEpson::AtenderQuadro()
{
    if (checksum_ != EmHexadecimal(soma_) || campos_[0].size() != 2 || campos_.value(1).size() != 2) {
        ADD_FAILURE() << "malformed frame: " << campos_.join('|').toHex().constData();
        return {1, NAK};
    }
    const Falha falha = ProximaFalha();
    if (falha == Falha::Surda)
        return {};
    if (falha == Falha::NAK || falha == Falha::Ruido)
        return {1, falha == Falha::NAK ? NAK : '?'};

    // A frame with the last sequence byte is a repetition, and gets only the reply again.
    const QByteArray respostaAnterior = ultimaResposta_;
    if (std::exchange(ultimaSequencia_, sequencia_) != sequencia_) {
        campos_[0] = campos_[0].toHex().toUpper();
        campos_[1] = campos_[1].toHex().toUpper();
        ultimaResposta_ = Quadro(sequencia_, Executar(campos_.join('|')));
    }

    switch (falha) {
    case Falha::Muda: return {};
    case Falha::SoACK: return {1, ACK};
    case Falha::SemACK: return ultimaResposta_;
    case Falha::ChecksumErrado: return ACK + ultimaResposta_.chopped(4) + "FFFF";
    case Falha::RespostaAtrasada: return respostaAnterior + ACK + ultimaResposta_;
    case Falha::Trabalhando: return ACK + Embalar(0x80, {}).repeated(2) + ultimaResposta_;
    default: return ACK + ultimaResposta_;
    }
}

QByteArray ImpressoraEpson::Quadro(quint8 sequencia, const Resultado& resultado) const
{
    QByteArrayList campos{Palavra(resultado.statusDaImpressora), Palavra(StatusFiscal()), "",
                          Palavra(resultado.retorno)};
    if (!resultado.campos.isEmpty())
        campos << "" << resultado.campos.split('|');
    return Embalar(sequencia, campos);
}

ImpressoraEpson::Resultado ImpressoraEpson::Executar(const QByteArray& comando)
{
    if (const std::optional<Resultado> avulsa = Anotar(comando))
        return *avulsa;

    const QByteArrayList campos = comando.split('|');
    const int codigo = campos[0].toInt(nullptr, 16);
    const bool soNoCupom = codigo > 0x0A01 && codigo <= 0x0A12;
    if (soNoCupom && documento != cupom)
        return Recusa(documentoErrado);
    switch (codigo) {
    case 0x0A01: return Abrir(cupom);
    case 0x0E01: return Abrir(campos[1] == "0004" ? relatorio : naoFiscal);
    case 0x0E30: return Abrir(vinculado);
    case 0x0A02:
    case 0x0A12: return Vender(campos);
    case 0x0A04:
    case 0x0A07: return Ajustar(campos);
    case 0x0A18: return Cancelar(campos);
    case 0x0A03: return {Numeros({Subtotal()})};
    case 0x0A05: Pagar(campos[3].toLongLong()); return {Numeros({Falta(), Troco()})};
    case 0x0A0A: return {Numeros({0, 0, pago, 0, 0, 0, 0, 0, 0, 0, pago > 0 ? 2 : 1})};
    case 0x0A06: return pago < Subtotal() ? Recusa(0x0A09) : Fechar(Numeros({7, pago, Troco()}));
    case 0x0E06: return Fechar();
    case 0x0E18: return campos[1] == "0008" ? Fechar("0|0") : Resultado();
    case 0x0801: return documento != 0 ? Recusa(documentoErrado) : DaTabela(comando);
    case 0x0906:
        return {Numeros({500000 + vendaBruta, vendaBruta, cancelamentos, descontos}) + '|' + CamposNumerados(4, 17)};
    case 0x0907: return {Numeros({COO}) + '|' + CamposNumerados(1, 11) + "|100"};
    default: return DaTabela(comando);
    }
}

ImpressoraEpson::Resultado ImpressoraEpson::Abrir(int tipo)
{
    if (documento != 0)
        return Recusa(documentoErrado);
    documento = tipo;
    if (tipo == cupom)
        AbrirCupom();
    else
        ++COO;
    return {};
}

ImpressoraEpson::Resultado ImpressoraEpson::Fechar(const QByteArray& campos)
{
    return std::exchange(documento, 0) == 0 ? Recusa(documentoErrado) : Resultado{campos};
}

/// Quantities have three decimals and prices two.
ImpressoraEpson::Resultado ImpressoraEpson::Vender(const QByteArrayList& campos)
{
    if (campos.size() != (campos[0] == "0A12" ? 12 : 8))
        return Recusa(0x0204);
    return {Numeros({LivrosDaVenda::Vender(campos[4].toLongLong() * campos[6].toLongLong() / 1000)})};
}

ImpressoraEpson::Resultado ImpressoraEpson::Ajustar(const QByteArrayList& campos)
{
    if (itens.empty())
        return Recusa(0x0A0F);
    const int extensao = campos[1].toInt(nullptr, 16);
    const bool noSubtotal = extensao == 6 || extensao == 7;
    const bool percentual = extensao <= 1;
    const bool acrescimo = extensao % 2 == 1;
    const qint64 valor = percentual ? itens.back() * campos.last().toLongLong() / 10000 : campos.last().toLongLong();
    LivrosDaVenda::Ajustar(acrescimo ? valor : -valor, noSubtotal);
    return {Numeros({Subtotal()})};
}

ImpressoraEpson::Resultado ImpressoraEpson::Cancelar(const QByteArrayList& campos)
{
    if (campos[1] == "0008") {
        if (documento > cupom)
            return Recusa(documentoErrado);
        documento = 0;
        return {Numeros({0, CancelarCupom()})};
    }
    const qint64 cancelado = campos[1] == "0004" ? CancelarItem(campos[2].toInt()) : 0;
    return {Numeros({Subtotal(), cancelado})};
}

} // namespace velvora::test
