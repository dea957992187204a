/*
 * Gathers the driver's bytes into frames, carries out the command in each and builds the reply.
 * Receber finds where a frame ends, Atender checks it and applies the line fault due, and Executar
 * chooses the outcome from tabela or from the printer's own state. aberto_ tells which document is
 * open, and by it sales, payments and report lines are accepted or refused. A refusal is not
 * visible in the immediate reply: its letter waits in ultimoCodigo_ for the next status request.
 * Data longer than one block waits in blocos_ for the driver's EOT.
 */
#include "support/dataregis/impressora_dataregis.h"

#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char FE = char(0xFE), CR = 0x0D, EOT = 0x04, ACK = 0x06, BS = 0x08, SUB = 0x1A;
constexpr qsizetype bytesPorBloco = 64;
constexpr int colunas = 40;

QByteArray Z(qint64 numero, qsizetype largura)
{
    // A number wider than largura is not cut: Z(7, 3) gives 007, but Z(12345, 3) gives all five
    // digits and pushes the fields after it out of place.
    return QByteArray::number(numero).rightJustified(largura, '0');
}

QByteArray R(const QByteArray& texto, qsizetype largura)
{
    // Unlike Z, this cuts text that is too long, so a field keeps its width.
    return texto.leftJustified(largura, ' ', true);
}

/// Where a field of a reply begins, counting from 1.
void Em(QByteArray& resposta, qsizetype posicao, const QByteArray& campo)
{
    // The reply grows with blanks up to the end of the field, so what lies between two fields is
    // blank. In Contadores the third field ends at 13 and the next begins at 38, which leaves 14
    // to 37 blank.
    if (resposta.size() < posicao - 1 + campo.size())
        resposta = resposta.leftJustified(posicao - 1 + campo.size(), ' ');
    resposta.replace(posicao - 1, campo.size(), campo);
}

/// Thousandths times hundredths (or thousandths) of the currency, in cents: cut, or rounded half to even.
qint64 TotalDoItem(qint64 milesimos, qint64 preco, bool tresCasas)
{
    // 1500 thousandths at 199 make 298500, which is cut to 298 cents.
    if (!tresCasas)
        return milesimos * preco / 1000;
    const qint64 produto = milesimos * preco; // millionths
    const qint64 centavos = produto / 10000, resto = produto % 10000;
    // 500 at 5970 make 2985000, a tie on an even 298, which stays; 500 at 5990 make 2995000, a tie
    // on an odd 299, which becomes 300.
    return centavos + (resto > 5000 || (resto == 5000 && centavos % 2 == 1) ? 1 : 0);
}

} // namespace

ImpressoraDataRegis::ImpressoraDataRegis() : ModeloDeImpressora('\0', {})
{
    // These belong to a base class, so they are assigned here and not in the initialiser list.
    vendaBruta = 123'456'789;
    cancelamentos = 150;
    descontos = 225;
}

QByteArray ImpressoraDataRegis::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (const char byte : bytes) {
        // EOT is an acknowledgement only between frames. Inside one the same byte may be a
        // sequence number, a length or data, and has to be kept.
        if (entrada_.isEmpty() && byte == EOT) {
            // The driver acknowledges every block, and again while the next has not come.
            if (!blocos_.isEmpty())
                saida += blocos_.takeFirst();
            continue;
        }
        entrada_ += byte;
        if (entrada_.front() != FE) {
            ADD_FAILURE() << "não é um quadro: " << entrada_.toHex(' ').toStdString();
            // The stray byte is dropped, so the next one may still begin a frame.
            entrada_.clear();
        } else if (entrada_.size() >= 4 && entrada_.size() == 4 + quint8(entrada_[3]) + 1) {
            // The frame is complete: FE, sequence, command letter, length, that many bytes of data
            // and the sum. A length of 2 makes 7 bytes, and quint8 keeps lengths above 127 from
            // turning negative.
            saida += Atender(entrada_);
            entrada_.clear();
        }
    }
    return saida;
}

