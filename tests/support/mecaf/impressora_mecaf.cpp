/*
 * Plays the printer's side of the serial line. Receber gathers bytes into frames and hands each
 * whole command to Atender, which answers from a prepared result, the table or the registers, or
 * else passes the command to Executar. Executar keeps one document open at a time in aberto_ and
 * posts sales, payments and cancellations to the books. After an accepted document command
 * Escriturar copies the books into the registers and the status, so the next query reads the new
 * figures.
 */
#include "support/mecaf/impressora_mecaf.h"

#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char STX = 0x02, ETX = 0x03, ESC = 0x1B;
constexpr int comandoInexistente = 2, naoNumerico = 3, caracteresInvalidos = 4, campoDeValor = 5, sintaxe = 10;
constexpr int situacaoTributaria = 14, aliquotaNaoProgramada = 18, abrirCupom = 22, duranteCupom = 23;
constexpr int jaEmVerao = 26, foraDoVerao = 27, reducaoFeita = 29, itemInexistente = 31, anteriorNaoCancela = 32;
constexpr int faltaPagamento = 58;
/// The cancellation of a coupon without items.
constexpr int cupomSemItens = 51;
// Payment forms take the indexes 0 to 15 and vouchers 16 to 31. Both live in the registers from
// 50, so the range ends at register 81.
constexpr int primeiraForma = 0, ultimoComprovante = 31, primeiroComprovante = 16;

// Pads with zeros on the left and does not cut: a value with more digits than largura comes out
// longer than the field.
QByteArray Digitos(qint64 valor, int largura)
{
    return QByteArray::number(valor).rightJustified(largura, '0');
}

QByteArray Hexa(int byte)
{
    return QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
}

/// The digits of a field, or nothing when any of them is not a digit.
std::optional<qint64> Numero(const QByteArray& campo)
{
    // A field cut off by the end of the command comes here empty and is refused as no number, not
    // read as 0.
    if (campo.isEmpty() || !std::ranges::all_of(campo, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return campo.toLongLong();
}

/// a × b / divisor, halves to even.
qint64 Arredondado(qint64 a, qint64 b, qint64 divisor)
{
    // The product may outgrow 64 bits: a total of 15 digits times a percentage of 9999 is near
    // 10^19, past the limit of qint64.
    const __int128 produto = __int128(a) * b;
    qint64 quociente = qint64(produto / divisor);
    // Twice the remainder is compared with the divisor, which needs no fractions: 25 / 10 leaves
    // 5, a tie, and stays at the even 2, while 35 / 10 goes from the odd 3 to 4.
    const __int128 resto = produto % divisor;
    if (2 * resto > divisor || (2 * resto == divisor && quociente % 2 != 0))
        ++quociente;
    return quociente;
}

} // namespace

// Entry "30" holds sixteen rates of four digits: "1800", "0500" and fourteen of zeros, which count
// as not programmed.
ImpressoraMecaf::ImpressoraMecaf()
    : ModeloDeImpressora('\0', {{"32", {"00000000000000"}}, {"30", {"18000500" + QByteArray(56, '0')}}})
{
    // The books start at the figures that the registers already show, such as 123 here for
    // "000123" in register 41. Change one side and the first accepted document command will
    // overwrite the other.
    COO = 123;
    vendaBruta = 123'456'789;
    descontos = 225;
    cancelamentos = 150;
}

// A frame may arrive split over several calls, since entrada_ keeps the unfinished part. One call
// may also finish several frames, and their replies are then joined in order.
QByteArray ImpressoraMecaf::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (const char byte : bytes) {
        entrada_ += byte;
        // With one or two bytes in hand only STX can be checked; ESC and "$" are checked from the
        // third byte on.
        const bool inicio = entrada_[0] == STX && (entrada_.size() < 3 || (entrada_[1] == ESC && entrada_[2] == '$'));
        if (!inicio) {
            ADD_FAILURE() << "não é um quadro: " << entrada_.toHex(' ').toStdString();
            // The gathered bytes are dropped, so that the next byte is tried as the start of a new
            // frame.
            entrada_.clear();
        } else if (byte == ETX && entrada_.size() > 3) {
            // Takes off the three leading bytes and the ETX: a frame of six bytes leaves a command
            // of two, such as "14".
            saida += Atender(entrada_.mid(3, entrada_.size() - 4));
            entrada_.clear();
        }
    }
    return saida;
}

