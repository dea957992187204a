/*
 * Plays the printer's side of an STX/ETX link. Receber gathers bytes into frames, Atender checks
 * them, and Executar carries the command out. The answer becomes a list of blocks of which only
 * the first leaves at once: an ACK from the driver releases the next, and a NAK repeats the last.
 * Document commands change the books and the state held in aberto_, emPagamento_ and
 * cupomAnterior_; after a success Escriturar rewrites the registers from them, so that a later
 * "34|" query agrees with the books.
 */
#include "support/swedastx/impressora_swedastx.h"

#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char STX = 0x02, ETX = 0x03, ACK = 0x06, NAK = 0x15, ESC = 0x1B;
constexpr int primeiraSequencia = 43, maiorSequencia = 254;
constexpr int comandoNaoReconhecido = 29, erroDeSintaxe = 23, processando = 98;
constexpr int naoTotalmentePago = 4, itemInvalido = 6, meioNaoProgramado = 19, aliquotaNaoProgramada = 21;
constexpr int sinalInvalido = 33, denominacaoNaoEncontrada = 41, comandoInvalido = 58, quantidadeInvalida = 148;
constexpr int bitDaGaveta = 0x04, bitDaVenda = 0x10, bitDoPagamento = 0x20;

// The check byte: the sum of the bytes modulo 256, which the wrap of quint8 gives.
quint8 Soma(QByteArrayView bytes)
{
    quint8 soma = 0;
    for (const char byte : bytes)
        soma += quint8(byte);
    return soma;
}

/// The text with `valor` written from the 1-based position on, blanks filling what comes before.
QByteArray Em(QByteArray texto, qsizetype posicao, const QByteArray& valor)
{
    // leftJustified pads but does not cut, so text beyond the new value survives. Em("01", 3,
    // "MFD0123456789") pads to 15 characters and writes from index 2.
    texto = texto.leftJustified(posicao - 1 + valor.size());
    texto.replace(posicao - 1, valor.size(), valor);
    return texto;
}

// A value wider than the field is not cut, so it would push the fields after it out of place in a
// register.
QByteArray Digitos(qint64 valor, int largura)
{
    return QByteArray::number(valor).rightJustified(largura, '0');
}

