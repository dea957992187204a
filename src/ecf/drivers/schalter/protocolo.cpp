/*
 * Turns command bytes into frames for the line, and reply bytes into a verdict, an amount or a
 * message for the operator. One check-byte routine serves both directions, so a sent frame and a
 * received block are held to the same sum. A reply is first reduced to its answer code; that code
 * then selects either the test of a data block or the lookup of an error text. The functions keep
 * no state between calls, and the error table they share is constant.
 */
#include "ecf/drivers/schalter/protocolo.h"

#include "base/numeros.h"
#include "ecf/kit/montador.h"

namespace velvora::ecf {
namespace {

using namespace schalter;

struct ErroSchalter {
    int codigo;
    const char* texto;
    /// When set, the text goes on with the code and then these words.
    const char* aposCodigo = nullptr;
};

constexpr const char* fecha = ")";
constexpr const char* semRelogio = "). Será necessária uma Intervenção Técnica.";

// Sorted by code.
constexpr ErroSchalter erros[] = {
    {2, "Impressora não responde."},
    {65, "Comando não permitido com a Impressora EM VENDA."},
    {68, "Cabeçalho de Venda já impresso"},
    {69, "Cabeçalho de Venda ainda não foi impresso"},
    {70, "Valor da venda do Item é inválido"},
    {73, "Valor Total de Pagamentos‚ inferior ao Total da Venda  Erro:(", fecha},
    {79, "Checksum errado. Comando inválido"},
    {80, "A palavra \"TOTAL\" não pode ser enviada para a Impressora"},
    {81, "Papel próximo do fim."},
    {86, "Nao houve nenhum pagamento. Impossível fechar o cupom."},
    {87, "Cupom já totalizado"},
    {88, "Não é possível cancelar VENDA, pois ainda não foi iniciada."},
    {89, "Comando incompleto"},
    {90, "Cupom ainda está aberto. Termine a venda primeiro, ou cancele-a."},
    {91, "Impossivel cancelar. Ultimo documento não é um Cupom Fiscal."},
    {92, "Aliquota nao programada  Erro:(", fecha},
    {94, "Aliquota nao programada  Erro:(", fecha},
    {99, "Impressora em Intervenção Técnica"},
    {100, "Impressora em periodo de Venda. É necessário a impressão de uma REDUÇAO Z"},
    {101, "Comando permitido somente sob Intervenção Técnica"},
    {102, "Desconto Inválido, Item já possui desconto"},
    {103, "Número de linhas comerciais excedido (8)"},
    {107, "Comando inexistente"},
    {108, "Não houve fechamento do dia Efetue uma Redução Z"},
    {110, "Data/Hora Inválida (", fecha},
    {111,
     "Somente é permitida a alteração da hora para mais ou menos uma hora, uma vez por dia e após a Redução Z. "
     "(Horario de verão) Erro: (",
     fecha},
    {112, "Aliquota nao programada  Erro:(", fecha},
    {113, "Fechamento do dia anterior não foi realizado. Efetue uma REDUÇÃO Z para imprimir as Vendas de HOJE."},
    {114, "Dia já foi fechado (REDUÇÃO Z). Impossível vender hoje Impressora bloqueada até amanha"},
    {115, "Dia já foi fechado REDUÇÃO Z já foi efetuada"},
    {116,
     "Somente é permitida a alteração da hora para mais ou menos uma hora, uma vez por dia e após a Redução Z. "
     "(Horario de verão) Erro: (",
     fecha},
    {118, "Valor Total de Pagamentos‚ inferior ao Total da Venda  Erro:(", fecha},
    {126, "Comando fora da sequencia"},
    {132, "Houve uma queda de energia"},
    {133, "Data/Hora Inválida (", fecha},
    {136, "Parâmetros de Venda de Produtos errados (", fecha},
    {137, "Valor da Venda muito alto"},
    {138, "Relógio fora de operação (", semRelogio},
    {141, "Parâmetros de Venda de Produtos errados (", fecha},
    {144, "Cupom Vinculado Pendente. Utilize a rotina CorrigeEstadoErro"},
    {146, "Não há Cupom Vinculado pendente"},
    {147,
     "Somente é permitida a alteração da hora para mais ou menos uma hora, uma vez por dia e após a Redução Z. "
     "(Horario de verão) Erro: (",
     fecha},
    {148, "Relógio fora de operação (", semRelogio},
    {149, "Nenhuma forma de pagamento foi programada"},
};

// The lookup in TextoDoErroSchalter is a binary search, which misses entries in an unsorted table.
// An entry added out of place stops the build here.
static_assert(std::ranges::is_sorted(erros, {}, &ErroSchalter::codigo));

// The remainder lies in 0 to 255, so the subtraction gives 1 to 256, and the cast turns 256 into
// 0. ESC and "f" alone sum to 27 + 102 = 129, which gives 127.
quint8 Verificador(QByteArrayView corpo)
{
    return quint8(256 - SomaDosBytes(corpo) % 256);
}

} // namespace

QByteArray MontaFrameSchalter(QByteArrayView cmd)
{
    // The test must come before front(), which needs at least one byte.
    if (cmd.isEmpty())
        return {};
    // The leading "n" is part of what is sent, and this form carries no check byte.
    if (cmd.front() == linhaDeTexto)
        return ESC + cmd.toByteArray() + '\r';
    // The frame starts as a QByteArray because ESC + 'f' would add two chars as integers.
    QByteArray quadro = QByteArray(1, ESC) + 'f' + cmd.toByteArray();
    return quadro + char(Verificador(quadro));
}

bool BlocoSchalterValido(QByteArrayView bloco)
{
    // The size is tested first, so the indexing and back() below have bytes to read. The last byte
    // is compared unsigned, since char may be signed.
    return bloco.size() >= 3 && bloco[0] == ESC && bloco[1] == 'f' &&
           quint8(bloco.back()) == Verificador(bloco.chopped(1));
}

int CodigoDaRespostaSchalter(QByteArrayView resposta, bool tamanhoConhecido)
{
    if (resposta.isEmpty() || (!tamanhoConhecido && resposta.size() != 1))
        return 0;
    // A data block starts with ESC, 0x1B or 27, which is the value of codigoDeBloco, so a block of
    // known length yields that code by itself. The cast keeps codes above 127, such as 149, from
    // turning negative.
    return quint8(resposta.front());
}

QString TextoDoValorSchalter(const QByteArray& campo)
{
    return QString::fromLatin1(campo).remove('.').trimmed();
}

Currency ValorSchalter(const QByteArray& campo)
{
    return LerCurrency(TextoDoValorSchalter(campo)).value_or(Currency());
}

QString TextoDoErroSchalter(int codigo, const QString& modelo)
{
    // The search stops at the first code not below the one asked for: 66 lands on the entry of 68,
    // and 150 on the end. Hence both tests before the entry is used.
    const auto erro = std::ranges::lower_bound(erros, codigo, {}, &ErroSchalter::codigo);
    if (erro == std::end(erros) || erro->codigo != codigo)
        return "Erro na impressora " + modelo + " (" + QString::number(codigo) + ")";
    const QString texto = QString::fromUtf8(erro->texto);
    // Code 92 gives "Aliquota nao programada  Erro:(92)"; an entry without closing words shows its
    // text alone.
    return erro->aposCodigo ? texto + QString::number(codigo) + QString::fromUtf8(erro->aposCodigo) : texto;
}

} // namespace velvora::ecf
