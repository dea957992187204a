/*
 * Plays a Schalter printer at the byte level: it gathers incoming bytes into frames, runs each
 * command on the printer's books and answers with a code byte or a data block. Receber asks
 * TamanhoDoQuadro where a frame ends and passes it to Atender, which checks the sum, applies any
 * line fault due and calls Executar. The kind of open document, with estado and documento, decides
 * which commands are accepted and what the counters show, so commands have to arrive in a
 * printer's usual order.
 */
#include "support/schalter/impressora_schalter.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char ESC = 0x1B, CR = 0x0D;
constexpr int checksumErrado = 79, comandoInexistente = 107;

/// The bytes of each command that the printer knows, by its first byte.
struct FormaDoComando {
    char comando;
    // Counts the command byte and its fields, but not ESC, 'f' or the closing sum. With ouMais it
    // is the least length.
    qsizetype bytes;
    qsizetype resposta = 0; ///< the size of the block that answers it; 0 for an answer code
    bool ouMais = false;    ///< a field of free length ends it, and the frame ends where its sum closes
};

constexpr FormaDoComando formas[] = {
    {'\xDF', 3, 8},        {'\xE0', 3, 73},       {'\xE4', 3, 53}, {'\xE5', 3, 268}, {'\x12', 2, 748},
    {'\xE8', 3, 73},       {'\xE1', 3, 42},       {'\xE2', 3, 48}, {'\xE3', 3, 124}, {'"', 8, 0},
    {'$', 23, 0},          {'#', 50, 0},          {'\x01', 2},     {'\x05', 32},     {'\xD0', 112, 0, true},
    {'\xD6', 89, 0, true}, {'\xD3', 78},          {'\xD1', 2},     {'\xD9', 38},     {'\xD5', 26, 0, true},
    {'\x06', 11},          {'\x07', 15},          {'\xC7', 11},    {'\xD4', 35},     {'\xDD', 2},
    {'\x10', 9},           {'\xDE', 18, 0, true}, {'\xEC', 4},     {'\x14', 9},      {'\x13', 9},
    {'\xE7', 3, 67},       {'\x15', 22},          {'\xFA', 3},     {'\x16', 14},
};

// A null result means the command is unknown, and TamanhoDoQuadro then rejects the frame.
const FormaDoComando* FormaDe(char comando)
{
    for (const FormaDoComando& forma : formas)
        if (forma.comando == comando)
            return &forma;
    return nullptr;
}

// Adds modulo 256. A frame's last byte is chosen so that the whole frame adds up to zero, which is
// how both directions are checked.
char Soma(QByteArrayView bytes)
{
    unsigned soma = 0;
    for (const char byte : bytes)
        soma += quint8(byte);
    return char(soma);
}

// Writes 123456789 as "1.234.567,89": a dot goes in wherever the digits left are a multiple of
// three. The result is padded on the left, and a text wider than the field is not cut.
QByteArray Valor(qint64 centavos, qsizetype largura)
{
    const QByteArray inteiro = QByteArray::number(centavos / 100);
    QByteArray milhares;
    for (qsizetype i = 0; i < inteiro.size(); ++i) {
        if (i > 0 && (inteiro.size() - i) % 3 == 0)
            milhares += '.';
        milhares += inteiro[i];
    }
    return (milhares + ',' + QByteArray::number(centavos % 100).rightJustified(2, '0')).rightJustified(largura, ' ');
}

} // namespace

ImpressoraSchalter::ImpressoraSchalter() : ModeloDeImpressora('\0', {})
{
    vendaBruta = 123'456'789;
    cancelamentos = 150;
    descontos = 225;
}

// Works byte by byte, so a frame may arrive split over several calls, or several frames in one. An
// unfinished frame waits in entrada_, and the answers of one call are joined.
QByteArray ImpressoraSchalter::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (const char byte : bytes) {
        entrada_ += byte;
        const qsizetype tamanho = TamanhoDoQuadro();
        // An invalid start fails the test and drops what was gathered, so the next byte begins a
        // new frame.
        if (tamanho < 0) {
            ADD_FAILURE() << "não é um quadro: " << entrada_.toHex(' ').toStdString();
            entrada_.clear();
        } else if (tamanho > 0) {
            saida += Atender(entrada_.left(tamanho));
            entrada_.remove(0, tamanho);
        }
    }
    return saida;
}