/// A number written with a comma, as an integer of that many decimals; nothing when it is none or has more.
std::optional<qint64> Escalado(const QByteArray& texto, int casas)
{
    // With two decimals "18,5" gives 1850, and "5" gives 500 because a missing fraction is filled
    // with zeros. An empty text has no whole part and gives nothing.
    const QByteArrayList partes = texto.split(',');
    const QByteArray inteira = partes.value(0), fracao = partes.value(1);
    const auto digitos = [](const QByteArray& campo) {
        return std::ranges::all_of(campo, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (partes.size() > 2 || inteira.isEmpty() || !digitos(inteira) || !digitos(fracao) || fracao.size() > casas)
        return std::nullopt;
    return (inteira + fracao.leftJustified(casas, '0')).toLongLong();
}

/// a × b / divisor, rounded half up or truncated.
qint64 Dividido(qint64 a, qint64 b, qint64 divisor, bool arredondar)
{
    // The product is formed in 128 bits, so two large 64-bit factors do not overflow before the
    // division brings the result down.
    const __int128 produto = __int128(a) * b;
    return qint64((produto + (arredondar ? divisor / 2 : 0)) / divisor);
}

} // namespace

ImpressoraSwedaSTX::ImpressoraSwedaSTX() : ModeloDeImpressora('|', {})
{
    COO = 123;
    vendaBruta = 123'456;
    descontos = 225;
    cancelamentos = 150;
    QByteArray identidade = Em({}, 22, "ST120");
    identidade = Em(identidade, 51, "SW031300000000012345");
    identidade = Em(identidade, 73, "01.00.05");
    registros["I1"] = Em(identidade, 82, "E");
    registros["H2"] = Em(Em("0001 0007", 10, "SN"), 13, "S");
    registros["U2"] = "3";
    registros["R2"] = Em(Em(Em({}, 36, "A"), 37, "12"), 45, "0576");
    // The same layout as in Escriturar: 18 digits, 14 blanks, 14 digits. The first total is above
    // 2'147'483'647, so it does not fit a signed 32-bit integer.
    registros["A1"] = Digitos(2'150'012'345, 18) + QByteArray(14, ' ') + Digitos(123'456, 14);
    registros["A2"] = "14/03/2024 23:59:00  15/03/2024";
    // Escriturar overwrites this text in place, four digits at index 4 for CRZ and six at index 32
    // for COO, so the order and widths of the pieces must stay as they are.
    registros["A4"] = "0002"
                      "0040"
                      "000010"
                      "000011"
                      "000050"
                      "000012"
                      "000123"
                      "0013"
                      "0014"
                      "0015"
                      "0016";
    registros["B1"] = Digitos(900, 14);
    registros["B2"] = "12";
    // One payment form per 21 characters. Pagar divides the size by 21 to learn how many forms
    // exist, so each name must be padded to the full width.
    registros["B4"] = QByteArray("Dinheiro").leftJustified(21) + QByteArray("Cartao").leftJustified(21);
    registros["B8"] = Digitos(100000, 13) + Digitos(2550, 13);
    registros["C1"] = Digitos(1, 13) + Digitos(2, 13) + Digitos(3, 13);
    registros["C2"] = Digitos(3000, 13) + Digitos(0, 13);
    // Entries of 20 characters, a sign and a name of 19; command "21" steps through them by that
    // width.
    registros["C4"] = "-" + QByteArray("Sangria").leftJustified(19) + "+" + QByteArray("Suprimento").leftJustified(19);
    registros["C8"] = "00040000";
    registros["D1"] = Digitos(50, 13) + Digitos(225, 13) + Digitos(150, 13) + Digitos(1000, 13) + Digitos(0, 13) +
                      Digitos(0, 13) + Digitos(3000, 13) + Digitos(0, 13) + Digitos(0, 13) + Digitos(2000, 13);
    registros["D2"] = Digitos(12345, 13) + Digitos(0, 13);
    // Four digits per rate, here 18,00% and 7,00%. Aliquota looks a rate up by its place in this
    // text.
    registros["D4"] = "18000700";
    registros["E1"] = Digitos(10, 13) + Digitos(20, 13) + Digitos(30, 13);
    registros["E2"] = Digitos(500, 13);
    registros["E4"] = "0500";
    registros["F1"] = QByteArray("TEF").leftJustified(26);
    registros["F2"] = "0009";
    registros["G64"] = Em(Em(Em({}, 3, "11.222.333/0001-81"), 24, "110.042.490.114"), 42, "12345");
    registros["H8"] = "111000";
    registros["I8"] = "15/03/2024 10:30:15";
    registros["I32"] = Em("01", 3, "MFD0123456789");
    registros["J1"] = "GRAVACAO 01/02/2020 08:00:00";
    registros["L1"] = Em(Em({}, 26, Digitos(2100, 13)), 52, Digitos(1000, 13));
    registros["L2"] = "0003";
    registros["L8"] = "  00";
}

// Only the first two characters of the command go back. A ">" block carries bare data, the other
// types a four-digit code first. The check byte covers everything from STX to ETX: sequence 43,
// "34", "+" and code 0 without data sum to 0x182, so 0x82 is sent.
QByteArray ImpressoraSwedaSTX::Bloco(quint8 sequencia, const QByteArray& tarefa, char tipo, int codigo,
                                     const QByteArray& dados)
{
    QByteArray bloco = STX + QByteArray(1, char(sequencia)) + tarefa.left(2) + tipo;
    bloco += tipo == '>' ? dados : Digitos(codigo, 4) + dados;
    bloco += ETX;
    return bloco + char(Soma(bloco));
}

// Run-length coding: five or more equal bytes become the byte, ESC and a count byte of the length
// plus 30. Thirteen "0" become "0", ESC and 43. Shorter runs stay as they are, since the code
// itself takes three bytes.
QByteArray ImpressoraSwedaSTX::Comprimido(const QByteArray& dados)
{
    QByteArray saida;
    for (qsizetype i = 0; i < dados.size();) {
        qsizetype fim = i + 1;
        // A run stops at 200, so its count byte is at most 230 and fits in one byte; 250 equal
        // bytes go out as runs of 200 and 50.
        while (fim < dados.size() && dados[fim] == dados[i] && fim - i < 200)
            ++fim;
        const qsizetype repetidos = fim - i;
        if (repetidos >= 5)
            saida += dados[i] + QByteArray(1, ESC) + char(repetidos - 1 + 31);
        else
            saida += dados.mid(i, repetidos);
        i = fim;
    }
    return saida;
}

// A frame may arrive over several calls: entrada_ keeps the unfinished part, and the answers to
// all the bytes of one call are joined.
QByteArray ImpressoraSwedaSTX::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (const char byte : bytes) {
        // Only between frames do these bytes count as the driver's answers; inside a frame a check
        // byte may have the same value.
        if (entrada_.isEmpty() && (byte == ACK || byte == NAK)) {
            if (byte == NAK) {
                ++NAKsRecebidos;
                saida += ultimoBloco_;
            } else if (!pendentes_.isEmpty()) {
                ultimoBloco_ = pendentes_.takeFirst();
                saida += ultimoBloco_;
            }
            continue;
        }
        if (entrada_.isEmpty() && byte != STX) {
            ADD_FAILURE() << "byte fora de um quadro: " << int(quint8(byte));
            continue;
        }
        entrada_ += byte;
        // The frame ends one byte after ETX, with the check byte, whatever its value. The minimum
        // of four is STX, sequence, ETX and check byte, so a sequence byte equal to ETX does not
        // end the frame early.
        if (entrada_.size() >= 4 && entrada_[entrada_.size() - 2] == ETX) {
            saida += Atender(std::exchange(entrada_, {}));
        }
    }
    return saida;
}

