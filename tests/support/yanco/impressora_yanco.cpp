/*
 * Plays the printer's side of the line from state held in memory. Receber gathers bytes into a
 * frame, and Atender takes it through the sum, the scripted failure and the check for a repeat
 * before Executar acts on it and Quadro wraps the result. Coupons and reports share aberto_, which
 * decides whether many of the commands are accepted or refused. Once totalizado_ is set, the open
 * coupon takes no more items. Status, Tabelas and Registro build their answers from the same
 * state.
 */
#include "support/yanco/impressora_yanco.h"

#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char STX = 0x02, ETX = 0x03, NAK = 0x15;
const QByteArray ACK(1, 0x14);
constexpr qsizetype colunas = 46;

// Pads with zeros but does not cut: Z(40, 4) gives 0040, while Z(12345, 4) keeps all five digits,
// so a value must fit its field.
QByteArray Z(qint64 numero, qsizetype largura)
{
    return QByteArray::number(numero).rightJustified(largura, '0');
}

// Where char is signed, a byte from 0x80 up would lower the sum without the cast to quint8. The
// result keeps the low 16 bits.
quint16 Soma(QByteArrayView bytes)
{
    quint32 soma = 0;
    for (const char byte : bytes)
        soma += quint8(byte);
    return quint16(soma);
}

// Positions count from 1. A short answer is first filled with spaces, so a one-byte field at 3 in
// an empty answer leaves two spaces before it.
void Em(QByteArray& resposta, qsizetype posicao, const QByteArray& campo)
{
    if (resposta.size() < posicao - 1 + campo.size())
        resposta = resposta.leftJustified(posicao - 1 + campo.size(), ' ');
    resposta.replace(posicao - 1, campo.size(), campo);
}

} // namespace

ImpressoraYanco::ImpressoraYanco() : ModeloDeImpressora('\0', {})
{
    vendaBruta = 123'456'789;
    cancelamentos = 150;
    descontos = 225;
}

// entrada_ lasts between calls, so a frame may come in pieces; the answers to several frames in
// one call are joined.
QByteArray ImpressoraYanco::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (const char byte : bytes) {
        entrada_ += byte;
        if (entrada_.front() != STX) {
            ADD_FAILURE() << "não é um quadro: " << entrada_.toHex(' ').toStdString();
            entrada_.clear();
            continue;
        }
        const qsizetype etx = entrada_.indexOf(ETX);
        // The frame ends two check bytes after the first ETX, so its data may hold no ETX. Without
        // etx > 0, the -1 for "not found" would make a frame of the first two bytes, as -1 + 3 is
        // 2.
        if (etx > 0 && entrada_.size() == etx + 3) {
            saida += Atender(entrada_);
            entrada_.clear();
        }
    }
    return saida;
}

QByteArray ImpressoraYanco::Quadro(const QByteArray& sequencia, const QByteArray& dados) const
{
    // The sum runs from STX to ETX inclusive and goes out high byte first. Sequence 0001 with data
    // 00 adds up to 390, or 0x0186, sent as 0x01 0x86.
    const QByteArray quadro = STX + sequencia + "00" + dados + ETX;
    const quint16 soma = Soma(quadro);
    return quadro + char(soma >> 8) + char(soma & 0xFF);
}

QByteArray ImpressoraYanco::Atender(const QByteArray& quadro)
{
    const quint16 soma = Soma(quadro.chopped(2));
    if (quint8(quadro[quadro.size() - 2]) != soma >> 8 || quint8(quadro.back()) != (soma & 0xFF)) {
        ADD_FAILURE() << "soma errada: " << quadro.toHex(' ').toStdString();
        return QByteArray(1, NAK);
    }
    const QByteArray sequencia = quadro.mid(1, 4);
    const int numero = sequencia.toInt();
    EXPECT_TRUE(numero >= 1 && numero <= 9999) << sequencia.toStdString();
    // Asked once for each frame with a right sum, repeats included, so a resend also uses up a
    // step of the script.
    const FalhaDaLinha falha = ProximaFalha();
    switch (falha) {
    // These three leave before the frame is recorded, so the same frame sent again is carried out
    // as a new one.
    case FalhaDaLinha::NAK: return QByteArray(1, NAK);
    case FalhaDaLinha::Ruido: return QByteArray(1, 0x06);
    case FalhaDaLinha::Surda: return {};
    default: break;
    }
    // The whole frame is compared: another command under the same number is not a repeat, nor is
    // the same command under a new number.
    if (quadro == ultimoQuadro_)
        return ultimaResposta_; // the same command again: carried out once
    sequencias.push_back(numero);
    ultimoQuadro_ = quadro;
    // Eight bytes are not command: STX, four of sequence, ETX and two of sum. A frame of ten bytes
    // carries a command of two.
    const QByteArray comando = quadro.mid(5, quadro.size() - 8);
    const std::optional<Resultado> avulsa = Anotar(comando);
    const Resultado resultado = avulsa ? *avulsa : Executar(comando);
    QByteArray resposta = Quadro(sequencia, resultado.dados);
    if (falha == FalhaDaLinha::RespostaAtrasada)
        resposta = Quadro(Z(numero == 1 ? 9999 : numero - 1, 4), resultado.dados);
    // Kept before Muda and SoACK cut the answer short: the command has been carried out by then,
    // and a resend must get its full result.
    ultimaResposta_ = ACK + resposta;
    if (falha == FalhaDaLinha::Muda)
        return {};
    if (falha == FalhaDaLinha::SoACK)
        return ACK;
    return ultimaResposta_;
}