// Asks register 47 every time, so a test that changes it also changes the formats expected: the
// digits of a quantity, the columns of a line and the opening of a coupon. The initial "0301"
// contains "301" and counts as recent.
bool ImpressoraMecaf::Recente() const
{
    const QByteArray versao = registros.contains(47) ? registros.at(47) : QByteArray();
    return std::ranges::any_of(std::initializer_list<const char*>{"201", "301", "400", "302"},
                               [&](const char* recente) { return versao.contains(recente); });
}

QByteArray ImpressoraMecaf::Atender(const QByteArray& comando)
{
    // A deaf line leaves before Anotar, so the command is neither noted nor carried out. A mute
    // one leaves only at the end: the command has taken effect and just the reply is lost.
    const FalhaDaLinha falha = ProximaFalha();
    if (falha == FalhaDaLinha::Surda)
        return {};
    const std::optional<Resultado> avulsa = Anotar(comando);
    // The first source that knows the command wins, so a prepared result or a table entry hides
    // the registers and the document commands. A command that none of them knows keeps this
    // default and is accepted without data.
    Resultado resultado;
    const int registro = comando.mid(3).toInt();
    if (avulsa)
        resultado = *avulsa;
    else if (const auto linha = tabela.find(comando); linha != tabela.end())
        resultado = linha->second;
    else if (comando.startsWith("34M") && registros.contains(registro))
        resultado = {registros.at(registro)};
    else if (comando.startsWith("34M") && registro >= 50 && registro <= 81)
        resultado = {QByteArray(31, ' ')}; // an entry never programmed
    else if (comando.startsWith("34M"))
        resultado = Recusa(comandoInexistente);
    else if (std::ranges::any_of(comando, [](char c) { return c == STX || c == ETX || c == ESC; }))
        resultado = Recusa(caracteresInvalidos);
    else if (const std::optional<Resultado> documento = Executar(comando)) {
        // Only an accepted document command rewrites the registers. After a refusal, or an answer
        // from the table, values set by the test stay as they were.
        resultado = *documento;
        if (resultado.recusa == 0)
            Escriturar();
    }
    if (falha == FalhaDaLinha::Muda)
        return {};
    // Refusal 22 goes out as "-000022", and an accepted command without data as "+0000".
    const QByteArray texto = resultado.recusa != 0 ? "-0000" + Digitos(resultado.recusa, 2) : "+0000" + resultado.dados;
    return STX + texto + ETX;
}

