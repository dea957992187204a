/*
 * Plays the printer's half of the ICash line: bytes gather into a frame, the frame's text runs as
 * a command, and the answer goes back behind an ACK. Receber feeds ReceberByte, which hands a
 * frame with a good checksum to Atender; that one applies any scripted line fault, has Executar
 * change the books and Resposta wrap the result. The character `estado` ties the commands
 * together: it decides which are accepted, many of them move it, and it leaves as the first status
 * byte. The last answer is kept so that a NAK can have it again without running the command twice.
 */
#include "support/icash/impressora_icash.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char STX = 0x02, ETX = 0x03, ACK = 0x06, FF = 0x0C, NAK = 0x15;
// These travel as the second status byte, where a space stands for success.
constexpr char tamanhoInvalido = '#', comandoInvalido = '$', cupomAberto = '\'', sequenciaErrada = ',',
               parametroInvalido = '-', reducaoFeita = 'C';

// Adds the bytes into 16 bits, which wrap, and gives the high byte first. The frame STX "10" ETX
// sums 02+31+30+03 = 66 in hexadecimal, so its checksum is the bytes 00 66.
QByteArray Soma(QByteArrayView bytes)
{
    quint16 soma = 0;
    // Without the cast, a byte from 0x80 up would count as negative where char is signed.
    for (const char byte : bytes)
        soma += quint8(byte);
    return QByteArray(1, char(soma >> 8)) + char(soma & 0xFF);
}

// Pads with zeros on the left, so 5 in a width of 3 is "005". A longer number is not cut and would
// shift the fields after it.
QByteArray Num(qint64 valor, int largura)
{
    return QByteArray::number(valor).rightJustified(largura, '0');
}

// Pads with spaces on the right and, unlike Num, cuts what is too long, so the field keeps its
// width.
QByteArray Txt(const QByteArray& texto, int largura)
{
    return texto.leftJustified(largura, ' ', true);
}

/// The command's fields by their widths; the rest goes to the last one.
QByteArrayList Campos(const QByteArray& comando, std::initializer_list<int> larguras)
{
    // There is one entry more than there are widths, whatever the command's length: past its end
    // `mid` gives empty arrays, so callers may index before they judge the contents.
    QByteArrayList campos;
    qsizetype inicio = 0;
    for (const int largura : larguras) {
        campos << comando.mid(inicio, largura);
        inicio += largura;
    }
    campos << comando.mid(inicio);
    return campos;
}

} // namespace

ImpressoraICash::ImpressoraICash() : ModeloDeImpressora('\0', {}) {}

QByteArray ImpressoraICash::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (const char byte : bytes)
        saida += ReceberByte(byte);
    return saida;
}

// Gives the bytes to send back once `byte` has arrived, which is nothing while a frame is
// incomplete. ACK and NAK count as answers from the driver only between frames; after an STX they
// are part of the frame.
QByteArray ImpressoraICash::ReceberByte(char byte)
{
    if (entrada_.isEmpty()) {
        if (byte == ACK) {
            ++ACKsRecebidos;
            return {};
        }
        if (byte == NAK) {
            ++NAKsRecebidos;
            // The stored answer goes again without a new ACK, and the command is not carried out a
            // second time.
            return ultimaResposta_;
        }
        if (byte != STX) {
            ADD_FAILURE() << "a stray byte between frames: " << int(quint8(byte));
            return {};
        }
    }
    entrada_ += byte;
    // The first ETX ends the text, and two checksum bytes follow it. Searching from the start
    // matters because a checksum byte may itself be 0x03. For STX "10" ETX, `fim` is 3 and the
    // frame is whole at 6 bytes.
    const qsizetype fim = entrada_.indexOf(ETX);
    if (fim < 0 || entrada_.size() < fim + 3)
        return {};
    // Empties the buffer before the checks, so that after a refused frame too the next byte is
    // read as one between frames.
    const QByteArray quadro = std::exchange(entrada_, {});
    EXPECT_EQ(quadro.size(), fim + 3) << "bytes after the checksum";
    // The sum covers STX and ETX as well as the text between them.
    if (quadro.right(2) != Soma(quadro.first(fim + 1))) {
        ADD_FAILURE() << "wrong checksum: " << quadro.toHex(' ').constData();
        ++NAKsEnviados;
        return {1, NAK};
    }
    const QByteArray texto = quadro.mid(1, fim - 1);
    for (const char letra : texto)
        EXPECT_GE(quint8(letra), 0x20) << "a control byte in " << texto.constData();
    return Atender(texto);
}