QByteArray ImpressoraDataRegis::Atender(const QByteArray& quadro)
{
    // The sum covers the letter, the length and the data, from index 2 on, and only its low eight
    // bits are compared. FE and the sequence number stay out of it.
    unsigned soma = 0;
    for (qsizetype i = 2; i < quadro.size() - 1; ++i)
        soma += quint8(quadro[i]);
    if (char(soma) != quadro.back()) {
        ADD_FAILURE() << "soma errada: " << quadro.toHex(' ').toStdString();
        return {};
    }
    const int sequencia = quint8(quadro[1]);
    EXPECT_TRUE(sequencia >= 1 && sequencia <= 250) << sequencia;
    // Both the number and the bytes must match. A different command under the same number is
    // carried out, while a repeated sale is not sold twice.
    if (!sequencias.empty() && sequencias.back() == sequencia && quadro == ultimoQuadro_)
        return ultimaResposta_; // sent again: carried out once
    sequencias.push_back(sequencia);
    ultimoQuadro_ = quadro;

    const FalhaDaLinha falha = ProximaFalha();
    // Leaves before the command is carried out, so the books do not change; with Muda, further
    // down, the command takes effect and only the reply is lost.
    if (falha == FalhaDaLinha::Surda)
        return {};
    // Drops the framing and keeps the letter followed by its data, so P with the data S becomes
    // PS. Even with a length of zero the letter remains, which lets the code below read
    // comando[0].
    const QByteArray comando = quadro.at(2) + quadro.mid(4, quadro.size() - 5);
    QByteArray resposta;
    if (comando == "R") {
        resposta = Dados('R', Status());
    } else {
        // When Anotar gives an outcome, Executar is not called and the printer's state stays as it
        // was.
        const std::optional<Resultado> avulsa = Anotar(comando);
        const Resultado resultado = avulsa ? *avulsa : Executar(comando);
        if (!resultado.dados.isEmpty()) {
            resposta = Dados(comando[0], resultado.dados);
        } else {
            // Only replies without data set the code, so reading data between a refusal and the
            // status request does not hide the refusal.
            ultimoCodigo_ = resultado.codigo;
            resposta = QByteArray(1, resultado.nada ? EOT : ACK) + CR;
        }
    }
    if (falha == FalhaDaLinha::Muda) {
        blocos_.clear();
        return {};
    }
    if (falha == FalhaDaLinha::Ruido)
        resposta = QByteArray("\x15\r");
    ultimaResposta_ = resposta;
    return resposta;
}

QByteArray ImpressoraDataRegis::Dados(char eco, const QByteArray& dados)
{
    // Blocks of an earlier reply that were not fetched are dropped, so they cannot be mixed with
    // this one.
    blocos_.clear();
    for (qsizetype inicio = 0; inicio < dados.size(); inicio += bytesPorBloco) {
        const bool ultimo = inicio + bytesPorBloco >= dados.size();
        // SUB marks the last block: 150 bytes become blocks of 64, 64 and 22, and only the third
        // has it. The QByteArray next to FE makes + join bytes instead of adding numbers.
        blocos_ << FE + QByteArray("0") + eco + '0' + dados.mid(inicio, bytesPorBloco) + '*' +
                       (ultimo ? QByteArray(1, SUB) : QByteArray()) + CR;
    }
    // dados must not be empty, or there would be no block to take; Atender checks this before it
    // calls.
    return QByteArray(1, BS) + CR + blocos_.takeFirst();
}

QByteArray ImpressoraDataRegis::Status()
{
    char letra = estado;
    // Each request uses up one count: with imprimindo at 2, two replies carry X and the third
    // carries estado again.
    if (imprimindo > 0) {
        --imprimindo;
        letra = 'X';
    }
    return QByteArray(1, letra) + (poucoPapel ? 'N' : 'S') + 'S' + (gavetaAberta ? 'S' : 'N') + 'S' + ultimoCodigo_ +
           "0000";
}

