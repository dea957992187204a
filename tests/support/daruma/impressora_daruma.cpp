/*
 * Bytes gather in entrada_ until TamanhoDoComando finds the end of a command. ReceberByte then
 * strips its trailer, Atender checks the frame and applies the next fault, Executar moves the
 * books and Resposta frames the answer. The fields documento and fase gate the commands: a coupon
 * goes through sale, totalled and paying before Fechar sets both back to 0. The inherited itens
 * and aliquotaDoItem_ run in parallel, one entry per item sold. Reduzir writes the day into
 * ultimaZ before it clears the totals.
 */
#include "support/daruma/impressora_daruma.h"

#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char FS = 0x1C, GS = 0x1D, ESC = 0x1B, CR = 0x0D, FIM = char(0xFF);
/// The printer is busy: the command was not carried out.
constexpr int ocupada = 35;
// These are the values of documento, and register 56 reports them as they are.
constexpr int cupom = 1, naoFiscal = 2, vinculado = 3, relatorio = 4;

// Extended errors.
constexpr int cupomAberto = 78, cupomNaoAberto = 82, ccdNaoAberto = 84, rgNaoAberto = 85, naoTotalizado = 114,
              naoEmPagamento = 119, verificadorErrado = 24, fimDoPapel = 72, naoPodeCancelar = 126;

/// How an FS command goes on after its three bytes: so many bytes, then so many texts that 0xFF closes.
struct Forma {
    char grupo, comando;
    int fixos, textos;
};

// A command must have its row here before Executar can see it, for without one its third byte
// already counts as stray. The row F D1, with 14 and 1, means two digits of payment form, twelve
// of value, then one text closed by 0xFF.
constexpr Forma formas[] = {
    {'R', '\xC8', 3, 0},  {'R', '\xC9', 5, 0},  {'F', '\xC8', 0, 3},  {'F', '\xCF', 49, 1}, {'F', '\xC9', 48, 1},
    {'F', '\xCA', 15, 0}, {'F', '\xCB', 3, 0},  {'F', '\xCC', 10, 0}, {'F', '\xCD', 3, 0},  {'F', '\xCE', 13, 0},
    {'F', '\xD0', 1, 0},  {'F', '\xD1', 14, 1}, {'F', '\xE4', 16, 1}, {'F', '\xF0', 0, 3},  {'F', '\xD2', 1, 1},
    {'F', '\xD3', 0, 0},  {'F', '\xD6', 0, 0},  {'F', '\xDA', 6, 3},  {'F', '\xD4', 22, 3}, {'F', '\xD5', 0, 1},
    {'F', '\xE7', 0, 1},  {'F', '\xE2', 0, 1},  {'F', '\xE8', 0, 0},  {'F', '\xE6', 2, 0},  {'F', '\xEB', 1, 0},
    {'F', '\xEA', 12, 0}, {'F', '\xDB', 0, 3},  {'F', '\xDC', 25, 0}, {'F', '\xDD', 3, 0},  {'F', '\xDF', 13, 0},
    {'F', '\xE1', 14, 1}, {'F', '\xE5', 0, 0},  {'F', '\xE3', 11, 1}, {'F', '\xEC', 11, 1}, {'F', '\xD8', 0, 0},
    {'F', '\xD9', 0, 0},  {'F', '\xF4', 1, 1},  {'F', '\xE9', 13, 0}, {'C', '\xD1', 20, 0}, {'C', '\xCB', 17, 0},
    {'C', '\xCC', 17, 0}, {'C', '\xCD', 17, 0}, {'C', '\xE2', 1, 0},  {'C', '\xD7', 1, 0},  {'C', '\xDB', 1, 0},
    {'C', '\xC8', 1, 0},  {'N', '\xCA', 1, 0},  {'C', '\xD6', 84, 0},
};

