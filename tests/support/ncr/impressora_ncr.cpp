/*
 * Plays the printer's end of the driver's protocol, so that the tests can see what a sale did to
 * its counters and totals. Bytes gather in `entrada_` until a packet is whole; AtenderPacote
 * checks it, has Executar run it as a '|'-joined command, and keeps the framed reply in
 * `resposta_`. The packet itself is answered with one control byte at most, and a later ENQ
 * fetches the reply. Commands depend on `aberto`, the document now open, and a command out of
 * place is refused with a class and a code. Scripted busy answers and faults come in before or
 * after a command is run, which decides what a resend may do.
 */
#include "support/ncr/impressora_ncr.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char SOH = 0x01, ENQ = 0x05, ACK = 0x06, DC1 = 0x11, NAK = 0x15, SYN = 0x16, CAN = 0x18;
constexpr qsizetype cabecalho = 4; // SOH, sequence, command, length

// The sum modulo 256. Callers leave SOH out: command 63 with sequence 1 and no parameters sums 01
// + 3F + 00, so the packet ends in 40 (hex).
quint8 Soma(QByteArrayView bytes)
{
    unsigned soma = 0;
    for (const char byte : bytes)
        soma += quint8(byte);
    return quint8(soma);
}

// Pads with zeros but cuts nothing: 7 in three digits is "007", while 1234 in three stays "1234"
// and would shift the fields after it.
QByteArray Num(qint64 valor, int largura)
{
    return QByteArray::number(valor).rightJustified(largura, '0');
}

// Unlike Num, this also cuts, so a long description can't push the fixed columns that follow it.
QByteArray Txt(const QByteArray& texto, int largura)
{
    return texto.leftJustified(largura, ' ', true);
}

QByteArray Sim(bool sim)
{
    return sim ? "1" : "0";
}

/// A decimal text as the driver writes it, with a comma and nothing else, in cents.
qint64 Centavos(const QByteArray& texto)
{
    EXPECT_FALSE(texto.contains('.')) << texto.constData();
    // Rounded, not truncated: "1,15" times 100 is 114.999... in binary and must give 115.
    return std::llround(QByteArray(texto).replace(',', '.').toDouble() * 100);
}

double Decimal(const QByteArray& texto)
{
    EXPECT_FALSE(texto.contains('.')) << texto.constData();
    return QByteArray(texto).replace(',', '.').toDouble();
}

// A null date is written as six zeros, which keeps the field's width.
QByteArray Data(QDate dia)
{
    return dia.isValid() ? dia.toString("ddMMyy").toLatin1() : "000000";
}

} // namespace

ImpressoraNCR::ImpressoraNCR() : ModeloDeImpressora('|', {}) {}

// `entrada_` outlives the call, so a packet may arrive split over several writes, and one write
// may draw several answers, joined in order.
QByteArray ImpressoraNCR::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (const char byte : bytes)
        saida += ReceberByte(byte);
    return saida;
}

QByteArray ImpressoraNCR::ReceberByte(char byte)
{
    // Control bytes count only between packets; inside one, the same values may be a sequence
    // number, a command or a length.
    if (entrada_.isEmpty()) {
        if (byte == SYN) {
            ++sincronismos;
            // With the last number forgotten, the next packet is run even if it bears the number
            // of the one before.
            ultima_.reset();
            return QByteArray(1, SYN) + char(sequenciaDoSincronismo);
        }
        if (byte == ENQ) {
            if (!respostaPendente_)
                return {};
            // Busy comes before the fault is taken, so a scripted fault waits for the first ENQ
            // that is really answered.
            if (ocupadaNoENQ > 0) {
                --ocupadaNoENQ;
                return {1, DC1};
            }
            // The exchange makes a fault strike once: the next ENQ gets the true reply, since
            // `respostaPendente_` stays set after delivery.
            switch (std::exchange(falhaDaResposta_, Falha::Nenhuma)) {
            case Falha::SoACK: return {};
            case Falha::ChecksumErrado: return resposta_.chopped(1) + char(resposta_.back() + 1);
            // The first reply has none before it, so it is sent itself.
            case Falha::RespostaAtrasada: return respostaAnterior_.isEmpty() ? resposta_ : respostaAnterior_;
            default: return resposta_;
            }
        }
        if (byte != SOH) {
            ADD_FAILURE() << "a stray byte between packets: " << int(quint8(byte));
            return {};
        }
    }
    entrada_ += byte;
    // The first test guards the read of the length byte. A packet is the header, the parameters
    // and one checksum byte: 5 bytes with no parameters, 15 with ten bytes of them.
    if (entrada_.size() < cabecalho || entrada_.size() < cabecalho + quint8(entrada_[3]) + 1)
        return {};
    return AtenderPacote();
}

