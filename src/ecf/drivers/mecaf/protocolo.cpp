/*
 * Turns commands into frames and replies into text, codes and messages, with no state between
 * calls. MontaFrameMecaf wraps a command; the bytes that come back go through
 * TextoDaRespostaMecaf, and the bare text then goes to CodigoDaRespostaMecaf. TextoDoErroMecaf
 * words a refusal's code, while ComandoComDadosMecaf tells when the same two characters of an
 * accepted reply are data. The last two functions clean bytes of text without changing their
 * number.
 */
#include "ecf/drivers/mecaf/protocolo.h"

#include "base/codigos.h"

namespace velvora::ecf {
namespace {

using namespace mecaf;

// Sorted by code. Code 33 only means that the paper has run out.
constexpr Codificado<int> recusas[] = {
    {1, "Cabeçalho contém caracteres inválidos"},
    {2, "Comando inexistente"},
    {3, "Valor não numérico em campo numérico"},
    {4, "Caracteres inválidos no Comando"},
    {5, "Campo deve iniciar com `@´, `&´ ou `%´"},
    {6, "Campo deve iniciar com `$´, `#´ ou `?´"},
    {7, "O intervalo é inconsistente"},
    {9, "A palavra TOTAL não é aceita"},
    {10, "A sintaxe do comando está errada"},
    {11, "Excedeu o nº máximo de linhas permitidas pelo comando"},
    {12, "O terminador enviado não está obedecendo o protocolo de comunicação"},
    {13, "O checksum enviado está incorreto"},
    {14, "A situação tributária deve iniciar com `T´, `F´,`I´ ou ´N´"},
    {16, "Data Inválida"},
    {17, "Hora Inválida"},
    {18, "Aliquota não programada ou fora do Intervalo"},
    {20, "Comando só aceito em Intervenção Fiscal"},
    {21, "Comando só aceito em Modo Normal"},
    {22, "Necessário abrir cupom"},
    {23, "Comando não aceito durante Cupom Fiscal"},
    {26, "O relógio já está em horário de verão"},
    {27, "O relógio não está em horário de verão"},
    {28, "Necessário realizar Redução Z"},
    {29, "Fechamento diário (Redução Z) já realizada"},
    {31, "Item inexistente ou já cancelado"},
    {32, "Cupom anterior não pode ser cancelado"},
    {33, "Detectado falta de papel"},
    {37, "Necessário realizar intervenção fiscal"},
    {38, "Memória fiscal não permite mais realizar vendas. Só é possível efetuar Leitura X ou da Mem.Fiscal."},
    {39, "OCORREU ALGUM PROBLEMA NA MEMORIA FISCAL. Será necessário realizar uma Intervenção Técnica Só é possível "
         "efetuar Leitura X ou da Mem.Fiscal."},
    {40, "Necessário programar a Data do Relógio"},
    {41, "Número máximo de itens por cupom ultrapassado"},
    {44, "Impressora em Estado de impressão de cheque"},
    {46, "Necessário inserir o cheque"},
    {47, "Necessário inserir nova bobina"},
    {48, "Necessário executar uma Leitura X"},
    {49, "Detectado algum problema na Impressora. Papel encravado, sobretensão, etc..."},
    {50, "Cupom já foi totalizado"},
    {53, "Ocorreu erro de gravação na memória fiscal"},
    {58, "Falta completar valor do pagamento"},
    {61, "Troco não realizado"},
    {63, "Impressora não está respondendo"},
};

// A row added out of order stops the build. Two rows with the same code would still pass.
static_assert(std::ranges::is_sorted(recusas, {}, &Codificado<int>::valor));

/// The commands whose accepted reply brings data: the status, the registers and the readings.
constexpr const char* comandosComDados[] = {"30", "31", "32", "33", "34M", "36", "37"};

/// The unaccented letter of each Windows-1252 byte from 0xC0, or 0 where there is none. The lower case follows 0x20 on.
constexpr char semAcento[] = "AAAAA\0\0CEEEEIIII\0NOOOOO\0\0UUUU";

char LetraSemAcento(quint8 byte)
{
    // Lower case is looked up through its capital: 0xE7 becomes 0xC7, entry 7, "C", and returns as
    // "c".
    const quint8 maiuscula = byte >= 0xE0 ? byte - 0x20 : byte;
    // 0xDC is the last entry of the table, so this also keeps the index within it.
    if (maiuscula < 0xC0 || maiuscula > 0xDC)
        return 0;
    const char letra = semAcento[maiuscula - 0xC0];
    // A 0 stays 0 in lower case too, so that the caller can still tell that there is no letter.
    return letra && byte >= 0xE0 ? char(letra + ('a' - 'A')) : letra;
}

} // namespace

QByteArray MontaFrameMecaf(QByteArrayView cmd)
{
    // "32" goes out as STX ESC $ 3 2 ETX. Nothing in the command is escaped, so an ETX inside it
    // would end the frame early.
    return QByteArray(1, STX) + ESC + '$' + cmd.toByteArray() + ETX;
}

QByteArray TextoDaRespostaMecaf(const QByteArray& resposta)
{
    // A reply too short to hold both frame bytes gives empty text, which is neither accepted nor
    // refused.
    return resposta.size() < 2 ? QByteArray() : resposta.mid(1, resposta.size() - 2);
}

int CodigoDaRespostaMecaf(const QByteArray& texto)
{
    bool numero = false;
    // Index 5 here is position 6 of the reply: "-000033" gives 33. Shorter text gives 0, which has
    // no row in the table.
    const int codigo = texto.mid(5, 2).toInt(&numero);
    return numero ? codigo : 0;
}

bool ComandoComDadosMecaf(QByteArrayView cmd)
{
    // Prefixes are compared, so "34M" covers the query of any register. Without this test, data
    // starting with "01" would pass for the warning that paper is low.
    return std::ranges::any_of(comandosComDados, [&](const char* comando) { return cmd.startsWith(comando); });
}

QString TextoDoErroMecaf(int codigo)
{
    // Codes without a row, such as 8, get the general message with their number.
    const char* texto = CodigoDe(recusas, codigo, nullptr);
    return texto ? QString::fromUtf8(texto) : "Erro retornado pelo ECF: " + QString::number(codigo);
}

QByteArray ImprimivelMecaf(QByteArray texto)
{
    for (char& byte : texto) {
        const quint8 valor = quint8(byte);
        // Letters come first, since the range test below would blank them as bytes above 0x7E. The
        // comparisons use the unsigned value because char may be signed.
        if (const char letra = LetraSemAcento(valor))
            byte = letra;
        else if (valor != '\b' && valor != '\n' && valor != '\r' && (valor < 0x20 || valor > 0x7E))
            byte = ' ';
    }
    return texto;
}

QByteArray TrocaNulos(QByteArray texto)
{
    return texto.replace('\0', ' ');
}

} // namespace velvora::ecf