QByteArray ImpressoraDataRegis::Identidade() const
{
    QByteArray resposta;
    // The two dialects place the same fields differently and with other widths. The serial number
    // DR12345 is cut to DR1234 in the new one and is whole in the old one.
    if (DialetoNovo()) {
        Em(resposta, 1, versao);
        Em(resposta, 7, numeroECF);
        Em(resposta, 14, R(numeroSerie, 6));
        Em(resposta, 141, R(CNPJ, 20));
        Em(resposta, 161, R(IE, 20));
    } else {
        Em(resposta, 15, numeroECF);
        Em(resposta, 22, Z(operador, 10));
        Em(resposta, 32, R(numeroSerie, 7));
        Em(resposta, 39, versao);
        Em(resposta, 195, R(CNPJ, 19));
        Em(resposta, 214, ' ' + R(IE, 19));
    }
    return resposta;
}

QByteArray ImpressoraDataRegis::Data() const
{
    const QByteArray data = agora.toString("dd/MM/yy").toLatin1(), hora = agora.toString("hh:mm").toLatin1();
    const char verao = horarioVerao ? 'V' : ' ';
    // The summer mark follows the time in the new dialect, as in 15/03/24 10:30V, and stands
    // between date and time in the old one, as in 15/03/24V10:30.
    if (DialetoNovo())
        return data + ' ' + hora + verao + Z(COO, 6);
    return data + verao + hora + Z(COO, 6) + Z(grandeTotal, 16);
}

QByteArray ImpressoraDataRegis::Contadores() const
{
    QByteArray resposta;
    Em(resposta, 1, Z(CRO, 3));
    Em(resposta, 4, Z(CRZ, 4));
    Em(resposta, 8, Z(CCF, 6));
    Em(resposta, 38, Z(COOInicial, 6));
    return resposta;
}

QByteArray ImpressoraDataRegis::TotaisDoDia() const
{
    QByteArray resposta;
    Em(resposta, 8, Z(operador, 6));
    Em(resposta, 88, Z(CRZ, 6));
    Em(resposta, 94, Z(COOInicial, 6));
    Em(resposta, 118, Z(grandeTotal, 16));
    Em(resposta, 150, Z(vendaBruta, 14));
    Em(resposta, 164, Z(cancelamentos, 14));
    Em(resposta, 178, Z(acrescimos, 14));
    Em(resposta, 192, Z(descontos, 14));
    return resposta;
}

QByteArray ImpressoraDataRegis::Totais() const
{
    QByteArray resposta;
    Em(resposta, 33, Z(vendaBruta, 16));
    Em(resposta, 49, Z(cancelamentos, 14));
    Em(resposta, 63, Z(acrescimos, 14));
    Em(resposta, 77, Z(descontos, 14));
    // One run of 42 zeros fills three fields of 14 digits, from 91 to 132.
    Em(resposta, 91, Z(0, 14 * 3));
    return resposta;
}

QByteArray ImpressoraDataRegis::Aliquotas() const
{
    QByteArray resposta;
    if (DialetoNovo()) {
        // The new dialect gives the count first and no totals. In the old one each rate takes 19
        // characters, the first being T1800 and then 00000000012345.
        resposta = Z(std::ssize(aliquotas), 2);
        for (const Aliquota& aliquota : aliquotas)
            resposta += aliquota.letra + Z(aliquota.percentual, 4);
        return resposta;
    }
    for (const Aliquota& aliquota : aliquotas)
        resposta += aliquota.letra + Z(aliquota.percentual, 4) + Z(aliquota.total, 14);
    // The remainder keeps the grand total within 14 digits, because Z would not cut it.
    return resposta + Z(grandeTotal % 100'000'000'000'000LL, 14);
}

QByteArray ImpressoraDataRegis::Formas() const
{
    QByteArray resposta;
    for (qsizetype i = 0; i < std::ssize(formas); ++i) {
        const Forma& forma = formas[i];
        if (DialetoNovo())
            resposta += Z(i, 2) + R(forma.descricao, 14) + ' ' + Z(forma.total, 13);
        else
            resposta += R(forma.descricao, 14) + (forma.vinculado ? 'T' : 'N') + Z(forma.total, 14);
    }
    return resposta;
}