// Where a command depends on the open document, that is tested before its fields, so a malformed
// command sent at the wrong moment gets the refusal for the moment.
std::optional<ImpressoraMecaf::Resultado> ImpressoraMecaf::Executar(const QByteArray& comando)
{
    const bool livre = aberto_ == Documento::Nenhum;
    const auto abrir = [&](Documento documento) {
        if (!livre)
            return Recusa(duranteCupom);
        ++COO;
        // A document opened here is now the last one, so the coupon before it can no longer be
        // cancelled by "14" nor get a voucher by "20". This also limits a coupon to one voucher.
        cupomAnterior_ = false;
        aberto_ = documento;
        return Resultado{};
    };
    if (comando.startsWith("10")) {
        if (!livre)
            return Recusa(duranteCupom);
        // The bare "10" is taken by both generations; the longer form, with 28 characters after
        // it, only by the older one.
        if (comando.size() != 2 && (Recente() || comando.size() != 30))
            return Recusa(sintaxe);
        AbrirCupom();
        aberto_ = Documento::Cupom;
        emPagamento_ = cupomAnterior_ = false;
        return Resultado{};
    }
    if (comando.startsWith("11"))
        return Vender(comando);
    if (comando.startsWith("12")) {
        const std::optional<qint64> item = Numero(comando.mid(2));
        if (aberto_ != Documento::Cupom || emPagamento_)
            return Recusa(abrirCupom);
        // Items are numbered from 1, so "12002" looks at itens[1]. An entry of 0 has nothing to
        // cancel and is refused like a missing one.
        if (comando.size() != 5 || !item || *item < 1 || *item > std::ssize(itens) || itens.at(*item - 1) == 0)
            return Recusa(itemInexistente);
        CancelarItem(int(*item));
        return Resultado{};
    }
    if (comando.startsWith("06")) {
        if (aberto_ != Documento::Cupom)
            return Recusa(abrirCupom);
        // An "@" makes it a surcharge: "06@&000000000000150" adjusts by 150, and the same command
        // without the "@" by -150.
        const bool acrescimo = comando.mid(2, 1) == "@";
        const QByteArray campo = comando.mid(acrescimo ? 3 : 2);
        const std::optional<qint64> valor = Numero(campo.mid(1));
        if (!campo.startsWith('&') || campo.size() != 16 || !valor)
            return Recusa(campoDeValor);
        Ajustar(acrescimo ? *valor : -*valor, true);
        // From the adjustment on the coupon takes no more sales and no item cancellations.
        emPagamento_ = true;
        return Resultado{};
    }
    if (comando.startsWith("07"))
        return Pagamento(comando);
    if (comando.startsWith("08S"))
        return Fechar(comando);
    if (comando == "14") {
        if (aberto_ == Documento::Cupom) {
            // This holds for a coupon with no items and also for one whose items were all
            // cancelled.
            if (std::ranges::all_of(itens, [](qint64 item) { return item == 0; }))
                return Recusa(cupomSemItens);
            CancelarCupom();
            aberto_ = Documento::Nenhum;
            emPagamento_ = false;
            return Resultado{};
        }
        if (!livre || !cupomAnterior_)
            return Recusa(anteriorNaoCancela);
        // The last coupon is already closed, so its value has to be taken back out of the grand
        // total. The cancellation uses a number of its own and clears cupomAnterior_, which keeps
        // the same coupon from being cancelled twice.
        cancelamentos += ultimoCupom_;
        grandeTotal -= ultimoCupom_;
        ++COO;
        cupomAnterior_ = false;
        return Resultado{};
    }
    if (comando == "20") {
        if (!livre || !cupomAnterior_)
            return Recusa(abrirCupom);
        return abrir(Documento::Vinculado);
    }
    if (comando.startsWith("260"))
        return Imprimir(comando.mid(3));
    if (comando == "21") {
        // A non-fiscal document must be covered first: 500 received against 300 paid is refused.
        // Coupons do not close here but through Fechar.
        if (aberto_ == Documento::NaoFiscal && pagoNaoFiscal_ < naoFiscal_)
            return Recusa(faltaPagamento);
        if (livre || aberto_ == Documento::Cupom)
            return Recusa(abrirCupom);
        aberto_ = Documento::Nenhum;
        return Resultado{};
    }
    if (comando == "22") {
        naoFiscal_ = pagoNaoFiscal_ = 0;
        return abrir(Documento::NaoFiscal);
    }
    if (comando.startsWith("23")) {
        const std::optional<qint64> indice = Numero(comando.mid(2, 2)), valor = Numero(comando.mid(4, 15));
        if (aberto_ != Documento::NaoFiscal)
            return Recusa(abrirCupom);
        // The 35 characters are "23", two of index, fifteen of value, and "&" with fifteen zeros.
        if (comando.size() != 35 || comando.mid(19) != "&" + QByteArray(15, '0') || !indice || !valor)
            return Recusa(sintaxe);
        if (*indice < primeiroComprovante || *indice > ultimoComprovante || !Programada(int(*indice)))
            return Recusa(comandoInexistente);
        naoFiscal_ += *valor;
        Acumular(int(*indice), *valor);
        return Resultado{};
    }
    if (comando == "25") {
        if (aberto_ != Documento::NaoFiscal)
            return Recusa(abrirCupom);
        aberto_ = Documento::Nenhum;
        return Resultado{};
    }
    if (comando == "150") {
        if (!livre)
            return Recusa(duranteCupom);
        // Takes a number and leaves no document open, unlike "151", which opens a report that then
        // receives lines.
        ++COO;
        cupomAnterior_ = false;
        return Resultado{};
    }
    if (comando == "151")
        return abrir(Documento::Relatorio);
    if (comando == "160") {
        if (!livre)
            return Recusa(duranteCupom);
        // Both conditions are needed. Register 83 starts with the very date in hoje, so without
        // the flag the first reduction would be refused; and moving hoje to another day allows a
        // new one.
        if (reducaoFeita_ && registros[83] == hoje.toString("ddMMyy").toLatin1())
            return Recusa(reducaoFeita);
        ++COO;
        ++CRZ;
        vendaBruta = descontos = cancelamentos = 0;
        // Each form and voucher keeps its name of 16 characters and only its total returns to
        // zero. Indexes without a register are passed over, as the [] operator would create them.
        for (int indice = primeiraForma; indice <= ultimoComprovante; ++indice)
            if (registros.contains(50 + indice))
                registros[50 + indice] = registros[50 + indice].left(16) + Digitos(0, 15);
        // The first six digits stay and the number of the next document follows: a reduction
        // numbered 124 turns "000050000090" into "000050000125".
        registros[82] = registros[82].left(6) + Digitos(COO + 1, 6);
        registros[83] = hoje.toString("ddMMyy").toLatin1();
        reducaoFeita_ = true;
        cupomAnterior_ = false;
        return Resultado{};
    }
    // By dates, two of six digits; by reductions, two of four.
    const bool porDatas = comando.startsWith("17") || comando.startsWith("36");
    const bool leitura = porDatas || comando.startsWith("18") || comando.startsWith("37");
    if (leitura && (comando.size() != (porDatas ? 14 : 10) || !Numero(comando.mid(2))))
        return Recusa(sintaxe);
    if (comando.startsWith("17") || comando.startsWith("18"))
        return Resultado{};
    if (comando.startsWith("36") || comando.startsWith("37")) {
        // The text has a zero byte in it, so its length of 37 is given; without it the array would
        // end at that byte. The range asked for is echoed after it.
        return Resultado{QByteArray("LEITURA DA MEMORIA FISCAL\r\nCRZ 0040\0 ", 37) + comando.mid(2) + "\r\nFIM"};
    }
    if (comando == "240\x14P") {
        gavetaAberta = true;
        return Resultado{};
    }
    if (comando == "27+" || comando == "27-") {
        // Asking for the setting already in force is refused, with a code for each direction.
        if (horarioVerao == (comando[2] == '+'))
            return Recusa(horarioVerao ? jaEmVerao : foraDoVerao);
        horarioVerao = comando[2] == '+';
        return Resultado{};
    }
    if (comando == "500" || comando == "501") {
        arredonda = comando[2] == '1';
        registros[84] = Hexa(arredonda ? 0x40 : 0);
        return Resultado{};
    }
    if (comando == "011" || comando == "04")
        return Resultado{};
    if (comando.startsWith("02")) {
        // The prefix has 14 bytes, then come 15 digits, 80 and 20 characters, a "1" at position
        // 129 and six digits, 136 bytes at least.
        if (!comando.startsWith("02$KH\n$\n$$($$K") || comando.size() < 14 + 15 + 80 + 20 + 7 ||
            !Numero(comando.mid(14, 15)) || comando.mid(129, 1) != "1" || !Numero(comando.mid(130, 6)))
            return Recusa(sintaxe);
        cheque = comando.mid(14);
        return Resultado{};
    }
    return std::nullopt;
}

