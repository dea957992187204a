/*
 * Writes the text commands for the printer and takes its replies apart. A command is started by
 * SetNomeComando, gathers parameters through the AddParam methods and is written by Comando as
 * counter, name, parameters and length between braces. On the way back, FimDaRespostaFiscNET finds
 * where a reply ends and ContDaRespostaFiscNET reads its counter, while SetResposta splits the
 * whole reply into the fields that Valor searches. Both directions share one escape, "\x" with two
 * hexadecimal digits, for bytes that cannot travel as plain text.
 */
#include "ecf/drivers/fiscnet/protocolo.h"

#include "ecf/erros.h"

#include <optional>

namespace velvora::ecf {
namespace {

// This name hides the type velvora::Decimal within the file, which is why the type is written in
// full further down.
std::optional<qint64> Decimal(QByteArrayView texto)
{
    bool valido = false;
    const qint64 numero = texto.trimmed().toLongLong(&valido);
    return valido ? std::optional(numero) : std::nullopt;
}

int HexDigito(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// Each "\x" and two hexadecimal digits becomes that byte; any other "\x" stays.
QByteArray DecodificarEscapes(QByteArrayView texto)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // The bound on i + 3 ensures that both digits exist before they are read. "\x41" becomes
        // "A", and the jump of 3, with the loop's own step, passes the whole escape.
        if (texto[i] == '\\' && i + 3 < texto.size() && texto[i + 1] == 'x' && HexDigito(texto[i + 2]) >= 0 &&
            HexDigito(texto[i + 3]) >= 0) {
            bytes += char(HexDigito(texto[i + 2]) * 16 + HexDigito(texto[i + 3]));
            i += 3;
        } else {
            bytes += texto[i];
        }
    }
    return bytes;
}

QByteArray ApararDireita(QByteArray texto)
{
    while (texto.endsWith(' '))
        texto.chop(1);
    return texto;
}

} // namespace

qsizetype FimDaRespostaFiscNET(QByteArrayView bytes)
{
    bool entreAspas = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Within quotes a backslash hides the next character, so an escaped quote does not close
        // the text and a brace in A="x}y" does not end the reply. Without a closing brace the
        // result is the full size.
        if (entreAspas && bytes[i] == '\\')
            ++i;
        else if (bytes[i] == '"')
            entreAspas = !entreAspas;
        else if (!entreAspas && bytes[i] == '}')
            return i + 1;
    }
    return bytes.size();
}

std::optional<int> ContDaRespostaFiscNET(QByteArrayView bytes)
{
    const qsizetype separador = bytes.indexOf(';');
    // The first character, the opening brace, is skipped: "{12;0;" gives 12. Without a semicolon
    // the rest is tried as the number, and an empty input gives nothing. The cast keeps the
    // counter to one byte, so 256 becomes 0.
    const std::optional<qint64> cont =
        Decimal(bytes.sliced(std::min<qsizetype>(1, bytes.size()))
                    .first(separador < 1 ? bytes.size() - std::min<qsizetype>(1, bytes.size()) : separador - 1));
    return cont ? std::optional(int(quint8(*cont))) : std::nullopt;
}

QByteArray CodificarTextoFiscNET(const QByteArray& texto)
{
    QByteArray escapado = texto;
    // The order matters: backslashes are doubled before the quotes get theirs, which would
    // otherwise be doubled too. The last step restores escapes the caller had already written, so
    // "\x41" goes out unchanged.
    escapado.replace("\\", "\\\\").replace("\"", "\\\"").replace("\\\\x", "\\x");
    QByteArray codificado;
    for (const char byte : escapado) {
        const auto valor = quint8(byte);
        // Control characters and bytes from 0x80 up are escaped, always with two digits: a line
        // feed becomes "\x0A".
        if (valor < 0x20 || valor >= 0x80)
            codificado += "\\x" + QByteArray::number(valor, 16).rightJustified(2, '0').toUpper();
        else
            codificado += byte;
    }
    return ApararDireita(codificado);
}

QByteArray NumeroFiscNET(velvora::Decimal valor)
{
    constexpr int casas = 4;
    const qint64 escalado = Escalar(valor, casas);
    // Adding 1 before negating avoids the overflow that the lowest 64-bit value would cause.
    const quint64 absoluto = escalado < 0 ? quint64(-(escalado + 1)) + 1 : quint64(escalado);
    // The sign is written apart because the whole part may be zero: -0.25 scales to -2500 and
    // gives "-0,25". Trailing zeros go, so 12.5 is "12,5" and 3 is "3".
    QByteArray numero = (escalado < 0 ? "-" : "") + QByteArray::number(absoluto / 10000);
    QByteArray fracao = QByteArray::number(absoluto % 10000).rightJustified(casas, '0');
    while (fracao.endsWith('0'))
        fracao.chop(1);
    return fracao.isEmpty() ? numero : numero + ',' + fracao;
}

void TVEVaECFFiscNETComando::SetNomeComando(const QByteArray& nome)
{
    // Must come before the parameters: it moves to a new counter and clears the parameters and
    // time limit of the previous command.
    cont_.Avancar();
    nome_ = nome.trimmed();
    TimeOut = 0;
    params_.clear();
}

