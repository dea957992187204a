/*
 * Carries out the driver's commands on a simulated printer's books and answers them in text.
 * Receber takes the commands from the bytes, Atender applies a scripted fault or the lack of
 * paper, and Executar picks the action, mainly by the first two characters. The open document,
 * kept in documento_, decides what is allowed: a coupon is opened, sold to, paid and closed in
 * that order, and a sale before the opening or after payment has begun is refused. Situacao,
 * Informacao and Tabela change nothing; they lay the same books out at fixed positions counted
 * from 1.
 */
#include "support/sweda/impressora_sweda.h"

#include "support/ecf/campos_de_resposta.h"

#include <gtest/gtest.h>

namespace velvora::test {
namespace {

using namespace campos;

} // namespace

ImpressoraSweda::ImpressoraSweda(char letra, QByteArray versao)
    : ModeloDeImpressora('\0', {}), letra(letra), versao(std::move(versao))
{
}

// One call may complete several commands or none; the answers are joined in the commands' order.
QByteArray ImpressoraSweda::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (const QByteArray& comando : quadros_.Ler(bytes)) {
        ++framesRecebidos;
        saida += Atender(comando);
    }
    return saida;
}

// One fault is drawn for each command, before anything else. Surda and Trabalhando leave the books
// untouched, while Muda carries the command out and drops only the answer, so a sale repeated
// after it would count twice.
QByteArray ImpressoraSweda::Atender(const QByteArray& comando)
{
    const Falha falha = ProximaFalha();
    if (falha == Falha::Surda)
        return {};
    if (falha == Falha::Trabalhando)
        return ".-P006" + QByteArray("00") + ultimaSequencia_ + "}\r\n";
    // These queries are still answered in full when the paper is out; other commands get the
    // paper's refusal and do not reach Executar.
    const bool consulta =
        comando.startsWith("23") || comando.startsWith("27") || comando.startsWith("28") || comando.startsWith("29");
    if (papel == '5' && !consulta) // the command is not carried out, and the printer says why
        return ".-P005" + QByteArray("00") + ultimaSequencia_ + "}\r\n";
    const QByteArray resposta = Executar(comando);
    if (falha == Falha::Muda)
        return {};
    return resposta + "}\r\n";
}

// The number has four digits and wraps, so the 10000th success carries 0000. Its text is kept
// because Status and the busy and paper answers repeat the last number without using up a new one.
QByteArray ImpressoraSweda::Sucesso(const QByteArray& dados)
{
    ultimaSequencia_ = ComZeros(++sequencia_ % 10000, 4);
    return ".+" + ultimaSequencia_ + dados;
}

QByteArray ImpressoraSweda::Status() const
{
    const char terceiro = ocupado > 0 ? '6' : papel;
    return ".-P0" + QByteArray(1, cheque) + terceiro + "00" + ultimaSequencia_;
}