ImpressoraDataRegis::Resultado ImpressoraDataRegis::Executar(const QByteArray& comando)
{
    // An entry in tabela replaces the command's whole effect, so nothing below runs.
    if (const auto linha = tabela.find(comando); linha != tabela.end())
        return linha->second;
    const bool novo = DialetoNovo();
    if (comando == "PS")
        return versao.endsWith("03") ? Resultado{Identidade()} : Codigo('I');
    if (comando == "PA")
        return versao.endsWith("04") ? Resultado{Identidade()} : Codigo('I');
    if (comando == "l")
        return novo ? Codigo('I') : Resultado{Identidade()};
    if (comando == "d")
        return {Data()};
    if (comando == "o")
        return {Contadores()};
    if (comando == "gSN")
        return novo ? Resultado{TotaisDoDia()} : Codigo('I');
    if (comando == "V")
        return novo ? Codigo('I') : Resultado{Totais()};
    if (comando == "C") {
        // S carries what is still owed and T what was paid beyond it. With 1000 to pay and 300
        // paid the reply is S00000000000700.
        if (aberto_ != Documento::Cupom)
            return {"S" + Z(0, 14)};
        if (pago < Subtotal())
            return {"S" + Z(Subtotal() - pago, 14)};
        return {"T" + Z(pago - Subtotal(), 14)};
    }
    if (comando == "Q" || comando == "p")
        return {Aliquotas()};
    if (comando == "f" || comando == "L")
        return {Formas()};
    if (comando == "q") {
        QByteArray resposta;
        for (const QByteArray& tipo : tiposDeDocumento)
            resposta += R(tipo, 20) + "0000";
        return {resposta};
    }
    if (comando == "W") {
        QByteArray resposta;
        for (const Totalizador& totalizador : totalizadores)
            resposta += R(totalizador.descricao, 12) + Z(totalizador.total, 14) + "0000";
        return {resposta};
    }
    if (comando == "m") {
        QByteArray resposta;
        for (const auto& [indice, descricao] : unidades)
            resposta += indice + R(descricao, 2);
        return {resposta};
    }
    if (comando == "GSN") {
        QByteArray resposta = "LEITURA X\n" + R("COO " + Z(COO, 6), 40) + '\n';
        // The padding makes the rates begin at position 230, however long the text before them is.
        resposta = resposta.leftJustified(229, ' ');
        for (const Aliquota& aliquota : aliquotas)
            resposta += aliquota.letra + Z(aliquota.percentual, 4) + Z(aliquota.total, 14) + QByteArray(14, ' ');
        return {resposta};
    }
    if (comando == "G" || comando == "GNS") {
        ++COO;
        return {};
    }
    if (comando == "H" || comando == "HN") {
        ++COO;
        ++CRZ;
        vendaBruta = descontos = cancelamentos = acrescimos = 0;
        // Comes after the increment: if COO was 100, the reduction takes 101 and the new day
        // begins at 102. grandeTotal is not cleared with the day's sums.
        COOInicial = COO + 1;
        estado = 'L';
        return {};
    }
    if (comando == "N")
        return {.nada = true};
    if (comando == "F") {
        if (aberto_ != Documento::Nenhum || ultimoCupom_ == 0)
            return Codigo('N');
        cancelamentos += ultimoCupom_;
        grandeTotal -= ultimoCupom_;
        // Zero means that there is no coupon to cancel, so a second F in a row is refused.
        ultimoCupom_ = 0;
        ++COO;
        return {};
    }
    if (comando == "k" || comando == "K") {
        if (aberto_ != Documento::Relatorio)
            return Codigo('N');
        FecharDocumento();
        return {};
    }
    // Commands compared whole were handled above; those that carry data are told apart by their
    // first letter.
    switch (comando[0]) {
    case 'A':
    case 'a':
    case 'v':
    case 'w': return Vender(comando);
    case 'b': {
        // The driver names the item by the same bytes that sold it, without the letter and the
        // closing A. The position found in registros_ also serves as the index in itens, while
        // CancelarItem counts from 1.
        const qsizetype item = registros_.indexOf(comando.mid(1));
        if (aberto_ != Documento::Cupom || item < 0 || itens[item] == 0)
            return Codigo('b');
        CancelarItem(int(item) + 1);
        return {};
    }
    case 'S':
        // Six lines, each a flag and 40 columns, make 247 bytes with the letter; a line whose flag
        // is not S is left out.
        EXPECT_EQ(comando.size(), 1 + 6 * (1 + colunas));
        for (qsizetype linha = 1; linha < comando.size(); linha += 1 + colunas)
            if (comando[linha] == 'S')
                impressos << comando.mid(linha + 1, colunas);
        return {};
    case 'c':
    case 'D': return Pagar(comando);
    case 'J':
    case 'j': return Imprimir(comando, comando[0]);
    case 'Z': aliquotas.push_back({comando[3], comando.mid(4, 4).toLongLong()}); return {};
    // The old dialect has a T or N flag before the description, which therefore begins one
    // position later.
    case 't': formas.push_back({comando.mid(novo ? 3 : 4, 14).trimmed(), novo || comando[3] == 'T'}); return {};
    case 'e': tiposDeDocumento.push_back(comando.mid(3, 20).trimmed()); return {};
    case 's': unidades.emplace_back(Z(std::ssize(unidades) + 1, 2), comando.mid(3, 2)); return {};
    case 'O': operador = comando.mid(1).toInt(); return {};
    case 'U': impressos << comando; return {};
    case 'T': horarioVerao = comando == "TA"; return {};
    case 'I':
    case 'i': return comando.startsWith("IS") ? Resultado{"MEMORIA FISCAL\nDE " + comando.mid(2, 6)} : Resultado{};
    default: return Codigo('I');
    }
}

