/*
 * Plays the printer's side of the line: bytes gather in entrada_ until a command is whole, Atender
 * applies the line fault due and frames the answer, and Executar carries the command out against
 * the books. The open document, aberto_, decides whether many of the commands are accepted, while
 * estado is the byte reported for command "23" and changes as documents progress. Amounts are kept
 * in whole centavos and become decimal text only when a register is read.
 */
#include "support/urano/impressora_urano.h"

#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char ESC = 0x1B;
const QByteArray fim = "XXXXX";

QByteArray Valor(qint64 centavos)
{
    // 12345 gives "123.45" and 5 gives "0.05"; without the padding the latter would read "0.5".
    return QByteArray::number(centavos / 100) + '.' + QByteArray::number(centavos % 100).rightJustified(2, '0');
}

QByteArray Z(qint64 numero, qsizetype largura)
{
    // Pads but does not cut: 40 at width 4 is "0040", while a number longer than the width keeps
    // all its digits.
    return QByteArray::number(numero).rightJustified(largura, '0');
}

qint64 Centavos(const QByteArray& digitos)
{
    // Read in base ten whatever the leading zeros: "0000012345" is 12345. A blank field yields 0.
    return digitos.trimmed().toLongLong();
}

} // namespace

ImpressoraUrano::ImpressoraUrano() : ModeloDeImpressora('\0', {})
{
    // These are inherited, so they are set here and not by an initialiser. The gross sales equal
    // the amount by which inicioDoDia starts below grandeTotal, so the books begin balanced:
    // grandeTotal = inicioDoDia + vendaBruta, the sum computed again when a document closes.
    vendaBruta = 123'456'789;
    cancelamentos = 150;
    descontos = 225;
}

QByteArray ImpressoraUrano::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (const char byte : bytes) {
        // entrada_ outlives the call, so a command may arrive split over several calls; one call
        // may also complete several commands, whose answers are joined.
        entrada_ += byte;
        if (entrada_.front() != ESC || (entrada_.size() >= 2 && entrada_[1] != 'f')) {
            ADD_FAILURE() << "não é um comando: " << entrada_.toHex(' ').toStdString();
            entrada_.clear();
        } else if (entrada_.endsWith(fim)) {
            // Strips ESC, "f" and the end mark: for command "23" the buffer holds 9 bytes, and 9 -
            // 2 - 5 leaves 2.
            saida += Atender(entrada_.mid(2, entrada_.size() - 2 - fim.size()));
            entrada_.clear();
        }
    }
    return saida;
}

QByteArray ImpressoraUrano::Atender(const QByteArray& comando)
{
    // Taken once per command, before anything else. Surda drops the command before it is noted or
    // executed; Muda, further down, only withholds the answer, so the books may have moved
    // although the driver hears nothing.
    const FalhaDaLinha falha = ProximaFalha();
    if (falha == FalhaDaLinha::Surda)
        return {};
    // When Anotar supplies a result, Executar is skipped, and with it the command's effect on the
    // books.
    const std::optional<Resultado> avulsa = Anotar(comando);
    const Resultado resultado = avulsa ? *avulsa : Executar(comando);
    if (falha == FalhaDaLinha::Muda)
        return {};
    if (comando == "23" || comando.startsWith("27"))
        return resultado.dados;
    return resultado.status + resultado.dados;
}

QByteArray ImpressoraUrano::Registro(int numero) const
{
    const auto slot = [](const std::map<int, Slot>& slots, int indice) {
        const auto achado = slots.find(indice);
        return achado == slots.end() ? QByteArray() : achado->second.descricao;
    };
    const auto total = [](const std::map<int, Slot>& slots, int indice) {
        const auto achado = slots.find(indice);
        return achado == slots.end() ? 0 : achado->second.total;
    };
    switch (numero) {
    case 0: return Valor(aberto_ == Documento::Cupom ? Subtotal() : 0);
    case 1: return Valor(grandeTotal);
    case 2: return Valor(cancelamentos);
    case 4: return Valor(descontos);
    case 5: return Valor(acrescimos);
    case 13: return Valor(isencao);
    case 14: return Valor(naoTributado);
    case 15: return Valor(substituicao);
    case 17: return Z(COOInicial, 6);
    case 18: return Z(COO, 6);
    case 20: return Z(GNF, 6);
    case 23: return Z(CRO, 4);
    case 24: return Z(CRZ, 4);
    case 25: return numeroSerie;
    case 26: return numeroECF;
    case 27: return agora.toString("dd/MM/yy").toLatin1();
    case 28: return agora.toString("hh:mm:ss").toLatin1();
    case 30: return CNPJ;
    case 31: return IE;
    case 32: return Valor(inicioDoDia);
    case 97: return versao;
    default: break;
    }
    // Totals and descriptions of the same slot lie in separate ranges: with the initial data,
    // register 8 gives the total of rate slot 2, "7.00", and register 36 its description, "07,00".
    if (numero >= 6 && numero <= 12)
        return Valor(total(aliquotas, numero - 6));
    if (numero >= 34 && numero <= 40)
        return slot(aliquotas, numero - 34);
    if (numero >= 42 && numero <= 51)
        return slot(formas, numero - 42);
    if (numero >= 52 && numero <= 61)
        return Valor(total(formas, numero - 52));
    if (numero >= 62 && numero <= 76)
        return slot(comprovantes, numero - 62);
    // An unknown register is empty, which the "24" command pads to 21 blanks.
    return {};
}