// Reads the fields from left to right, with posicao moving past each one, and touches the books
// only when all of them have passed. The widths depend on earlier fields, so the order of the
// steps is the format itself.
ImpressoraMecaf::Resultado ImpressoraMecaf::Vender(const QByteArray& comando)
{
    if (aberto_ != Documento::Cupom || emPagamento_)
        return Recusa(abrirCupom);
    qsizetype posicao = 2;
    const char marca = posicao < comando.size() ? comando[posicao] : char();
    const bool milesimos = marca == 'H';
    if (marca == 'H' || marca == 'G' || marca == '-')
        ++posicao;
    const int digitosDaQuantidade = Recente() ? 6 : 7;
    const std::optional<qint64> quantidade = Numero(comando.mid(posicao, digitosDaQuantidade));
    posicao += digitosDaQuantidade;
    const std::optional<qint64> preco = Numero(comando.mid(posicao, 11));
    posicao += 11;
    if (!quantidade || !preco)
        return Recusa(naoNumerico);
    const QByteArray aliquota = comando.mid(posicao, 3);
    posicao += 3;
    if (!QByteArray("TFIN").contains(aliquota.left(1)))
        return Recusa(situacaoTributaria);
    if (aliquota[0] == 'T') {
        const QByteArray programadas = tabela.at("30").dados;
        const std::optional<qint64> indice = Numero(aliquota.mid(1));
        // The index picks four digits: "T01" reads "0500" and passes, "T02" reads "0000" and is
        // refused.
        if (!indice || *indice > 15 || Numero(programadas.mid(4 * *indice, 4)).value_or(0) == 0)
            return Recusa(aliquotaNaoProgramada);
    }
    const char tipoDoDesconto = posicao < comando.size() ? comando[posicao] : char();
    const int digitosDoDesconto = tipoDoDesconto == '%' ? 4 : 15;
    if (tipoDoDesconto != '%' && tipoDoDesconto != '&')
        return Recusa(campoDeValor);
    const std::optional<qint64> desconto = Numero(comando.mid(posicao + 1, digitosDoDesconto));
    posicao += 1 + digitosDoDesconto + 2 + 13; // the unit and the code
    const std::optional<qint64> linhasDaDescricao = Numero(comando.mid(posicao, 1));
    ++posicao;
    if (!desconto || !linhasDaDescricao)
        return Recusa(naoNumerico);
    // A line count of 0 stands for a short description of exactly 20 characters; otherwise each
    // line has 38, so 3 asks for 114.
    if (comando.size() - posicao != (*linhasDaDescricao == 0 ? 20 : 38 * *linhasDaDescricao))
        return Recusa(sintaxe);

    // A quantity of 1500 at 250 gives 375. With the mark 'H' the price has one decimal more, so
    // 1500 at 2500 is divided by 10,000 and gives the same 375.
    const qint64 total = Arredondado(*quantidade, *preco, milesimos ? 10'000 : 1000);
    // The qualified name is needed, because the method of the same name in this class hides the
    // one of the books.
    LivrosDaVenda::Vender(total);
    // A percentage has two decimals: "1000" is 10%, and on a total of 375 the 37.5 rounds to 38.
    const qint64 abatimento = tipoDoDesconto == '%' ? Arredondado(total, *desconto, 10'000) : *desconto;
    if (abatimento > 0)
        Ajustar(-abatimento, false);
    return {};
}

ImpressoraMecaf::Resultado ImpressoraMecaf::Pagamento(const QByteArray& comando)
{
    if (aberto_ != Documento::Cupom && aberto_ != Documento::NaoFiscal)
        return Recusa(abrirCupom);
    const std::optional<qint64> forma = Numero(comando.mid(2, 2)), valor = Numero(comando.mid(4, 15));
    if (!forma || !valor)
        return Recusa(naoNumerico);
    // The note may be missing or a single character, or else be "2" with 40 characters or "4" with
    // 80.
    const QByteArray observacao = comando.mid(19);
    if (observacao.size() > 1 && !(observacao.startsWith('2') && observacao.size() == 41) &&
        !(observacao.startsWith('4') && observacao.size() == 81))
        return Recusa(sintaxe);
    if (*forma >= primeiroComprovante || !Programada(int(*forma)))
        return Recusa(comandoInexistente);
    // The two kinds of document keep separate sums, but the money enters the same total of the
    // payment form.
    if (aberto_ == Documento::Cupom)
        Pagar(*valor);
    else
        pagoNaoFiscal_ += *valor;
    Acumular(int(*forma), *valor);
    emPagamento_ = true;
    return {};
}

ImpressoraMecaf::Resultado ImpressoraMecaf::Fechar(const QByteArray& comando)
{
    if (aberto_ != Documento::Cupom)
        return Recusa(abrirCupom);
    const std::optional<qint64> tamanho = Numero(comando.mid(3, 3));
    // The announced size counts the text with its last line break: one line of 48 columns is
    // announced as "049".
    if (!tamanho || *tamanho != comando.size() - 6 || !comando.endsWith('\n'))
        return Recusa(sintaxe);
    if (Falta() > 0)
        return Recusa(faltaPagamento);
    const int colunas = Recente() ? 48 : 40;
    // The last line break is removed before the split, which would otherwise yield an empty last
    // line and fail the width check.
    for (const QByteArray& linha : comando.mid(6).chopped(1).split('\n')) {
        if (linha.size() != colunas)
            return Recusa(sintaxe);
        linhas << linha;
    }
    // The change goes out of the cash form.
    Acumular(primeiraForma, -Troco());
    // The grand total grows only at the closing. The same value is kept in ultimoCupom_, from
    // which a later "14" takes it back.
    grandeTotal += Subtotal();
    ultimoCupom_ = Subtotal();
    aberto_ = Documento::Nenhum;
    emPagamento_ = false;
    cupomAnterior_ = true;
    return {};
}

ImpressoraMecaf::Resultado ImpressoraMecaf::Imprimir(const QByteArray& linha)
{
    if (aberto_ != Documento::Relatorio && aberto_ != Documento::Vinculado && aberto_ != Documento::NaoFiscal)
        return Recusa(abrirCupom);
    if (linha.size() != (Recente() ? 48 : 40))
        return Recusa(sintaxe);
    linhas << linha;
    return {};
}

// A register that is missing, or whose first 16 characters are blank, counts as not programmed.
bool ImpressoraMecaf::Programada(int indice) const
{
    const auto entrada = registros.find(50 + indice);
    return entrada != registros.end() && !entrada->second.left(16).trimmed().isEmpty();
}

void ImpressoraMecaf::Acumular(int indice, qint64 valor)
{
    QByteArray& entrada = registros[50 + indice];
    // Rewrites the whole entry: 2550 added to "Dinheiro        000000000100000" ends it in
    // "000000000102550". A missing total counts as 0, and the name is padded so that the digits
    // stay at position 16.
    entrada = entrada.left(16).leftJustified(16) + Digitos(Numero(entrada.mid(16, 15)).value_or(0) + valor, 15);
}

void ImpressoraMecaf::Escriturar()
{
    const bool cupom = aberto_ == Documento::Cupom;
    registros[41] = Digitos(COO, 6);
    registros[42] = Digitos(CRZ, 4);
    registros[36] = Digitos(descontos, 15);
    registros[38] = Digitos(cancelamentos, 15);
    registros[39] = Digitos(grandeTotal, 19);
    registros[40] = Digitos(vendaBruta, 19);
    const bool naoFiscal = aberto_ == Documento::NaoFiscal;
    // With no non-fiscal document open the figures are those of the coupon, also after it has
    // closed.
    const qint64 subtotal = naoFiscal ? naoFiscal_ : Subtotal(), pagos = naoFiscal ? pagoNaoFiscal_ : pago;
    registros[96] = Digitos(subtotal, 15);
    // The "-" marks money still missing: 1200 paid of 2100 gives "000000000000900-". Without it
    // the digits are the change.
    registros[97] = Digitos(std::abs(pagos - subtotal), 15) + (pagos < subtotal ? "-" : "");
    const int E = (aberto_ == Documento::Relatorio ? 1 : 0) | (aberto_ == Documento::NaoFiscal ? 2 : 0) |
                  (aberto_ == Documento::Vinculado ? 4 : 0) | (arredonda ? 0x40 : 0);
    registros[84] = Hexa(E);
    const int A = (cupom ? 1 : 0) | (reducaoFeita_ ? 4 : 0) | (horarioVerao ? 0x40 : 0);
    const int D = gavetaAberta ? 2 : 0;
    const int C = cupom && emPagamento_ ? 2 : 0;
    // Seven bytes in hexadecimal make 14 digits; an open coupon with summer time on begins "41".
    // This replaces what a test had put under "32".
    tabela["32"] = {Hexa(A) + "00" + Hexa(D) + "00" + Hexa(C) + "0000"};
}

} // namespace velvora::test