QByteArray ImpressoraYanco::Status() const
{
    QByteArray status;
    Em(status, 3, QByteArray(1, dia));
    // The two flags run opposite ways: an open drawer is 0, while low paper is 1.
    Em(status, 7, gavetaAberta ? "0" : "1");
    Em(status, 9, poucoPapel ? "1" : "0");
    Em(status, 11, aberto_ == Documento::Cupom ? (totalizado_ ? "4" : "2") : "1");
    Em(status, 45, movimento.toString("ddMMyy").toLatin1());
    return status;
}

QByteArray ImpressoraYanco::Tabelas() const
{
    QByteArray tabelas(80, '0');
    // Slots are five bytes apart and the rate fills the last four: slot 1 starts at 2, slot 3 at
    // 12. An unused slot reads as zeros.
    for (const auto& [slot, aliquota] : aliquotas)
        Em(tabelas, 5 * slot - 3, Z(aliquota.first, 4));
    Em(tabelas, 97, " ");
    for (const auto& [slot, descricao] : formas)
        Em(tabelas, 98 + 15 * (slot - 1), descricao.leftJustified(15));
    Em(tabelas, 750, Z(CRO, 4));
    Em(tabelas, 755, Z(CRZ, 4));
    return tabelas;
}

QByteArray ImpressoraYanco::Registro(int numero) const
{
    switch (numero) {
    case 1: return Z(grandeTotal, 18);
    case 3: return Z(vendaBruta, 14);
    case 4: return Z(acrescimos, 14);
    case 5:
    case 7: return Z(0, 14);
    case 6: return Z(descontos, 14);
    case 8: return "CAN" + Z(cancelamentos, 14);
    case 67: return Z(substituicao, 14);
    case 68: return Z(isencao, 14);
    case 69: return Z(naoTributado, 14);
    case 70: return agora.toString("hh:mm").toLatin1() + (horarioVerao ? "V" : "N");
    case 71: return "DATA " + agora.toString("dd/MM/yy").toLatin1();
    case 72: return Z(aberto_ == Documento::Cupom ? Subtotal() : 0, 14);
    case 76: return numeroECF;
    case 77: return Z(COO, 6);
    default: break;
    }
    // Register 54 is slot 1 and 56 is slot 3. From 67 on the switch above takes numbers first, so
    // slots 1 to 13 can be read here. Unknown registers answer zeros.
    if (const auto aliquota = aliquotas.find(numero - 54 + 1); numero >= 54 && aliquota != aliquotas.end())
        return Z(aliquota->second.second, 14);
    return Z(0, 14);
}

