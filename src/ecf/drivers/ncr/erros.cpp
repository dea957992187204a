// The return codes of an NCR printer, by class and code. In classes 1 to 6 every code means the same; in the others
// each code that the printer uses has a row. A code whose own sentence the maker's manual does not give here is told
// by its class's subject and its number.
#include "ecf/drivers/ncr/erros.h"

#include <algorithm>
#include <span>

namespace velvora::ecf {
namespace {

// One row for each class. The list of codes decides whether a code is known at all; textos only
// supplies a better sentence for some of the known ones.
struct ClasseNCR {
    quint8 classe;
    const char* assunto;
    std::span<const quint8> codigos; ///< empty: any code, and the subject is the text
};

// A row here has effect only if its code is also in the list of its class, because
// TextoDoRetornoNCR checks the list first.
struct RetornoNCR {
    quint8 classe, codigo;
    const char* texto;
};

// clang-format off
constexpr quint8 c7[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12};
// These lists must be in ascending order, since they are searched with binary_search. The
// assertions below cover only the two tables, so a new code has to be put in its place by hand.
constexpr quint8 c8[] = {1};
// The gap matters: codes 4 to 252 of class 9 give an empty text.
constexpr quint8 c9[] = {0, 1, 2, 3, 253, 254, 255};
// Classes 8, 9 and 10 have a sentence for every code listed, so their subjects are not shown with
// a number.
constexpr quint8 c10[] = {0, 1, 3};
// Only 0, 253 and 254 have sentences; code 48, for one, gives "Configuração e programação do ECF,
// código 48."
constexpr quint8 c11[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 16, 32, 48, 49, 50, 51, 53, 64, 65, 66, 67, 68, 69, 80, 157, 158,
                          159, 179, 180, 181, 182, 183, 184, 186, 187, 188, 189, 190, 191, 204, 205, 206, 207, 222,
                          238, 246, 247, 248, 249, 251, 252, 253, 254, 255};
// Code 15, the printer at rest, is the "012/015" that the reading of subtotals takes as no open
// document.
constexpr quint8 c12[] = {4, 7, 9, 13, 14, 15, 227, 228, 229, 230, 231, 233, 234, 235, 238, 239, 240, 243, 245, 246,
                          247, 248, 249, 250, 251, 252, 253, 254, 255};
// Classes 14 and 15 have no row in the table below, so their codes give an empty text.
constexpr quint8 c13[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr quint8 c16[] = {0, 1, 2, 3, 4, 5, 8, 9, 10};
// No code of class 17 has a sentence of its own: each is told by the subject and its number.
constexpr quint8 c17[] = {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21};
// Code 27 is the refusal of an item whose total differs from quantity times price, which
// TotalDoItem's cut to the cent is there to match.
constexpr quint8 c18[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
constexpr quint8 c19[] = {1};
constexpr quint8 c20[] = {4, 7, 9, 13, 14, 255};
// Four of these have sentences: 64 and 65 for the paper roll, 133 for cheques and 144 for the
// CMC-7 reader.
constexpr quint8 c21[] = {18, 19, 20, 21, 27, 28, 29, 30, 31, 34, 35, 36, 37, 39, 40, 41, 42, 43, 44, 47, 64, 65, 80,
                          81, 82, 95, 96, 97, 98, 111, 131, 132, 133, 136, 137, 138, 144, 145, 146, 161, 162, 163, 164};
constexpr quint8 c22[] = {0, 1, 3, 4, 5, 6, 7, 8, 9};
// Codes 0 to 2 have sentences, while 17 and 33 fall back to the subject.
constexpr quint8 c23[] = {0, 1, 2, 17, 33};
constexpr quint8 c24[] = {1, 3, 8, 9, 17, 18, 64, 65, 66, 67, 70, 86, 87, 88, 160, 181};
constexpr quint8 c25[] = {145, 146, 149, 150, 151, 152, 153, 154, 155, 156};
constexpr quint8 c26[] = {1, 2, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35};
constexpr quint8 c27[] = {1};
constexpr quint8 c29[] = {1, 2, 3, 4, 5};
// Only code 2 has a sentence; the other seventeen come out as "Leiaute do cheque, código N."
constexpr quint8 c31[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr quint8 c32[] = {1};
// clang-format on

/// Sorted by class.
constexpr ClasseNCR classes[] = {
    {1, "Tamanho do parâmetro menor que o mínimo permitido.", {}},
    {2, "Tamanho do parâmetro maior que o máximo permitido.", {}},
    {3, "Conteúdo do parâmetro inválido.", {}},
    {4, "Falta parâmetro.", {}},
    {5, "Excesso de parâmetros.", {}},
    {6, "Caractere inválido no parâmetro.", {}},
    {7, "Comunicação entre o computador e o ECF", c7},
    {8, "Área da 2a via do Comprovante de Crédito ou Débito esgotada", c8},
    {9, "Dia de movimento e Reduções Z", c9},
    {10, "Comando ou texto inválido na seção corrente do documento", c10},
    {11, "Configuração e programação do ECF", c11},
    {12, "Estado do documento", c12},
    {13, "Ordem dos comandos no documento", c13},
    {16, "Relógio e horário de verão", c16},
    {17, "Registradores parciais", c17},
    {18, "Valores e números de sequência do documento", c18},
    {19, "Reinício da NVRAM", c19},
    {20, "Leituras manuais bloqueadas", c20},
    {21, "Memória Fiscal, papel, documentos, mecanismo de impressão, leitor de CMC-7 ou MFD", c21},
    {22, "Estouro numérico", c22},
    {23, "Caractere de controle, checksum, erro fatal ou MFD esgotada", c23},
    {24, "Falha de hardware ou de inicialização", c24},
    {25, "Modelos e registros da MFD", c25},
    {26, "Consistência com os registros da Memória Fiscal", c26},
    {27, "Chaves DIP", c27},
    {29, "Mecanismo de impressão", c29},
    {31, "Leiaute do cheque", c31},
    {32, "Velocidade da porta serial", c32},
};

/// Sorted by class and code.
constexpr RetornoNCR textos[] = {
    {7, 1, "Ocorreu erro no envio do pacote de comando."},
    {7, 2, "Ocorreu timeout na recepção da resposta do protocolo confirmando a recepção do pacote de comando."},
    {7, 3, "O pacote de comando recebido pelo ECF contém erro de protocolo ou checksum."},
    {7, 4,
     "Foi recebido um caractere de controle diferente de ACK, WAK e NAK como resposta a um pacote de comando "
     "enviado."},
    {7, 5, "Ocorreu erro no envio de uma solicitação de status."},
    {7, 6, "Ocorreu timeout na recepção da resposta de uma solicitação de status."},
    {7, 7,
     "Foi recebido um caractere de controle diferente de CAN, SOH e WAK como resposta a uma solicitação de "
     "status."},
    {7, 9, "Ocorreu erro no envio do pacote de sincronismo."},
    {7, 10, "Ocorreu timeout na recepção da resposta de um pedido de sincronismo."},
    {7, 11, "Foi recebido um caractere de controle diferente de SYN e WAK como resposta a um pedido de sincronismo."},
    {7, 12, "A porta serial não foi iniciada."},
    {8, 1,
     "A área destinada a armazenar as linhas para impressão da 2a via do Comprovante de Crédito ou Débito "
     "esgotou-se. O Comprovante de Crédito ou Débito deverá ser encerrado."},
    {9, 0, "O comando de Início do Dia não pode ser executado sem que o último dia de movimento seja reduzido."},
    {9, 1,
     "Sem a realização do comando Início do Dia, é permitida apenas a emissão de Leitura X e Leitura da Memória "
     "Fiscal."},
    {9, 2, "Esgotada a quantidade máxima de Reduções Z suportada pelo ECF."},
    {9, 3, "Esgotada a área da Memória Fiscal destinada a gravação de Reduções Z."},
    {9, 253,
     "Já passam de 2:00 hs da manhã do dia seguinte ao dia do movimento corrente. O início de um novo Cupom "
     "Fiscal, Comprovante Não Fiscal e Relatório Gerencial somente será permitido após a abertura de uma nova "
     "data de movimento."},
    {9, 254, "O horário do ECF é anterior ao horário mínimo programado para a emissão de Reduções Z."},
    {9, 255, "Já foi realizada uma Redução Z na data corrente."},
    {10, 0, "Comando inválido recebido pelo firmware."},
    {10, 1, "Não é possível a impressão de texto genérico na seção corrente do documento."},
    {10, 3, "Excedida a quantidade de avanços de linha na seção corrente do documento."},
    {11, 0, "É mandatório realizar o acerto do relógio interno do ECF."},
    {11, 253, "O comando enviado somente pode ser submetido ao ECF em Modo de Operação Fiscal."},
    {11, 254, "O comando enviado somente pode ser submetido ao ECF em Modo de Intervenção Técnica."},
    {12, 4, "O comando enviado não pode ser executado pois existe um Cupom Fiscal aberto."},
    {12, 14, "O comando enviado não pode ser executado pois existe um Relatório Gerencial aberto."},
    {12, 15, "O comando enviado não pode ser executado pois o ECF está em repouso."},
    {12, 250, "O limite máximo de 30 pagamentos por documento já foi atingido."},
    {13, 5, "Comando não pode ser executado em documentos ainda não totalmente pagos."},
    {16, 9, "A alteração do horário de verão somente é permitida imediatamente após a Redução Z."},
    {18, 2, "Desconto maior ou igual a venda líquida."},
    {18, 27, "O valor total do registro deve ser igual ao produto da quantidade pelo preço unitário."},
    {21, 64, "Fim de bobina."},
    {21, 65, "Bobina acabando."},
    {21, 133, "Modelo de ECF não realiza a impressão de cheques."},
    {21, 144, "Modelo de ECF não possui leitor de CMC-7."},
    {23, 0, "Caractere de controle inválido recebido no ECF."},
    {23, 1, "Checksum inválido no pacote recebido no ECF."},
    {23, 2, "ECF encontra-se em erro fatal."},
    {31, 2, "O tamanho do texto do favorecido é maior do que o espaço disponível para impressão."},
    {32, 1, "Velocidade da porta serial inválida."},
};

// lower_bound relies on this order, so a class added out of place stops the build instead of being
// missed at run time. Equal neighbours pass, and of two rows for one class only the first would be
// found.
static_assert(std::ranges::is_sorted(classes, {}, &ClasseNCR::classe));
// The class is compared first and the code only within it: {9, 255} comes before {10, 0}.
static_assert(std::ranges::is_sorted(textos, [](const RetornoNCR& a, const RetornoNCR& b) {
    return a.classe != b.classe ? a.classe < b.classe : a.codigo < b.codigo;
}));

} // namespace

// Finds the class, then checks the code against its list, then looks for a sentence. The result is
// the sentence, the subject with the number, or an empty string for a pair that is not in the
// tables.
QString TextoDoRetornoNCR(quint8 classe, quint8 codigo)
{
    // This gives the first row whose class is not lower than the one asked for, which may be
    // another class: 14 lands on the row of 16.
    const auto achada = std::ranges::lower_bound(classes, classe, {}, &ClasseNCR::classe);
    // The test for the end has to come first, as a class above 32 leaves no row to read.
    if (achada == std::end(classes) || achada->classe != classe)
        return {};
    // Classes 1 to 6 end here, whatever the code: 3 with any number gives "Conteúdo do parâmetro
    // inválido."
    if (achada->codigos.empty())
        return achada->assunto;
    // Without this check, class 7 code 8, which is not listed, would be reported as if the printer
    // used it.
    if (!std::ranges::binary_search(achada->codigos, codigo))
        return {};
    // A plain scan from the top, so this search does not itself depend on the order of textos.
    const auto texto = std::ranges::find_if(
        textos, [&](const RetornoNCR& linha) { return linha.classe == classe && linha.codigo == codigo; });
    if (texto != std::end(textos))
        return texto->texto;
    // Reached by a listed code without a sentence: class 22 code 4 gives "Estouro numérico, código
    // 4."
    return QString("%1, código %2.").arg(achada->assunto).arg(codigo);
}

} // namespace velvora::ecf