// For an opening with three empty texts, 1C 46 C8 FF FF FF, the result is 6D.
char Xor(QByteArrayView bytes)
{
    char soma = 0;
    for (const char byte : bytes)
        soma ^= byte;
    return soma;
}

// Digitos(200, 11) gives 00000000200. A value with more digits than the width is not cut, so it
// would push the fields after it out of their columns.
QByteArray Digitos(qint64 valor, int largura)
{
    return QByteArray::number(valor).rightJustified(largura, '0');
}

// Text that is no number gives 0, which Vender then refuses as a quantity or price.
qint64 Numero(const QByteArray& campos, qsizetype inicio, qsizetype tamanho)
{
    return campos.mid(inicio, tamanho).toLongLong();
}

} // namespace

// The names in registers 126 to 128 take 15 columns each, padded to 300 in all. Their order is the
// index: DINHEIRO is form 1, the one from which Fechar takes the change.
ImpressoraDaruma::ImpressoraDaruma()
    : ModeloDeImpressora(FIM, {}), registros{{77, "MFD0001"},
                                             {78, "DR0712345678901"},
                                             {81, "FS-700H"},
                                             {82, "010060"},
                                             {83, "010500"},
                                             {85, "01022023120000"},
                                             {90, "11222333000181"},
                                             {91, "110042490114"},
                                             {92, "000011234567"},
                                             {94, "01"},
                                             {107, "0007"},
                                             {108, "0"},
                                             {109, "0"},
                                             {113, "1"},
                                             {125, QByteArray("01800007001050000000") + QByteArray(60, ' ')},
                                             {126, QByteArray("DINHEIRO       CARTAO         CHEQUE         ") +
                                                       QByteArray(255, ' ')},
                                             {127, QByteArray("SANGRIA        SUPRIMENTO     FUNDO DE TROCO ") +
                                                       QByteArray(255, ' ')},
                                             {128, QByteArray("RELATORIO      TEF            ") + QByteArray(270, ' ')},
                                             {129, "002"},
                                             {131, "VELVORA 1.0"},
                                             {132, "PADARIA SAO JOAO"},
                                             {139, "32"},
                                             {154, "14032024220000"}}
{
}

// A write may hold part of a command or several of them: the answers are joined in order, and an
// unfinished command waits in entrada_ for the next write.
QByteArray ImpressoraDaruma::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (const char byte : bytes)
        saida += ReceberByte(byte);
    return saida;
}

QByteArray ImpressoraDaruma::ReceberByte(char byte)
{
    entrada_ += byte;
    const qsizetype tamanho = TamanhoDoComando();
    if (tamanho < 0) {
        ADD_FAILURE() << "a stray byte between commands: " << entrada_.toHex().constData();
        entrada_.clear();
        return {};
    }
    if (tamanho == 0)
        return {};
    // The buffer is emptied before the command is served, so the next byte starts a new one.
    const QByteArray quadro = std::exchange(entrada_, {});
    const bool verificado = quadro.startsWith(FS) || quadro.startsWith("\x1D\x06");
    QByteArray comando = quadro;
    if (verificado) {
        // A check byte equal to ESC, FS or GS is followed by a NUL, and then two bytes come off
        // the end instead of one. The size test keeps this to frames with at least three command
        // bytes, a check byte and the NUL.
        const qsizetype fim = quadro.startsWith(FS) && quadro.back() == '\0' && quadro.size() > 4 &&
                                      QByteArray("\x1B\x1C\x1D").contains(quadro[quadro.size() - 2])
                                  ? quadro.size() - 2
                                  : quadro.size() - 1;
        comando = quadro.left(fim);
    } else {
        // The other commands have no check byte, just the closing CR.
        comando.chop(1);
    }
    return Atender(comando, quadro);
}

