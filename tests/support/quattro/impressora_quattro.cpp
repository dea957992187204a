/*
 * Simulates the printer's side of the serial protocol. Receber splits the incoming bytes into
 * commands, Atender applies scripted faults and the paper state, and Executar changes the model or
 * refuses with an error number. What is accepted depends chiefly on documento_, the kind of
 * document now open, and on pagando_, which closes a coupon to new items. The query methods are
 * const and lay out the same counters and totals at fixed positions, so that a driver reads back
 * what its earlier commands did.
 */
#include "support/quattro/impressora_quattro.h"

#include "support/ecf/campos_de_resposta.h"

#include <gtest/gtest.h>

namespace velvora::test {
namespace {

using namespace campos;

constexpr int comandoIndefinido = 77, cupomAberto = 17, cupomFechado = 28, naoPermitido = 19, itemInexistente = 83;
constexpr int tributacaoNaoProgramada = 10, modalidadeInativa = 55, naoPodeCancelar = 60;

} // namespace

QByteArray ImpressoraQuattro::Recusa(int codigo)
{
    // The number is right-aligned in 12 places, so 17 follows ten blanks. A refusal carries a
    // fixed 0001 and does not advance the sequence.
    return ".-0001ERRO:" + QByteArray::number(codigo).rightJustified(12);
}

ImpressoraQuattro::ImpressoraQuattro() : ModeloDeImpressora('\0', {}) {}

QByteArray ImpressoraQuattro::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    // One call may complete several commands; their answers are joined in the order of the
    // commands.
    for (const QByteArray& comando : quadros_.Ler(bytes))
        saida += Atender(comando);
    return saida;
}

QByteArray ImpressoraQuattro::Atender(const QByteArray& comando)
{
    // Takes one scripted fault per command, whatever the command is. Surda returns before the
    // command runs, so nothing changes; Muda runs it and loses only the answer, so a driver that
    // simply repeats the command would have it done twice.
    const Falha falha = ProximaFalha();
    if (falha == Falha::Surda)
        return {};
    // With papel at '5' the queries still answer, but other commands are turned away before they
    // run. The answer has the layout of the one to "23", and ultimaSequencia_ in it still names
    // the last command that succeeded.
    const bool consulta = comando.startsWith("2") || comando.startsWith("56");
    if (papel == '5' && !consulta)
        return ".-P005" + QByteArray("00") + ultimaSequencia_ + "}";
    const QByteArray resposta = Executar(comando);
    return falha == Falha::Muda ? QByteArray() : resposta + "}";
}

QByteArray ImpressoraQuattro::Sucesso(const QByteArray& dados)
{
    // Only successes advance the sequence. Four digits are shown, so 42 gives "0042" and 10000
    // shows as "0000", while sequencia_ itself goes on counting.
    ultimaSequencia_ = ComZeros(++sequencia_ % 10000, 4);
    return ".+" + ultimaSequencia_ + dados;
}