QByteArray ImpressoraSweda::Executar(const QByteArray& comando)
{
    // A status poll is neither noted nor given a one-off answer. When Anotar supplies an answer,
    // the command itself is not carried out.
    if (comando != "23")
        if (const std::optional<QByteArray> avulsa = Anotar(comando))
            return *avulsa;
    // Hands over the next part of a long answer that 13, 15, 16, 55 or 56 left in pendentes_, and
    // ".]" marks the end. With semFim set the end never comes.
    if (comando == "++") {
        ++partesEntregues;
        if (semFim)
            return Sucesso("MAIS UMA LINHA");
        if (pendentes_.isEmpty())
            return ".]";
        return Sucesso(pendentes_.takeFirst());
    }
    // A fixed answer is found by the whole command and wins over the model, so the books stay as
    // they were.
    if (const auto linha = tabela.find(comando); linha != tabela.end())
        return linha->second;
    const QByteArray codigo = comando.left(2);
    const QByteArray resto = comando.mid(2);
    const bool livre = documento_ == Documento::Nenhum;
    const QByteArray naoPermitido = Recusa("0005", "COMANDO NAO PERMITIDO");

    if (codigo == "23") {
        // The count drops before the answer is built: with ocupado at 3, two polls answer '6' and
        // the third shows the paper.
        if (ocupado > 0)
            --ocupado;
        return Status();
    }
    if (codigo == "27" && resto.size() == 1)
        return Informacao(resto[0]);
    if (codigo == "29" && resto.size() == 1)
        return Tabela(resto[0]);
    if (comando == "28")
        return Situacao();
    if (codigo == "17") {
        if (!livre)
            return Recusa("0011", "CUPOM ABERTO");
        AbrirCupom();
        // From here the coupon closed before can no longer be cancelled. Its payments are dropped
        // only now, not at its closing, because a linked voucher opened in between still reads
        // them.
        cupomCancelavel_ = false;
        pagosNoCupom_.clear();
        aliquotaDoItem_.clear();
        documento_ = Documento::Cupom;
        pagando_ = false;
        ultimoItem_ = 0;
        return Sucesso();
    }
    if (codigo == "01")
        return documento_ == Documento::Cupom && !pagando_ ? Vender(resto) : naoPermitido;
    if (codigo == "02") {
        if (documento_ != Documento::Cupom || itens.empty())
            return naoPermitido;
        const qint64 desconto = Numero(comando.right(12));
        Ajustar(-desconto, false);
        // The discount belongs to the last item sold, so it leaves that item's rate. Codes such as
        // "F  " match no programmed rate and change no total.
        for (Aliquota& a : aliquotas)
            if (QByteArray(1, a.tipo) + ComZeros(a.numero, 2) == aliquotaDoItem_.back())
                a.total -= desconto;
        return Sucesso();
    }
    if (codigo == "04") {
        const int item = int(Numero(resto));
        // Items count from 1, and the range is tested before the indexing. An item whose value is
        // 0 is refused like one that does not exist.
        if (documento_ != Documento::Cupom || item < 1 || item > std::ssize(itens) || itens[item - 1] == 0)
            return Recusa("0031", "ITEM INEXISTENTE");
        const qint64 cancelado = CancelarItem(item);
        for (Aliquota& a : aliquotas)
            if (QByteArray(1, a.tipo) + ComZeros(a.numero, 2) == aliquotaDoItem_[item - 1])
                a.total -= cancelado;
        return Sucesso();
    }
    if (codigo == "03") {
        if (documento_ != Documento::Cupom)
            return naoPermitido;
        // The value is the last 12 characters once a closing S is gone: "000000000150S" takes 150
        // off.
        QByteArray valor = resto;
        if (valor.endsWith('S'))
            valor.chop(1);
        Ajustar(-Numero(valor.right(12)), true);
        return Sucesso();
    }
    if (codigo == "11") {
        if (documento_ != Documento::Cupom)
            return naoPermitido;
        const qint64 valor = Numero(resto.mid(6, 11));
        Ajustar(valor, true);
        acrescimos += valor;
        return Sucesso();
    }
    if (codigo == "10")
        return Pagar(resto);
    if (codigo == "12")
        return Fechar(resto);
    if (comando == "05") {
        // An open coupon has not reached grandeTotal yet, since Fechar adds it there, so only a
        // closed one is subtracted from it.
        if (documento_ == Documento::Cupom) {
            CancelarCupom();
            documento_ = Documento::Nenhum;
            itens.clear();
            return Sucesso();
        }
        // std::exchange clears the flag, so a closed coupon can be cancelled once. While another
        // document is open the test stops at livre and the flag is kept.
        if (livre && std::exchange(cupomCancelavel_, false)) { // the coupon just closed
            grandeTotal -= CancelarCupom();
            return Sucesso();
        }
        return Recusa("0041", "CUPOM NAO PODE SER CANCELADO");
    }
    if (codigo == "19") {
        if (!livre)
            return naoPermitido;
        // After "00" come four digits of the coupon's COO and two of the form of payment:
        // "00009102" is coupon 91, form 2. The voucher's value is what that form paid in the
        // coupon, or 0 when it paid nothing.
        if (resto.startsWith("00")) {
            EXPECT_EQ(resto.mid(2, 4), ComZeros(COO, 4)) << "the linked voucher names another coupon";
            documento_ = Documento::Vinculado;
            vinculado_ = pagosNoCupom_[int(Numero(resto.mid(6, 2)))];
            return Sucesso();
        }
        documento_ = Documento::NaoFiscal;
        naoFiscal_ = pagoNaoFiscal_ = 0;
        ++COO;
        return Sucesso();
    }
    if (codigo == "07") {
        if (documento_ != Documento::NaoFiscal)
            return naoPermitido;
        EXPECT_EQ(resto.size(), 2 + 12 + (letra == 'A' ? 0 : 40));
        const int indice = int(Numero(resto.left(2)));
        const qint64 valor = Numero(resto.mid(2, 12));
        naoFiscal_ += valor;
        totaisDosComprovantes[indice] += valor;
        // A voucher whose name starts with '-' also counts in sangrias. The bounds are needed
        // because the totals above accept an index that has no name.
        if (indice >= 1 && indice <= std::ssize(comprovantes) && comprovantes[indice - 1].startsWith('-'))
            sangrias += valor;
        return Sucesso();
    }
    if (codigo == "08") {
        if (comando == "08") {
            // Only a report ends this way; a linked voucher is closed by 12.
            if (documento_ != Documento::Relatorio)
                return naoPermitido;
            documento_ = Documento::Nenhum;
            return Sucesso();
        }
        if (resto.startsWith("0")) {
            if (documento_ != Documento::Vinculado && documento_ != Documento::Relatorio)
                return naoPermitido;
            linhas << resto.mid(1);
            return Sucesso();
        }
        return Sucesso(); // feeds and cuts
    }
    if (codigo == "13") {
        // The bar asks for the reading over the line: this answer is its first part and "++"
        // fetches the others. It comes before the test of livre, so it also works with a document
        // open.
        if (resto == "|") {
            pendentes_ = longa;
            return Sucesso("LEITURA X");
        }
        if (!livre)
            return naoPermitido;
        if (resto.startsWith('S')) {
            documento_ = Documento::Relatorio;
            ++GRG;
        }
        return Sucesso();
    }
    if (codigo == "14")
        return livre ? Reducao() : naoPermitido;
    if (codigo == "15" || codigo == "16" || codigo == "55" || codigo == "56") {
        if (resto.contains('|') || resto.contains('#')) {
            pendentes_ = longa;
            return Sucesso("MEMORIA");
        }
        return Sucesso();
    }
    if (comando == "41") {
        // Drops the parts not yet fetched, so the next "++" answers ".]" unless semFim is set.
        pendentes_.clear();
        return Sucesso();
    }
    if (codigo == "33") {
        const char tipo = resto[0];
        const int numero = int(Numero(resto.mid(1, 2)));
        // "33T011800" programs type T, number 1, at 1800 hundredths. A rate with the same number
        // is replaced whatever its type, and the new one goes to the end, so the order of the
        // table may change.
        std::erase_if(aliquotas, [&](const Aliquota& a) { return a.numero == numero; });
        aliquotas.push_back({tipo, numero, int(Numero(resto.mid(3, 4)))});
        return Sucesso();
    }
    if (codigo == "39") {
        // With ST() each command adds one form. Otherwise it carries the whole table, 16
        // characters a form, and the old forms go together with their totals; 32 characters make
        // two forms, and a tail shorter than 16 is ignored.
        if (ST()) {
            formas.push_back({resto.mid(1).trimmed(), resto[0] == 'S'});
            return Sucesso();
        }
        formas.clear();
        for (qsizetype i = 0; i + 16 <= resto.size(); i += 16)
            formas.push_back({resto.mid(i + 1, 15).trimmed(), resto[i] == 'S'});
        return Sucesso();
    }
    if (comando.startsWith("38N")) {
        const QByteArray tabelaEnviada = comando.mid(3);
        if (!ST())
            comprovantes.clear();
        // Unlike in the table of forms, a last name shorter than its 15 characters is still taken.
        for (qsizetype i = 0; i < tabelaEnviada.size(); i += 15)
            comprovantes.push_back(tabelaEnviada.mid(i, 15).trimmed());
        return Sucesso();
    }
    if (codigo == "32") {
        relatorios.push_back(resto.trimmed());
        return Sucesso();
    }
    // G001 stands where the sequence number would be, though Sucesso has advanced that number all
    // the same.
    if (comando == "43" || comando == "22")
        return Sucesso().left(2) + "G001";
    if (comando == "53")
        return Sucesso();
    // Accepted without any effect on the books.
    for (const char* outro : {"21", "42", "35", "36", "57", "24", "25", "44", "49"})
        if (codigo == outro)
            return Sucesso();
    return Recusa("0001", "COMANDO INVALIDO");
}