qsizetype ImpressoraDaruma::TamanhoDoComando() const
{
    const QByteArray& e = entrada_;
    // This test comes before the general one for GS, because this query ends with its check byte
    // and not with a CR. A lone GS falls through to the next test and waits there.
    if (e.startsWith("\x1D\x06"))
        return e.size() >= 3 ? 3 : 0;
    if (e[0] == ESC || e[0] == GS)
        return e.endsWith(CR) ? e.size() : 0;
    if (e[0] != FS)
        return -1;
    if (e.size() < 3)
        return 0;
    const auto forma =
        std::ranges::find_if(formas, [&](const Forma& f) { return f.grupo == e[1] && f.comando == e[2]; });
    if (forma == std::end(formas))
        return -1;
    // The detail memory's reading shares its command with the totals of a payment form.
    const bool leituraDaMFD = e.startsWith("\x1C\x52\xC9") && e.size() >= 6 && e.mid(3, 3) == "024";
    // Six bytes are needed to tell the two layouts apart: reading 024 takes 48 bytes of fields,
    // the others take five. Deciding earlier could end the command in the wrong place.
    if (e.startsWith("\x1C\x52\xC9") && e.size() < 6)
        return 0;
    // The first models cut without saying how.
    const bool corteSemTipo =
        e.startsWith("\x1C\x4E\xCA") && QByteArrayList{"010053", "010054", "010058"}.contains(registros.at(82));
    // Here fim counts the bytes up to the check byte. With F C8 it starts at 3 and moves past
    // three closing 0xFF; with empty texts it ends at 6, so the whole frame has 7 bytes.
    qsizetype fim = 3 + (leituraDaMFD ? 48 : corteSemTipo ? 0 : forma->fixos);
    for (int texto = 0; texto < forma->textos; ++texto) {
        const qsizetype fecho = e.indexOf(FIM, fim);
        if (fecho < 0)
            return 0;
        fim = fecho + 1;
    }
    if (e.size() < fim + 1)
        return 0;
    const char verificador = e[fim];
    // An ordinary check byte ends the frame at once. One that equals ESC, FS or GS keeps the
    // command incomplete until one more byte, the NUL, has come.
    if (verificador != ESC && verificador != FS && verificador != GS)
        return e.size() == fim + 1 ? fim + 1 : -1;
    return e.size() >= fim + 2 ? fim + 2 : 0;
}

QByteArray ImpressoraDaruma::Atender(const QByteArray& comando, QByteArrayView quadro)
{
    const bool verificado = comando.startsWith(FS) || comando.startsWith("\x1D\x06");
    if (verificado) {
        const char esperado = Xor(comando);
        // The NUL is expected after FS commands alone; the GS 06 query has none, whatever its
        // check byte.
        const bool comNulo = comando.startsWith(FS) && (esperado == ESC || esperado == FS || esperado == GS);
        EXPECT_EQ(quadro.size(), comando.size() + (comNulo ? 2 : 1)) << "the NUL after the check byte";
        if (quadro[comando.size()] != esperado) {
            ADD_FAILURE() << "a wrong check byte: " << comando.toHex().constData();
            return Resposta(comando, Recusa(verificadorErrado));
        }
    }
    // The frame is checked first, so even a printer that keeps silent fails the test for a wrong
    // check byte.
    if (comando.startsWith(FS) && !comFS)
        return {};
    // Surda, ChecksumErrado and Trabalhando leave the books untouched. Muda carries the command
    // out and loses the answer, so a driver that sends it again would do it twice. Ruido puts two
    // stray bytes before a good answer.
    switch (ProximaFalha()) {
    case Falha::Surda: return {};
    case Falha::ChecksumErrado: return Resposta(comando, Recusa(verificadorErrado));
    case Falha::Trabalhando: return Resposta(comando, {.erro = ocupada});
    case Falha::Muda: Executar(comando); return {};
    case Falha::Ruido: return "\x11\x13" + Resposta(comando, Executar(comando));
    default: return Resposta(comando, Executar(comando));
    }
}