QByteArray ImpressoraQuattro::Executar(const QByteArray& comando)
{
    // An answer from Anotar replaces the model's own, and the command then has no effect here.
    // "23" never reaches Anotar.
    if (comando != "23")
        if (const std::optional<QByteArray> avulsa = Anotar(comando))
            return *avulsa;
    // Hands out one block of a long reading per request, in order, until ".]" says that none is
    // left. The commands that end in a bar fill the list.
    if (comando == "++") {
        if (pendentes_.isEmpty())
            return ".]";
        return Sucesso(pendentes_.takeFirst());
    }
    // A scripted answer for exactly this command wins over the model, which is left unchanged.
    if (const auto linha = tabela.find(comando); linha != tabela.end())
        return linha->second;
    // From here on the order of the tests matters: whole commands and longer prefixes have to be
    // tested before the two-character codes that they begin with.
    const QByteArray codigo = comando.left(2), resto = comando.mid(2);
    const bool livre = documento_ == Documento::Nenhum;
    if (comando == "23") {
        // Each "23" uses up one unit of ocupado. With ocupado at 2, two queries report '6' and the
        // third reports papel.
        const char estado = ocupado > 0 ? (--ocupado, '6') : papel;
        return ".-P00" + QByteArray(1, estado) + "00" + ultimaSequencia_;
    }
    if (comando == "28")
        return Situacao();
    if (codigo == "56")
        return Estado(resto);
    if (codigo == "27")
        return Informacao(resto);
    if (codigo == "29" && resto.size() == 1)
        return Tabela(resto[0]);
    if (codigo == "17") {
        if (!livre)
            return Recusa(cupomAberto);
        AbrirCupom();
        documento_ = Documento::Cupom;
        pagando_ = false;
        ultimoItem_ = 0;
        return Sucesso();
    }
    // Once a discount, surcharge or payment has set pagando_, the coupon takes no more items.
    if (codigo == "01")
        return documento_ == Documento::Cupom && !pagando_ ? Vender(resto) : Recusa(naoPermitido);
    if (codigo == "02") {
        if (documento_ != Documento::Cupom || itens.empty())
            return Recusa(naoPermitido);
        EXPECT_EQ(resto.left(10), QByteArray(10, ' '));
        // The value follows a field of ten blanks. The false marks an adjustment of an item;
        // commands "03" and "11" pass true for the subtotal.
        Ajustar(-Numero(resto.mid(10)), false);
        return Sucesso();
    }
    if (codigo == "04") {
        const int item = int(Numero(resto));
        // Items are numbered from 1. An item whose value is 0 is refused like one that does not
        // exist.
        if (documento_ != Documento::Cupom || item < 1 || item > std::ssize(itens) || itens[item - 1] == 0)
            return Recusa(itemInexistente);
        CancelarItem(item);
        return Sucesso();
    }
    if (codigo == "03" || codigo == "11") {
        if (documento_ != Documento::Cupom)
            return Recusa(cupomFechado);
        const bool desconto = codigo == "03";
        // The two commands differ in what precedes the value: ten blanks for a discount, two
        // blanks and four zeros for a surcharge.
        EXPECT_EQ(resto.left(desconto ? 10 : 6), desconto ? QByteArray(10, ' ') : QByteArray("  0000"));
        const qint64 valor = Numero(resto.mid(desconto ? 10 : 6));
        Ajustar(desconto ? -valor : valor, true);
        // Surcharges are also summed apart, for group "9" of Informacao.
        if (!desconto)
            acrescimos += valor;
        pagando_ = true;
        return Sucesso();
    }
    if (codigo == "10") {
        if (documento_ != Documento::Cupom && documento_ != Documento::NaoFiscal)
            return Recusa(naoPermitido);
        const int forma = int(Numero(resto.left(2)));
        if (forma < 1 || forma > std::ssize(formas))
            return Recusa(modalidadeInativa);
        // The payment is two digits of form, twelve of value, the mark and up to 80 characters of
        // remark: "01" and "000000001500" add 1500 to the first form.
        EXPECT_EQ(resto.mid(14, 1), "{") << "the observation's mark";
        EXPECT_LE(resto.size(), 14 + 81);
        const qint64 valor = Numero(resto.mid(2, 12));
        formas[forma - 1].total += valor;
        pagando_ = true;
        // A coupon and a non-fiscal receipt keep separate paid amounts, and Fechar checks each
        // against its own total.
        if (documento_ == Documento::Cupom)
            Pagar(valor);
        else
            pagoNaoFiscal_ += valor;
        return Sucesso();
    }
    if (codigo == "12")
        return Fechar(resto);
    if (comando == "05") {
        if (documento_ != Documento::Cupom)
            return Recusa(naoPodeCancelar);
        CancelarCupom();
        pagando_ = false;
        documento_ = Documento::Nenhum;
        itens.clear();
        return Sucesso();
    }
    // "19" alone opens a non-fiscal receipt and takes a new COO. Followed by data it opens a
    // linked voucher, which takes none, so the exact comparison must come first.
    if (comando == "19") {
        if (!livre)
            return Recusa(naoPermitido);
        documento_ = Documento::NaoFiscal;
        naoFiscal_ = pagoNaoFiscal_ = 0;
        ++COO;
        return Sucesso();
    }
    if (codigo == "19") {
        if (!livre || !resto.startsWith("00"))
            return Recusa(naoPermitido);
        // After "00" come four digits that must equal the current COO: with COO at 57 the command
        // is "19000057".
        EXPECT_EQ(resto.mid(2, 4), ComZeros(COO, 4)) << "the linked voucher names another coupon";
        documento_ = Documento::Vinculado;
        return Sucesso();
    }
    if (codigo == "07") {
        if (documento_ != Documento::NaoFiscal)
            return Recusa(65);
        // Voucher numbers start at 11 on the wire, so "11" becomes 1 and selects comprovantes[0].
        const int indice = int(Numero(resto.left(2))) - 10;
        if (indice < 1 || indice > std::ssize(comprovantes))
            return Recusa(20);
        const qint64 valor = Numero(resto.mid(2));
        naoFiscal_ += valor;
        Comprovante& comprovante = comprovantes[indice - 1];
        ++comprovante.contador;
        comprovante.total += valor;
        // Vouchers marked as outgoing also count as withdrawals in sangrias.
        if (comprovante.saida)
            sangrias += valor;
        return Sucesso();
    }
    // "08" alone ends a report, "080" prints a line of text, and any other "08" command succeeds
    // without effect. Testing the bare code first would swallow the other two.
    if (comando == "08") {
        if (documento_ != Documento::Relatorio)
            return Recusa(80);
        documento_ = Documento::Nenhum;
        return Sucesso();
    }
    if (comando.startsWith("080")) {
        if (documento_ != Documento::Vinculado && documento_ != Documento::Relatorio)
            return Recusa(naoPermitido);
        linhas << comando.mid(3);
        return Sucesso();
    }
    if (codigo == "08")
        return Sucesso();
    // Assigning rather than appending restarts the reading and drops blocks left from an earlier
    // one. This test stands after the text lines, so an "080" line that ends in a bar is still
    // printed as text.
    if (comando == "13|" || comando.endsWith('|')) {
        pendentes_ = longa;
        return Sucesso("LEITURA");
    }
    // The report stays open until "08", and meanwhile accepts "080" lines.
    if (comando == "13S") {
        if (!livre)
            return Recusa(naoPermitido);
        documento_ = Documento::Relatorio;
        return Sucesso();
    }
    if (comando == "13N")
        return livre ? Sucesso() : Recusa(naoPermitido);
    // Resets the day's totals but leaves grandeTotal and CCF running. The reduction uses a COO
    // itself, so from 120 it becomes 121 and the next day starts at 122.
    if (comando == "14N") {
        if (!livre)
            return Recusa(naoPermitido);
        ++CRZ;
        ++COO;
        vendaBruta = descontos = cancelamentos = acrescimos = sangrias = 0;
        for (Aliquota& aliquota : aliquotas)
            aliquota.total = 0;
        for (Forma& forma : formas)
            forma.total = 0;
        for (Comprovante& comprovante : comprovantes)
            comprovante.total = comprovante.contador = 0;
        primeiroCOO = COO + 1;
        return Sucesso();
    }
    if (codigo == "33") {
        const int numero = int(Numero(resto.mid(1, 2)));
        // Programming a number again replaces the old rate, whatever its type. The new one goes to
        // the end of the list, so its place in the table queries can change. "33T011800" stores
        // type T, number 1 and 1800 hundredths, or 18%.
        std::erase_if(aliquotas, [&](const Aliquota& a) { return a.numero == numero; });
        aliquotas.push_back({resto[0], numero, int(Numero(resto.mid(3)))});
        return Sucesso();
    }
    if (codigo == "37") {
        EXPECT_EQ(resto.size(), 15);
        formas.push_back({resto.trimmed()});
        return Sucesso();
    }
    if (comando.startsWith("38N")) {
        const QByteArray nome = comando.mid(3);
        EXPECT_EQ(nome.size(), 15);
        // The first of the 15 characters is a sign, not part of the name: a hyphen marks an
        // outgoing voucher.
        comprovantes.push_back({nome.mid(1).trimmed(), nome.startsWith('-')});
        return Sucesso();
    }
    if (codigo == "59") {
        cheque << comando;
        return Sucesso();
    }
    if (comando == "22")
        return Sucesso().left(2) + "G001";
    // These are accepted in any state and change nothing but the sequence.
    for (const char* outro : {"15", "16", "21", "35", "36", "57"})
        if (codigo == outro)
            return Sucesso();
    return Recusa(comandoIndefinido);
}