// The total sent is checked against quantity times price, but it is the sent total that enters the
// books. A failed check marks the test and the sale goes on, while an unknown rate is refused
// before anything is added.
QByteArray ImpressoraSweda::Vender(const QByteArray& campos)
{
    EXPECT_GE(campos.size(), 68) << campos.constData();
    EXPECT_EQ(campos[41], '~') << "the separator before the description";
    const qint64 milesimosQtd = Numero(campos.mid(13, 7)), milesimosPreco = Numero(campos.mid(20, 9));
    const qint64 total = Numero(campos.mid(29, 12));
    // Thousandths times thousandths are millionths of a real, which make hundredths of a cent.
    const qint64 decimos = milesimosQtd * milesimosPreco;
    // Here 10000 units make a cent. A quantity of 1.500 at 2.337 gives 1500 x 2337 = 3505500, or
    // 350.55 cents: 351 when rounded, 350 when cut.
    const qint64 esperado = arredonda ? (decimos + 5000) / 10000 : decimos / 10000;
    EXPECT_EQ(total, esperado) << "the item's total";
    const QByteArray aliquota = campos.mid(65, 3);
    const bool conhecida =
        std::ranges::any_of(
            aliquotas, [&](const Aliquota& a) { return QByteArray(1, a.tipo) + ComZeros(a.numero, 2) == aliquota; }) ||
        aliquota == "F  " || aliquota == "I  " || aliquota == "N  " || aliquota == "FS1" || aliquota == "IS1" ||
        aliquota == "NS1";
    if (!conhecida)
        return Recusa("0021", "ALIQUOTA NAO PROGRAMADA");
    for (Aliquota& a : aliquotas)
        if (QByteArray(1, a.tipo) + ComZeros(a.numero, 2) == aliquota)
            a.total += total;
    ultimoItem_ = int(LivrosDaVenda::Vender(total));
    // One entry for each item, in the order sold, lets commands 02 and 04 find the rate from which
    // to take their value.
    aliquotaDoItem_.push_back(aliquota);
    return Sucesso();
}