QByteArray ImpressoraDaruma::Resposta(const QByteArray& comando, const Resultado& resultado) const
{
    // Register answers repeat the first four field bytes, padded with spaces: register 78 comes
    // back as ":078 DR0712345678901" and a CR.
    if (comando.startsWith("\x1C\x52"))
        return ':' + comando.mid(3, 4).leftJustified(4, ' ') + resultado.dados + CR;
    if (!comando.startsWith(FS))
        return resultado.erro ? ":E" + Digitos(resultado.erro, 2) + CR : ':' + resultado.dados + CR;
    // Two digits of error, three of extended error and two of warning come before the data.
    // Recusa(78) gives ":0107800 " and a CR.
    return ':' + Digitos(resultado.erro, 2) + Digitos(resultado.estendido, 3) + Digitos(resultado.aviso, 2) + ' ' +
           resultado.dados + CR;
}

ImpressoraDaruma::Resultado ImpressoraDaruma::Executar(const QByteArray& comando)
{
    // A result supplied for this command takes the place of its execution, so counters, document
    // and totals stay as they were.
    if (const std::optional<Resultado> avulsa = Anotar(comando))
        return *avulsa;
    if (comando.startsWith("\x1D\x06"))
        return {"0000000"};
    if (comando.startsWith("\x1D"))
        return {"000000000"};
    if (!comando.startsWith(FS) || comando.size() < 3)
        return DaTabela(comando);
    const char grupo = comando[1], codigo = comando[2];
    const QByteArray campos = comando.mid(3);
    if (grupo == 'R') {
        if (codigo == '\xC8')
            return Registro(campos.toInt());
        // The first three digits choose the reading and the next two the index: "00902" asks for
        // the total of payment form 2.
        const int indice = campos.mid(3, 2).toInt();
        const int qual = campos.left(3).toInt();
        if (qual == 24)
            return {leituraDaMFD};
        if (qual == 9)
            return {Digitos(porForma[indice], 13)};
        return {Digitos(0, 13)};
    }
    if (grupo != 'F')
        return DaTabela(comando);
    // Without paper the F commands are refused before they touch any state; the X reading, EB, is
    // let through.
    if (semPapel && codigo != '\xEB')
        return Recusa(fimDoPapel);
    switch (quint8(codigo)) {
    case 0xC8:
        if (documento != 0)
            return Recusa(cupomAberto);
        documento = cupom;
        fase = 1;
        AbrirCupom();
        // The rates must be emptied for the new coupon, since they are looked up by the item's
        // position.
        aliquotaDoItem_.clear();
        ++CCF;
        return {Digitos(COO, 6) + Digitos(CCF, 6)};
    case 0xCF:
    case 0xC9: return Vender(campos);
    case 0xCA: return AjustarItem(campos);
    case 0xCB: {
        if (documento != cupom)
            return Recusa(cupomNaoAberto);
        const int numero = campos.left(3).toInt();
        // Numbers start at 1. An item whose amount is already 0 is refused, so a second
        // cancellation takes nothing more from the totalizer.
        if (numero < 1 || numero > std::ssize(itens) || itens[numero - 1] == 0)
            return Recusa(97);
        // The amount is read from itens before CancelarItem is called, since that call works on
        // the same item.
        porTotalizador[aliquotaDoItem_[numero - 1]] -= itens[numero - 1];
        return {"000" + Digitos(CancelarItem(numero), 11)};
    }
    case 0xCE: {
        if (documento != cupom || fase != 1)
            return Recusa(115);
        // The first byte is the kind, '1' for a discount, and twelve digits of cents follow:
        // "1000000000150" takes 1.50 off the subtotal. A zero still moves the coupon to phase 2,
        // after which items are refused.
        const qint64 valor = Numero(campos, 1, 12);
        if (valor != 0)
            LivrosDaVenda::Ajustar(campos[0] == '1' ? -valor : valor, true);
        fase = 2;
        return {Digitos(Subtotal(), 12)};
    }
    case 0xD1: return Pagar(campos);
    case 0xD2: return Fechar();
    case 0xD3: return CancelarCupom();
    case 0xF0: return {};
    case 0xD4:
        if (documento != 0)
            return Recusa(cupomAberto);
        documento = vinculado;
        ++COO;
        ++CDC;
        return {};
    case 0xD5: return documento == vinculado ? Resultado() : Recusa(ccdNaoAberto);
    case 0xD6:
        if (documento != vinculado)
            return Recusa(ccdNaoAberto);
        documento = 0;
        return {};
    case 0xE6: return Abrir(relatorio);
    case 0xE7: return documento == relatorio ? Resultado() : Recusa(rgNaoAberto);
    case 0xE8:
        if (documento != relatorio)
            return Recusa(rgNaoAberto);
        documento = 0;
        return {};
    case 0xE3:
    case 0xEC: {
        if (documento != 0)
            return Recusa(cupomAberto);
        ++COO;
        ++GNF;
        (quint8(codigo) == 0xE3 ? sangrias : suprimentos) += Numero(campos, 0, 11);
        return {};
    }
    case 0xEB:
        if (documento != 0)
            return Recusa(cupomAberto);
        ++COO;
        return campos == "1" ? Resultado{"LEITURA X\n\x1B\x57\x31TOTAL\x1B\x57\x30\n" + QByteArray(1, FIM)}
                             : Resultado();
    case 0xEA: return Reduzir();
    // Kinds 0 and 1 answer with the text of the reading; the others give a result without data.
    case 0xE9: return campos.startsWith('0') || campos.startsWith('1') ? Resultado{leituraDaMF} : Resultado();
    default: return DaTabela(comando);
    }
}