ImpressoraUrano::Resultado ImpressoraUrano::Executar(const QByteArray& comando)
{
    // Entries in tabela match the whole command and come first, so one replaces both the built-in
    // answer and its effects.
    if (const auto linha = tabela.find(comando); linha != tabela.end())
        return linha->second;
    if (comando == "23")
        return {QByteArray(1, estado)};
    if (comando == "271")
        return {poucoPapel ? "1" : "0"};
    if (comando.startsWith("24")) {
        EXPECT_EQ(comando.size(), 4) << comando.toStdString();
        return {Registro(comando.mid(2).toInt()).leftJustified(21, ' ', true)};
    }
    const QByteArray codigo = comando.left(3);
    if (comando == "00") {
        if (aberto_ == Documento::Cupom)
            return Status('I');
        if (aberto_ != Documento::Nenhum)
            return Status('4');
        AbrirCupom();
        // This list runs parallel to itens, and closing reads both with one index, so it must
        // start empty with each coupon.
        aliquotaDoItem_.clear();
        aberto_ = Documento::Cupom;
        estado = 'w';
        return {};
    }
    if (comando.startsWith("01")) {
        EXPECT_EQ(comando.size(), 2 + 13 + 66 + 7 + 9 + 2 + 2 + 1) << comando.toStdString();
        if (aberto_ != Documento::Cupom)
            return Status('5');
        // Offsets follow from the widths summed above: 2 + 13 + 66 = 81. A last character of '2'
        // means a quantity with a decimal comma and a price in thousandths: "002,500" at
        // "000004000" is 2.5 x 4.000, or 1000 centavos. Otherwise "0000003" at "000000250" is 3 x
        // 2.50, or 750.
        const QByteArray quantidade = comando.mid(81, 7);
        const bool fracionada = comando.back() == '2';
        const double qtd =
            fracionada ? QString::fromLatin1(quantidade).replace(',', '.').toDouble() : quantidade.toDouble();
        const double preco = comando.mid(88, 9).toDouble() / (fracionada ? 1000 : 100);
        const int aliquota = comando.mid(97, 2).toInt();
        // Codes from 16 up are accepted without a slot in aliquotas; closing adds an item to a
        // rate total only if its slot exists.
        if (aliquota < 16 && !aliquotas.contains(aliquota))
            return Status('$');
        LivrosDaVenda::Vender(std::llround(qtd * preco * 100));
        aliquotaDoItem_.push_back(aliquota);
        return {};
    }
    if (codigo == "030") {
        if (aberto_ != Documento::Cupom || itens.empty())
            return Status('S');
        Ajustar(-Centavos(comando.mid(29)), false);
        return {};
    }
    if (comando.startsWith("02")) {
        const int item = comando.mid(24, 3).toInt();
        if (aberto_ != Documento::Cupom || item < 1 || item > std::ssize(itens))
            return Status('T');
        // Items count from 1 in the command and from 0 in itens. One whose amount is already zero
        // is refused.
        if (itens[item - 1] == 0)
            return Status('U');
        CancelarItem(item);
        return {};
    }
    if (codigo == "090" || codigo == "100") {
        // Both commands keep the amount in the same field; "090" adds it and "100" takes it away.
        Ajustar((codigo == "100" ? -1 : 1) * Centavos(comando.mid(13, 10)), true);
        estado = 'x';
        return {};
    }
    if (comando.startsWith("04")) {
        EXPECT_EQ(comando.size(), 2 + 2 + 17 + 11 + 1);
        const int forma = comando.mid(2, 2).toInt();
        if (!formas.contains(forma))
            return Status('a');
        const qint64 valor = Centavos(comando.mid(21, 11));
        formas[forma].total += valor;
        // Each kind of document sums its payments apart, because closing compares them with that
        // document's own total.
        if (aberto_ == Documento::NaoFiscal)
            pagoNaoFiscal_ += valor;
        else if (aberto_ == Documento::Cupom)
            Pagar(valor);
        else
            return Status('4');
        estado = 'y';
        return {};
    }
    if (comando.startsWith("34") || codigo == "170") {
        impressos << comando;
        return {};
    }
    if (codigo == "050") {
        if (aberto_ == Documento::Cupom) {
            if (pago < Subtotal())
                return Status('6');
            // Rate totals grow only here, after the payment check, so a coupon cancelled while
            // open, or refused for lack of payment, leaves them as they were.
            for (std::size_t i = 0; i < itens.size(); ++i)
                if (aliquotas.contains(aliquotaDoItem_[i]))
                    aliquotas[aliquotaDoItem_[i]].total += itens[i];
        } else if (aberto_ == Documento::NaoFiscal) {
            if (pagoNaoFiscal_ < naoFiscal_)
                return Status('6');
        } else {
            return Status('4');
        }
        grandeTotal = inicioDoDia + vendaBruta;
        aberto_ = Documento::Nenhum;
        estado = 'v';
        return {};
    }
    if (comando.startsWith("07") || codigo == "081") {
        // "081" wants no document open and "07" wants an open coupon, so CancelarCupom below runs
        // only for "07".
        if (codigo == "081" ? aberto_ != Documento::Nenhum : aberto_ != Documento::Cupom)
            return Status('?');
        if (aberto_ == Documento::Cupom)
            CancelarCupom();
        aberto_ = Documento::Nenhum;
        estado = 'v';
        return {};
    }
    if (comando.startsWith("41")) {
        // The first entry opens the document and takes one COO number; later ones join it. Entries
        // of 1000 and 500 make naoFiscal_ 1500, which the payments must reach before "050" closes
        // it.
        if (aberto_ == Documento::Nenhum) {
            aberto_ = Documento::NaoFiscal;
            naoFiscal_ = pagoNaoFiscal_ = 0;
            ++COO;
        }
        const int indice = comando.mid(2, 2).toInt();
        if (aberto_ != Documento::NaoFiscal || !comprovantes.contains(indice))
            return Status('4');
        const qint64 valor = Centavos(comando.mid(24, 9));
        naoFiscal_ += valor;
        if (comprovantes[indice].descricao == "SANGRIA")
            sangrias += valor;
        comprovantes[indice].total += valor;
        return {};
    }
    if (comando == "4400000001" || comando.startsWith("06")) {
        // Only the command that opens the report takes a COO number; further text goes into the
        // same document.
        if (aberto_ == Documento::Nenhum) {
            aberto_ = Documento::Relatorio;
            ++COO;
            estado = '}';
        }
        if (aberto_ != Documento::Relatorio)
            return Status('4');
        if (comando.startsWith("06")) {
            EXPECT_EQ(comando.size(), 2 + 480);
            // The 480 bytes are ten lines of 48. A line that begins with a zero byte ends the
            // text, so a short block adds only its used lines.
            for (qsizetype linha = 2; linha + 48 <= comando.size() && comando[linha] != '\0'; linha += 48)
                impressos << comando.mid(linha, 48);
        }
        return {};
    }
    if (comando.startsWith("12")) {
        if (aberto_ != Documento::Relatorio)
            return Status('4');
        aberto_ = Documento::Nenhum;
        estado = 'v';
        return {};
    }
    if (comando == "110") {
        ++COO;
        return {};
    }
    if (comando == "111") {
        ++COO;
        ++CRZ;
        // The new day starts from the grand total, and with the day's sales at zero the balance
        // between the two still holds. COO has already been raised, so from 100 it becomes 101 and
        // COOInicial 102.
        inicioDoDia = grandeTotal;
        vendaBruta = descontos = cancelamentos = acrescimos = 0;
        COOInicial = COO + 1;
        return {};
    }
    // Tested before the bare "160" and "161" below, so a command of this full length gets the
    // memory reading and not just a status.
    if (comando.startsWith("16") && comando.size() == 2 + 12 + 8) {
        return {memoriaFiscal};
    }
    if (comando == "19" || codigo == "200" || codigo == "160" || codigo == "161")
        return {};
    return Status('8');
}

} // namespace velvora::test