// An empty result means 00, the default of dados. An entry in tabela for the exact command bytes
// comes before the model's own behaviour.
ImpressoraYanco::Resultado ImpressoraYanco::Executar(const QByteArray& comando)
{
    if (const auto linha = tabela.find(comando); linha != tabela.end())
        return linha->second;
    if (comando == "1FVEVA")
        return {"VEVA"};
    if (comando == "25")
        return {Status()};
    if (comando == "2D0")
        return {QByteArray(7, ' ') + numeroSerie.leftJustified(10) + versao};
    if (comando == "2E")
        return {Tabelas()};
    if (comando.startsWith("34") && comando.size() == 5)
        return {Registro(comando.mid(2).toInt())};
    if (comando == "130") {
        if (aberto_ != Documento::Nenhum)
            return Codigo("54");
        AbrirCupom();
        // Closing the coupon reads aliquotaDoItem_ by the index of itens, so it starts afresh here
        // and gains one entry for each sale.
        aliquotaDoItem_.clear();
        aberto_ = Documento::Cupom;
        totalizado_ = false;
        return {};
    }
    const QByteArray codigo = comando.left(2);
    if (codigo == "14") {
        EXPECT_EQ(comando.size(), 2 + 13 + 30 + 9 + 7 + 12 + 2 + 1) << comando.toStdString();
        if (aberto_ != Documento::Cupom)
            return Codigo("41");
        if (totalizado_)
            return Codigo("31");
        const qint64 preco = comando.mid(45, 9).toLongLong(), quantidade = comando.mid(54, 7).toLongLong();
        // Price and total carry one decimal more than the books, and quantity has three. Price
        // 2499 times 1500 gives 3749, which is sold as 375.
        const qint64 total = comando.mid(61, 12).toLongLong();
        EXPECT_EQ(total, (preco * quantidade + 500) / 1000) << comando.toStdString();
        const int aliquota = comando.mid(73, 2).toInt();
        // Codes from 14 up pass without a slot in aliquotas, and closing then adds their items to
        // no rate's total.
        if (aliquota < 14 && !aliquotas.contains(aliquota))
            return Codigo("34");
        LivrosDaVenda::Vender((total + 5) / 10);
        aliquotaDoItem_.push_back(aliquota);
        return {};
    }
    if (codigo == "18") {
        EXPECT_EQ(comando.size(), 2 + 12 + 4 + 1);
        if (aberto_ != Documento::Cupom || itens.empty())
            return Codigo("53");
        // Types 1 and 3 are percentages in hundredths, the others amounts; 0 and 1 lower the item.
        // Ten per cent (1000) of 375 rounds to 38.
        const char tipo = comando.back();
        const qint64 ajuste = tipo == '1' || tipo == '3'
                                  ? (itens.back() * comando.mid(14, 4).toLongLong() + 5000) / 10000
                                  : (comando.mid(2, 12).toLongLong() + 5) / 10;
        Ajustar(tipo == '0' || tipo == '1' ? -ajuste : ajuste, false);
        return {};
    }
    if (codigo == "35") {
        const int item = comando.mid(2, 3).toInt();
        // The range is tested before itens is indexed. Items count from 1, and one whose amount is
        // 0 is refused like one that does not exist.
        if (aberto_ != Documento::Cupom || item < 1 || item > std::ssize(itens) || itens[item - 1] == 0)
            return Codigo("70");
        CancelarItem(item);
        return {};
    }
    if (codigo == "1B") {
        const qint64 ajuste = (comando.mid(2, 13).toLongLong() + 5) / 10;
        Ajustar(comando.back() == '0' ? -ajuste : ajuste, true);
        totalizado_ = true;
        return {};
    }
    if (codigo == "15") {
        if (aberto_ != Documento::Cupom)
            return Codigo("41");
        if (!formas.contains(comando.mid(2, 2).toInt()))
            return Codigo("35");
        Pagar((comando.mid(4, 13).toLongLong() + 5) / 10);
        // The first payment already shuts the coupon to further items, even if it does not cover
        // the subtotal.
        totalizado_ = true;
        return {};
    }
    if (comando.startsWith("1600")) {
        EXPECT_EQ(comando.size(), 4 + 168);
        // The same command ends a report, and must do so before the coupon checks, which would
        // refuse it with 41.
        if (aberto_ == Documento::Relatorio) {
            aberto_ = Documento::Nenhum;
            return {};
        }
        if (aberto_ != Documento::Cupom)
            return Codigo("41");
        if (pago < Subtotal())
            return Codigo("32");
        grandeTotal += Subtotal();
        for (std::size_t i = 0; i < itens.size(); ++i)
            if (aliquotas.contains(aliquotaDoItem_[i]))
                aliquotas[aliquotaDoItem_[i]].second += itens[i];
        impressos << comando.mid(4).trimmed();
        aberto_ = Documento::Nenhum;
        return {};
    }
    if (comando == "1D" || comando == "1E") {
        if (aberto_ == Documento::Cupom)
            CancelarCupom();
        aberto_ = Documento::Nenhum;
        return {};
    }
    // Leaves a report open for the text lines of 2A and 2B, whereas 121 and 241 below finish at
    // once.
    if (comando == "120" || comando.startsWith("240") || comando == "132") {
        if (aberto_ != Documento::Nenhum)
            return Codigo("43");
        aberto_ = Documento::Relatorio;
        ++COO;
        return {};
    }
    if (codigo == "2A" || codigo == "2B") {
        EXPECT_EQ(comando.size(), 3 + colunas);
        if (aberto_ != Documento::Relatorio)
            return Codigo("55");
        impressos << comando.mid(3);
        return {};
    }
    if (comando == "2C") {
        if (aberto_ != Documento::Relatorio)
            return Codigo("55");
        aberto_ = Documento::Nenhum;
        return {};
    }
    if (comando == "121" || comando.startsWith("241")) {
        ++COO;
        dia = '2';
        return {};
    }
    if (comando.startsWith("221")) {
        ++COO;
        ++CRZ;
        // The day's sums restart, but grandeTotal runs on from one day to the next.
        vendaBruta = descontos = cancelamentos = acrescimos = 0;
        return {};
    }
    if (comando == "080" || comando == "081") {
        horarioVerao = comando == "081";
        return {};
    }
    if (comando == "2F")
        return {"LEITURA DA MEMORIA FISCAL\nZ 0040"};
    if (comando == "26" || codigo == "11" || codigo == "28")
        return {};
    return Codigo("40");
}

} // namespace velvora::test