QByteArray ImpressoraSweda::Pagar(const QByteArray& campos)
{
    const bool noCupom = documento_ == Documento::Cupom;
    if (!noCupom && documento_ != Documento::NaoFiscal)
        return Recusa("0005", "COMANDO NAO PERMITIDO");
    // Set before the test for an empty command: a bare 10 just begins the payment, and from then
    // on 01 is refused. It stays set even when the form turns out to be unknown.
    pagando_ = true;
    if (campos.isEmpty())
        return Sucesso();
    const int forma = int(Numero(campos.left(2)));
    if (forma < 1 || forma > std::ssize(formas))
        return Recusa("0023", "FORMA DE PAGAMENTO NAO PROGRAMADA");
    const qint64 valor = Numero(campos.mid(2, 12));
    const QByteArray observacao = campos.mid(14);
    EXPECT_TRUE(observacao.isEmpty() || (observacao.startsWith('{') && observacao.size() <= 81));
    formas[forma - 1].total += valor;
    // The form's total takes both kinds of payment, but a non-fiscal document's own sum is kept
    // apart, so that it does not count as money paid on a coupon.
    if (noCupom) {
        pagosNoCupom_[forma] += valor;
        LivrosDaVenda::Pagar(valor);
    } else {
        pagoNaoFiscal_ += valor;
    }
    return Sucesso();
}