// Faults fall into two groups. Surda, NAK and Ruido return before the command runs, so books and
// state stay as they were and a repeated frame is its first execution. Muda, SoACK and
// ChecksumErrado spoil only the reply: the command has already taken effect, and its intact answer
// waits in `ultimaResposta_` for a NAK.
QByteArray ImpressoraICash::Atender(const QByteArray& texto)
{
    const Falha falha = ProximaFalha();
    switch (falha) {
    case Falha::Surda: return {};
    case Falha::NAK: ++NAKsEnviados; return {1, NAK};
    case Falha::Ruido: return "?";
    default: break;
    }
    // A result that Anotar gives takes the place of running the command.
    const std::optional<Resultado> avulsa = Anotar(texto);
    const bool serial = texto == "650" || texto == "660";
    ultimaResposta_ = Resposta(avulsa ? *avulsa : Executar(texto), serial);
    switch (falha) {
    case Falha::Muda: return {};
    case Falha::SoACK: return {1, ACK};
    // Only the copy sent is altered, in its last byte; the stored answer keeps the right one.
    case Falha::ChecksumErrado: return ACK + ultimaResposta_.chopped(1) + char(ultimaResposta_.back() + 1);
    default: return ACK + ultimaResposta_;
    }
}

// Called after the command has run, so the first status byte shows the new state. Data "001" in
// state '2' gives "2 ", then STX "00001" ETX and the checksum 00 F6.
QByteArray ImpressoraICash::Resposta(const Resultado& resultado, bool serial) const
{
    const QByteArray status = QByteArray(1, estado) + resultado.erro;
    // The serial readings have a form of their own: the data end with FF and the status again,
    // with neither ETX nor checksum.
    if (serial)
        return status + STX + "00" + resultado.dados + FF + status;
    if (resultado.dados.isEmpty() || resultado.erro != ' ')
        return status;
    const QByteArray quadro = STX + QByteArray("00") + resultado.dados + ETX;
    return status + quadro + Soma(quadro);
}