QByteArray ImpressoraQuattro::Vender(const QByteArray& campos)
{
    // Quantity, price, an empty total, a mark and the tax code sit at fixed offsets, so a shift of
    // one character in the driver shows up in these checks.
    EXPECT_GE(campos.size(), 66) << campos.constData();
    EXPECT_EQ(campos.mid(29, 12), QByteArray(12, ' ')) << "the printer computes the total";
    EXPECT_EQ(campos[41], '~');
    // Dividing the product by 10000 brings it to the unit of the totals. 1500 x 3333 is 4999500,
    // which gives 499 when cut and 500 when rounded, as `arredonda` decides.
    const qint64 decimos = Numero(campos.mid(13, 7)) * Numero(campos.mid(20, 9));
    const qint64 total = arredonda ? (decimos + 5000) / 10000 : decimos / 10000;
    const QByteArray aliquota = campos.mid(65, 3);
    const bool conhecida =
        std::ranges::any_of(
            aliquotas, [&](const Aliquota& a) { return QByteArray(1, a.tipo) + ComZeros(a.numero, 2) == aliquota; }) ||
        aliquota == "F  " || aliquota == "I  " || aliquota == "N  ";
    if (!conhecida)
        return Recusa(tributacaoNaoProgramada);
    for (Aliquota& a : aliquotas)
        if (QByteArray(1, a.tipo) + ComZeros(a.numero, 2) == aliquota)
            a.total += total;
    // The number of the new item is kept for the answer to "28".
    ultimoItem_ = int(LivrosDaVenda::Vender(total));
    return Sucesso();
}

