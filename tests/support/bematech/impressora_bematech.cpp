/*
 * Plays the printer's side of the Bematech protocol in memory. Receber gathers bytes into frames,
 * AtenderQuadro checks each frame and applies the next fault, Executar carries out the command,
 * and Resposta joins its data with the status. Commands open and close one document at a time and
 * post amounts to the books, from which Registro and Parciais answer later readings. comMFD
 * chooses the printer's generation, which changes the prefix, the length of the status and the
 * registers there are.
 */
#include "support/bematech/impressora_bematech.h"

#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char STX = 0x02, ETX = 0x03, ACK = 0x06, NAK = 0x15, ESC = 0x1B, FS = 0x1C;
// This one goes in st2 of a refusal; the codes below are reasons, which go in st3.
constexpr int naoExecutado = 0x01;
constexpr int comandoInvalido = 1, cupomAberto = 7, cupomFechado = 8, naoTotalizado = 23, semItem = 17;
constexpr int naoFiscalFechado = 30, relatorioNaoPermitido = 42;

// An empty field, a sign or a space fails the test, where toLongLong alone would let a sign
// through. The failure does not stop the run.
qint64 Numero(const QByteArray& campo, bool* valido = nullptr)
{
    bool ok = !campo.isEmpty();
    for (const char digito : campo)
        ok = ok && digito >= '0' && digito <= '9';
    if (valido)
        *valido = ok;
    EXPECT_TRUE(ok) << "not digits: " << campo.constData();
    return campo.toLongLong();
}

// Gives exactly tamanho bytes: short text is filled with spaces on the right and long text is cut.
QByteArray Texto(const QByteArray& texto, int tamanho)
{
    return texto.leftJustified(tamanho, ' ', true);
}

/// 18% at the first position, and nothing at the other fifteen.
QByteArray Aliquotas()
{
    // 33 bytes in all: one ahead of the rates, then sixteen rates of two bytes, with 18.00 packed
    // as 18 00.
    return QByteArray(1, 0) + QByteArray::fromHex("1800") + QByteArray(30, 0);
}

/// "Dinheiro" and a card that takes linked vouchers.
QByteArray FormasDePagamento()
{
    QByteArray formas = Texto("Dinheiro", 16) + Texto("Cartao", 16);
    // Filled to its whole size first, so that the index marked next exists.
    formas = formas.leftJustified(620, ' ');
    formas[601] = 'U';
    return formas;
}

} // namespace

// An entry in this table hides the value that Registro would work out for the same number, so a
// number that should follow the books must stay out of it.
ImpressoraBematech::ImpressoraBematech(bool mfd)
    : ModeloDeImpressora('\xFF', {{QByteArray(1, 0x1A), {Aliquotas()}}}),
      comMFD(mfd), registros{
                       {0, Texto("OLD0123456789", 15)},
                       {1, Bcd(310, 2)},
                       {2, Texto("11.222.333/0001-81110.042.490.11", 33)},

                       {10, Bcd(3, 2)},
                       {11, Bcd(1, 2)},

                       {14, Bcd(7, 2)},
                       {15, Bcd(2, 2)},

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
                       {29, QByteArray(2, '\0')},
                       {33, QByteArray(1550, '\0')},
                       {47, Bcd(0, 60)},
                       {49, FormasDePagamento()},
                   }
{
    // Only the printers with a detail memory have these.
    if (!comMFD)
        for (const int registro : {40, 41, 42, 43, 44, 58, 60, 65})
            registros.erase(registro);
}

// A printer without a detail memory tells only that the command was not executed; the reason is
// dropped.
ImpressoraBematech::Resultado ImpressoraBematech::Recusa(int st3, int bytes) const
{
    return {.dados = QByteArray(bytes, '\0'), .st2 = naoExecutado, .st3 = comMFD ? st3 : 0};
}

// Packs two decimal digits into each byte, with zeros on the left: Bcd(310, 2) gives the bytes 03
// 10. The value must not be negative, since the size check would not notice the sign.
QByteArray ImpressoraBematech::Bcd(qint64 valor, int bytes)
{
    const QByteArray digitos = QByteArray::number(valor).rightJustified(bytes * 2, '0');
    EXPECT_EQ(digitos.size(), bytes * 2) << valor << " does not fit";
    return QByteArray::fromHex(digitos);
}