// Tries the scripted table first, then the commands by code. A table entry must match the whole
// command, and it answers without touching state or books. Refusals come back through Erro, with
// no data.
ImpressoraICash::Resultado ImpressoraICash::Executar(const QByteArray& comando)
{
    if (const auto linha = tabela.find(comando); linha != tabela.end())
        return linha->second;
    const auto comeca = [&](const char* codigo) { return comando.startsWith(codigo); };
    // States '1' to '5' belong to a coupon and '6' to 'A' to a non-fiscal receipt. '0' is idle,
    // 'B' an open report, 'F' an open linked voucher and 'D' the time after a Z.
    const bool emCupom = QByteArray("12345").contains(estado);
    const bool emNaoFiscal = QByteArray("6789A").contains(estado);

    if (comando == "10")
        return {};
    if (comeca("67"))
        return comando.size() == 5 ? Registrador(comando.mid(2).toInt()) : Erro(tamanhoInvalido);
    if (comando == "200") {
        if (estado != '0')
            return Erro(cupomAberto);
        AbrirCupom();
        estado = '1';
        return {};
    }
    if (comeca("2C"))
        return comando.size() == 2 + 30 + 79 + 32 ? Resultado{} : Erro(tamanhoInvalido);
    if (comeca("21"))
        return Vender(comando);
    if (comeca("26"))
        return Ajustar(comando);
    if (comeca("25")) {
        // Items count from 1 in three digits. Text that is no number converts to 0 and is refused
        // by the lower bound.
        const int item = comando.mid(2, 3).toInt();
        if (!emCupom || item < 1 || item > std::ssize(itens))
            return Erro(parametroInvalido);
        CancelarItem(item);
        return {};
    }
    // The state, not the code, decides which receipt is adjusted. The amount is the 12 digits from
    // position 7, and a '2' at position 2 makes it a discount. On a non-fiscal receipt just the
    // state moves.
    if (comeca("27") || comeca("37")) {
        if (comando.size() != 19 || (!emCupom && !emNaoFiscal))
            return Erro(tamanhoInvalido);
        const qint64 valor = comando.mid(7).toLongLong();
        if (emCupom)
            LivrosDaVenda::Ajustar(comando[2] == '2' ? -valor : valor, true);
        // From state '3' on, Vender takes no more items.
        estado = emCupom ? '3' : '8';
        return {};
    }
    if (comando == "2E")
        return {Num(Subtotal(), 14) + Num(0, 14) + Num(pago, 14)};
    if (comeca("22") || comeca("32"))
        return Pagar(comando);
    if (comeca("23") || comeca("33")) {
        if (comando.size() != 2 + 4 * 49)
            return Erro(tamanhoInvalido);
        // Each of the four lines takes 49 characters, the first of which must be '0'.
        for (int linha = 0; linha < 4; ++linha)
            EXPECT_EQ(comando[2 + linha * 49], '0');
        return {};
    }
    if (comando == "17" || comando == "18")
        return Fechar();
    if (comando == "29" || comando == "2A") {
        // The `||` belongs to the "2A" side alone: "29" needs an open coupon, while "2A" needs an
        // idle printer and a closed coupon still on record.
        if (comando == "29" ? !emCupom : estado != '0' || ultimoCupom_ == 0)
            return Erro(sequenciaErrada);
        if (comando == "29")
            CancelarCupom();
        else
            cancelamentos += std::exchange(ultimoCupom_, 0);
        ++COO;
        estado = '0';
        return {};
    }
    if (comando == "30") {
        if (estado != '0')
            return Erro(cupomAberto);
        ++COO;
        estado = '6';
        // Pagar compares these two to tell when the receipt is paid, so each receipt must start
        // them from zero.
        naoFiscal_ = naoFiscalPago_ = 0;
        return {};
    }
    if (comeca("31")) {
        if (!emNaoFiscal || comando.size() != 16)
            return Erro(tamanhoInvalido);
        // The command numbers vouchers from 1 and the map from 0: "01" finds key 0. Unreadable
        // digits become -1, which the map does not hold unless it was put there.
        const auto comprovante = comprovantes.find(comando.mid(14, 2).toInt() - 1);
        if (comprovante == comprovantes.end())
            return Erro(parametroInvalido);
        const qint64 valor = comando.mid(2, 12).toLongLong();
        comprovante->second.total += valor;
        ++comprovante->second.contador;
        naoFiscal_ += valor;
        estado = '7';
        return {};
    }
    if (comando == "38" || comando == "39") {
        ++COO;
        estado = '0';
        return {};
    }
    if (comeca("41")) {
        const QByteArrayList campos = Campos(comando, {2, 2, 2, 13});
        const auto comprovante = comprovantes.find(campos[1].toInt() - 1);
        if (estado != '0' || comprovante == comprovantes.end() || !formas.contains(campos[2].toInt() - 1))
            return Erro(parametroInvalido);
        const qint64 valor = campos[3].toLongLong();
        comprovante->second.total += valor;
        ++comprovante->second.contador;
        // The exact description, not the position, marks a withdrawal, so the voucher may sit in
        // any register.
        if (comprovante->second.descricao == "SANGRIA")
            sangrias += valor;
        ++COO;
        return {};
    }
    if (comando == "5601") {
        if (estado != '0')
            return Erro(cupomAberto);
        ++COO;
        estado = 'B';
        return {};
    }
    if (comeca("47")) {
        const QByteArrayList campos = Campos(comando, {2, 2, 2, 13});
        if (estado != '0' || !formas.contains(campos[1].toInt() - 1))
            return Erro(sequenciaErrada);
        ++COO;
        estado = 'F';
        return {};
    }
    // Text is taken only inside the matching document, 'B' for "570" and 'F' for "420", and both
    // kinds gather in `linhas`.
    if (comeca("570") || comeca("420")) {
        if ((estado != 'B' && comeca("570")) || (estado != 'F' && comeca("420")))
            return Erro(sequenciaErrada);
        linhas << comando.mid(3);
        return {};
    }
    if (comando == "58" || comando == "43") {
        if (estado != (comando == "58" ? 'B' : 'F'))
            return Erro(sequenciaErrada);
        estado = '0';
        return {};
    }
    if (comando == "510" || comando == "650") {
        // The first reading after a Z opens a new day, so the movement date follows the clock only
        // then and not on later readings.
        if (estado == 'H' || estado == 'D')
            movimento = agora.date();
        estado = '0';
        ++COO;
        return {comando == "650" ? leitura.join("\r\n") : QByteArray()};
    }
    if (comando == "660")
        return {leitura.join("\r\n")};
    if (comeca("72"))
        return Reduzir(comando);
    if (comando == "71") {
        horarioVerao = !horarioVerao;
        return {};
    }
    if (comeca("70")) {
        operador = comando.mid(2).trimmed();
        return {};
    }
    if (comeca("0A")) {
        const QByteArrayList campos = Campos(comando, {2, 2, 15, 1});
        // Replaces the whole entry, so programming a form again also puts its total back to zero.
        // The same holds for the vouchers below, with their counters.
        formas[campos[1].toInt() - 1] = {campos[2].trimmed(), campos[3] == "1"};
        return {};
    }
    if (comeca("09")) {
        const QByteArrayList campos = Campos(comando, {2, 2, 1, 15});
        comprovantes[campos[1].toInt() - 1] = {campos[3].trimmed()};
        return {};
    }
    // Accepted with no effect on the state or the books.
    if (comeca("44") || comeca("45") || comeca("54") || comeca("55"))
        return {};
    return Erro(comandoInvalido);
}