QByteArray ImpressoraQuattro::Fechar(const QByteArray& texto)
{
    switch (documento_) {
    case Documento::Cupom:
        // A coupon closes only after payment has begun and covers the subtotal; paying more is
        // accepted.
        if (!pagando_ || pago < Subtotal())
            return Recusa(naoPermitido);
        // The grand total and CCF grow only here, so a coupon cancelled while open never reaches
        // them.
        grandeTotal += Subtotal();
        ++CCF;
        rodape.clear();
        // Each footer line takes 41 characters, a '0' and up to 40 of text, so 82 characters make
        // two lines.
        for (qsizetype i = 0; i < texto.size(); i += 41) {
            EXPECT_EQ(texto[i], '0') << "a footer line";
            rodape << texto.mid(i + 1, 40);
        }
        break;
    case Documento::NaoFiscal:
        if (pagoNaoFiscal_ < naoFiscal_)
            return Recusa(naoPermitido);
        break;
    case Documento::Vinculado: break;
    // A report is refused here because it ends with "08", and so is closing when nothing is open.
    default: return Recusa(naoPermitido);
    }
    documento_ = Documento::Nenhum;
    pagando_ = false;
    return Sucesso();
}

QByteArray ImpressoraQuattro::Situacao() const
{
    const qint64 subtotal = documento_ == Documento::NaoFiscal ? naoFiscal_
                            : documento_ == Documento::Cupom   ? Subtotal()
                                                               : 0;
    const qint64 jaPago = documento_ == Documento::NaoFiscal ? pagoNaoFiscal_ : pago;
    // The last item's number stands where a success shows its sequence, and the sequence does not
    // advance.
    QByteArray r = ".+" + ComZeros(ultimoItem_, 4);
    Por(r, 18, " ");
    Por(r, 19, ComZeros(subtotal, 12));
    Por(r, 54, "N");
    Por(r, 60, "!" + agora.toString("ddMMyyhhmm").toLatin1());
    // What is left to pay never goes below zero: 1000 with 300 paid shows 700, and with 1200 paid
    // shows 0.
    Por(r, 100, ComZeros(std::max<qint64>(subtotal - jaPago, 0), 12));
    Por(r, 124, " ");
    return r;
}