TVEVaECFFiscNETComando& TVEVaECFFiscNETComando::AddParamString(const char* nome, const QByteArray& texto)
{
    // An empty text leaves the parameter out altogether instead of sending it empty.
    if (texto.isEmpty())
        return *this;
    return AddParamPronto(nome + QByteArray("=\"") + CodificarTextoFiscNET(texto) + '"');
}

TVEVaECFFiscNETComando& TVEVaECFFiscNETComando::AddParamInteger(const char* nome, qint64 numero)
{
    return AddParamPronto(nome + QByteArray("=") + QByteArray::number(numero));
}

TVEVaECFFiscNETComando& TVEVaECFFiscNETComando::AddParamDouble(const char* nome, velvora::Decimal valor)
{
    return AddParamPronto(nome + QByteArray("=") + NumeroFiscNET(valor));
}

TVEVaECFFiscNETComando& TVEVaECFFiscNETComando::AddParamBool(const char* nome, bool sim)
{
    return AddParamPronto(nome + QByteArray(sim ? "=t" : "=f"));
}

TVEVaECFFiscNETComando& TVEVaECFFiscNETComando::AddParamDateTime(const char* nome, char tipo, const QDateTime& momento)
{
    const QString valor =
        tipo == 'H' || tipo == 'T' ? momento.time().toString(u"hh:mm:ss") : momento.date().toString(u"dd/MM/yyyy");
    return AddParamPronto(nome + QByteArray("=#") + valor.toLatin1() + '#');
}

TVEVaECFFiscNETComando& TVEVaECFFiscNETComando::AddParamPronto(const QByteArray& parametro)
{
    params_ << parametro;
    return *this;
}

QByteArray TVEVaECFFiscNETComando::Comando() const
{
    QByteArray texto = '{' + QByteArray::number(cont_.Atual()) + ';' + nome_ + ';';
    for (const QByteArray& parametro : params_)
        texto += parametro.trimmed() + ' ';
    texto = texto.trimmed();
    // The length counts from the opening brace to just before this last semicolon, after the final
    // space is trimmed. Counter 7 and name Abc without parameters give "{7;Abc;;7}". Calling again
    // repeats the same counter.
    return texto + ';' + QByteArray::number(texto.size()) + '}';
}

void TVEVaECFFiscNETResposta::SetResposta(const QByteArray& resposta)
{
    *this = {};
    if (resposta.isEmpty())
        return;
    resposta_ = resposta;

    QByteArray texto = resposta.mid(1, resposta.size() - 2);
    // The last semicolon is used because a quoted value may contain others. The length is cut off
    // first and stored.
    const qsizetype ultimo = texto.lastIndexOf(';');
    if (ultimo >= 0) {
        tamanho_ = int(Decimal(texto.mid(ultimo + 1)).value_or(0));
        texto.truncate(ultimo);
    }

    qsizetype fim = texto.indexOf(';');
    const std::optional<qint64> cont = Decimal(texto.left(fim < 0 ? texto.size() : fim));
    if (!cont)
        throw EVEVaECFErro("Num.Identificação inválido");
    cont_ = quint8(*cont);
    texto = fim < 0 ? QByteArray() : texto.mid(fim + 1);

    fim = texto.indexOf(';');
    const std::optional<qint64> codigo = Decimal(texto.left(fim < 0 ? texto.size() : fim));
    if (!codigo)
        throw EVEVaECFErro("Cod.Retorno inválido");
    codRetorno_ = int(*codigo);
    QByteArray params = fim < 0 ? QByteArray() : texto.mid(fim + 1).trimmed();
    // Escaped quotes become "\x22" so that the search for the closing quote does not stop at them;
    // the decoding below turns them back.
    params.replace("\\\"", "\\x22");

    while (params.contains('=')) {
        const qsizetype igual = params.indexOf('=');
        // The character after the equals sign decides where the value ends: at the matching quote
        // or #, or else at the next space. A="x y" B=3 gives "A=x y" and "B=3". When no end is
        // found, the rest of the text is taken.
        const char abertura = igual + 1 < params.size() ? params[igual + 1] : ' ';
        const bool delimitado = abertura == '"' || abertura == '#';
        qsizetype final = -1;
        if (delimitado) {
            const qsizetype primeira = params.indexOf(abertura);
            final = primeira < 0 ? -1 : params.indexOf(abertura, primeira + 1);
        } else {
            final = params.indexOf(' ');
        }
        if (final < 0)
            final = params.size() - 1;
        QByteArray parametro = params.left(final + 1).trimmed();
        params = params.mid(final + 1).trimmed();
        const qsizetype separador = parametro.indexOf('=');
        QByteArray valor = parametro.mid(separador + 1);
        if (delimitado)
            valor = DecodificarEscapes(valor.mid(1, valor.size() - 2));
        params_ << parametro.left(separador) + '=' + valor;
    }
}

QByteArray TVEVaECFFiscNETResposta::Valor(QByteArrayView nome) const
{
    for (const QByteArray& parametro : params_) {
        // Each stored entry has an equals sign, and only the first one separates, so a value may
        // contain others. The first match wins, and a missing name gives the same empty result as
        // an empty value.
        const qsizetype igual = parametro.indexOf('=');
        if (QByteArrayView(parametro).first(igual).compare(nome, Qt::CaseInsensitive) == 0)
            return parametro.mid(igual + 1);
    }
    return {};
}

} // namespace velvora::ecf