ImpressoraDataRegis::Resultado ImpressoraDataRegis::Vender(const QByteArray& comando)
{
    const bool tresCasas = comando[0] == 'a' || comando[0] == 'w';
    QByteArray resto = comando.mid(1);
    if (tresCasas) {
        EXPECT_TRUE(resto.endsWith('A')) << comando.toStdString();
        resto.chop(1);
    }
    constexpr qsizetype fixos = 2 + 6 + 9 + 4;
    QByteArray unidade;
    // The length tells whether a unit is present. The fixed fields take 21 characters after a text
    // of 36 or 76, so 57 or 97 means no unit and 59 or 99 means two more characters at the end.
    if (resto.size() - fixos != 36 && resto.size() - fixos != 76) {
        unidade = resto.right(2);
        resto.chop(2);
    }
    const qsizetype largura = resto.size() - fixos;
    if (largura != 36 && largura != 76) {
        ADD_FAILURE() << "item de tamanho errado: " << comando.toStdString();
        return Codigo('i');
    }
    const QByteArray codigo = resto.mid(largura, 2);
    const qint64 quantidade = resto.mid(largura + 2, 6).toLongLong();
    const qint64 preco = resto.mid(largura + 8, 9).toLongLong();
    const qint64 percentual = resto.mid(largura + 17, 4).toLongLong();
    const qint64 total = TotalDoItem(quantidade, preco, tresCasas);

    // Codes from 90 on choose a totalizer, 90 the first and 91 the second, and at() throws for one
    // that is not in the list.
    if (codigo.toInt() >= 90) {
        if (aberto_ == Documento::Nenhum) {
            aberto_ = Documento::NaoFiscal;
            naoFiscal_ = pagoNaoFiscal_ = 0;
            ++COO;
            estado = 'I';
        }
        if (aberto_ != Documento::NaoFiscal)
            return Codigo('N');
        naoFiscal_ += total;
        Totalizador& totalizador = totalizadores.at(codigo.toInt() - 90);
        totalizador.total += total;
        if (totalizador.descricao == "SANGRIA")
            sangrias += total;
        return {};
    }
    if (aberto_ == Documento::Nenhum) {
        AbrirCupom();
        registros_.clear();
        aberto_ = Documento::Cupom;
        estado = 'V';
    }
    // Once a payment has been made, the coupon takes no more items.
    if (aberto_ != Documento::Cupom || pago > 0)
        return Codigo('N');
    // Versions with units also refuse an item that came without one, since an empty unidade is not
    // in the list.
    if (ComUnidades() &&
        std::ranges::find(unidades, unidade, &std::pair<QByteArray, QByteArray>::first) == unidades.end())
        return Codigo('U');
    const qsizetype indice = codigo.toInt();
    if (indice >= std::ssize(aliquotas))
        return Codigo('T');
    // The class name is needed because this class's own Vender hides the inherited one.
    LivrosDaVenda::Vender(total);
    registros_ << resto + unidade;
    // Adding 5000 rounds half up: 10 per cent of 999 is 999000, plus 5000 makes 1004000, which
    // gives 100.
    const qint64 ajuste = (total * percentual + 5000) / 10000;
    if (ajuste > 0)
        Ajustar(comando[0] == 'v' || comando[0] == 'w' ? ajuste : -ajuste, false);
    // Read after the adjustment, so the rate's total takes the item's value as it then stands.
    aliquotas[indice].total += itens.back();
    return {};
}