QByteArray ImpressoraQuattro::Estado(const QByteArray& pedido) const
{
    const auto sn = [](bool sim) { return QByteArray(sim ? "S" : "N"); };
    QByteArray dados;
    // Text that is not a number converts to 0 and is refused. The answer repeats the request
    // exactly as it came, before the data.
    switch (pedido.toInt()) {
    case 1: dados = ComZeros(CRZ, 4); break;
    case 2: dados = ComZeros(CRO, 4); break;
    case 3: dados = numeroSerie; break;
    case 4: dados = versao; break;
    case 5: dados = sn(documento_ == Documento::Relatorio); break;
    case 6: {
        const bool aberto =
            documento_ == Documento::Cupom || documento_ == Documento::NaoFiscal || documento_ == Documento::Vinculado;
        // Three letters: some document open, a coupon, a linked voucher. A non-fiscal receipt
        // gives "SNN"; a report gives "NNN" and is told by request 5 instead.
        dados = sn(aberto) + sn(documento_ == Documento::Cupom) + sn(documento_ == Documento::Vinculado);
        break;
    }
    case 8: dados = sn(pagando_) + "N"; break;
    case 9: dados = ComZeros(COO, 4); break;
    case 10: dados = sn(arredonda); break;
    default: return Recusa(comandoIndefinido);
    }
    return ".+" + pedido + dados;
}

QByteArray ImpressoraQuattro::Informacao(const QByteArray& grupo) const
{
    QByteArray r = ".+C" + ComZeros(sequencia_ % 1000, 3) + grupo;
    const auto registro = [](qint64 contador, qint64 total) { return ComZeros(contador, 4) + ComZeros(total, 12); };
    // The records of one table run on from one query to the next.
    QByteArray aliquotasSeguidas, formasSeguidas, comprovantesSeguidos;
    // Empty places are filled so that records keep their offsets: 15 rates of 15 characters, 10
    // forms of 16 and 20 vouchers of 16.
    for (int i = 0; i < 15; ++i)
        aliquotasSeguidas +=
            i < std::ssize(aliquotas)
                ? QByteArray(1, aliquotas[i].tipo) + ComZeros(aliquotas[i].numero, 2) + ComZeros(aliquotas[i].total, 12)
                : QByteArray("   ") + ComZeros(0, 12);
    for (int i = 0; i < 10; ++i)
        formasSeguidas += registro(0, i < std::ssize(formas) ? formas[i].total : 0);
    for (int i = 0; i < 20; ++i)
        comprovantesSeguidos +=
            i < std::ssize(comprovantes) ? registro(comprovantes[i].contador, comprovantes[i].total) : registro(0, 0);
    // The zeros added to each string make the last slices full length, so the fields after them
    // stay in position.
    aliquotasSeguidas = aliquotasSeguidas.leftJustified(15 + 3 * 115, '0');
    formasSeguidas = formasSeguidas.leftJustified(119 + 48, '0');
    comprovantesSeguidos = comprovantesSeguidos.leftJustified(64 + 112 * 2 + 60, '0');
    if (grupo.isEmpty()) {
        Por(r, 4, numeroECF);
    } else if (grupo == "1") {
        Por(r, 8, agora.toString("ddMMyy").toLatin1());
        Por(r, 14, ComZeros(primeiroCOO, 4));
        Por(r, 20, ComZeros(grandeTotal, 17));
        Por(r, 45, ComZeros(vendaBruta, 12));
        Por(r, 61, ComZeros(cancelamentos, 12));
        Por(r, 77, ComZeros(0, 12));
        Por(r, 93, ComZeros(descontos, 12));
        Por(r, 121, ComZeros(CCF, 4));
    } else if (grupo == "2") {
        Por(r, 19, ComZeros(isencao, 12) + ComZeros(naoTributado, 12) + ComZeros(substituicao, 12));
        Por(r, 95, aliquotasSeguidas.left(15));
    } else if (grupo == "3" || grupo == "4") {
        // Group "3" starts after the one record given in group "2". Slices of 115 cut through
        // records: the ninth starts at 120 and the slice ends at 130, so ten of its characters
        // come in "3" and five in "4". A reader has to join the groups before decoding.
        Por(r, 8, aliquotasSeguidas.mid(15 + 115 * (grupo.toInt() - 3), 115));
    } else if (grupo == "5") {
        // 119 characters are seven whole forms and the first 7 characters of the eighth, whose
        // other 9 open group "6".
        Por(r, 8, formasSeguidas.left(119));
    } else if (grupo == "6") {
        Por(r, 8, formasSeguidas.mid(119, 48));
        Por(r, 56, comprovantesSeguidos.left(64));
    } else if (grupo == "7" || grupo == "8") {
        // Group "6" gave four vouchers in 64 characters; "7" and "8" give seven each, and "9" the
        // last two followed by zeros.
        Por(r, 8, comprovantesSeguidos.mid(64 + 112 * (grupo.toInt() - 7), 112));
    } else if (grupo == "9") {
        Por(r, 8, comprovantesSeguidos.mid(64 + 224, 60));
        Por(r, 76, ComZeros(acrescimos, 12));
    } else {
        return Recusa(comandoIndefinido);
    }
    return r.leftJustified(127, ' ');
}

