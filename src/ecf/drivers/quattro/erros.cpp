/*
 * Turns a refusal from the printer into a number and that number into a Portuguese message. The
 * exchange in quattro.cpp first hands the raw reply to one function to get the code, then passes
 * that code to the other for its text. Both are stateless, and the text lookup rests on a
 * compile-time table that has to stay in ascending order of code. Neither reports a failure by
 * throwing: an unreadable code comes back as an empty optional and an unlisted one as an empty
 * string, and the caller decides what each means.
 */
#include "ecf/drivers/quattro/erros.h"

#include <algorithm>
#include <optional>

namespace velvora::ecf::quattro {
namespace {

// A plain aggregate of literals, so that the whole table can be constexpr and be checked while
// compiling.
struct ErroQuattro {
    int codigo;
    // Becomes a QString through its const char* constructor, which decodes UTF-8; the accents
    // survive only while this source is stored in that encoding.
    const char* texto;
};

/// By code.
constexpr ErroQuattro erros[] = {
    {2, "O parâmetro de código enviado no comando não pode ser zero."},
    {3, "O parâmetro de valor enviado no comando possui caracteres não numéricos."},
    {4, "O parâmetro de quantidade enviado no comando não pode ser zero."},
    {5, "O primeiro dígito do parâmetro deve ser obrigatoriamente zero."},
    {6, "O valor informado no comando não pode ser zero."},
    {7, "Foi detectado um byte não alfanumérico."},
    {8, "O parâmetro informado só possui espaços ou zeros"},
    {9, "O código de tributação não é válido."},
    {10, "O código de tributação não foi programado."},
    {11, "No há documento para autenticar."},
    {12, "O comando não foi terminado corretamente"},
    {13, "O preço total do item não pode ser zero."},
    {14, "O cabeçalho não foi programado"},
    {15, "O relógio não foi programado."},
    {16, "O número do caixa não foi programado."},
    {17, "O cupom está aberto."},
    {18, "O desconto não pode ser maior ou igual ao total."},
    {19, "A operação comandada não é permitida."},
    {20, "Código do par Contador/Totalizador é inválido."},
    {23, "Código de indicador inválido"},
    {25, "Número de linhas maior que 10."},
    {26, "Parâmetro diferente de “S”ou “N”."},
    {27, "A porcentagem não confere."},
    {28, "O cupom não está aberto."},
    {29, "Não está em intervenção técnica."},
    {31, "Taxa não pode ser zero ou espaços."},
    {32, "O comando deve ser terminado com 4 zeros."},
    {33, "A Tabela está completa."},
    {34, "Primeiro caracter diferente de “T” ou “S”"},
    {35, "Código de tributação inválido."},
    {36, "O valor não é válido."},
    {37, "A legenda não é válida."},
    {38, "O número da redução não é válido."},
    {39, "Registro não encontrado."},
    {40, "Não pode autenticar."},
    {42, "Comando não pode ser realizado neste modo de operação."},
    {43, "É preciso tirar leitura X."},
    {44, "É preciso executar redução Z."},
    {45, "Não é possível executar duas reduções no mesmo dia."},
    {49, "Comando permitido somente antes da primeira venda."},
    {50, "Não é permitido entrar no horário de verão das 23 às 24h."},
    {51, "Não é permitido sair do horário de verão das 24h à 1h."},
    {52, "Venda Bruta diária excederia 12 dígitos após o comando ou o valor total do item tem mais de 11 dígitos."},
    {53, "Número de caracteres ímpar."},
    {54, "Caracteres inválidos."},
    {55, "Modalidade de pagamento não ativa."},
    {56, "Acréscimo maior que o total."},
    {57,
     "Contador/Totalizador não fiscal desativado ou Tentativa de acumular em totalizadores não fiscais positivos e negativos no mesmo comprovante não fiscal."},
    {58, "Número de modalidades de pagamento maior que 10."},
    {59, "Cupom já foi totalizado. Falta fechar."},
    {60, "Não pode executar cancelamento."},
    {61, "O dia já foi encerrado."},
    {62, "O cupom está sendo totalizado."},
    {63, "A data é inválida."},
    {64, "Cupom com acumulador negativo não pode ser totalizado."},
    {65, "Comando válido apenas em cupom não fiscal."},
    {66, "Comando válido apenas em cupom fiscal."},
    {67, "Só é permitido um lançamento (ESC.07) em um comprovante não-fiscal"},
    {68, "Impressora sem papel."},
    {69, "Ocorreu falta de energia durante execução de comando."},
    {70, "A palavra TOTAL não é permitida."},
    {71, "Acerto de relógio no modo venda só pode ser feita com data igual."},
    {72, "Acerto de relógio em venda só até 5 minutos."},
    {73, "Acerto de relógio em venda só uma vez após a redução."},
    {75, "Já se encontra no horário de verão"},
    {76, "Já saiu do horário de verão"},
    {77, "Comando não-definido"},
    {78, "COO informado não consta na tabela"},
    {79, "Mais de 2 minutos dentro do Comprovante Vinculado"},
    {80, "<esc>.08 não é aceito neste modo"},
    {81, "Mais de 10 minutos dentro do relatório gerencial"},
    {83, "Item a cancelar não existe"},
    {84, "Item já foi cancelado"},
    {85, "Comando com tamanho errado"},
    {86, "Tabela de Vinculados vazia"},
    {87,
     "Cancelamento de item em cupom com acréscimo / Apenas um acréscimo por cupom / Apenas um desconto no subtotal por cupom / Nenhum item após acréscimo ou desconto no subtotal."},
    {88, "Comando não aceito em cupom vinculado"},
    {89, "Comando não aceito em relatório gerencial"},
    {90, "Não há Segunda via para imprimir"},
    {91, "Tipo de modalidade de pagamento não existe/ Tipo de parâmetro do comando não existe."},
    {92, "Valor do cheque não pode ser nulo ou valor não cabe no extenso."},
    {93, "Layout do cheque é inválido ou mecanismo de impressão do cheque não está disponível."},
    {94, "Não pode sair do horário de verão : existe uma redução com menos de uma hora de diferença."},
    {95, "Segunda via do comprovante não fiscal vinculado já foi impressa."},
    {96, "Erro na gravação de modelo com cheque"},
    {97, "Desconto em ISS desabilitado / Desconto maior que o valor tributado."},
    {98, "Impressora não está respondendo."},
};

// The binary search below needs this order, so a row added out of place stops the build. Gaps are
// fine, as between 20 and 23. Equal neighbours would also pass this check, and the search would
// then return the first of them.
static_assert(std::ranges::is_sorted(erros, {}, &ErroQuattro::codigo));

} // namespace

// Finds the row by binary search. The empty result is a signal, not an error: EnviaComando_ECF
// then shows the words the printer itself sent.
QString TextoDoErroQuattro(int codigo)
{
    // Yields the first row whose code is not below the one sought, which need not be the same
    // code: 21 lands on the row of 23, and 99 lands on the end.
    const auto erro = std::ranges::lower_bound(erros, codigo, {}, &ErroQuattro::codigo);
    // The end test has to come first, since the end cannot be dereferenced. The comparison then
    // rejects a near miss such as 21 landing on 23.
    return erro != std::end(erros) && erro->codigo == codigo ? QString(erro->texto) : QString();
}

// Reads the code from the tail of the reply, so the length of the printer's message before it does
// not matter.
std::optional<int> CodigoDaRecusaQuattro(const QByteArray& resposta)
{
    // A failed toInt returns 0, so only this flag tells a field that is not a number from a real
    // zero.
    bool numero = false;
    // Drops the last byte, keeps up to three before it and trims the padding: a reply ending in
    // "ERRO:         98}" leaves " 98", then "98", then 98. The min makes the cut zero for an
    // empty reply, because chopped must not remove more than there is.
    const int codigo = resposta.chopped(std::min<qsizetype>(resposta.size(), 1)).right(3).trimmed().toInt(&numero);
    return numero ? std::optional<int>(codigo) : std::nullopt;
}

} // namespace velvora::ecf::quattro
