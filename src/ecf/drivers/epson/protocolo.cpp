/*
 * Builds the commands for an Epson printer and takes its replies apart, both for the serial line
 * and for the maker's library. On the line a frame is STX, a sequence byte, fields parted by FS,
 * ETX and four checksum digits; the library exchanges the fields as text parted by '|'.
 * BlocoCompletoEpson measures a frame among the received bytes, and DeQuadro then checks and
 * splits it. DeQuadro and DaBiblioteca both go through ComCabecalho, so the driver handles one
 * kind of reply whatever its origin. A malformed reply throws, but a refusal by the printer does
 * not: it stays in Retorno, and DescRetorno gives its text.
 */
#include "ecf/drivers/epson/protocolo.h"

#include "base/datas.h"
#include "ecf/device/ascii.h"
#include "ecf/drivers/epson/erros.h"
#include "ecf/erros.h"

namespace velvora::ecf {
namespace {

using namespace ascii;

constexpr qsizetype tamanhoDoPrefixo = 2; // STX and the sequence byte
constexpr qsizetype tamanhoDoChecksum = 4;
// Only the last twelve characters are read: the two statuses and the return code, four digits
// each.
constexpr qsizetype tamanhoDoCabecalhoDLL = 20;

// FS and ESC fall within the range 1A to 1F. An extension such as 0003 contains the byte of ETX
// and would end the frame early if it went without an ESC.
bool EhReservado(char byte)
{
    return byte == STX || byte == ETX || (byte >= 0x1A && byte <= 0x1F);
}

/// A frame's fields, the command and its extension among them: ESC goes before each byte that has a meaning there.
constexpr Separacao camposDoQuadro{.separador = FS, .escape = {ESC, EhReservado}};

QByteArray Hexadecimal(const QByteArray& bytes)
{
    return bytes.toHex().toUpper();
}

// Accepts two raw bytes or four hexadecimal digits: "0A03" becomes the bytes 0A and 03.
QByteArray DoisBytes(QByteArray texto, const QString& nome)
{
    // Must come before trimmed(): a raw extension can contain a byte that counts as white space,
    // such as 00 09, and would lose it.
    if (texto.size() == 2)
        return texto;
    texto = texto.trimmed();
    if (texto.size() != 4)
        throw EVEVaECFErro(nome + " Epson deve ter 4 Caracteres em Hexadecimal");
    QByteArray bytes;
    for (const QByteArray& par : {texto.left(2), texto.right(2)}) {
        bool valido = false;
        const uint valor = par.toUInt(&valido, 16);
        bytes += valido ? char(valor) : ' ';
    }
    return bytes;
}

// An empty text fails too, so a status missing from the reply is reported here and not taken for
// zero.
quint32 LerStatus(const QByteArray& hexadecimal, const QString& nome)
{
    bool valido = false;
    const quint32 status = hexadecimal.toUInt(&valido, 16);
    if (!valido)
        throw EVEVaECFErro("Resposta Inválida. Erro ao calcular " + nome + "\r\n\"" + QString::fromLatin1(hexadecimal) +
                           "\" não é um número hexadecimal");
    return status;
}

/// What both kinds of reply begin with, each in hexadecimal digits.
TVEVaECFEpsonResposta ComCabecalho(const QByteArray& impressora, const QByteArray& fiscal, const QByteArray& retorno)
{
    // Checked first, so that a reply cut short is called incomplete instead of being blamed on a
    // status that is not hexadecimal.
    if (retorno.isEmpty())
        throw EVEVaECFErro("Resposta Incompleta");
    // The return code is put in capitals because toHex gives small letters, while the driver
    // writes its codes as "080A".
    return {.StatusPrinter = LerStatus(impressora, "Status da Impressora"),
            .StatusFiscal = LerStatus(fiscal, "Status Fiscal"),
            .Retorno = QString::fromLatin1(retorno.toUpper())};
}

} // namespace

// The sum wraps at 65536, so 65541 counts as 5. The digits are in capitals, and DeQuadro compares
// them byte by byte.
QByteArray ChecksumEpson(QByteArrayView bytes)
{
    return Hexadecimal(Montador().Binario(SomaDosBytes(bytes) % 0x10000, 2).Bytes());
}

qsizetype BlocoCompletoEpson(QByteArrayView bytes)
{
    // The search skips the prefix because the sequence byte may have the value of ETX, and it
    // passes over an ETX preceded by ESC. With the ETX at position 10, the frame has 10 + 1 + 4 =
    // 15 bytes.
    const qsizetype tamanho =
        AcharDelimitador(bytes, ETX, tamanhoDoPrefixo, camposDoQuadro.escape) + 1 + tamanhoDoChecksum;
    return bytes.startsWith(STX) && tamanho <= bytes.size() ? tamanho : 0;
}

// Both values go through DoisBytes, so each is exactly two bytes long in any command that exists.
TVEVaECFEpsonComando::TVEVaECFEpsonComando(const QByteArray& comando, const QByteArray& extensao)
    : comando_(DoisBytes(comando, "Comando")), extensao_(DoisBytes(extensao, "Extensao de Comando"))
{
}

// "090D", FS, "0001" gives a command with its extension; without a second field the extension is
// "0000". Fields from the third on become parameters. No escape is recognised here, so an FS
// always separates.
TVEVaECFEpsonComando TVEVaECFEpsonComando::DeTexto(const QByteArray& texto)
{
    const QByteArrayList campos = SepararCampos(texto, {FS});
    TVEVaECFEpsonComando comando(campos.value(0), campos.value(1, "0000"));
    comando.params_ = campos.mid(2);
    return comando;
}

TVEVaECFEpsonComando& TVEVaECFEpsonComando::AddParamString(const QByteArray& texto)
{
    params_ << texto;
    return *this;
}

// Appends empty fields, which still take their place between separators and keep the later
// parameters in position.
TVEVaECFEpsonComando& TVEVaECFEpsonComando::AddParamsVazios(int quantos)
{
    params_.resize(params_.size() + quantos);
    return *this;
}

TVEVaECFEpsonComando& TVEVaECFEpsonComando::AddParamInteger(qint64 numero)
{
    return AddParamString(QByteArray::number(numero));
}

// The decimal point is not sent: 12.34 with two places goes as 1234, so `casas` must be what the
// command expects.
TVEVaECFEpsonComando& TVEVaECFEpsonComando::AddParamDouble(Decimal valor, int casas)
{
    return AddParamInteger(Escalar(valor, casas));
}

TVEVaECFEpsonComando& TVEVaECFEpsonComando::AddParamBool(bool sim)
{
    return AddParamString(sim ? "S" : "N");
}

TVEVaECFEpsonComando& TVEVaECFEpsonComando::AddParamDateTime(QDate data)
{
    return AddParamString(Montador().Data(data, u"ddmmyyyy").Bytes());
}

TVEVaECFEpsonComando& TVEVaECFEpsonComando::AddParamDateTime(QTime hora)
{
    return AddParamString(FormatarHora(hora, u"hhnnss").toLatin1());
}

QByteArray TVEVaECFEpsonComando::FrameEnvio(quint8 sequencia) const
{
    Montador quadro;
    // STX and the sequence byte are written outside JuntarCampos, which would otherwise put an ESC
    // before them where they are reserved.
    quadro.Byte(STX).Byte(sequencia).Literal(
        JuntarCampos(QByteArrayList{comando_, extensao_} + params_, camposDoQuadro));
    quadro.Byte(ETX);
    // The sum covers everything from STX to ETX, both included and with the ESC bytes already in
    // place.
    return quadro.Bytes() + ChecksumEpson(quadro.Bytes());
}

QByteArray TVEVaECFEpsonComando::FrameEnvioDLL() const
{
    QByteArrayList campos{Hexadecimal(comando_), Hexadecimal(extensao_)};
    // Each parameter is copied because replace() changes it. A '|' inside one would split it in
    // two, so "A|B" goes as "A/B".
    for (QByteArray param : params_)
        campos << param.replace('|', '/');
    return campos.join('|');
}

TVEVaECFEpsonResposta TVEVaECFEpsonResposta::DeQuadro(const QByteArray& quadro, bool verificaChecksum)
{
    // The position where ETX must be: 10 in a frame of 15 bytes.
    const qsizetype fim = quadro.size() - tamanhoDoChecksum - 1;
    if (!quadro.startsWith(STX))
        throw EVEVaECFErro("Resposta inválida. Não inicia com STX (02)");
    // The test of `fim` comes first, since a short reply would make the index negative.
    if (fim < 1 || quadro[fim] != ETX)
        throw EVEVaECFErro("Resposta inválida. Não finaliza com ETX (03)");
    if (verificaChecksum && quadro.right(tamanhoDoChecksum) != ChecksumEpson(quadro.first(fim + 1)))
        throw EVEVaECFErro("Resposta inválida. CheckSum da Resposta não está correto.");
    // With `fim` at 1 the ETX stands where the sequence byte belongs, and the slice below would
    // have a negative length.
    if (fim < tamanhoDoPrefixo)
        throw EVEVaECFErro("Resposta inválida. Num.Sequencia inválido");

    // The third field is reserved, and so is the fifth unless the printer put something in it.
    const QByteArrayList campos =
        SepararCampos(quadro.sliced(tamanhoDoPrefixo, fim - tamanhoDoPrefixo), camposDoQuadro);
    // value() turns a missing field into an empty one, which ComCabecalho then rejects.
    auto resposta = ComCabecalho(campos.value(0).toHex(), campos.value(1).toHex(), campos.value(3).toHex());
    resposta.Sequencia = quint8(quadro[1]);
    // If field 4 is empty or absent, the parameters start at 5; otherwise that field is itself
    // parameter 0.
    resposta.Params = campos.mid(campos.value(4).isEmpty() ? 5 : 4);
    return resposta;
}

TVEVaECFEpsonResposta TVEVaECFEpsonResposta::DaBiblioteca(const QByteArray& cabecalho, const QByteArray& dados)
{
    if (cabecalho.size() != tamanhoDoCabecalhoDLL)
        throw EVEVaECFErro("Resposta Incompleta");
    auto resposta = ComCabecalho(cabecalho.mid(8, 4), cabecalho.mid(12, 4), cabecalho.mid(16, 4));
    resposta.Params = SepararCampos(dados, {'|'});
    return resposta;
}

QString TVEVaECFEpsonResposta::DescRetorno() const
{
    if (Retorno.isEmpty() || Sucesso())
        return {};
    // A return of "0107" becomes the bytes 01 and 07, the class and the code of the error; Byte
    // counts from 1.
    const Resposta codigo(QByteArray::fromHex(Retorno.toLatin1()));
    const QString texto = ErroFabricanteEpson(codigo.Byte(1), codigo.Byte(2));
    return texto.isEmpty() ? "Erro desconhecido." : texto;
}

Resposta TVEVaECFEpsonResposta::Param(qsizetype indice) const
{
    // A missing field is an error and not an empty value. The message counts from one, so index 2
    // is reported as field 3.
    if (indice < 0 || indice >= Params.size())
        throw EVEVaECFErro(QString("Resposta Incompleta\r\nA impressora não enviou o campo %1").arg(indice + 1));
    return Params[indice];
}

// Date and time come in two adjacent fields, eight and six digits, which are joined before they
// are read.
QDateTime TVEVaECFEpsonResposta::DataHora(qsizetype indice) const
{
    return Resposta(Param(indice).Bytes() + Param(indice + 1).Bytes()).ExigirDataHora(u"ddmmyyyyhhnnss");
}

} // namespace velvora::ecf