// Takes a whole frame and returns what goes out at once, leaving the later blocks in pendentes_
// for Receber to hand out.
QByteArray ImpressoraSwedaSTX::Atender(const QByteArray& quadro)
{
    const quint8 sequencia = quint8(quadro[1]);
    // Drops STX and the sequence in front, ETX and the check byte behind.
    const QByteArray comando = quadro.mid(2, quadro.size() - 4);
    if (Soma(quadro.chopped(1)) != quint8(quadro.back())) {
        ADD_FAILURE() << "check byte errado: " << quadro.toHex(' ').toStdString();
        return QByteArray(1, NAK);
    }
    if (sequencia < primeiraSequencia || sequencia > maiorSequencia)
        ADD_FAILURE() << "sequência fora da faixa: " << int(sequencia);

    // Asked for only after the check byte has matched, so a damaged frame uses up no planned
    // failure.
    const FalhaDaLinha falha = ProximaFalha();
    // These three return before the frame is remembered or carried out, so when the driver sends
    // it again it still runs as a new command.
    switch (falha) {
    case FalhaDaLinha::NAK: return QByteArray(1, NAK);
    case FalhaDaLinha::Ruido: return "\x55";
    case FalhaDaLinha::Surda: return {};
    default: break;
    }
    // The same frame again is a repetition, whose reply goes again without the command being carried out twice.
    if (sequencia == sequenciaRecebida && quadro == ultimoQuadro_ && !ultimaResposta_.isEmpty()) {
        ultimoBloco_ = ultimaResposta_.front();
        pendentes_ = ultimaResposta_.mid(1);
        return ACK + ultimoBloco_;
    }
    // The previous sequence is kept for the late reply below, which must look like an answer to an
    // earlier frame. With no earlier frame, one less than the current is used: 42 for a first
    // frame of 43.
    const int anterior = std::exchange(sequenciaRecebida, sequencia);
    ultimoQuadro_ = quadro;
    ++quadros;
    const Resultado resultado = Executar(comando);
    const QByteArray tarefa = comando.left(2);

    // The order is that of sending: notices first, then the data, then the block with the outcome,
    // and last a cheque reading.
    QByteArrayList blocos;
    if (falha == FalhaDaLinha::RespostaAtrasada)
        blocos << Bloco(quint8(anterior ? anterior : sequencia - 1), tarefa, '+', 0, {});
    if (falha == FalhaDaLinha::Trabalhando)
        blocos << Bloco(sequencia, tarefa, '!', processando, {});
    for (const int alteracao : resultado.alteracoesDeEstado)
        blocos << Bloco(sequencia, tarefa, '!', alteracao, {});
    // Each data block starts with its index modulo 10, left outside the compression; the eleventh
    // block carries "0" again.
    for (qsizetype i = 0; i < resultado.blocosDeDados.size(); ++i)
        blocos << Bloco(sequencia, tarefa, '>', 0, QByteArray::number(i % 10) + Comprimido(resultado.blocosDeDados[i]));
    blocos << Bloco(sequencia, tarefa, resultado.codigo == 0 ? '+' : '-', resultado.codigo,
                    Comprimido(resultado.dados));
    constexpr int leituraDoCheque = 110;
    if (!resultado.leituraDoCheque.isEmpty())
        blocos << Bloco(sequencia, tarefa, '!', leituraDoCheque, resultado.leituraDoCheque);
    // The command has already changed the books here; only its answer is held back.
    if (falha == FalhaDaLinha::Muda || falha == FalhaDaLinha::SoACK)
        return QByteArray(1, ACK);
    // The whole list is stored before takeFirst shortens it, so a repeated frame gets the answer
    // from its first block. The list is never empty, as the outcome block is always added.
    ultimaResposta_ = blocos;
    ultimoBloco_ = blocos.takeFirst();
    pendentes_ = blocos;
    // Only this copy is spoiled; ultimoBloco_ stays intact.
    QByteArray primeiro = ultimoBloco_;
    if (falha == FalhaDaLinha::ChecksumErrado)
        primeiro.back() = char(primeiro.back() + 1); // the NAK that it earns gets the good copy
    return (falha == FalhaDaLinha::SemACK ? QByteArray() : QByteArray(1, ACK)) + primeiro;
}