// A refusal returns before any figure changes and leaves the document open, so the driver can pay
// the rest and close again. The text is a copy because the coupon's branch cuts its head off.
QByteArray ImpressoraSweda::Fechar(QByteArray texto)
{
    switch (documento_) {
    case Documento::Cupom: {
        // A coupon with nothing due still needs its payment begun; the comparison of sums alone
        // would let it through.
        if (!pagando_ || pago < Subtotal())
            return Recusa("0025", "PAGAMENTO NAO EFETUADO");
        grandeTotal += Subtotal();
        troco += Troco();
        cupomCancelavel_ = true;
        ++CCF;
        rodape.clear();
        // The head's letters, then lines of "0" and 40 characters.
        while (texto.startsWith('S') || texto.startsWith('N'))
            texto.remove(0, 1);
        // Each line takes 41 characters with its mark, so 82 make two lines; the last one may be
        // shorter.
        for (qsizetype i = 0; i < texto.size(); i += 41) {
            EXPECT_EQ(texto[i], '0') << "a footer line";
            rodape << texto.mid(i + 1, 40);
        }
        break;
    }
    case Documento::NaoFiscal:
        if (pagoNaoFiscal_ < naoFiscal_)
            return Recusa("0025", "PAGAMENTO NAO EFETUADO");
        ++GNF;
        break;
    case Documento::Vinculado: ++CDC; break;
    default: return Recusa("0005", "COMANDO NAO PERMITIDO");
    }
    documento_ = Documento::Nenhum;
    pagando_ = false;
    return Sucesso();
}

// Ends the day: its sums return to zero, while grandeTotal and the programmed rates and forms
// stay. The reduction takes a COO itself, so if it is number 95, the first document after it is
// 96.
QByteArray ImpressoraSweda::Reducao()
{
    ++CRZ;
    ++COO;
    vendaBruta = descontos = cancelamentos = acrescimos = troco = sangrias = 0;
    for (Aliquota& aliquota : aliquotas)
        aliquota.total = 0;
    for (Forma& forma : formas)
        forma.total = 0;
    totaisDosComprovantes.clear();
    primeiroCOO = COO + 1;
    return Sucesso();
}

// Shows the last sequence number without advancing it. The opening fields add up to 20 characters,
// so Por goes on from position 21.
QByteArray ImpressoraSweda::Situacao() const
{
    const bool naoFiscal = documento_ == Documento::NaoFiscal;
    char letraDoStatus = 'A';
    QByteArray tipo;
    switch (documento_) {
    case Documento::Nenhum: letraDoStatus = 'C'; break;
    case Documento::Cupom: tipo = "VENDAS"; break;
    case Documento::NaoFiscal:
    case Documento::Vinculado: tipo = "N.FISCAL"; break;
    case Documento::Relatorio: tipo = "LEIT. X"; break;
    }
    if (pagando_)
        letraDoStatus = 'P';
    const qint64 subtotal = naoFiscal ? naoFiscal_ : documento_ == Documento::Cupom ? Subtotal() : 0;
    // An overpayment shows as 0: 4500 due and 5000 paid would give -500. The bound also serves
    // when no document is open and pago still holds a coupon's payments.
    const qint64 falta = std::max<qint64>(subtotal - (naoFiscal ? pagoNaoFiscal_ : pago), 0);
    QByteArray resposta =
        ".+" + ComZeros(sequencia_ % 10000, 4) + ComZeros(ultimoItem_, 3) + letraDoStatus + ComBrancos(tipo, 8) + "00";
    Por(resposta, 21, ComZeros(subtotal, 12));
    Por(resposta, 45, "!");
    Por(resposta, 46, agora.toString("ddMMyyhhmm").toLatin1());
    Por(resposta, 56, "N");
    Por(resposta, 97, ComZeros(falta, 12));
    Por(resposta, 109, ComZeros(naoFiscal ? naoFiscal_ : documento_ == Documento::Vinculado ? vinculado_ : 0, 12));
    Por(resposta, 121, "  ");
    return resposta;
}

