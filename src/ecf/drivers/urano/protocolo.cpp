/*
 * Turns a command into the bytes to send and a status byte into a message. EnviaComando_ECF uses
 * the functions in turn: it frames the command, asks with the unframed text whether the answer is
 * raw, and if not, looks up the first byte. An empty message is its sign of success, so a code
 * that the table lacks must still give some text.
 */
#include "ecf/drivers/urano/protocolo.h"

#include <algorithm>

namespace velvora::ecf {
namespace {

using namespace urano;

struct ErroUrano {
    char codigo;
    const char* texto;
};

constexpr const char* gravacao = "Erro na gravação da Memoria Fiscal";
constexpr const char* desconto = "Desconto Inválido";

// Sorted by code.
constexpr ErroUrano erros[] = {
    {'\0', "Nenhuma resposta do ECF"},
    {'"', "Cancelamento inválido"},
    {'#', "Abertura do Dia inválida"},
    {'$', "Aliquota inexistente"},
    {'%', gravacao},
    {'\'', gravacao},
    {'(', "Impressora em intervenção técnica"},
    {')', gravacao},
    {'*', "Indice de Aliquota inválido"},
    {',', desconto},
    {'/', "Violaçao da memoria RAM"},
    {'0', "Comando aceito apenas durante Interveção Técnica"},
    {'2', "Fechamendo do dia (Redução Z) não realizada"},
    {'3', "Fechamendo do dia (Redução Z) já realizada"},
    {'4', "Comando fora da sequência"},
    {'5', "Venda não iniciada (Abra o Cupom)"},
    {'6', "Não houve pagamento"},
    {'7', "Cupom já totalizado"},
    {'8', "Comando inexistente"},
    {'9', "TimeOut de transmissão de Comando"},
    {'=', desconto},
    {'?', "Cancelamento de Cupom Inválido"},
    {'A', "Alteração do Horário de Verão não permitida nesse momento"},
    {'B', "Aliquota já programada"},
    {'E', "Memória fiscal cheia"},
    {'G', "Código de Produto inválido"},
    {'H', "Limite do Valor Total por Item ultrapassado"},
    {'I', "Cabeçalho já impresso"},
    {'J', "Alteração do Horário de Verão, somente após Redução Z"},
    {'K', "Alteração do Horário de Verão, permitida apenas 1 vez ao dia"},
    {'L', "Relógio Inconsistente"},
    {'R', "Falta Papel para autenticar documento"},
    {'S', "Não há item a descontar"},
    {'T', "Item a cancelar inexistente"},
    {'U', "Item já cancelado"},
    {'W', "Falta de Papel"},
    {'X', "Acrescimo no SubTotal inválido"},
    {'Y', "Desconto no SubTotal inválido"},
    {'[', "Total do Item Vendido resulta em Zero"},
    {']', "Indice de Forma de Pagamento inválido"},
    {'^', "Indice de Forma de Pagamento já programado"},
    {'`', "Limite de autenticação alcançado"},
    {'a', "Indice de Forma de Pagamento não programado"},
    {'b', "Valor Unitário inválido"},
    {'c', "Quantidade inválida"},
    {'d', "Aliquota inválida"},
    {'i', "Vinculado não encontrado"},
    {'j', "Valor da Aliquota inválido"},
    {'m', "Número de Vinculados por cupom, excedido"},
    {'n', "Vinculado cheio"},
    {'o', "Acrescimo financeiro não habilitado"},
};

// Whether char is signed depends on the platform; as quint8, codes from 0x80 up sort after the
// others everywhere. The order check and the search must both use it.
constexpr quint8 Codigo(const ErroUrano& erro)
{
    return quint8(erro.codigo);
}

// The binary search needs this order, so an entry added out of place stops the build.
static_assert(std::ranges::is_sorted(erros, {}, Codigo));

} // namespace

QByteArray MontaFrameUrano(QByteArrayView cmd)
{
    if (cmd.isEmpty())
        return {};
    // Starting from a QByteArray makes + append; ESC + 'f' alone would add two numbers. The
    // closing "XXXXX" must already be in cmd.
    return QByteArray(1, ESC) + 'f' + cmd.toByteArray();
}

bool ComandoBrutoUrano(QByteArrayView cmd)
{
    // Compares the command with its closing mark but before framing; with ESC and "f" in front,
    // neither test would match.
    return cmd == "23XXXXX" || cmd.startsWith("27");
}

QString TextoDoErroUrano(char codigo)
{
    if (codigo == semErro)
        return {};
    const auto erro = std::ranges::lower_bound(erros, quint8(codigo), {}, Codigo);
    // lower_bound gives the first code not below the one sought, so a match must be confirmed,
    // after the test for the end. Code '&' (38) lands on '\'' (39) and gives "Erro retornado pelo
    // ECF: 38".
    if (erro == std::end(erros) || erro->codigo != codigo)
        return "Erro retornado pelo ECF: " + QString::number(quint8(codigo)).rightJustified(2, '0');
    return QString::fromUtf8(erro->texto);
}

} // namespace velvora::ecf