// Returns -1 for bytes that cannot start a frame, 0 for one still incomplete, otherwise its
// length. The buffer must not be empty.
qsizetype ImpressoraSchalter::TamanhoDoQuadro() const
{
    if (entrada_.front() != ESC)
        return -1;
    if (entrada_.size() < 3)
        return 0;
    // While no CR has arrived, indexOf gives -1 and the result is 0, which means keep waiting.
    if (entrada_[1] == 'n')
        return entrada_.indexOf(CR) + 1;
    if (entrada_[1] != 'f')
        return -1;
    const FormaDoComando* forma = FormaDe(entrada_[2]);
    if (!forma)
        return -1;
    // ESC and 'f', the counted bytes and the sum: 0xDF, with 3 bytes, makes a frame of 6. A
    // fixed-length frame is accepted here whatever its sum, which Atender checks.
    const qsizetype tamanho = 2 + forma->bytes + 1;
    if (!forma->ouMais)
        return entrada_.size() >= tamanho ? tamanho : 0;
    // With a field of free length, the end is the first point, from the least length on, where the
    // sum reaches zero.
    for (qsizetype fim = tamanho; fim <= entrada_.size(); ++fim)
        if (Soma(entrada_.left(fim)) == 0)
            return fim;
    return 0;
}

QByteArray ImpressoraSchalter::Atender(const QByteArray& quadro)
{
    // Every frame takes the next fault, text lines included. Surda means the command is neither
    // run nor answered; Muda runs it and stays silent, so repeating it then acts twice.
    const FalhaDaLinha falha = ProximaFalha();
    if (falha == FalhaDaLinha::Surda)
        return {};
    if (quadro[1] == 'n') {
        // Drops ESC and CR but keeps the 'n' in front of the text.
        linhas << quadro.mid(1, quadro.size() - 2);
        return QByteArray(1, '\0');
    }
    if (Soma(quadro) != 0) {
        ADD_FAILURE() << "soma errada: " << quadro.toHex(' ').toStdString();
        return QByteArray(1, char(checksumErrado));
    }
    const QByteArray comando = quadro.mid(2, quadro.size() - 3);
    const std::optional<Resultado> avulsa = Anotar(comando);
    // A result from Anotar takes the place of running the command.
    const Resultado resultado = avulsa ? *avulsa : Executar(comando);
    if (falha == FalhaDaLinha::Muda)
        return {};
    if (resultado.codigo != 0 || resultado.dados.isEmpty())
        return QByteArray(1, char(resultado.codigo));
    // The declared size includes ESC, 'f', the command and the sum, hence the 4 taken off: 0xDF
    // answers 8 bytes with 4 of data.
    QByteArray bloco =
        QByteArray(1, ESC) + 'f' + comando[0] + Preenchido(resultado.dados, FormaDe(comando[0])->resposta - 4);
    bloco += char(-Soma(bloco));
    // Spoils only the answer; the command has already taken effect.
    if (falha == FalhaDaLinha::ChecksumErrado)
        bloco.back() = char(bloco.back() + 1);
    return bloco;
}

QByteArray ImpressoraSchalter::Preenchido(QByteArray dados, qsizetype tamanho)
{
    // Data that is too long fails the test but is still cut, so the block keeps its declared size.
    EXPECT_LE(dados.size(), tamanho);
    return dados.leftJustified(tamanho, ' ', true);
}