ImpressoraDaruma::Resultado ImpressoraDaruma::Abrir(int tipo)
{
    if (documento != 0)
        return Recusa(cupomAberto);
    documento = tipo;
    ++COO;
    ++GRG;
    return {};
}

ImpressoraDaruma::Resultado ImpressoraDaruma::Registro(int numero)
{
    // The registers kept by the books are answered first, so an entry in registros under one of
    // these numbers has no effect. A number found in neither place gives empty data, not an error.
    switch (numero) {
    case 1: return {Digitos(qint64(grandeTotal), 18)};
    case 2: return {Digitos(qint64(grandeTotalInicial_), 18)};
    case 3: {
        QByteArray totais;
        // All 28 totalizers are sent, zeros included, which makes 364 digits: a reader finds each
        // by its position.
        for (int indice = 1; indice <= 28; ++indice)
            totais += Digitos(porTotalizador.contains(indice) ? porTotalizador.at(indice) : 0, 13);
        return {totais};
    }
    case 7: return {Digitos(troco, 13)};
    case 11: return {Digitos(descontos, 13)};
    case 12: return {Digitos(0, 13)};
    case 13: return {Digitos(cancelamentos, 13)};
    case 23: return {Digitos(CRO, 4)};
    case 24: return {Digitos(CRZ, 4)};
    case 25: return {"0900"};
    case 26: return {Digitos(COO, 6)};
    case 27: return {Digitos(COOInicial_, 6)};
    case 28: return {Digitos(GNF, 6)};
    case 30: return {Digitos(CCF, 6)};
    case 33: return {Digitos(GRG, 6)};
    case 39: return {"0000"};
    case 44: return {QByteArray(80, '0')};
    case 45: return {Digitos(CDC, 4)};
    // The same condition decides whether CancelarCupom accepts: an open coupon, or a closed one
    // with no later document.
    case 46: return {documento == cupom || ultimoCupom_ == COO ? "1" : "0"};
    case 47: return {Digitos(Subtotal(), 13)};
    case 48: return {Digitos(pago, 13)};
    case 50: return {Digitos(ultimoCupom_, 6)};
    case 56: return {QByteArray::number(documento)};
    case 57: return {QByteArray::number(fase)};
    case 58: return {Digitos(std::ssize(itens), 3)};
    case 66: return {agora.toString("ddMMyyyyHHmmss").toLatin1()};
    case 70: return {agora.toString("ddMMyyyy").toLatin1()};
    case 140: return {ultimaZ};
    default: break;
    }
    if (const auto registro = registros.find(numero); registro != registros.end())
        return {registro->second};
    return {};
}

