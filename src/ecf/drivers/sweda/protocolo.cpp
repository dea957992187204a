/*
 * Frames commands and interprets replies as plain functions over byte arrays, with no port access
 * and no state kept between calls. An incoming reply can be tested for its end, stripped of
 * surrounding control bytes and then decoded into a code, error text, paper flags or sequence.
 * Long answers are cut into lines separately, and the model letter and firmware version are mapped
 * to a generation that selects reply layouts elsewhere in the driver.
 */
#include "ecf/drivers/sweda/protocolo.h"

#include "ecf/device/ascii.h"

namespace velvora::ecf::sweda {
namespace {

constexpr const char* verifique = "\r\nVerifique:\r\n- A impressora está ligada ? \r\n- A tampa está aberta ?\r\n"
                                  "- Os cabos estão conectados ?";

struct Familia {
    char letra;
    const char* nome;
};

constexpr Familia familias[] = {
    {'A', "7000-III"},
    {'B', "7000-I / 9000-I"},
    {'C', "7000-II / 9000-IIE"},
    {'D', "7000-IE / 9000-IE"},
    {'E', "7000-IEE / 9000-II"},
    {'F', "9000-IIIE"},
    {'G', "ST1000"},
    {'H', "ST100"},
    {'I', "ST200"},
    {'J', "ST120"},
};

// Positions count from 1, and one outside the text gives a null character, so short replies can be
// tested without checking their size.
char Em(const QByteArray& texto, qsizetype posicao)
{
    return posicao >= 1 && posicao <= texto.size() ? texto[posicao - 1] : '\0';
}

} // namespace

QByteArray MontaFrameSweda(const QByteArray& comando)
{
    return QByteArray(1, ascii::ESC) + '.' + comando + '}';
}

// ESC opens a frame and '}' closes it, so neither may occur inside a text. Each becomes one space,
// which keeps the length and the field positions.
QByteArray SemControlesSweda(QByteArray texto)
{
    for (char& byte : texto)
        if (byte == '}' || byte == ascii::ESC)
            byte = ' ';
    return texto;
}

// The closing brace may be followed by CR LF, by one other byte or by nothing; a brace further
// back doesn't end the reply.
bool RespostaCompletaSweda(const QByteArray& resposta)
{
    return resposta.size() >= 3 && (resposta.endsWith("}\r\n") || resposta.right(2).contains('}'));
}

QByteArray LimparRespostaSweda(const QByteArray& recebido)
{
    qsizetype inicio = 0;
    // The cast to unsigned keeps accented bytes from comparing as negative and being dropped as
    // blanks.
    while (inicio < recebido.size() && quint8(recebido[inicio]) <= ' ')
        ++inicio;
    QByteArray resposta = recebido.mid(inicio);
    while (resposta.endsWith('\r') || resposta.endsWith('\n'))
        resposta.chop(1);
    // Silence is turned into a refusal, so the decoder takes its ".-" branch with code 0001.
    return resposta.isEmpty() ? QByteArray(".-0001^TIMEOUT") : resposta;
}

RespostaSweda DecodificarRespostaSweda(const QByteArray& r, const QByteArray& ultimaSequencia, char modelo)
{
    RespostaSweda lida;
    bool verificar = false;
    // This seven-byte form must be tested first, since the general ".-P" branch would match it
    // too.
    if (r.startsWith(".-P00") && r.size() == 7) {
        verificar = true;
        lida.codigo = r.mid(2, 4);
        if (r[5] == '2')
            lida.erro = "Comando não foi enviado a Impressora.";
        else if (r[5] == '6')
            lida.erro = "Não foi recebida a resposta da Impressora.";
    } else if (r.startsWith(".-P")) {
        lida.codigo = r.mid(2, 4);
        QByteArray status{1, Em(r, 4)};
        // Model B leaves position 5 out of the status, so a digit there raises no error for it.
        if (modelo != 'B')
            status += Em(r, 5);
        status += Em(r, 6);
        // When several digits are present, 1 wins over 2 and 2 over 6.
        if (status.contains('1')) {
            lida.erro = "Impressora fora de linha\r\n";
            verificar = true;
        } else if (status.contains('2')) {
            lida.erro = "Time-out de Transmissao\r\n";
            verificar = true;
        } else if (status.contains('6')) {
            lida.erro = "Impressora não está pronta para aceitar novo comando\r\n";
            verificar = true;
        }
        if (Em(r, 6) == '5') {
            // With the last command's sequence in the reply, the paper end is an error that
            // replaces any earlier text; with another sequence it is only a low-paper warning. The
            // fimDePapel flag stays off if a connection fault was found as well.
            if (r.mid(8, 4) == ultimaSequencia) {
                lida.erro = "FIM DE PAPEL";
                lida.fimDePapel = !verificar;
            } else {
                lida.poucoPapel = true;
            }
        }
    } else if (r.startsWith(".-")) {
        lida.codigo = r.mid(2, 4);
        // Skips the six-character prefix and the closing brace: ".-0012ABC}" leaves ABC.
        lida.erro = QString::fromLatin1(r.mid(6, r.size() - 7));
    } else if (r.startsWith(".+")) {
        lida.sequencia = r.mid(2, 4);
    }
    if (verificar)
        lida.erro += verifique;
    return lida;
}

// Each '}' ends a line, and a ".+" within it is cut off with its four sequence characters and
// whatever precedes it. So ".+0001abc}.+0002def}.]}" gives abc and def. A last piece without a
// brace is kept, as happens when the answer was broken off.
QByteArrayList LinhasDaRespostaLonga(QByteArray texto)
{
    texto.replace(".]}", "");
    QByteArrayList linhas;
    for (qsizetype inicio = 0; inicio < texto.size();) {
        qsizetype fim = texto.indexOf('}', inicio);
        if (fim < 0)
            fim = texto.size();
        const qsizetype mais = texto.indexOf(".+", inicio);
        // A ".+" beyond this brace belongs to a later line and must not be cut here.
        if (mais < 0 || mais > fim)
            linhas << texto.mid(inicio, fim - inicio);
        else
            linhas << texto.mid(mais + 6, std::max<qsizetype>(fim - mais - 6, 0));
        inicio = fim + 1;
    }
    return linhas;
}

QString FamiliaSweda(char letra)
{
    for (const Familia& familia : familias)
        if (familia.letra == letra)
            return familia.nome;
    return "???";
}

GeracaoSweda DetectarGeracaoSweda(char letra, QString versao)
{
    using enum TVEVaECFSwedaVersao;
    if (versao == "1.A")
        versao = "1.0";
    bool numero = false;
    const double valor = versao.trimmed().toDouble(&numero);
    // Compares versions as tenths, so 1.1 is 11; the small addition keeps a product just under a
    // whole number from being truncated to the one below.
    const int n = numero ? int(valor * 10 + 1e-9) : 0;
    if (n == 0 || letra < 'A' || letra > 'Z')
        return {};
    // Letters A to E are split by version: below 1.0 is swdA, 1.0 and 1.1 are swdB, and later ones
    // swdC. F is swdD and the remaining letters swdST, whatever the version.
    if (letra <= 'E') {
        if (n < 10)
            return {swdA, true, false, " (A)"};
        if (n <= 11)
            return {swdB, n == 10, false, " (B)"};
        return {swdC, false, false, " (C)"};
    }
    if (letra == 'F')
        return {swdD, false, false, " (D)"};
    return {swdST, false, true, " (ST)"};
}

} // namespace velvora::ecf::sweda