QByteArray ImpressoraSwedaSTX::Status()
{
    // Right after a document that prints, the printer says once that it is still at it.
    const char agora = imprimindo_ > 0 ? 'E' : documento;
    imprimindo_ = std::max(imprimindo_ - 1, 0);
    return estado + QByteArray(1, agora) + char(sinais) + char(cupom) + "000";
}

// The order decides who answers: a one-off answer from Anotar, then the table, then the model
// itself. An answer from the first two leaves the books alone.
ImpressoraSwedaSTX::Resultado ImpressoraSwedaSTX::Executar(const QByteArray& comando)
{
    if (const std::optional<Resultado> avulsa = Anotar(comando))
        return *avulsa;
    // A success without any data counts as no entry in the table, and the command goes on to the
    // model.
    if (const Resultado daTabela = DaTabela(comando);
        !daTabela.dados.isEmpty() || daTabela.codigo != 0 || !daTabela.blocosDeDados.isEmpty())
        return daTabela;
    if (comando == "34")
        return {Status()};
    // No value means that the command is not a document command. A refusal ends here without
    // touching the registers.
    if (const std::optional<Resultado> documento = Documento(comando.split('|'))) {
        if (documento->codigo == 0)
            Escriturar();
        return *documento;
    }
    if (comando.startsWith("34|")) {
        // Worked out at the moment of the query, from the items and payments so far.
        if (L1DoCupom_ && comando.mid(3) == "L1")
            registros["L1"] = L1(Subtotal(), pago);
        const auto registro = registros.find(comando.mid(3));
        if (registro == registros.end())
            return Recusa(erroDeSintaxe);
        return {registro->second};
    }
    return Recusa(comandoNaoReconhecido);
}

// Returns the index into totaisDasAliquotas, or -1 for an unknown rate. ISSQN rates follow the
// ICMS ones: with "18000700" and "0500", "T07,00%" is 1 and "S05,00%" is 2.
int ImpressoraSwedaSTX::Aliquota(const QByteArray& codigo) const
{
    // "T18,00%": the type, the percent and its sign.
    if (codigo.size() != 7 || !codigo.endsWith('%') || (codigo[0] != 'T' && codigo[0] != 'S'))
        return -1;
    const QByteArray percentual = codigo.mid(1, 2) + codigo.mid(4, 2);
    const QByteArray ICMS = registros.at("D4"), ISSQN = registros.at("E4");
    const QByteArray& tabela = codigo[0] == 'T' ? ICMS : ISSQN;
    for (qsizetype i = 0; i + 4 <= tabela.size(); i += 4)
        if (tabela.mid(i, 4) == percentual)
            return int((codigo[0] == 'T' ? 0 : ICMS.size() / 4) + i / 4);
    return -1;
}