/// Quantities have three decimals and prices two, as register 139 says.
ImpressoraDaruma::Resultado ImpressoraDaruma::Vender(const QByteArray& campos)
{
    if (documento != cupom || fase != 1)
        return Recusa(cupomNaoAberto);
    const int aliquota = campos.left(2).toInt();
    // Both sale commands share these first columns: two digits of rate, seven of quantity, eight
    // of price.
    const qint64 quantidade = Numero(campos, 2, 7), preco = Numero(campos, 9, 8);
    EXPECT_EQ(campos.mid(17, 12), "000000000000");
    if (aliquota < 1 || aliquota > 28 || quantidade == 0 || preco == 0)
        return Recusa(93);
    if (std::ssize(itens) >= 999)
        return Recusa(32); // the limit of items
    // Thousandths times cents, divided by 1000, with the fraction dropped: 1.555 at 0.99 is 1555 *
    // 99 / 1000 = 153 cents.
    const qint64 total = quantidade * preco / 1000;
    const qsizetype numero = LivrosDaVenda::Vender(total);
    grandeTotal += quint64(total); // all that was ever sold, cancelled or not
    aliquotaDoItem_.push_back(aliquota);
    porTotalizador[aliquota] += total;
    return {Digitos(numero, 3) + ' ' + Digitos(total, 11)};
}

ImpressoraDaruma::Resultado ImpressoraDaruma::AjustarItem(const QByteArray& campos)
{
    if (documento != cupom || fase != 1)
        return Recusa(cupomNaoAberto);
    const int numero = campos.left(3).toInt();
    // An adjustment is accepted for the last item sold and no other.
    if (numero != std::ssize(itens))
        return Recusa(94);
    const char tipo = campos[3];
    // Kinds 0 and 2 are percentages with two decimals: "1000" is 10%, which on an item of 200
    // cents makes 20. The other kinds carry the amount itself in eleven digits. Kinds 0 and 1 are
    // discounts.
    const qint64 valor =
        tipo == '0' || tipo == '2' ? itens.back() * Numero(campos, 4, 4) / 10000 : Numero(campos, 4, 11);
    const qint64 ajuste = tipo == '0' || tipo == '1' ? -valor : valor;
    LivrosDaVenda::Ajustar(ajuste, false);
    // An increase adds to the grand total, but a discount never lowers it.
    if (ajuste > 0)
        grandeTotal += quint64(ajuste);
    porTotalizador[aliquotaDoItem_.back()] += ajuste;
    return {Digitos(itens.back(), 12)};
}

ImpressoraDaruma::Resultado ImpressoraDaruma::Pagar(const QByteArray& campos)
{
    // The coupon must have been totalled by CE first; phase 3 is accepted too, so several payments
    // can follow each other.
    if (documento != cupom || fase < 2)
        return Recusa(naoEmPagamento);
    const qint64 valor = Numero(campos, 2, 12);
    LivrosDaVenda::Pagar(valor);
    porForma[campos.left(2).toInt()] += valor;
    fase = 3;
    const qint64 saldo = Subtotal() - pago;
    // A plus sign means that money is still missing. Paying 500 on a coupon of 200 answers
    // "-000000000300".
    return {(saldo > 0 ? "+" : "-") + Digitos(std::abs(saldo), 12)};
}

