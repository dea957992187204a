/*
 * Translates the status bytes of a printer's reply into a list of errors, where an empty list
 * means that nothing was refused. MFD printers give one numbered code in ST3, while older ones set
 * bits in ST1 and ST2, several of which can be on at once. ErrosBematech chooses between the two
 * readings by generation. The paper conditions are asked separately, because they can hold even
 * when the command itself was accepted.
 */
#include "ecf/drivers/bematech/erros.h"

#include "base/codigos.h"
#include "ecf/kit/status.h"

namespace velvora::ecf {
namespace {

// Indexed by bit position in ErrosDaAntiga, so entry n must describe bit n and all eight must be
// there. Not every bit is a failure: an open coupon is a state and little paper a warning, which
// is why that function filters these two. VendeItem also relies on bit 2, to learn that a command
// does not exist.
constexpr BitDeStatus st1[] = {
    {0, "Número de parâmetros de CMD inválido"},
    {1, "Cupom aberto"},
    {2, "Comando inexistente"},
    {3, "Primeiro dado de CMD não foi ESC (27d)"},
    {4, "Impressora em erro"},
    {5, "Erro no relógio"},
    {6, "Pouco papel"},
    {7, "Fim de papel"},
};

// Indexed by bit position like st1, with the same need for eight entries in order. No bit of this
// byte is filtered: each one that is on becomes an error.
constexpr BitDeStatus st2[] = {
    {0, "Comando não executado"},      {1, "CGC/IE do proprietário não programados"},
    {2, "Cancelamento não permitido"}, {3, "Capacidade de alíquotas programáveis lotada"},
    {4, "Alíquota não programada"},    {5, "Erro na Memória RAM CMOS não volátil"},
    {6, "Memória fiscal lotada"},      {7, "Tipo de parâmetro de CMD inválido"},
};

// This and the next two are bit positions in ST1 and must agree with the entries of st1. The open
// coupon has another position here than in the flags that CancelaCupom reads, so the two constants
// of this name cannot be exchanged.
constexpr int bitDoCupomAberto = 1;
constexpr int bitDoPoucoPapel = 6;
constexpr int bitDoFimDePapel = 7;
// This and the next are whole ST3 codes, not bits. They must agree with entries 11 and 2 of
// textosST3.
constexpr int st3SemPapel = 11;
constexpr int st3Desconhecido = 2;

/// Sorted by code, which is also the index.
constexpr Codificado<int> textosST3[] = {
    {0, "Comando ok"},
    {1, "Comando inválido"},
    {2, "Erro desconhecido"},
    {3, "Número de parâmetro inválido"},
    {4, "Tipo de parâmetro inválido"},
    {5, "Todas alíquotas já programadas"},
    {6, "Totalizador não fiscal já programado"},
    {7, "Cupom fiscal aberto"},
    {8, "Cupom fiscal fechado"},
    {9, "ECF ocupado"},
    {10, "Impressora em erro"},
    {11, "Impressora sem papel"},
    {12, "Impressora com cabeça levantada"},
    {13, "Impressora off line"},
    {14, "Alíquota não programada"},
    {15, "Terminador de string faltando"},
    {16, "Acréscimo ou desconto maior que o total do cupom fiscal"},
    {17, "Cupom fiscal sem item vendido"},
    {18, "Comando não efetivado"},
    {19, "Sem espaço para novas formas de pagamento"},
    {20, "Forma de pagamento não programada"},
    {21, "Índice maior que número de forma de pagamento"},
    {22, "Formas de pagamento encerradas"},
    {23, "Cupom não totalizado"},
    {24, "Comando maior que 7f"},
    {25, "Cupom fiscal aberto e sem item"},
    {26, "Cancelamento não imediatamente após"},
    {27, "Cancelamento já efetuado"},
    {28, "Comprovante de crédito ou débito não permitido ou já emitido"},
    {29, "Meio de pagamento não permite tef"},
    {30, "Sem comprovante não fiscal aberto"},
    {31, "Comprovante de crédito ou débito já aberto"},
    {32, "Reimpressão não permitida"},
    {33, "Comprovante não fiscal já aberto"},
    {34, "Totalizador não fiscal não programado"},
    {35, "Cupom não fiscal sem item vendido"},
    {36, "Acréscimo e desconto maior que total cnf"},
    {37, "Meio de pagamento não indicado"},
    {38, "Meio de pagamento diferente do total de recebimento"},
    {39, "Não permitido mais de uma sangria ou suprimento"},
    {40, "Relatório já programado"},
    {41, "Relatório gerencial não programado"},
    {42, "Relatório gerencial não permitido"},
    {43, "Mfd não inicializada"},
    {44, "Mfd ausente"},
    {45, "Mfd sem número de série"},
    {46, "Mfd já inicializada"},
    {47, "Mfd lotada"},
    {48, "Cupom não fiscal aberto"},
    {49, "Memória fiscal desconectada"},
    {50, "Memória fiscal sem número de série da mfd"},
    {51, "Memória fiscal lotada"},
    {52, "Data inicial inválida"},
    {53, "Data final inválida"},
    {54, "Contador de redução z inicial inválido"},
    {55, "Contador de redução z final inválido"},
    {56, "Erro de alocação"},
    {57, "Dados do RTC incorretos"},
    {58, "Data anterior ao último documento emitido"},
    {59, "Fora de intervenção técnica"},
    {60, "Em intervenção técnica"},
    {61, "Erro na memória de trabalho"},
    {62, "Já houve movimento no dia"},
    {63, "Bloqueio por RZ"},
    {64, "Forma de pagamento aberta"},
    {65, "Aguardando primeiro proprietário"},
    {66, "Aguardando RZ"},
    {67, "Ecf ou loja igual a zero"},
    {68, "Cupom adicional não permitido"},
    {69, "Desconto maior que total vendido em ICMS"},
    {70, "Recebimento não fiscal nulo não permitido"},
    {71, "Acréscimo ou desconto maior que total não fiscal"},
    {72, "Memória fiscal lotada para novo cartucho"},
    {73, "Erro de gravação na MF"},
    {74, "Erro de gravação na MFD"},
    {75, "Dados do RTC anteriores ao último documento armazenado"},
    {76, "Memória fiscal sem espaço para gravar leituras da MFD"},
    {77, "Memória fiscal sem espaço para gravar versão do SB"},
    {78, "Descrição igual a default não permitido"},
    {79, "Extrapolado número de repetições permitidas"},
    {80, "Segunda via do comprovante de crédito ou débito não permitido"},
    {81, "Parcelamento fora da sequência"},
    {82, "Comprovante de crédito ou débito aberto"},
    {83, "Texto com sequência de ESC inválida"},
    {84, "Texto com sequência de ESC incompleta"},
    {85, "Venda com valor nulo"},
    {86, "Estorno de valor nulo"},
    {87, "Forma de pagamento diferente do total da sangria"},
    {88, "Redução não permitida em intervenção técnica"},
    {89, "Aguardando RZ para entrada em intervenção técnica"},
    {90, "Forma de pagamento com valor nulo não permitido"},
    {91, "Acréscimo e desconto maior que valor do item"},
    {92, "Autenticação não permitida"},
    {93, "Timeout na validação"},
    {94, "Comando não executado em impressora bilhete de passagem"},
    {95, "Comando não executado em impressora de Cupom Fiscal"},
    {96, "Cupom Não Fiscal fechado"},
    {97, "Parâmetro não ASCII em campo ASCII"},
    {98, "Parâmetro não ASCII num em campo ASCII num"},
    {99, "Tipo de transporte inválido"},
    {100, "Data e hora inválida"},
    {101, "Sem relatório gerencial"},
    {102, "Número do totalizador não fiscal inválido"},
    {103, "Parâmetro de acréscimo ou desconto inválido"},
    {104, "Acréscimo ou desconto em sangria ou suprimento não permitido"},
    {105, "Número do relatório gerencial inválido"},
    {106, "Forma de pagamento fonte não programada"},
    {107, "Forma de pagamento destino não programada"},
    {108, "Estorno maior que forma pagamento"},
    {109, "Caracter numérico na codificação GT não permitido"},
    {110, "Erro na inicialização da MF"},
    {111, "Nome do totalizador em branco não permitido"},
    {112, "Data e hora anteriores ao último doc armazenado"},
    {113, "Parâmetro de acréscimo ou desconto inválido"},
    {114, "Item anterior aos trezentos últimos"},
    {115, "Item não existe ou já cancelado"},
    {116, "Código com espaços não permitido"},
    {117, "Descrição sem caracter alfabético não permitido"},
    {118, "Acréscimo maior que valor do item"},
    {119, "Desconto maior que valor do item"},
    {120, "Desconto em iss não permitido"},
    {121, "Acréscimo em item já efetuado"},
    {122, "Desconto em item já efetuado"},
    {123, "Erro na Memória Fiscal chamar credenciado"},
    {124, "Aguardando gravação na Memória Fiscal"},
    {125, "Caracter repetido na codificação do GT"},
    {126, "Versão já gravada na memória fiscal"},
    {127, "Estouro de capacidade no cheque"},
    {128, "Timeout na leitura do cheque"},
    {129, "Mês inválido"},
    {130, "Coordenada inválida"},
    {131, "Sobreposição de texto"},
    {132, "Sobreposição de texto no valor"},
    {133, "Sobreposição de texto no extenso"},
    {134, "Sobreposição de texto no favorecido"},
    {135, "Sobreposição de texto na localidade"},
    {136, "Sobreposição de texto no opcional"},
    {137, "Sobreposição de texto no dia"},
    {138, "Sobreposição de texto no mês"},
    {139, "Sobreposição de texto no ano"},
    {140, "Usando MFD de outro ECF"},
    {141, "Primeiro dado diferente de ESC ou 1C"},
    {142, "Não permitido alterar sem intervenção técnica"},
    {143, "Dados da última RZ corrompidos"},
    {144, "Comando não permitido no modo inicialização"},
    {145, "Aguardando acerto de relógio"},
    {146, "MFD já inicializada para outra memória fiscal"},
    {147, "Aguardando acerto do relógio ou desbloqueio pelo teclado"},
    {148, "Valor forma de pagamento maior que máximo permitido"},
    {149, "Razão social em branco"},
    {150, "Nome de fantasia em branco"},
    {151, "Endereço em branco"},
    {152, "Estorno de CDC não permitido"},
    {153, "Dados do proprietário iguais ao atual"},
    {154, "Estorno de forma de pagamento não permitido"},
    {155, "Descrição forma de pagamento igual já programada"},
    {156, "Acerto de horário de verão só imediatamente após Redução Z"},
    {157, "Intervenção técnica não permitida MF reservada para Redução Z"},
    {158, "Senha CNPJ inválida"},
    {159, "Timeout na inicialização de nova MF"},
    {160, "Dados da MFD não encontrados"},
    {161, "Sangria ou Suprimento devem ser únicos no comprovante não fiscal"},
    {162, "Índice da forma de pagamento nulo não permitido"},
    {163, "UF de destino inválida"},
    {164, "Tipo de transporte incompatível com a UF de destino"},
    {165, "Descrição do primeiro item do Bilhete de passagem diferente de “TARIFA”"},
    {166, "Aguardando impressão de cheque ou autenticação166  Aguardando impressão de cheque ou autenticação"},
    {167, "Programação de CNPJ e IE preenchido com espaços em branco não permitido"},
    {168, "Número de impressões da fita detalhe nesta intervenção técnica esgotado"},
    {169, "Cupom fiscal já sub-totalizado"},
    {170, "Cupom não sub-totalizado"},
    {171, "Acréscimo em sub-total já efetuado"},
    {172, "Desconto em sub-total já efetuado"},
    {173, "Acréscimo com valor nulo não permitido"},
    {174, "Desconto com valor nulo não permitido"},
    {175, "Cancelamento de acréscimo ou desconto em sub-total não permitido"},
    {176, "Data inválida"},
    {177, "Valor do cheque nulo não permitido"},
    {178, "Valor do cheque inválido"},
    {179, "Cheque sem a informação da localidade não permitido"},
    {180, "Cancelamento de acréscimo em item não permitido"},
    {181, "Cancelamento de desconto em item não permitido"},
    {182, "Número máximo de itens atingido"},
    {183, "Número do item nulo não permitido"},
    {184, "Mais que duas alíquotas diferentes no Bilhete de Passagem não permitido"},
    {185, "Acréscimo ou Desconto em item não permitido"},
    {186, "Cancelamento de acréscimo ou desconto em item não permitido"},
    {187, "Clichê já impresso"},
    {188, "Texto opcional do cheque excedeu o máximo de linhas permitido"},
    {189, "Impressão automática no verso não disponível neste equipamento"},
    {190, "Timeout na inserção do cheque"},
    {191, "Overflow na capacidade de texto do comprovante de débito ou crédito"},
    {192, "Programação de espaços entre cupons menor que o mínimo permitido"},
    {193, "Equipamento não possui leitor de cheque"},
    {194, "Programação de alíquota com valor nulo não permitido"},
    {195, "Erro nao documentado"},
    {196, "Parâmetro Baud Rate inválido"},
    {197, "Configuração permitida somente pela porta do fisco"},
    {198, "Valor total do item excede 11 dígitos"},
    {199, "Programação da moeda com espaços em branco não permitido"},
    {200, "Casa decimais devem ser programadas com 2 ou 3"},
    {201, "Erro não documento"},
    {202, "Identificação do consumidor não permitido para sangria ou suprimento"},
    {203, "Casas decimais em quantidade maior que permitida"},
    {204, "Casas decimais do unitário maior que a permitida"},
    {205, "Posição reservada para ICMS"},
    {206, "Posição reservada para ISSQN"},
    {207, "Todas as alíquotas com a mesma vinculação não permitida"},
    {208, "Data de embarque anterior à data de emissão"},
    {209, "Alíquota para ISSQN não permitida sem inicialização da Inscrição Municipal"},
    {210, "Pacote do clichê gráfico fora da seqüência"},
    {211, "Espaço para armazenamento do clichê gráfico esgotado"},
    {212, "Clichê gráfico não disponível para confirmação"},
    {213, "CRC do clichê gráfico diferente do informado"},
    {214, "Intervalo inválido"},
    {215, "Usuário já programado"},
    {216, "Troca de MFD não danificada não permitida"},
    {217, "Detectada abertura do equipamento"},
    {218, "Cancelamento de Acréscimo/Desconto não permitido"},
};
// Codes 0 to 218 make 219 entries, so a line added or dropped stops the build. Only the count is
// checked: two swapped lines or a repeated code would still compile, and the order has to be kept
// by hand. The size also serves as the limit in ErrosDaMFD, which therefore follows the table when
// it grows along with this number.
static_assert(std::size(textosST3) == 219);

// Gives at most one error, since ST3 holds a single code. ST1 and ST2 only tell whether there was
// a refusal at all; their separate bits are not reported.
QList<ErroBematech> ErrosDaMFD(const TVEVaECFBematechResposta& resposta)
{
    // Both signs are needed. With ST3 at 7 but ST1 and ST2 at zero, the code is not taken as a
    // refusal and the list is empty; the same goes for bits in ST1 with ST3 at 0, such as a paper
    // warning on a command that was carried out. The sum cannot wrap to zero, as it is made in
    // int: 128 + 128 gives 256.
    if (resposta.ST3 == 0 || resposta.ST1 + resposta.ST2 == 0)
        return {};
    // A code past the table is still a refusal.
    const int codigo = resposta.ST3 < std::size(textosST3) ? resposta.ST3 : st3Desconhecido;
    // The number shown is the one the printer sent, even when the text is the fallback. A code of
    // 230 gives "230" with "Erro desconhecido", so the real code is not lost, while 20 gives "20"
    // with "Forma de pagamento não programada".
    return {{QString::number(resposta.ST3), TextoST3Bematech(codigo)}};
}

// Collects every condition that is on, not just the first, since the bits are independent. Each
// error is named by byte and bit, so bit 4 of ST2 gives "ST2.4" with "Alíquota não programada".
QList<ErroBematech> ErrosDaAntiga(const TVEVaECFBematechResposta& resposta, bool pedidoDeStatus)
{
    QList<ErroBematech> erros;
    // Both bytes are walked together, so the list is ordered by bit and not by byte: with bit 7 of
    // ST1 and bit 0 of ST2 on, "ST2.0" comes before "ST1.7".
    for (int bit = 0; bit < 8; ++bit) {
        // Little paper never counts as an error here; PoucoPapelBematech reports it. An open
        // coupon is ignored only when the status was asked for, where it is a normal answer. With
        // bits 1 and 6 of ST1 on, a status request gives an empty list, and any other command
        // gives "ST1.1" alone. The end of paper, bit 7, is not ignored.
        const bool ignorado = bit == bitDoPoucoPapel || (bit == bitDoCupomAberto && pedidoDeStatus);
        if (Ligado(resposta.ST1, bit) && !ignorado)
            erros.append({QString("ST1.%1").arg(bit), st1[bit].texto});
        // The filter above applies to ST1 only. In ST2 the same positions, 1 and 6, are the
        // missing owner's registration and the full fiscal memory, which must be reported.
        if (Ligado(resposta.ST2, bit))
            erros.append({QString("ST2.%1").arg(bit), st2[bit].texto});
    }
    return erros;
}

} // namespace

// The generation must be that of the printer that answered, because the same bytes are read
// differently: an MFD reply is judged by its ST3 code, an older one by its bits without looking at
// ST3. pedidoDeStatus has an effect only on the older reading.
QList<ErroBematech> ErrosBematech(const TVEVaECFBematechResposta& resposta, GeracaoBematech geracao,
                                  bool pedidoDeStatus)
{
    return geracao == GeracaoBematech::MFD ? ErrosDaMFD(resposta) : ErrosDaAntiga(resposta, pedidoDeStatus);
}

// Needs no generation: either sign is enough, the bit in ST1 or code 11 in ST3. It can be true
// while ErrosBematech gives an empty list, for example on an MFD reply with bit 7 of ST1 on and
// ST3 at 0, so a caller that cares about paper has to ask both.
bool FimDePapelBematech(const TVEVaECFBematechResposta& resposta)
{
    return Ligado(resposta.ST1, bitDoFimDePapel) || resposta.ST3 == st3SemPapel;
}

// A warning and not a refusal: the bit by itself adds nothing to the list from ErrosBematech, in
// either generation, so this is the way to learn of it.
bool PoucoPapelBematech(const TVEVaECFBematechResposta& resposta)
{
    return Ligado(resposta.ST1, bitDoPoucoPapel);
}

// Looks the code up as it is, without the fallback of ErrosDaMFD, which replaces a code past the
// table before calling. Other callers have to allow for a code that has no text, as
// AnalisaRetornoBematech does with the same kind of lookup.
QString TextoST3Bematech(int codigo)
{
    return CodigoDe(textosST3, codigo);
}

} // namespace velvora::ecf