QByteArray ImpressoraNCR::AtenderPacote()
{
    // Emptied before any return, so that after a refusal the next byte begins a new packet.
    const QByteArray pacote = std::exchange(entrada_, {});
    const qsizetype tamanho = quint8(pacote[3]);
    // The checksum covers sequence, command, length and parameters, and leaves out SOH and itself.
    if (Soma(pacote.sliced(1, cabecalho - 1 + tamanho)) != quint8(pacote.back())) {
        ADD_FAILURE() << "wrong checksum: " << pacote.toHex(' ').constData();
        ++NAKsEnviados;
        return {1, NAK};
    }
    const QByteArray area = pacote.sliced(cabecalho, tamanho);
    if (!area.isEmpty() && !area.endsWith('\\')) {
        ADD_FAILURE() << "a parameter without its separator: " << pacote.toHex(' ').constData();
        ++NAKsEnviados;
        return {1, NAK};
    }
    // A busy printer has not run the packet nor used up a scripted fault; the driver has to send
    // it again.
    if (ocupadaNoACK > 0) {
        --ocupadaNoACK;
        return {1, DC1};
    }
    const Falha falha = ProximaFalha();
    // Nothing was run and `ultima_` is unchanged, so a resend is carried out as new. Compare Muda,
    // below, where the command has been run.
    if (falha == Falha::Surda)
        return {};
    if (falha == Falha::NAK || falha == Falha::Ruido) {
        NAKsEnviados += falha == Falha::NAK;
        return {1, falha == Falha::NAK ? NAK : '?'};
    }

    const quint8 sequencia = quint8(pacote[1]);
    // A driver that lost the ACK resends under the same number; running it twice would register
    // the item or payment twice. The stored reply stays for the next ENQ.
    if (ultima_ == sequencia) {
        ++repeticoes; // the same packet again: carried out already
    } else {
        EXPECT_NE(sequencia, 0); // a packet that was refused leaves its number unused, so only 0 is wrong
        // The command byte becomes decimal text: byte 1E (hex) with the parameters `a\b\` turns
        // into "30|a|b".
        QByteArrayList campos{QByteArray::number(quint8(pacote[2]))};
        // The last separator is dropped first, or the split would add an empty field, upsetting
        // the count in Vender and the commands that read the last field.
        if (!area.isEmpty())
            campos += area.chopped(1).split('\\');
        // Saved before the new reply overwrites it, for RespostaAtrasada to send.
        respostaAnterior_ = resposta_;
        resposta_ = Pacote(sequencia, quint8(pacote[2]), Executar(campos.join('|')));
        ultima_ = sequencia;
    }
    respostaPendente_ = true;
    falhaDaResposta_ = falha;
    // Muda withholds the ACK of a command already carried out, so the resend must be caught by its
    // sequence number.
    return falha == Falha::Muda ? QByteArray() : QByteArray(1, ACK);
}

QByteArray ImpressoraNCR::Pacote(quint8 sequencia, quint8 comando, const Resultado& resultado) const
{
    // A refusal is five bytes with neither length nor checksum: CAN, sequence, command, class,
    // code.
    if (resultado.classe != 0)
        return QByteArray(1, CAN) + char(sequencia) + char(comando) + char(resultado.classe) + char(resultado.codigo);
    QByteArray pacote(1, SOH);
    pacote += char(sequencia);
    pacote += char(comando);
    // The reply's length takes two bytes, the low one first, where a command's takes one: 300
    // bytes of data give 2C 01 (hex).
    pacote += char(resultado.dados.size() & 0xFF);
    pacote += char(resultado.dados.size() >> 8);
    pacote += resultado.dados;
    return pacote + char(Soma(pacote.sliced(1)));
}

