#include "support/epson/impressora_epson.h"

#include <gtest/gtest.h>
#include <numeric>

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

QByteArray CamposNumerados(int inicio, int quantos)
{
    QByteArrayList campos;
    while (campos.size() < quantos)
        campos << QByteArray::number(inicio + campos.size());
    return campos.join('|');
}

ImpressoraEpson::ImpressoraEpson()
    : tabela{{"0905", {"56"}},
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
             {"0E1A", {"0|0"}}}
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
    const Falha falha = falhas.empty() ? Falha::Nenhuma : falhas.front();
    if (!falhas.empty())
        falhas.pop_front();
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
    comandos_ << comando;
    const auto avulsa = std::ranges::find_if(avulsas_, [&](const auto& par) { return comando.startsWith(par.first); });
    if (avulsa != avulsas_.end()) {
        const Resultado resultado = avulsa->second;
        avulsas_.erase(avulsa);
        return resultado;
    }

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
    case 0x0A05: return Pagar(campos[3].toLongLong());
    case 0x0A0A: return {Numeros({0, 0, pago_, 0, 0, 0, 0, 0, 0, 0, pago_ > 0 ? 2 : 1})};
    case 0x0A06: return pago_ < Subtotal() ? Recusa(0x0A09) : Fechar(Numeros({7, pago_, pago_ - Subtotal()}));
    case 0x0E06: return Fechar();
    case 0x0E18: return campos[1] == "0008" ? Fechar("0|0") : Resultado();
    case 0x0801: return documento != 0 ? Recusa(documentoErrado) : DaTabela(comando);
    case 0x0906:
        return {Numeros({500000 + vendaBruta, vendaBruta, cancelamentos, descontos}) + '|' + CamposNumerados(4, 17)};
    case 0x0907: return {Numeros({COO}) + '|' + CamposNumerados(1, 11) + "|100"};
    default: return DaTabela(comando);
    }
}

ImpressoraEpson::Resultado ImpressoraEpson::DaTabela(const QByteArray& comando) const
{
    for (QByteArrayList campos = comando.split('|'); !campos.isEmpty(); campos.removeLast())
        if (const auto linha = tabela.find(campos.join('|')); linha != tabela.end())
            return linha->second;
    return {};
}

ImpressoraEpson::Resultado ImpressoraEpson::Abrir(int tipo)
{
    if (documento != 0)
        return Recusa(documentoErrado);
    documento = tipo;
    ++COO;
    if (tipo == cupom) {
        itens.clear();
        ajusteDoSubtotal_ = pago_ = 0;
    }
    return {};
}

ImpressoraEpson::Resultado ImpressoraEpson::Fechar(const QByteArray& campos)
{
    return std::exchange(documento, 0) == 0 ? Recusa(documentoErrado) : Resultado{campos};
}

qint64 ImpressoraEpson::Subtotal() const
{
    return std::accumulate(itens.begin(), itens.end(), ajusteDoSubtotal_);
}

/// Quantities have three decimals and prices two.
ImpressoraEpson::Resultado ImpressoraEpson::Vender(const QByteArrayList& campos)
{
    if (campos.size() != (campos[0] == "0A12" ? 12 : 8))
        return Recusa(0x0204);
    itens.push_back(campos[4].toLongLong() * campos[6].toLongLong() / 1000);
    vendaBruta += itens.back();
    return {Numeros({std::ssize(itens)})};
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
    (noSubtotal ? ajusteDoSubtotal_ : itens.back()) += acrescimo ? valor : -valor;
    (acrescimo ? vendaBruta : descontos) += valor;
    return {Numeros({Subtotal()})};
}

ImpressoraEpson::Resultado ImpressoraEpson::Cancelar(const QByteArrayList& campos)
{
    if (campos[1] == "0008") {
        if (documento > cupom)
            return Recusa(documentoErrado);
        documento = 0;
        cancelamentos += Subtotal();
        return {Numeros({0, Subtotal()})};
    }
    const qint64 cancelado = campos[1] == "0004" ? std::exchange(itens.at(campos[2].toInt() - 1), 0) : 0;
    cancelamentos += cancelado;
    return {Numeros({Subtotal(), cancelado})};
}

ImpressoraEpson::Resultado ImpressoraEpson::Pagar(qint64 valor)
{
    pago_ += valor;
    return {Numeros({std::max<qint64>(Subtotal() - pago_, 0), std::max<qint64>(pago_ - Subtotal(), 0)})};
}

} // namespace velvora::test