// Gives a register's text in fixed widths. Ranges map to the tables by subtracting their first
// number: register 20 is rate 1, which reads "T07,00 " and 13 digits. A slot with no entry answers
// with the same width as a filled one, not with an error.
ImpressoraICash::Resultado ImpressoraICash::Registrador(int numero) const
{
    // The 7 spaces stand where a rate register has its type and percentage, so these totals also
    // have 20 characters.
    const auto total = [](qint64 centavos) { return QByteArray(7, ' ') + Num(centavos, 13); };
    if (numero >= 19 && numero <= 35) {
        const auto aliquota = aliquotas.find(numero - 19);
        if (aliquota == aliquotas.end())
            return {"N00,00 " + Num(0, 13)};
        return {aliquota->second.tipo + aliquota->second.percentual + ' ' + Num(aliquota->second.total, 13)};
    }
    if (numero >= 45 && numero <= 64) {
        const auto comprovante = comprovantes.find(numero - 45);
        if (comprovante == comprovantes.end())
            return {Num(0, 13) + ' ' + Num(0, 4) + QByteArray(15, ' ')};
        return {Num(comprovante->second.total, 13) + ' ' + Num(comprovante->second.contador, 4) +
                Txt(comprovante->second.descricao, 15)};
    }
    if (numero >= 65 && numero <= 74) {
        const auto forma = formas.find(numero - 65);
        if (forma == formas.end())
            return {Num(0, 14) + ' ' + QByteArray(15, ' ') + '0'};
        return {Num(forma->second.total, 14) + ' ' + Txt(forma->second.descricao, 15) +
                (forma->second.vinculado ? '1' : '0')};
    }
    switch (numero) {
    case 0: return {Num(CRO, 4)};
    case 1: return {Num(CRZ, 4)};
    case 2: return {Num(COOInicial, 6) + Num(COO, 6)};
    case 3: return {Num(GNF, 6)};
    case 4: return {Num(CCF, 6)};
    case 5: return {Num(GRG, 6)};
    case 8: return {Num(CDC, 4)};
    case 9: return {Num(GrandeTotal(), 18)};
    case 10: return {Num(vendaBruta, 14)};
    case 11: return {Num(cancelamentos, 14)};
    case 12: return {Num(descontos, 14)};
    case 13: return {Num(acrescimos, 14)};
    case 36: return {total(substituicao)};
    case 38: return {total(isencao)};
    case 40: return {total(naoTributado)};
    case 37:
    case 39:
    case 41: return {total(0)};
    case 81: return {agora.toString("ddMMyyyyhhmmss").toLatin1()};
    // The digits are the drawer, the paper and summer time. The paper digit is inverted, '1' while
    // there is enough, so the initial values read "010".
    case 82: return {QByteArray(gavetaAberta ? "1" : "0") + (poucoPapel ? "0" : "1") + (horarioVerao ? "1" : "0")};
    case 83: return {movimento.toString("ddMMyyyy").toLatin1()};
    case 85: return {loja};
    case 86: return {numeroECF};
    case 89: return {versao};
    case 90: return {operador};
    case 91: return {numeroSerie};
    case 94: return {CNPJ};
    case 95: return {IE};
    default: return Erro(parametroInvalido);
    }
}