ImpressoraDaruma::Resultado ImpressoraDaruma::Fechar()
{
    if (documento != cupom)
        return Recusa(cupomNaoAberto);
    if (fase < 3 || pago < Subtotal())
        return Recusa(naoTotalizado);
    // The discount on the subtotal falls on the items' totalizers: here, on the first one sold.
    if (ajusteDoSubtotal != 0 && !aliquotaDoItem_.empty())
        porTotalizador[aliquotaDoItem_.front()] += ajusteDoSubtotal;
    troco += Troco();
    // The change leaves the drawer in cash: 500 paid in form 1 with 300 of change leaves 200
    // there.
    porForma[1] -= Troco();
    documento = fase = 0;
    // While COO keeps this number the coupon can still be cancelled; the next document that
    // advances COO ends that.
    ultimoCupom_ = COO;
    return {Digitos(COO, 6) + Digitos(Subtotal(), 12)};
}

ImpressoraDaruma::Resultado ImpressoraDaruma::CancelarCupom()
{
    if (documento != cupom && ultimoCupom_ != COO)
        return Recusa(naoPodeCancelar);
    // Cancelling a closed coupon is a document of its own and takes a new number; an open one is
    // cancelled under its own.
    if (documento != cupom)
        ++COO;
    const qint64 cancelado = LivrosDaVenda::CancelarCupom();
    for (qsizetype item = 0; item < std::ssize(itens); ++item)
        porTotalizador[aliquotaDoItem_[item]] -= itens[item];
    // The items are cleared after the loop, which needs their amounts to take them back from the
    // totalizers.
    itens.clear();
    documento = fase = 0;
    // With 0 here the same coupon cannot be cancelled twice.
    ultimoCupom_ = 0;
    return {Digitos(COO, 6) + Digitos(CCF, 6) + Digitos(cancelado, 12)};
}

/// The day's figures go into register 140, laid out as the printer keeps them.
ImpressoraDaruma::Resultado ImpressoraDaruma::Reduzir()
{
    if (documento != 0)
        return Recusa(cupomAberto);
    // Both counters advance before the record is written, so it holds the numbers of this closing.
    ++COO;
    ++CRZ;
    const auto total = [&](int indice) { return porTotalizador.contains(indice) ? porTotalizador.at(indice) : 0; };
    QByteArray z = agora.toString("ddMMyyyy").toLatin1();
    z += Digitos(qint64(grandeTotal), 18) + Digitos(qint64(grandeTotalInicial_), 18);
    z += Digitos(descontos, 14) + Digitos(0, 14) + Digitos(cancelamentos, 14) + Digitos(0, 14) + Digitos(0, 14) +
         Digitos(0, 14);
    // The fields are found by position: the rates start at offset 128, the non-taxed totalizers at
    // 352 and the cash withdrawals at 520. A change of one width moves all that follows.
    for (int indice = 1; indice <= 16; ++indice)
        z += Digitos(total(indice), 14);
    for (int indice = 17; indice <= 28; ++indice)
        z += Digitos(total(indice), 14);
    z += Digitos(sangrias, 14) + Digitos(suprimentos, 14) + Digitos(0, 14 * 18);
    z += Digitos(0, 14 * 3) + QByteArray(80, ' ');
    z += Digitos(CRO, 4) + Digitos(CRZ, 4) + "0000" + Digitos(COO, 6) + Digitos(GNF, 6) + Digitos(CCF, 6) + "000000";
    z += Digitos(GRG, 6) + Digitos(0, 6) + Digitos(0, 14) + "0000" + Digitos(0, 8) + "0000" + Digitos(CDC, 4);
    z += QByteArray("00010001") + Digitos(0, 72) + Digitos(GRG, 4) + Digitos(0, 76);
    ultimaZ = z;
    registros[154] = agora.toString("ddMMyyyyHHmmss").toLatin1();
    // The next day starts from this total. It is set after the record is written, which needs the
    // former starting value.
    grandeTotalInicial_ = grandeTotal;
    COOInicial_ = COO;
    porTotalizador.clear();
    porForma.clear();
    vendaBruta = descontos = cancelamentos = troco = sangrias = suprimentos = 0;
    ultimoCupom_ = 0;
    return {};
}

} // namespace velvora::test