ImpressoraNCR::Resultado ImpressoraNCR::Executar(const QByteArray& comando)
{
    // What Anotar answers goes first, then a line of `tabela` with the very same command text;
    // only after both does the model's own state answer.
    if (const std::optional<Resultado> avulsa = Anotar(comando))
        return *avulsa;
    if (const auto linha = tabela.find(comando); linha != tabela.end())
        return linha->second;
    const QByteArrayList campos = comando.split('|');
    const QByteArray p1 = campos.value(1);
    const auto forma = [&](const QByteArray& indice) { return formas.find(indice.toInt()); };
    switch (campos[0].toInt()) {
    case 63: return {Sim(intervencao)};
    case 187:
        return {"000" + Sim(false) + Sim(comCheque) + "00" + Sim(comCMC7) + "000" + "000" + "0" + Txt(colunas, 2) +
                "0000"};
    case 1: return {Txt(numeroSerie, 20) + "0"};
    case 3: return {Txt(loja, 3) + Txt(CNPJ, 20) + Txt(IE, 20)};
    case 7: return {Txt(numeroECF, 3)};
    case 12: return {agora.toString("ddMMyyhhmmss").toLatin1() + Sim(horarioVerao)};
    case 11: horarioVerao = p1 == "1"; return {};
    case 189: return {"010500"};
    case 220: {
        const std::map<QByteArray, int> contadores{{"01", CRO}, {"02", COO}, {"03", CRZ}, {"05", CCF}};
        return {Num(contadores.at(p1), 6)};
    }
    case 221: return {Num(COOInicial, 6)};
    case 65: return {QByteArray(diaFechado ? "1" : "0") + (diaFechado ? "000000" : Data(movimento))};
    case 60: return {"0" + Data(ultimaReducao_)};
    case 64: {
        const std::map<Documento, QByteArray> estados{{Documento::Nenhum, "15"},
                                                      {Documento::Cupom, "04"},
                                                      {Documento::NaoFiscal, "07"},
                                                      {Documento::Relatorio, "14"},
                                                      {Documento::Vinculado, "14"}};
        // Only a coupon can be in payment, once totalled or with something paid; the second pair
        // is then "04", against "01" for a document merely open and "00" for none.
        const bool pagando = aberto == Documento::Cupom && (totalizado || pago > 0);
        return {estados.at(aberto) + (pagando ? "04" : aberto == Documento::Nenhum ? "00" : "01") + "000000"};
    }
    case 66: return {Sim(poucoPapel) + "0" + Sim(chequePronto)};
    case 67: return {Sim(gavetaAberta)};
    case 68: return {Sim(aberto == Documento::Cupom || cupomCancelavel_)};
    case 69: {
        const std::map<QByteArray, qint64> totais{{"10", GrandeTotal()}, {"01", isencao},   {"02", substituicao},
                                                  {"03", naoTributado},  {"07", descontos}, {"08", acrescimos},
                                                  {"09", cancelamentos}};
        return {Num(totais.at(p1), 18)};
    }
    case 70:
        if (aberto == Documento::Nenhum)
            return Recusa(12, 15);
        return {Num(p1 == "95" ? Subtotal() : pago, 18)};
    case 71: return {Num(grandeTotalDoDia, 18)};
    case 72:
        // Rates are matched in hundredths, "18,00" as 1800. The total comes after 18 zeros, with a
        // comma: 12345 cents are "123,45".
        for (const Aliquota& aliquota : aliquotas)
            if (std::llround(Decimal(campos.value(2)) * 100) == aliquota.centesimos)
                return {Num(0, 18) + QByteArray::number(aliquota.total / 100) + ',' + Num(aliquota.total % 100, 2)};
        return Recusa(17, 1);
    case 160: return {Num(std::ssize(aliquotas), 2)};
    case 161: {
        // The driver counts rates from 1.
        const qsizetype indice = campos.value(2).toInt() - 1;
        if (indice < 0 || indice >= std::ssize(aliquotas))
            return Recusa(17, 1);
        return {Num(aliquotas[indice].centesimos, 4) + "000000000000" + Sim(!aliquotas[indice].icms)};
    }
    case 100: aliquotas.push_back({std::llround(Decimal(campos.value(2)) * 100), p1 == "1"}); return {};
    case 167: return {Num(std::ssize(formas), 2)};
    case 163: return {Num(std::ssize(comprovantes), 2)};
    // Both listings share the cursor `listagem_`, so one must be read through before the other
    // starts.
    case 168:
    case 164: listagem_ = 0; return {};
    // Each call gives the next code and moves the cursor; it holds only for as many calls as 167
    // or 163 counted.
    case 169:
    case 165: {
        const auto primeira = campos[0] == "169" ? std::next(formas.begin(), listagem_)->first
                                                 : std::next(comprovantes.begin(), listagem_)->first;
        ++listagem_;
        return {Num(primeira, 2)};
    }
    case 166:
        if (forma(p1) == formas.end())
            return Recusa(17, 3);
        return {Sim(forma(p1)->second.vinculado) + Txt(forma(p1)->second.descricao, 15) + "0000000000000"};
    case 162: {
        const auto comprovante = comprovantes.find(p1.toInt());
        if (comprovante == comprovantes.end())
            return Recusa(17, 2);
        return {Txt(comprovante->second.descricao, 15) + "0000000000000"};
    }
    case 74:
        if (forma(p1) == formas.end())
            return Recusa(17, 3);
        return {Num(forma(p1)->second.total, 18) + "0000000000000000"};
    case 76: {
        const auto comprovante = comprovantes.find(p1.toInt());
        if (comprovante == comprovantes.end())
            return Recusa(17, 2);
        return {Num(comprovante->second.contador, 6) + Num(comprovante->second.total, 18)};
    }
    // Replaces the whole entry, so defining a code again also restarts its total.
    case 109: formas[p1.toInt()] = {campos.value(3), campos.value(2) == "1"}; return {};
    case 104: comprovantes[p1.toInt()] = {campos.value(2)}; return {};
    case 21:
        if (aberto != Documento::Nenhum)
            return Recusa(12, 4);
        if (p1 == "4") {
            AbrirCupom();
            aberto = Documento::Cupom;
            // The payments of a closed coupon are kept until the next one opens, because 210 needs
            // them after the closing.
            pagamentos.clear();
            tributacoes.clear();
            totalizado = cupomCancelavel_ = false;
        } else {
            ++COO;
            aberto = Documento::NaoFiscal;
        }
        return {};
    case 28:
        if (aberto != Documento::Nenhum)
            return Recusa(12, 4);
        ++COO;
        aberto = Documento::Relatorio;
        return {};
    case 30: return Vender(campos);
    case 31:
    case 33:
    case 38:
    case 40: {
        if (aberto != Documento::Cupom || itens.empty())
            return Recusa(13, 1);
        const qint64 valor = Centavos(campos.last());
        const bool desconto = campos[0] == "31" || campos[0] == "38";
        // A discount goes in negative: command 31 with "2,50" adjusts by -250.
        LivrosDaVenda::Ajustar(desconto ? -valor : valor, campos[0].toInt() >= 38);
        if (!desconto)
            acrescimos += valor;
        return {};
    }
    case 35:
        if (aberto != Documento::Cupom || p1.toInt() < 1 || p1.toInt() > std::ssize(itens))
            return Recusa(18, 6);
        CancelarItem(p1.toInt());
        return {};
    case 36:
        if (aberto != Documento::Cupom && aberto != Documento::NaoFiscal)
            return Recusa(12, 15);
        totalizado = true;
        return {};
    case 42: return Pagar(campos);
    case 207: consumidor = campos.mid(1); return {};
    case 233: rodape = campos.mid(1); return {};
    case 22: return Fechar();
    // Cancels the open coupon or, with none open, the last one closed, as long as
    // `cupomCancelavel_` still holds.
    case 37:
        if (aberto != Documento::Cupom && !cupomCancelavel_)
            return Recusa(12, 15);
        if (aberto == Documento::Cupom) {
            CancelarCupom();
        } else {
            // The closed coupon's sum was kept by Fechar, and its cancellation takes a document
            // number of its own.
            cancelamentos += ultimoCupom_;
            ++COO;
        }
        aberto = Documento::Nenhum;
        cupomCancelavel_ = false;
        return {};
    case 224: {
        const QByteArray quantos = Num(std::ssize(pagamentos), 4);
        return {quantos + quantos + quantos};
    }
    case 225: {
        const qsizetype indice = p1.toInt() - 1;
        if (indice < 0 || indice >= std::ssize(pagamentos))
            return Recusa(18, 13);
        const Pagamento& pagamento = pagamentos[indice];
        // The state is '2' while the payment still awaits its linked receipt, and '1' when it
        // needs none or has had it.
        return {Num(indice + 1, 2) + "00" + pagamento.estado + Num(pagamento.forma, 2) + Num(pagamento.valor, 18)};
    }
    case 210:
    case 211: {
        const qsizetype indice = p1.toInt() - 1;
        if (aberto != Documento::Nenhum && campos[0] == "210")
            return Recusa(12, 4);
        // The state turns to '1' below, so a second receipt for the same payment is refused here.
        if (indice < 0 || indice >= std::ssize(pagamentos) || pagamentos[indice].estado != '2')
            return Recusa(12, 233);
        pagamentos[indice].estado = '1';
        ++COO;
        aberto = Documento::Vinculado;
        return {};
    }
    case 201: {
        if (aberto != Documento::NaoFiscal)
            return Recusa(12, 15);
        const auto comprovante = comprovantes.find(p1.toInt());
        if (comprovante == comprovantes.end())
            return Recusa(17, 2);
        const qint64 valor = Centavos(campos.value(3));
        comprovante->second.total += valor;
        ++comprovante->second.contador;
        if (comprovante->second.descricao == "SANGRIA")
            sangrias += valor;
        naoFiscal_ += valor;
        return {};
    }
    case 204:
        if (aberto != Documento::Relatorio && aberto != Documento::Vinculado)
            return Recusa(10, 1);
        linhas << p1;
        return {};
    case 18:
        diaFechado = false;
        movimento = agora.date();
        ++COO;
        return {};
    case 19: ++COO; return {};
    case 17: return Reduzir();
    case 20: aberto = Documento::Nenhum; return {};
    default: return DaTabela(comando);
    }
}