QByteArray ImpressoraSweda::Informacao(char grupo) const
{
    // The head takes 7 characters, so the data begin at 8. Of the sequence number the last three
    // digits remain: 1234 becomes 234.
    QByteArray r = ".+C" + ComZeros(sequencia_ % 1000, 3) + grupo;
    const auto registro = [](qint64 contador, qint64 total) { return ComZeros(contador, 4) + ComZeros(total, 12); };
    // A rate that is not programmed still fills 15 characters, a blank code and twelve zeros, so
    // the fields after it keep their places.
    const auto totalDaAliquota = [&](int i) {
        return i < std::ssize(aliquotas) ? QByteArray(1, aliquotas[i].tipo) + ComZeros(aliquotas[i].numero, 2) +
                                               ComZeros(aliquotas[i].total, 12)
                                         : QByteArray("   ") + ComZeros(0, 12);
    };
    const auto totalDaForma = [&](int i) { return registro(0, i < std::ssize(formas) ? formas[i].total : 0); };
    const auto totalDoComprovante = [&](int i) {
        // Indices start at 0 here, but the keys of the totals start at 1. A const method cannot
        // use [] on the map, as that would insert a missing voucher.
        const auto total = totaisDosComprovantes.find(i + 1);
        return registro(0, total == totaisDosComprovantes.end() ? 0 : total->second);
    };
    switch (grupo) {
    case '1':
        Por(r, 8, agora.toString("ddMMyy").toLatin1());
        Por(r, 14, ComZeros(COO, 4));
        Por(r, 20, ComZeros(grandeTotal, 17));
        Por(r, 41, ComZeros(CRZ, 4));
        Por(r, 45, ComZeros(vendaBruta, 12));
        Por(r, 61, ComZeros(cancelamentos, 12));
        Por(r, 77, ComZeros(0, 12));
        Por(r, 93, ComZeros(descontos, 12));
        Por(r, 117, ComZeros(GNF, 4));
        Por(r, 121, ComZeros(CCF, 4));
        Por(r, 125, QByteArray(1, letra));
        break;
    case '2':
        Por(r, 8, numeroSerie.left(11));
        Por(r, 28, ComZeros(0, 12) + "    " + ComZeros(0, 12));
        break;
    case '3':
        Por(r, 13, numeroSerie.left(9));
        Por(r, 22, ComZeros(isencao, 12) + ComZeros(naoTributado, 12) + ComZeros(substituicao, 12));
        Por(r, 94, totalDaAliquota(0));
        break;
    case '4':
    case '5':
        // Group 3 already holds rate 0, so group 4 carries rates 1 to 7 and group 5 rates 8 to 14.
        for (int i = 0; i < 7; ++i)
            Por(r, 8 + 15 * i, totalDaAliquota((grupo == '4' ? 1 : 8) + i));
        break;
    case '6':
        for (int i = 0; i < 7; ++i)
            Por(r, 8 + 16 * i, totalDaForma(i));
        break;
    case '7':
        // Group 6 ends at form 6, so forms 7 to 9 stand here and 10 to 19 in group L. Vouchers 0
        // and 1 also go here, which is why group 8 starts at voucher 2.
        for (int i = 0; i < 3; ++i)
            Por(r, 8 + 16 * i, totalDaForma(7 + i));
        Por(r, 56, ComZeros(troco, 12));
        for (int i = 0; i < 2; ++i)
            Por(r, 88 + 16 * i, totalDoComprovante(i));
        break;
    case 'F':
        Por(r, 4, numeroECF);
        Por(r, 12, ComZeros(acrescimos, 12));
        Por(r, 44, ComZeros(0, 12));
        break;
    case 'G':
        Por(r, 8, ComZeros(primeiroCOO, 4));
        Por(r, 16, ComZeros(CRO, 4));
        Por(r, 28, versao.left(3));
        break;
    case 'H':
        Por(r, 8, ComBrancos(numeroSerie, 21));
        Por(r, 28, ComBrancos(versaoST, 12));
        Por(r, 49,
            ComZeros(GNF, 6) + ComZeros(GRG, 6) + ComZeros(CCF, 6) + "000000" + ComZeros(COO, 6) + ComZeros(CDC, 4));
        break;
    case 'J': Por(r, 8, ComZeros(0, 12).repeated(10)); break;
    case 'K':
        // GRG counts the reports of every kind together, so the whole count is shown under the
        // first one.
        for (int i = 0; i < std::ssize(relatorios); ++i)
            Por(r, 8 + 4 * i, ComZeros(i == 0 ? GRG : 0, 4));
        Por(r, 127, " ");
        break;
    case 'L':
        for (int i = 0; i < 10; ++i)
            Por(r, 8 + 12 * i, ComZeros(10 + i < std::ssize(formas) ? formas[10 + i].total : 0, 12));
        break;
    default:
        if (grupo >= '8' && grupo <= 'E') {
            // Seven vouchers a group, from index 2 on: group 9 starts at 9, A at 16 and E at 44. E
            // holds six, which ends the list at 49.
            const int inicio = 2 + 7 * (grupo >= 'A' ? grupo - 'A' + 2 : grupo - '8');
            for (int i = 0; i < (grupo == 'E' ? 6 : 7); ++i)
                Por(r, 8 + 16 * i, totalDoComprovante(inicio + i));
            break;
        }
        return Recusa("0001", "COMANDO INVALIDO");
    }
    // Short blocks are padded to 127 characters and longer ones are not cut; Atender adds the
    // frame's end afterwards.
    return r.leftJustified(127, ' ');
}