// The bytes may come in pieces of any size: recebido_ keeps an unfinished frame for the next call,
// and one call may answer several frames.
QByteArray ImpressoraBematech::Receber(const QByteArray& bytes)
{
    // What the frame being read still lacks: its head first, and then its body and check sum.
    const auto falta = [this] {
        if (recebido_.size() < 3)
            return 3 - recebido_.size();
        // The length, low byte first, counts the body and the two bytes of the sum: a length of 4
        // means a frame of 7 bytes, with 2 in the body.
        return std::max<qsizetype>(0, 3 + (quint8(recebido_[1]) | quint8(recebido_[2]) << 8) - recebido_.size());
    };
    QByteArray saida;
    for (qsizetype lido = 0; lido < bytes.size();) {
        // Only the first byte of a frame must be STX, as the same value may appear inside it. The
        // index moves on within the message below; without that the loop would never end.
        if (recebido_.isEmpty() && bytes[lido] != STX) {
            ADD_FAILURE() << "a stray byte between frames: " << int(bytes[lido++]);
            continue;
        }
        // A frame's bytes are taken together, up to its end.
        const qsizetype parte = std::min(falta(), bytes.size() - lido);
        recebido_ += QByteArrayView(bytes).sliced(lido, parte);
        lido += parte;
        if (falta() > 0)
            continue;
        // Leaves recebido_ empty, which makes the next byte be checked as the start of a frame.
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
    // The sum covers the body alone, prefix included, and comes low byte first: the body 1C 13
    // adds up to 2F and is followed by 2F 00.
    const int somaEnviada = quint8(quadro[quadro.size() - 2]) | quint8(quadro[quadro.size() - 1]) << 8;
    if (corpo.isEmpty() || somaEnviada != (soma & 0xFFFF)) {
        ADD_FAILURE() << "bad frame: " << quadro.toHex().constData();
        return {1, NAK};
    }
    const Falha falha = ProximaFalha();
    // A printer without a detail memory stays silent to the newer prefix, so nothing is executed
    // or answered.
    if (falha == Falha::Surda || (!comMFD && corpo[0] == FS))
        return {};
    // Answered before the command runs, so the books are unchanged and the driver may send it
    // again.
    if (falha == Falha::NAK || falha == Falha::Ruido)
        return {1, falha == Falha::NAK ? NAK : '?'};
    EXPECT_EQ(corpo[0], comMFD ? FS : ESC) << "the prefix of the other generation";

    const QByteArray comando = corpo.mid(1);
    // The command runs before the remaining faults are looked at: with Muda or SoACK the books
    // have changed although only the ACK arrives, and sending the same sale again would sell
    // twice.
    const QByteArray resposta = Resposta(Executar(comando), TamanhoVariavel(comando));
    switch (falha) {
    case Falha::Muda:
    case Falha::SoACK: return {1, ACK};
    default: return ACK + resposta;
    }
}

/// A reply of any size has the status first, and ends with ETX.
QByteArray ImpressoraBematech::Resposta(const Resultado& resultado, bool variavel) const
{
    // The bits in the member st1 are added to those of the result, so a condition set there shows
    // in each reply.
    QByteArray status = QByteArray(1, char(resultado.st1 | st1)) + char(resultado.st2);
    if (comMFD)
        status += QByteArray(1, char(resultado.st3 & 0xFF)) + char(resultado.st3 >> 8);
    // A reply of fixed size has the data first, so the reader must know its length to find the
    // status.
    return variavel ? status + resultado.dados + ETX : resultado.dados + status;
}

/// The readings that come as text.
bool ImpressoraBematech::TamanhoVariavel(const QByteArray& comando)
{
    // The same command with any other ending gets a reply of fixed size.
    const bool memoriaFiscal = comando.startsWith('\x08') && (comando.endsWith('r') || comando.endsWith('R'));
    return comando == "E" || comando.startsWith(">E") || memoriaFiscal;
}

ImpressoraBematech::Resultado ImpressoraBematech::Executar(const QByteArray& comando)
{
    // A result from Anotar replaces the command's own work: the switch is skipped and the document
    // and totals it handles stay as they were.
    if (const std::optional<Resultado> avulsa = Anotar(comando))
        return *avulsa;
    const QByteArray resto = comando.mid(1);
    const bool noCupom = documento == Documento::Cupom;
    switch (comando[0]) {
    case 0x13: return {};
    case '#': {
        // A request without a number reads as register 0, which exists; the size test below is
        // what refuses it.
        const int numero = quint8(comando.size() > 1 ? comando[1] : 0);
        const QByteArray registro = Registro(numero);
        if (comando.size() != 2 || registro.isNull())
            return Recusa(comandoInvalido);
        return {registro};
    }
    case 0x1E: return {Bcd(COO, 3)};
    case 0x17: return {QByteArray(1, '\0')};
    case 0x1D: return {Bcd(Subtotal(), 7)};
    // An entry for W in the table wins over the totals worked out from the books.
    case 'W': return tabela.contains("W") ? DaTabela(comando) : Resultado{Parciais()};
    case 0x00: return Abrir(Documento::Cupom);
    // Once a subtotal adjustment or a payment has begun, the coupon takes no more items.
    case '?': return noCupom && !pagando ? VenderItem(resto) : Recusa(cupomFechado);
    case ']': {
        if (!noCupom || itens.empty() || resto.size() != 12)
            return Recusa(semItem);
        // The amount is in the last eight digits; A adds it and any other letter takes it off.
        const qint64 valor = Numero(resto.mid(4));
        LivrosDaVenda::Ajustar(resto[0] == 'A' ? valor : -valor, false);
        return {};
    }
    case 0x1F: {
        const int item = int(Numero(resto));
        // Items count from 1, and one whose value in itens is zero is refused, as is a number
        // beyond the last item.
        if (!noCupom || resto.size() != 4 || item < 1 || item > std::ssize(itens) || itens[item - 1] == 0)
            return Recusa(115);
        CancelarItem(item);
        return {};
    }
    case ' ': {
        if (!noCupom || resto.size() != 15)
            return Recusa(cupomFechado);
        const qint64 valor = Numero(resto.mid(1));
        // The reverse of the item's test: here d takes the amount off and any other letter adds
        // it. Even an amount of zero ends the selling.
        LivrosDaVenda::Ajustar(resto[0] == 'd' ? -valor : valor, true);
        pagando = true;
        return {};
    }
    case 'H': return Pagamento(resto);
    case '"': return Fechar();
    case 0x0E: {
        // With no coupon open, the command is still taken once COO has counted a document.
        if (documento != Documento::Cupom && COO == 0)
            return Recusa(cupomFechado);
        CancelarCupom();
        documento = Documento::Nenhum;
        pagando = false;
        itens.clear();
        return {};
    }
    case 'M': return Abrir(Documento::NaoFiscal);
    case 'N': return ItemNaoFiscal(resto);
    case 'Q':
        if (documento != Documento::NaoFiscal)
            return Recusa(naoFiscalFechado);
        documento = Documento::Nenhum;
        return {};
    case 'B': {
        EXPECT_EQ(resto.size(), 36) << "the linked voucher's fields";
        return Abrir(Documento::Vinculado);
    }
    // Without text it opens the report; with text it adds to it, through the code shared with C,
    // which does the same for the linked voucher.
    case 0x14:
        if (resto.isEmpty())
            return Abrir(Documento::Relatorio);
        [[fallthrough]];
    case 'C':
        if (documento != (comando[0] == 'C' ? Documento::Vinculado : Documento::Relatorio))
            return Recusa(relatorioNaoPermitido);
        // Text that ends in a line break adds an empty last line.
        linhas << resto.split('\n');
        return {};
    case 0x15:
        if (documento != Documento::Relatorio && documento != Documento::Vinculado)
            return Recusa(relatorioNaoPermitido);
        documento = Documento::Nenhum;
        return {};
    case 0x06:
        if (documento != Documento::Nenhum)
            return Recusa(cupomAberto);
        // Takes a number but leaves no document open.
        ++COO;
        return {};
    case 0x05: return Reducao();
    default: return DaTabela(comando);
    }
}

ImpressoraBematech::Resultado ImpressoraBematech::Abrir(Documento tipo)
{
    if (documento != Documento::Nenhum)
        return Recusa(cupomAberto);
    documento = tipo;
    pagando = false;
    if (tipo == Documento::Cupom)
        AbrirCupom();
    else
        ++COO;
    // These fields are shared with the coupon; left as they were, the previous sale would count in
    // this receipt's subtotal.
    if (tipo == Documento::NaoFiscal) {
        itens.clear();
        ajusteDoSubtotal = pago = 0;
    }
    return {};
}

ImpressoraBematech::Resultado ImpressoraBematech::Fechar()
{
    if (documento != Documento::Cupom && documento != Documento::NaoFiscal)
        return Recusa(cupomFechado);
    // Paying more than the subtotal is accepted; paying less leaves the document open for another
    // payment.
    if (!pagando || pago < Subtotal())
        return Recusa(naoTotalizado);
    // Amounts of a non-fiscal receipt stay out of the grand total.
    if (documento == Documento::Cupom)
        grandeTotal += Subtotal();
    documento = Documento::Nenhum;
    pagando = false;
    return {};
}

/// Price with three decimals in 9 digits, quantity with three in 7, discount and increase in cents in 10 each.
ImpressoraBematech::Resultado ImpressoraBematech::VenderItem(const QByteArray& campos)
{
    // Three parts, because the split also gives the empty piece after the last NUL.
    const QByteArrayList partes = campos.mid(62).split('\0');
    EXPECT_EQ(partes.size(), 3) << "code and description each end with NUL";
    EXPECT_EQ(campos.mid(38, 22), "01" + QByteArray(20, '0'));
    const qint64 preco = Numero(campos.mid(2, 9)), quantidade = Numero(campos.mid(11, 7));
    const qint64 desconto = Numero(campos.mid(18, 10)), acrescimo = Numero(campos.mid(28, 10));
    // Two values with three decimals multiply into millionths, and 10000 of those make a cent; the
    // 5000 rounds halves up. For 1.999 x 1.500, 2998500 + 5000 divided by 10000 gives 300 cents.
    Vender((preco * quantidade + 5000) / 10000);
    if (desconto > 0 || acrescimo > 0)
        LivrosDaVenda::Ajustar(acrescimo - desconto, false);
    return {};
}

ImpressoraBematech::Resultado ImpressoraBematech::ItemNaoFiscal(const QByteArray& campos)
{
    if (documento != Documento::NaoFiscal || campos.size() != 16)
        return Recusa(naoFiscalFechado);
    const qint64 valor = Numero(campos.mid(2));
    // Codes 29 and 30 are the withdrawal and the supply; any other code counts as a receipt.
    const int codigo = int(Numero(campos.left(2)));
    (codigo == 29 ? sangrias : codigo == 30 ? suprimentos : recebimentos) += valor;
    itens.push_back(valor);
    pagando = true;
    return {};
}

ImpressoraBematech::Resultado ImpressoraBematech::Pagamento(const QByteArray& campos)
{
    // Sixteen bytes are the least, two for the form and fourteen for the amount; text after them
    // is ignored.
    if ((documento != Documento::Cupom && documento != Documento::NaoFiscal) || campos.size() < 16)
        return Recusa(naoTotalizado);
    // Called only for its check that the form's number is made of digits.
    Numero(campos.left(2));
    pagando = true;
    Pagar(Numero(campos.mid(2, 14)));
    return {};
}

ImpressoraBematech::Resultado ImpressoraBematech::Reducao()
{
    if (documento != Documento::Nenhum)
        return Recusa(cupomAberto);
    ++COO;
    ++CRZ;
    // The day's totals start again, while grandeTotal runs on from one day to the next.
    vendaBruta = descontos = cancelamentos = sangrias = suprimentos = recebimentos = 0;
    return {};
}

/// What the test set, or what the books say.
QByteArray ImpressoraBematech::Registro(int numero) const
{
    // A number found neither here nor below gives a null array, which Executar turns into a
    // refusal.
    if (const auto fixo = registros.find(numero); fixo != registros.end())
        return fixo->second;
    const bool noCupom = documento == Documento::Cupom;
    switch (numero) {
    case 3: return Bcd(grandeTotal, 9);
    case 4: return Bcd(cancelamentos, 7);
    case 5: return Bcd(descontos, 7);
    case 9: return Bcd(CRZ, 2);
    case 12: return Bcd(std::ssize(itens), 2);
    // Bit 0 is an open coupon and bit 1 its payment, so the values are 0, 1 and 3.
    case 17: return QByteArray(1, char((noCupom ? 1 : 0) | (noCupom && pagando ? 2 : 0)));
    case 22: return Bcd(pago, 7);
    case 65:
        if (!comMFD)
            return {};
        // An open coupon reads as 0 here; register 17 tells of it.
        return QByteArray(1, char(documento == Documento::NaoFiscal   ? 1
                                  : documento == Documento::Relatorio ? 2
                                  : documento == Documento::Vinculado ? 4
                                                                      : 0));
    default: return {};
    }
}

/// Seven bytes for each total; withdrawal and supply at bytes 393 and 400.
QByteArray ImpressoraBematech::Parciais() const
{
    // Offsets count from 0, so 392 is byte 393. Each piece replaces as many bytes as it has, which
    // keeps the block at 436.
    QByteArray parciais = QByteArray(436, '\0');
    parciais.replace(392, 7, Bcd(sangrias, 7));
    parciais.replace(399, 7, Bcd(suprimentos, 7));
    return parciais;
}

} // namespace velvora::test