ImpressoraNCR::Resultado ImpressoraNCR::Vender(const QByteArrayList& campos)
{
    if (aberto != Documento::Cupom)
        return Recusa(12, 15);
    // Nine with the command number, which is field 0.
    EXPECT_EQ(campos.size(), 9) << campos.join('|').constData();
    if (campos.size() != 9)
        return Recusa(4, 0);
    const double quantidade = Decimal(campos[3]), preco = Decimal(campos[5]);
    // Cents are truncated, after rounding to a millionth of a cent to remove binary noise: 1 x
    // 1,15 gives 115 and not 114, while 1,5 x 0,33 is 49.5 and gives 49.
    const qint64 total = qint64(std::floor(std::round(quantidade * preco * 100 * 1e6) / 1e6));
    // The driver sends its own total, which must agree to the cent. All the refusals come before
    // the books are touched, so a refused item leaves no trace.
    if (Centavos(campos[6]) != total)
        return Recusa(18, 27);
    const bool tributado = campos[7] == "1";
    if (tributado && std::ranges::none_of(aliquotas, [&](const Aliquota& aliquota) {
            return aliquota.centesimos == std::llround(Decimal(campos[8]) * 100);
        }))
        return Recusa(17, 1);
    if (!QByteArrayList{"1", "2", "3", "4"}.contains(campos[7]))
        return Recusa(3, 0);
    LivrosDaVenda::Vender(total);
    tributacoes << campos[7];
    return {};
}