ImpressoraSchalter::Resultado ImpressoraSchalter::Executar(const QByteArray& comando)
{
    // An entry for the exact command bytes overrides the behaviour below and leaves the books
    // untouched.
    if (const auto linha = tabela.find(comando); linha != tabela.end())
        return linha->second;
    // The conversion is needed where char is signed: 0xDF would be negative there and match no
    // case.
    switch (quint8(comando[0])) {
    case 0xDF: {
        // Low paper and an open drawer are separate bits, so both together give 0x0A.
        const char flags = char((poucoPapel ? 0x02 : 0) | (gavetaAberta ? 0x08 : 0));
        return {QByteArray(1, char(usuario)) + ' ' + estado + flags};
    }
    case 0xE0:
        // During a coupon the subtotal is worked out from the books; otherwise the stored value is
        // shown.
        return {numeroECF + documento + QByteArray::number(ContadorDoDocumento()).rightJustified(6, '0') + "  " +
                agora.toString("hhmmss").toLatin1() + agora.toString("dd/MM/yy").toLatin1() +
                Valor(aberto_ == Documento::Cupom ? Subtotal() : subtotal, 21) + "   " + Valor(grandeTotal, 18)};
    case 0xE4: return {QByteArray(27, ' ') + versao + ' ' + numeroSerie.leftJustified(10, ' ')};
    case 0xE5: {
        // Answers only for the current user's number and refuses any other.
        if (comando.mid(1).toInt() != usuario)
            return Codigo(comandoInexistente);
        return {QByteArray(147, ' ') + loja + QByteArray(6, ' ') + CNPJ.leftJustified(18, ' ') + ' ' +
                IE.leftJustified(15, ' ')};
    }
    case 0x12:
        // CRZ counts the reductions already done, so the current day carries the next number.
        return {QByteArray::number(CRZ + 1).rightJustified(4, '0') + movimento.toString("dd/MM/yy").toLatin1() +
                QByteArray::number(CRO).rightJustified(4, '0') + QByteArray::number(COOInicial).rightJustified(6, '0') +
                QByteArray(12, ' ') + Valor(cancelamentos, 21) + Valor(descontos, 21) + Valor(acrescimos, 21) +
                Valor(vendaBruta, 21) + Valor(substituicao, 18) + Valor(isencao, 18) + Valor(naoTributado, 18)};
    case 0xE8: return {"01" + QByteArray::number(ultimoItem).rightJustified(3, '0')};
    case 0xE1: {
        const auto aliquota = aliquotas.find(comando.mid(1).toInt());
        if (aliquota == aliquotas.end())
            return {QByteArray(1, ' ') + " 0,00"};
        return {aliquota->second.tipo + aliquota->second.percentual + ' ' + Valor(aliquota->second.total, 16)};
    }
    case 0xE2: {
        const auto forma = formas.find(comando.mid(1).toInt());
        if (forma == formas.end())
            return {"N"};
        return {QByteArray("S") + (forma->second.vinculado ? 'S' : 'N') +
                forma->second.descricao.leftJustified(20, ' ') + ' ' + Valor(forma->second.total, 20)};
    }
    case 0xE3: {
        const auto comprovante = comprovantes.find(comando.mid(1).toInt());
        if (comprovante == comprovantes.end())
            return {"N"};
        const Comprovante& c = comprovante->second;
        return {'S' + c.descricao.leftJustified(20, ' ') + QByteArray(5, ' ') + (c.vinculado ? 'S' : 'N') + c.forma +
                ' ' + QByteArray::number(c.contador).rightJustified(6, '0') + QByteArray(8, ' ') + Valor(c.total, 18)};
    }
    case '"':
        // The rate comes as four digits and is stored with a comma: "1800" becomes "18,00".
        aliquotas[comando.mid(1, 2).toInt()] = {comando[3], comando.mid(4, 2) + ',' + comando.mid(6, 2)};
        return {};
    case '$': formas[comando.mid(1, 2).toInt()] = {comando.mid(3, 20).trimmed()}; return {};
    case '#': {
        const QByteArray marcas = comando.mid(43, 5);
        EXPECT_EQ(comando.mid(23, 20), QByteArray(20, ' '));
        comprovantes[comando.mid(1, 2).toInt()] = {comando.mid(3, 20).trimmed(), marcas[4] == 'S', comando.mid(48, 2)};
        return {};
    }
    // Opens no coupon yet: the first item sold does that in Vender, while 0xDE turns this state
    // into a report.
    case 0x01: aberto_ = Documento::Aberto; return {};
    case 0x05: return aberto_ == Documento::Nenhum ? Codigo(69) : Resultado{};
    case 0xD0:
    case 0xD6: return Vender(comando);
    case 0xD3:
        if (aberto_ != Documento::Cupom || itens.empty())
            return Codigo(69);
        Ajustar(-comando.mid(69, 9).toLongLong(), false);
        return {};
    case 0xD1:
        if (aberto_ != Documento::Cupom)
            return Codigo(69);
        estado = '{';
        return {};
    // A zero byte after the command makes the amount a reduction, any other an addition.
    case 0xD9: Ajustar((comando[1] == 0 ? -1 : 1) * comando.mid(28, 10).toLongLong(), true); return {};
    case 0xD5:
        if (aberto_ != Documento::Cupom && aberto_ != Documento::NaoFiscal)
            return Codigo(69);
        // A payment counts only in a coupon, though a non-fiscal document accepts the command too.
        // The amount is read from the end because the field before it varies in length.
        if (aberto_ == Documento::Cupom)
            Pagar(comando.right(10).toLongLong());
        estado = '|';
        return {};
    case 0xD4:
        if (aberto_ != Documento::Cupom)
            return Codigo(88);
        CancelarItem(comando.mid(1, 4).toInt());
        return {};
    case 0x06: Fechar(); return {};
    case 0x07:
        if (aberto_ != Documento::Cupom)
            return Codigo(88);
        CancelarCupom();
        aberto_ = Documento::Nenhum;
        estado = 'L';
        return {};
    case 0xC7:
        // Needs a coupon as the latest document. Its total is the one Fechar kept, as the coupon
        // itself is already closed.
        if (documento != '2')
            return Codigo(91);
        cancelamentos += ultimoCupom_;
        ++COO;
        return {};
    case 0xDD:
        aberto_ = Documento::NaoFiscal;
        ++COO;
        naoFiscal_ = 0;
        estado = 'Z';
        documento = '0';
        return {};
    case 0xDE:
        if (aberto_ != Documento::Aberto)
            return Codigo(126);
        aberto_ = Documento::Relatorio;
        ++COO;
        estado = 'z';
        return {};
    case 0x10:
        aberto_ = Documento::Relatorio;
        ++COO;
        estado = 'z';
        return {};
    case 0x14: ++COO; return {};
    case 0x13:
        ++COO;
        ++CRZ;
        vendaBruta = descontos = cancelamentos = sangrias = 0;
        // Must follow the increment: if COO was 10, the reduction is document 11 and the new day
        // starts at 12.
        COOInicial = COO + 1;
        estado = 'L';
        return {};
    case 0xE7: return {"N"};
    case 0xEC:
    case 0xFA:
    case 0x15:
    case 0x16: return {};
    default: return Codigo(comandoInexistente);
    }
}