// Carries out the commands that change or print a document. Missing fields read as empty through
// value(), which the number checks then refuse.
std::optional<ImpressoraSwedaSTX::Resultado> ImpressoraSwedaSTX::Documento(const QByteArrayList& campos)
{
    const QByteArray& codigo = campos.front();
    const bool livre = aberto_ == Aberto::Nada;
    // Opening needs a printer with nothing open. It also clears cupomAnterior_, so from then on
    // the last coupon can no longer be cancelled.
    const auto abrir = [&](Aberto documento, char estadoDoDocumento) {
        if (!livre)
            return Recusa(comandoInvalido);
        ++COO;
        aberto_ = documento;
        this->documento = estadoDoDocumento;
        cupomAnterior_ = false;
        imprimindo_ = 1;
        return Resultado{};
    };
    if (codigo == "12") {
        if (campos.size() != 5 || (campos[4] != "0" && campos[4] != "1"))
            return Recusa(erroDeSintaxe);
        consumidor = campos[1] + "|" + campos[2] + "|" + campos[3];
        return Resultado{};
    }
    if (codigo == "01") {
        if (!livre)
            return Recusa(comandoInvalido);
        AbrirCupom();
        aberto_ = Aberto::Cupom;
        documento = 'C';
        cupom = bitDaVenda;
        emPagamento_ = cupomAnterior_ = false;
        imprimindo_ = 1;
        return Resultado{};
    }
    if (codigo == "02")
        return Vender(campos);
    if (codigo == "03" || codigo == "04")
        return AjustarItem(campos, codigo == "03" ? -1 : 1);
    if (codigo == "05") {
        const qint64 item = campos.value(1).toLongLong();
        // Items count from 1. A field that is no number reads as 0 and is refused, as is an item
        // whose value is already zero, such as one cancelled before.
        if (aberto_ != Aberto::Cupom || emPagamento_ || item < 1 || item > std::ssize(itens) || itens[item - 1] == 0)
            return Recusa(itemInvalido);
        CancelarItem(int(item));
        return Resultado{};
    }
    if (codigo == "54" || codigo == "55") {
        const std::optional<qint64> valor = Escalado(campos.value(1), 2);
        if (aberto_ != Aberto::Cupom || !valor)
            return Recusa(comandoInvalido);
        Ajustar(codigo == "54" ? *valor : -*valor, true);
        return Resultado{};
    }
    if (codigo == "64") {
        // From here on the coupon takes no more items: Vender, AjustarItem and "05" refuse while
        // emPagamento_ is set.
        if (aberto_ != Aberto::Cupom && aberto_ != Aberto::NaoFiscal)
            return Recusa(comandoInvalido);
        emPagamento_ = true;
        cupom = bitDoPagamento;
        return Resultado{};
    }
    if (codigo == "06")
        return Pagar(campos);
    if (codigo == "07")
        return Fechar();
    if (codigo == "08") {
        // An open coupon is cancelled as it stands. With nothing open, the coupon just closed is
        // cancelled by adding its total to the cancellations under a new COO; clearing
        // cupomAnterior_ below keeps that from happening twice. Open reports and vouchers are
        // refused.
        if (aberto_ == Aberto::Cupom) {
            CancelarCupom();
        } else if (livre && cupomAnterior_) {
            cancelamentos += ultimoCupom_;
            ++COO;
        } else if (aberto_ != Aberto::NaoFiscal) {
            return Recusa(comandoInvalido);
        }
        aberto_ = Aberto::Nada;
        documento = 'A';
        cupom = 0;
        cupomAnterior_ = emPagamento_ = false;
        return Resultado{};
    }
    if (codigo == "20") {
        naoFiscal_ = pagoNaoFiscal_ = 0;
        return abrir(Aberto::NaoFiscal, 'D');
    }
    if (codigo == "21") {
        const QByteArray denominacao = campos.value(1);
        const std::optional<qint64> valor = Escalado(campos.value(2), 2);
        if (aberto_ != Aberto::NaoFiscal || campos.size() != 3 || !valor)
            return Recusa(comandoInvalido);
        const QByteArray tipos = registros.at("C4");
        // "Suprimento" is found at i = 20, so it is entry 1 and both vectors grow to two places.
        // They never shrink, because the new size is the larger of the two.
        for (qsizetype i = 0; i + 20 <= tipos.size(); i += 20) {
            if (tipos.mid(i + 1, 19).trimmed() == denominacao) {
                naoFiscal_ += *valor;
                totaisDosComprovantes.resize(std::max<size_t>(totaisDosComprovantes.size(), i / 20 + 1));
                contadoresDosComprovantes.resize(totaisDosComprovantes.size());
                totaisDosComprovantes[i / 20] += *valor;
                ++contadoresDosComprovantes[i / 20];
                return Resultado{};
            }
        }
        return Recusa(denominacaoNaoEncontrada);
    }
    if (codigo == "50") {
        if (!livre || !cupomAnterior_ || !Escalado(campos.value(2), 2))
            return Recusa(comandoInvalido);
        return abrir(Aberto::Vinculado, 'I');
    }
    if (codigo == "43") {
        if (campos.value(1).trimmed().isEmpty())
            return Recusa(erroDeSintaxe);
        return abrir(Aberto::Relatorio, 'G');
    }
    if (codigo == "25")
        return Imprimir(campos.mid(1).join('|'));
    if (codigo == "10") {
        if (aberto_ == Aberto::Nada || aberto_ == Aberto::Cupom)
            return Recusa(comandoInvalido);
        linhas << "[barras] " + campos.mid(1).join('|');
        return Resultado{};
    }
    if (codigo == "52") {
        // The reversal of a linked voucher of the last coupon, which then may still be cancelled.
        if (!livre || !cupomAnterior_)
            return Recusa(comandoInvalido);
        // Done without abrir, which would clear cupomAnterior_. Fechar leaves the flag alone for
        // this document too, so "08" works afterwards.
        ++COO;
        aberto_ = Aberto::Estorno;
        documento = 'I';
        return Resultado{};
    }
    // Prints and leaves nothing open, yet takes a COO.
    if (codigo == "15" && campos.size() == 1)
        return abrir(Aberto::Nada, 'A');
    // Closes the day: the daily sums go to zero while grandeTotal runs on.
    if (codigo == "16") {
        if (!livre)
            return Recusa(comandoInvalido);
        ++COO;
        ++CRZ;
        vendaBruta = descontos = cancelamentos = acrescimos = 0;
        // Filled, not cleared: Escriturar writes one field per element, and an empty vector would
        // leave B8 or C2 without fields.
        std::ranges::fill(totaisDasFormas, 0);
        std::ranges::fill(totaisDosComprovantes, 0);
        std::ranges::fill(totaisDasAliquotas, 0);
        for (auto& [indice, total] : naoTributados)
            total = 0;
        registros["A2"] = "15/03/2024 23:59:00  16/03/2024";
        cupomAnterior_ = false;
        imprimindo_ = 1;
        return Resultado{};
    }
    if (codigo == "11") {
        sinais |= bitDaGaveta;
        return Resultado{};
    }
    if (codigo == "35") {
        // The first 19 characters are the date and time; cutting to them first keeps a repeated
        // "S" from adding a second "V".
        registros["I8"] = registros["I8"].left(19) + (campos.value(1) == "S" ? "V" : "");
        return Resultado{};
    }
    // Accepted without any effect on the books.
    for (const char* aceito :
         {"17", "18", "44", "45", "14", "47", "24", "62", "56", "39", "23", "69", "32", "36", "37", "42"})
        if (codigo == aceito)
            return Resultado{};
    return std::nullopt;
}