ImpressoraNCR::Resultado ImpressoraNCR::Pagar(const QByteArrayList& campos)
{
    if (aberto != Documento::Cupom && aberto != Documento::NaoFiscal)
        return Recusa(12, 15);
    const auto forma = formas.find(campos.value(1).toInt());
    if (forma == formas.end())
        return Recusa(17, 3);
    const qint64 valor = Centavos(campos.value(3));
    // The form's total grows for both kinds of document, but only a coupon's payments are listed
    // for 224, 225 and the linked receipts.
    forma->second.total += valor;
    if (aberto == Documento::Cupom) {
        LivrosDaVenda::Pagar(valor);
        pagamentos.push_back({forma->first, valor, forma->second.vinculado ? '2' : '1'});
    } else {
        naoFiscalPago_ += valor;
    }
    return {};
}

ImpressoraNCR::Resultado ImpressoraNCR::Fechar()
{
    switch (aberto) {
    case Documento::Nenhum: return Recusa(12, 15);
    case Documento::Cupom:
        // Paying too little is refused and leaves the coupon open; paying too much is accepted.
        if (pago < Subtotal())
            return Recusa(13, 5);
        ultimoCupom_ = Subtotal();
        cupomCancelavel_ = true;
        ++CCF;
        break;
    case Documento::NaoFiscal:
        if (naoFiscalPago_ < naoFiscal_)
            return Recusa(13, 5);
        // Both go back to zero so that the next non-fiscal document is not held to this one's
        // sums.
        naoFiscal_ = naoFiscalPago_ = 0;
        cupomCancelavel_ = false;
        break;
    default: break;
    }
    aberto = Documento::Nenhum;
    totalizado = false;
    return {};
}

ImpressoraNCR::Resultado ImpressoraNCR::Reduzir()
{
    if (aberto != Documento::Nenhum)
        return Recusa(12, 4);
    if (diaFechado)
        return Recusa(9, 255);
    // Taken before the day's sums are cleared on the next line.
    grandeTotalDoDia = GrandeTotal();
    vendaBruta = descontos = cancelamentos = acrescimos = sangrias = 0;
    ++CRZ;
    ++COO;
    // The reduction itself took a number: from COO 41 it is 42, and the new day starts at 43.
    COOInicial = COO + 1;
    ultimaReducao_ = movimento;
    diaFechado = true;
    cupomCancelavel_ = false;
    return {};
}

} // namespace velvora::test