// Sells one item and answers with its number in three digits. The checks come before any change,
// so a refused sale leaves state and books alone.
ImpressoraICash::Resultado ImpressoraICash::Vender(const QByteArray& comando)
{
    if (comando.size() != 2 + 14 + 28 + 7 + 3 + 8 + 1 + 7)
        return Erro(tamanhoInvalido);
    if (estado != '1' && estado != '2')
        return Erro(sequenciaErrada);
    const QByteArrayList campos = Campos(comando, {2, 14, 28, 7, 3, 8, 1, 7});
    const QByteArray tributo = campos[7].trimmed();
    const bool naoTributado = tributo == "F1" || tributo == "I1" || tributo == "N1";
    // A taxed item carries its rate in full, as in "T18,00%", which fills the 7 characters.
    const bool tributado = tributo.size() == 7 && (tributo[0] == 'T' || tributo[0] == 'S') && tributo.endsWith('%');
    if (!naoTributado && !tributado)
        return Erro(parametroInvalido);
    // Quantity has three implied decimals, and the digit after the price says how many the price
    // has. "0001500" at "00000250" with '2' is 1.5 × 2.50, or 375 cents, rounded once at the end.
    const double quantidade = campos[3].toLongLong() / 1000.0;
    const double preco = campos[5].toLongLong() / std::pow(10, campos[6].toInt());
    estado = '2';
    // The qualified name is needed: this class's own Vender hides the one that keeps the books.
    return {Num(LivrosDaVenda::Vender(std::llround(quantidade * preco * 100)), 3)};
}

ImpressoraICash::Resultado ImpressoraICash::Ajustar(const QByteArray& comando)
{
    if (comando.size() != 2 + 1 + 16 + 3)
        return Erro(tamanhoInvalido);
    const QByteArrayList campos = Campos(comando, {2, 1, 4, 12, 3});
    const int item = campos[4].toInt();
    // Only the latest item can be adjusted, since the percentage below is taken from
    // `itens.back()`.
    if (item != std::ssize(itens))
        return Erro(parametroInvalido);
    const char tipo = campos[1][0];
    // Types '1' and '3' are percentages with two implied decimals: "1000" on an item of 5000 cents
    // gives 500. The others carry the amount itself in 12 digits. Types up to '2' lower the item
    // and the rest raise it.
    const qint64 valor = tipo == '1' || tipo == '3' ? std::llround(itens.back() * campos[2].toLongLong() / 10000.0)
                                                    : campos[3].toLongLong();
    LivrosDaVenda::Ajustar(tipo <= '2' ? -valor : valor, false);
    if (tipo > '2')
        acrescimos += valor;
    return {};
}

ImpressoraICash::Resultado ImpressoraICash::Pagar(const QByteArray& comando)
{
    const QByteArrayList campos = Campos(comando, {2, 2, 13});
    // Together the two tests fix the length at exactly 17: a full amount field and nothing behind
    // it.
    if (campos[2].size() != 13 || !campos[3].isEmpty())
        return Erro(tamanhoInvalido);
    const auto forma = formas.find(campos[1].toInt() - 1);
    if (forma == formas.end())
        return Erro(parametroInvalido);
    const qint64 valor = campos[2].toLongLong();
    forma->second.total += valor;
    if (comando.startsWith("22")) {
        if (!QByteArray("12345").contains(estado))
            return Erro(sequenciaErrada);
        LivrosDaVenda::Pagar(valor);
        estado = pago >= Subtotal() ? '5' : '4';
    } else {
        naoFiscalPago_ += valor;
        // A receipt may be paid in parts: of 1000 cents, 600 leaves '9' and 400 more gives 'A',
        // the state that Fechar requires.
        estado = naoFiscalPago_ >= naoFiscal_ ? 'A' : '9';
    }
    return {};
}

ImpressoraICash::Resultado ImpressoraICash::Fechar()
{
    if (estado == '5') {
        // Kept for a later "2A". Closing a non-fiscal receipt changes neither this nor CCF.
        ultimoCupom_ = Subtotal();
        ++CCF;
    } else if (estado != 'A') {
        return Erro(sequenciaErrada);
    }
    estado = '0';
    return {};
}

// Closes the day, from idle or state 'E'. It leaves 'D', in which another Z is refused until a
// reading sets the state back to '0'.
ImpressoraICash::Resultado ImpressoraICash::Reduzir(const QByteArray& comando)
{
    if (estado == 'D')
        return Erro(reducaoFeita);
    if (estado != '0' && estado != 'E')
        return Erro(cupomAberto);
    ajusteDoRelogio = comando.mid(2);
    // Must come before the day's sales are zeroed, because GrandeTotal adds them: 2150012345 with
    // 500 sold becomes 2150012845.
    grandeTotalDoDia = GrandeTotal();
    vendaBruta = descontos = cancelamentos = acrescimos = sangrias = 0;
    ++CRZ;
    ++COO;
    // The Z takes a number itself, and the new day starts at the next one: from COO 120 the Z is
    // 121 and COOInicial 122.
    COOInicial = COO + 1;
    // A coupon from before the Z can no longer be cancelled.
    ultimoCupom_ = 0;
    estado = 'D';
    return {};
}

} // namespace velvora::test