// The order of the checks decides which code a sale with several errors is refused with. Nothing
// is booked until all have passed.
ImpressoraSwedaSTX::Resultado ImpressoraSwedaSTX::Vender(const QByteArrayList& campos)
{
    if (aberto_ != Aberto::Cupom || emPagamento_)
        return Recusa(comandoInvalido);
    if (campos.size() != 7 && campos.size() != 8)
        return Recusa(erroDeSintaxe);
    const std::optional<qint64> quantidade = Escalado(campos[1], 3), preco = Escalado(campos[3], 3);
    if (!quantidade || *quantidade == 0)
        return Recusa(quantidadeInvalida);
    if (!preco)
        return Recusa(erroDeSintaxe);
    const QByteArray aliquota = campos[5];
    const bool naoTributado = naoTributados.contains(aliquota);
    const int indice = Aliquota(aliquota);
    if (!naoTributado && indice < 0)
        return Recusa(aliquotaNaoProgramada);
    if (campos[6].isEmpty())
        return Recusa(erroDeSintaxe);
    // Both factors carry three decimals, so their product has six and dividing by 10'000 leaves
    // cents. For 1,500 × 2,333 that is 3'499'500 / 10'000: 350 rounded, 349 with "T". A missing
    // eighth field means rounding.
    const qint64 total = Dividido(*quantidade, *preco, 10'000, campos.value(7) != "T");
    // The qualified name is needed, as this class's own Vender hides the one of the books.
    LivrosDaVenda::Vender(total);
    if (naoTributado)
        naoTributados[aliquota] += total;
    else
        totaisDasAliquotas.at(indice) += total;
    return {};
}

// Takes -1 for a discount and 1 for a surcharge. Without an item field the last item is adjusted.
ImpressoraSwedaSTX::Resultado ImpressoraSwedaSTX::AjustarItem(const QByteArrayList& campos, int sinal)
{
    if (aberto_ != Aberto::Cupom || emPagamento_ || itens.empty())
        return Recusa(comandoInvalido);
    QByteArray valor = campos.value(1);
    const bool percentual = valor.endsWith('%');
    if (percentual)
        valor.chop(1);
    const std::optional<qint64> quantia = Escalado(valor, 2);
    const qint64 item = campos.size() > 2 ? campos[2].toLongLong() : std::ssize(itens);
    if (!quantia || item < 1 || item > std::ssize(itens))
        return Recusa(itemInvalido);
    // The percentage has two decimals, hence 10'000: "10,00%" is 1000, and on an item of 5000 it
    // gives 500.
    const qint64 ajuste = percentual ? Dividido(itens[item - 1], *quantia, 10'000, true) : *quantia;
    itens[item - 1] += sinal * ajuste;
    (sinal < 0 ? descontos : acrescimos) += ajuste;
    // A surcharge also raises the gross sales; a discount is kept only in its own total.
    if (sinal > 0)
        vendaBruta += ajuste;
    return {};
}

ImpressoraSwedaSTX::Resultado ImpressoraSwedaSTX::Pagar(const QByteArrayList& campos)
{
    if ((aberto_ != Aberto::Cupom && aberto_ != Aberto::NaoFiscal) || campos.size() != 4)
        return Recusa(comandoInvalido);
    const qint64 forma = campos[1].toLongLong();
    const std::optional<qint64> valor = Escalado(campos[2], 2);
    if (forma < 1 || forma > registros.at("B4").size() / 21)
        return Recusa(meioNaoProgramado);
    if (!valor)
        return Recusa(sinalInvalido);
    if (aberto_ == Aberto::Cupom)
        LivrosDaVenda::Pagar(*valor);
    else
        pagoNaoFiscal_ += *valor;
    // Grows to reach the form's number and never shrinks, so the totals of other forms stay.
    totaisDasFormas.resize(std::max<size_t>(totaisDasFormas.size(), forma));
    totaisDasFormas[forma - 1] += *valor;
    // The first payment starts the payment phase by itself, even if "64" was not sent.
    emPagamento_ = true;
    cupom = bitDoPagamento;
    return {};
}

ImpressoraSwedaSTX::Resultado ImpressoraSwedaSTX::Fechar()
{
    switch (aberto_) {
    case Aberto::Cupom:
        // Even a coupon with nothing left to pay must have entered the payment phase.
        if (!emPagamento_ || Falta() > 0)
            return Recusa(naoTotalmentePago);
        grandeTotal += Subtotal();
        // Kept for "08", which may cancel this coupon while cupomAnterior_ holds.
        ultimoCupom_ = Subtotal();
        troco = Troco();
        totaisDasFormas[0] -= troco; // the change goes out of the cash
        cupomAnterior_ = true;
        break;
    case Aberto::NaoFiscal:
        if (pagoNaoFiscal_ < naoFiscal_)
            return Recusa(naoTotalmentePago);
        cupomAnterior_ = false;
        break;
    case Aberto::Relatorio:
    case Aberto::Vinculado: cupomAnterior_ = false; break;
    case Aberto::Estorno: break;
    case Aberto::Nada: return Recusa(comandoInvalido);
    }
    aberto_ = Aberto::Nada;
    documento = 'A';
    cupom = 0;
    emPagamento_ = false;
    imprimindo_ = 1;
    return {};
}

ImpressoraSwedaSTX::Resultado ImpressoraSwedaSTX::Imprimir(const QByteArray& texto)
{
    if (aberto_ == Aberto::Nada || aberto_ == Aberto::Cupom)
        return Recusa(comandoInvalido);
    QByteArrayList recebidas = texto.split('\n');
    // A closing line feed adds no blank line, but an empty text alone still prints one.
    if (recebidas.size() > 1 && recebidas.back().isEmpty())
        recebidas.removeLast();
    for (const QByteArray& linha : recebidas) {
        if (linha.size() > 48)
            return Recusa(erroDeSintaxe);
        linhas << linha;
    }
    return {};
}

// The subtotal fills positions 26 to 38 and the amount paid 52 to 64; blanks stand elsewhere.
QByteArray ImpressoraSwedaSTX::L1(qint64 subtotal, qint64 pagoAgora)
{
    return Em(Em({}, 26, Digitos(subtotal, 13)), 52, Digitos(pagoAgora, 13));
}

void ImpressoraSwedaSTX::Escriturar()
{
    // Keeps one total per programmed rate. Opening a coupon already runs this, so the vector has
    // its size before the first sale indexes it, and the split into D2 and E2 below stays within
    // its bounds.
    totaisDasAliquotas.resize(registros.at("D4").size() / 4 + registros.at("E4").size() / 4);
    const bool naoFiscal = aberto_ == Aberto::NaoFiscal;
    QByteArray& contadores = registros["A4"];
    contadores.replace(4, 4, Digitos(CRZ, 4));
    contadores.replace(32, 6, Digitos(COO, 6));
    registros["A1"] = Digitos(grandeTotal, 18) + QByteArray(14, ' ') + Digitos(vendaBruta, 14);
    QByteArray totais = Digitos(acrescimos, 13) + Digitos(descontos, 13) + Digitos(cancelamentos, 13);
    // An index without an entry still writes thirteen zeros, so the later ones keep their places;
    // N1 always starts at offset 78.
    for (const char* indice : {"F1", "F2", "F3", "N1", "N2", "N3", "I1", "I2", "I3"})
        totais += Digitos(naoTributados.contains(indice) ? naoTributados.at(indice) : 0, 13);
    registros["D1"] = totais;
    // A coupon's subtotal sums its items: it is written when it is asked for, so that an item costs the same in a
    // long coupon as in a short one.
    L1DoCupom_ = !naoFiscal;
    // A non-fiscal document has its own sums, so L1 is written at once. After it closes, aberto_
    // is Nada and L1 goes back to the coupon's sums.
    if (naoFiscal)
        registros["L1"] = L1(naoFiscal_, pagoNaoFiscal_);
    registros["L2"] = Digitos(std::ssize(itens), 4);
    registros["B1"] = Digitos(troco, 14);
    const auto junto = [](const auto& valores, int largura) {
        QByteArray texto;
        for (const auto valor : valores)
            texto += Digitos(valor, largura);
        return texto;
    };
    registros["B8"] = junto(totaisDasFormas, 13);
    registros["C2"] = junto(totaisDosComprovantes, 13);
    registros["C8"] = junto(contadoresDosComprovantes, 4);
    // The totals are split where Aliquota joined them: with two ICMS rates, elements 0 and 1 go to
    // D2 and the rest to E2.
    const qsizetype ICMS = registros.at("D4").size() / 4;
    registros["D2"] = junto(std::vector(totaisDasAliquotas.begin(), totaisDasAliquotas.begin() + ICMS), 13);
    registros["E2"] = junto(std::vector(totaisDasAliquotas.begin() + ICMS, totaisDasAliquotas.end()), 13);
}

} // namespace velvora::test