// The same command serves three situations: in a non-fiscal document it adds an amount, in one
// just opened it first starts the coupon, and in a coupon it sells. Anything else is refused with
// 69.
ImpressoraSchalter::Resultado ImpressoraSchalter::Vender(const QByteArray& comando)
{
    if (aberto_ == Documento::NaoFiscal) {
        const qint64 valor = comando.mid(79, 9).toLongLong();
        naoFiscal_ += valor;
        if (comando.mid(88) == "00")
            sangrias += valor;
        return {};
    }
    if (aberto_ == Documento::Aberto) {
        AbrirCupom();
        aberto_ = Documento::Cupom;
        estado = 'A';
        documento = '2';
    }
    if (aberto_ != Documento::Cupom)
        return Codigo(69);
    // 0xD6 brings the item's total ready in centavos; 0xD0 brings quantity and unit price.
    if (quint8(comando[0]) == 0xD6) {
        LivrosDaVenda::Vender(comando.mid(78, 10).toLongLong());
        return {};
    }
    const double quantidade = QString::fromLatin1(comando.mid(81, 7)).replace(',', '.').toDouble();
    // Gives the number of decimals in the price: with 3, "000005899" is 5.899, and a quantity of
    // 1,500 comes to 884.85 centavos, booked as 885.
    const int casas = comando[100] - '0';
    const double preco = comando.mid(101, 9).toDouble() / std::pow(10, casas);
    LivrosDaVenda::Vender(std::llround(quantidade * preco * 100));
    return {};
}

// documento stays '2' after a coupon closes, so with COO at 10 and estado back to 'L' the answer
// is 11.
int ImpressoraSchalter::ContadorDoDocumento() const
{
    // Out of a sale, the counter after a coupon is already the next one's.
    return documento == '2' && estado != 'A' && estado != 'Z' ? COO + 1 : COO;
}

// Closes any kind of document, but only a coupon adds to the grand total. Its value is kept in
// ultimoCupom_ for a later cancellation by 0xC7.
void ImpressoraSchalter::Fechar()
{
    if (aberto_ == Documento::Cupom) {
        grandeTotal += Subtotal();
        ultimoCupom_ = Subtotal();
    }
    aberto_ = Documento::Nenhum;
    estado = 'L';
}

} // namespace velvora::test