ImpressoraDataRegis::Resultado ImpressoraDataRegis::Pagar(const QByteArray& comando)
{
    const bool novo = DialetoNovo();
    const int forma = comando.mid(1, 2).toInt();
    // The new dialect has 18 more characters between the form and the value, which begins at 21
    // instead of 3.
    const qsizetype valorEm = 3 + (novo ? 18 : 0);
    const qint64 valor = comando.mid(valorEm, 14).toLongLong();
    if (forma >= std::ssize(formas))
        return Codigo('n');
    if (aberto_ == Documento::NaoFiscal) {
        pagoNaoFiscal_ += valor;
        formas[forma].total += valor;
        // A non-fiscal document may be paid in parts and closes when they reach its total.
        if (pagoNaoFiscal_ >= naoFiscal_)
            FecharDocumento();
        return {};
    }
    if (aberto_ != Documento::Cupom)
        return Codigo('N');
    if (comando[0] == 'c') {
        EXPECT_EQ(comando.size(), valorEm + 14 + 14 + 1);
        const qint64 ajuste = comando.mid(valorEm + 14, 14).toLongLong();
        // Only c carries an adjustment, 14 digits after the value, and D as the last letter makes
        // it a discount.
        Ajustar(comando.back() == 'D' ? -ajuste : ajuste, true);
    }
    LivrosDaVenda::Pagar(valor);
    formas[forma].total += valor;
    estado = 'F';
    // A part payment leaves the state at F; the one that completes the sum closes the coupon,
    // which puts it back to L.
    if (pago >= Subtotal())
        FecharDocumento();
    return {};
}

ImpressoraDataRegis::Resultado ImpressoraDataRegis::Imprimir(const QByteArray& comando, char documento)
{
    const qsizetype cabecalho = DialetoNovo() ? 1 : 3;
    // The first command only opens the report, and its text is not kept in impressos; the lines
    // come with the commands after it. J also needs a last coupon that was not cancelled.
    if (aberto_ == Documento::Nenhum) {
        if (documento == 'J' && ultimoCupom_ == 0)
            return Codigo('N');
        aberto_ = Documento::Relatorio;
        estado = 'R';
        ++COO;
        return {};
    }
    if (aberto_ != Documento::Relatorio)
        return Codigo('N');
    EXPECT_EQ(comando.size(), cabecalho + colunas) << comando.toStdString();
    impressos << comando.mid(cabecalho);
    return {};
}

void ImpressoraDataRegis::FecharDocumento()
{
    // Only a coupon changes ultimoCupom_, so a report printed after it does not prevent its
    // cancellation.
    if (aberto_ == Documento::Cupom) {
        grandeTotal += Subtotal();
        ultimoCupom_ = Subtotal();
    }
    aberto_ = Documento::Nenhum;
    estado = 'L';
}

} // namespace velvora::test