QByteArray ImpressoraQuattro::Tabela(char grupo) const
{
    QByteArray r = ".+T" + ComZeros(sequencia_ % 1000, 3) + grupo;
    // A rate takes 16 characters, blank when missing: type, two digits, five blanks, four digits
    // of rate and four blanks.
    const auto aliquota = [&](int i) {
        return i < std::ssize(aliquotas) ? QByteArray(1, aliquotas[i].tipo) + ComZeros(aliquotas[i].numero, 2) +
                                               "     " + ComZeros(aliquotas[i].centesimos, 4) + "    "
                                         : QByteArray(16, ' ');
    };
    const auto forma = [&](int i) { return ComBrancos(i < std::ssize(formas) ? formas[i].nome : QByteArray(), 15); };
    // A missing voucher reads as 15 hyphens, while a missing payment form reads as blanks.
    const auto comprovante = [&](int i) {
        return ComBrancos(i < std::ssize(comprovantes) ? comprovantes[i].nome : QByteArray(15, '-'), 15);
    };
    // The tables run across groups, so each starts where the previous one stopped: 4, 7 and 4
    // rates in '3' to '5', 3 and 7 forms in '5' and '6', 8, 8 and 4 vouchers in '7' to '9'.
    switch (grupo) {
    case '3':
        for (int i = 0; i < 4; ++i)
            Por(r, 49 + 16 * i, aliquota(i));
        break;
    case '4':
        for (int i = 0; i < 7; ++i)
            Por(r, 8 + 16 * i, aliquota(4 + i));
        break;
    case '5':
        for (int i = 0; i < 4; ++i)
            Por(r, 8 + 16 * i, aliquota(11 + i));
        for (int i = 0; i < 3; ++i)
            Por(r, 72 + 15 * i, forma(i));
        break;
    case '6':
        for (int i = 0; i < 7; ++i)
            Por(r, 8 + 15 * i, forma(3 + i));
        break;
    case '7':
    case '8':
        for (int i = 0; i < 8; ++i)
            Por(r, 8 + 15 * i, comprovante(8 * (grupo - '7') + i));
        break;
    case '9':
        for (int i = 0; i < 4; ++i)
            Por(r, 8 + 15 * i, comprovante(16 + i));
        break;
    case 'A':
        Por(r, 8, ComBrancos("11.222.333/0001-81", 22) + ComBrancos("110.042.490.114", 21));
        Por(r, 61, QByteArray(22, '-') + QByteArray(21, '-'));
        break;
    case 'B':
    case 'C':
    case 'D':
    case 'E': Por(r, 8, QByteArray(22, '-') + QByteArray(21, '-')); break;
    default: return Recusa(comandoIndefinido);
    }
    return r.leftJustified(127, ' ');
}

} // namespace velvora::test