QByteArray ImpressoraSweda::Tabela(char grupo) const
{
    QByteArray r = ".+T" + ComZeros(sequencia_ % 1000, 3) + grupo;
    // An absent rate is seven blanks, so it cannot be taken for a programmed rate of zero.
    const auto aliquota = [&](int i) {
        return i < std::ssize(aliquotas) ? QByteArray(1, aliquotas[i].tipo) + ComZeros(aliquotas[i].numero, 2) +
                                               ComZeros(aliquotas[i].centesimos, 4)
                                         : QByteArray(7, ' ');
    };
    const auto forma = [&](int i) {
        return i < std::ssize(formas) ? QByteArray(formas[i].vinculado ? "S" : "N") + ComBrancos(formas[i].nome, 15)
                                      : QByteArray(16, ' ');
    };
    const auto nomes = [&](const QByteArrayList& lista, int inicio, int quantos) {
        QByteArray texto;
        // value(i) gives an empty name past the end of the list, so the remaining places come out
        // blank without a range test.
        for (int i = inicio; i < inicio + quantos; ++i)
            texto += ComBrancos(lista.value(i), 15);
        return texto;
    };
    // These two names come before the programmed vouchers in this table but not among the totals
    // of Informacao: the first programmed voucher is index 2 here and index 0 there.
    QByteArrayList vouchers{"VINCULADO", "VENDA A PRAZO"};
    for (const QByteArray& nome : comprovantes)
        vouchers << nome;
    const QByteArrayList gerenciais(relatorios.begin(), relatorios.end());
    // From letter F on, each form's flag stands right before its name, 16 characters together.
    // Earlier letters pack the names at 15 and gather the flags behind them: in group 5 three
    // names from 36 end at 80, and the flags take 81 to 83.
    const bool tabelaNova = letra >= 'F';
    switch (grupo) {
    case '1':
        Por(r, 12, ComBrancos("LOJA MODELO", 40));
        Por(r, 53, ComBrancos("RUA DAS FLORES, 1", 40));
        break;
    case '2': Por(r, 9, ComBrancos("CENTRO", 40) + " " + ComBrancos("CURITIBA PR", 40)); break;
    case '3':
        Por(r, 9, ComBrancos("CNPJ 11.222.333/0001-81", 40));
        for (int i = 0; i < 4; ++i)
            Por(r, 49 + 7 * i, aliquota(i));
        break;
    case '4':
        for (int i = 0; i < 7; ++i)
            Por(r, 8 + 7 * i, aliquota(4 + i));
        break;
    case '5':
        for (int i = 0; i < 4; ++i)
            Por(r, 8 + 7 * i, aliquota(11 + i));
        if (tabelaNova) {
            for (int i = 0; i < 3; ++i)
                Por(r, 36 + 16 * i, forma(i));
        } else {
            for (int i = 0; i < 3; ++i) {
                Por(r, 36 + 15 * i, forma(i).mid(1));
                Por(r, 81 + i, forma(i).left(1));
            }
        }
        break;
    case '6':
        // Forms 3 to 9. In the older layout the seven names end at 112, so the flags start at 113.
        for (int i = 0; i < 7; ++i) {
            if (tabelaNova) {
                Por(r, 8 + 16 * i, forma(3 + i));
            } else {
                Por(r, 8 + 15 * i, forma(3 + i).mid(1));
                Por(r, 113 + i, forma(3 + i).left(1));
            }
        }
        break;
    case 'Q':
        // Continues the forms after group 6 with 10 to 15; group R ends them with 16 to 19.
        for (int i = 0; i < 6; ++i)
            Por(r, 8 + 16 * i, forma(10 + i));
        break;
    case 'R':
        for (int i = 0; i < 4; ++i)
            Por(r, 8 + 16 * i, forma(16 + i));
        break;
    case 'D': Por(r, 8, nomes(vouchers, 48, 4)); break;
    case 'H':
        Por(r, 8, ComBrancos("11.222.333/0001-81", 22) + ComBrancos("110.042.490.114", 21) + ComBrancos("", 16));
        Por(r, 71, "0103241200");
        break;
    case 'I':
    case 'J':
    case 'K':
    case 'L': Por(r, 8, QByteArray(59, ' ')); break;
    case 'M':
    case 'N':
    // Eight names a group make reports 0 to 23, and P adds the last six, 24 to 29.
    case 'O': Por(r, 8, nomes(gerenciais, 8 * (grupo - 'M'), 8)); break;
    case 'P': Por(r, 8, nomes(gerenciais, 24, 6)); break;
    default:
        if ((grupo >= '7' && grupo <= '9') || (grupo >= 'A' && grupo <= 'C')) {
            // Groups 7 to 9 are blocks 0 to 2 and A to C are 3 to 5. With eight names each they
            // cover 0 to 47, and D goes on from 48.
            const int bloco = grupo >= 'A' ? grupo - 'A' + 3 : grupo - '7';
            Por(r, 8, nomes(vouchers, 8 * bloco, 8));
            break;
        }
        return Recusa("0001", "COMANDO INVALIDO");
    }
    return r.leftJustified(127, ' ');
}

} // namespace velvora::test
