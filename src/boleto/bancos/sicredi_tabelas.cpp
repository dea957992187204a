// Sicredi's return occurrences, and its reasons, which are texts of two characters ("07", "A1").
//
// Where the bank's manual gives a reason's code without its text, the reason is named by its code and what
// its group is about, so that no text says more than the bank does.
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/sicredi.h"
#include "boleto/boleto.h"

#include <map>

namespace velvora::boleto {
namespace {

// Turns the occurrence and reason codes of a Sicredi return into occurrence types and Portuguese
// texts, for CNAB 240 and CNAB 400. Occurrences are constant tables that Tabelas hands out by
// layout. Reasons go another way: Motivos240 and Motivos400 build lists of groups through Grupo,
// each tying occurrence types to finished texts, and CodMotivoTextoToDescricao searches them. Both
// entry points choose by layout, as the same code can mean different things in each: 24 is a
// withdrawal from the notary in this table and an entry rejected for its CEP in the next.
constexpr Ocorrencia ocorrencias240[] = {
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do desconto"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {36, toRetornoBaixaRejeitada, "36-Baixa Rejeitada"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título Dda Reconhecido Pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título Dda não Reconhecido Pelo Pagador"},
};

// Codes 24 and 27 also stand in the CNAB 240 table with other types: 27 is a rejected write-off
// here and a confirmed change of data there. Neither row can therefore move to the common table.
constexpr Ocorrencia ocorrencias400[] = {
    {10, toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Cooperativa de Crédito"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada Por Cep Irregular"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {29, toRetornoRejeicaoSacado, "29-Rejeição do Pagador"},
    {32, toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {33, toRetornoAlteracaoDadosNovaEntrada, "33-Confirmação de Pedido de Alteração de Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção em Carteira"},
    {35, toRetornoAceiteSacado, "35-Aceite do Pagador"},
};

// Rows that hold for both layouts. No code here is repeated in either layout's own table, so a
// code has one meaning per layout whichever table is searched first. Keep it so when adding a row.
constexpr Ocorrencia comuns[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação"},
    {9, toRetornoBaixado, "09-Baixa"},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento, "12-Confirmação do Recebimento Instrução de Abatimento"},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento,
     "13-Confirmação do Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento,
     "14-Confirmação do Recebimento Instrução Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após Baixa ou Liquidação Título não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação do Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação do Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEntradaEmCartorio, "23-Entrada de Título em Cartório"},
    {28, toRetornoDebitoTarifas, "28-Débito de Tarifas Custas"},
    {30, toRetornoAlteracaoDadosRejeitados, "30-Alteração Rejeitada"},
};

// The reasons of some occurrences: every code that the manual lists, by its two characters.
struct GrupoSicredi {
    // A type may stand in more than one group, as toRetornoBaixado does for CNAB 240. The search
    // then goes through those groups in list order.
    std::vector<TVEVaTipoOcorrencia> tipos;
    // Holds the whole text to show, code and separator included. Numeric keys need their leading
    // zero, because the search pads numbers to two digits: a key "7" would not be found for a
    // return's "07".
    std::map<QString, QString> textos;
    /// A code that is no number and that the group lacks has no text (CNAB 240), rather than the other reasons'.
    bool letrasDesconhecidasSemTexto = false;
};

// Expands ranges into two-digit codes, both ends included: {9, 15} gives "09", "10" and so on to
// "15".
QStringList Numeros(std::initializer_list<std::pair<int, int>> faixas)
{
    QStringList codigos;
    for (const auto& [de, ate] : faixas) {
        for (int codigo = de; codigo <= ate; ++codigo)
            codigos << ZerosEsquerda(codigo, 2);
    }
    return codigos;
}

// The texts that the manual gives, and for the other codes the code and the group's subject.
GrupoSicredi Grupo(std::vector<TVEVaTipoOcorrencia> tipos, const QStringList& codigos,
                   const std::map<QString, QString>& conhecidos, const QString& assunto, const QString& separador)
{
    // The flag for unknown letters keeps its default of false here. A group that needs it has it
    // set afterwards, as Motivos240 does.
    GrupoSicredi grupo{std::move(tipos), {}};
    // The code list alone decides what the group contains. A text in conhecidos whose code is not
    // in the list is dropped silently, which lets callers pass a wider map than the group needs.
    for (const QString& codigo : codigos) {
        const auto conhecido = conhecidos.find(codigo);
        // With " - " as separator, "07" becomes "07 - Agência/Conta/DV inválido" among the
        // refusals, while "02", which has no text there, becomes "02 - Motivo de rejeição".
        grupo.textos[codigo] = codigo + separador + (conhecido != conhecidos.end() ? conhecido->second : assunto);
    }
    return grupo;
}

std::vector<GrupoSicredi> Motivos240()
{
    const QString separador = " - ";
    // The gaps in the ranges matter: 65 to 78 and 81 to 83 are not listed, so "65" ends as "65 -
    // Outros motivos" and not as a refusal with the group's subject.
    GrupoSicredi recusas =
        Grupo({toRetornoAlteracaoDadosRejeitados, toRetornoInstrucaoRejeitada, toRetornoRegistroConfirmado,
               toRetornoRegistroRecusado},
              Numeros({{1, 64}, {79, 80}, {84, 99}}) + QStringList{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"},
              {{"01", "Código do banco inválido"},
               {"07", "Agência/Conta/DV inválido"},
               {"99", "Rejeição da alteração do número do título dado pelo cedente"},
               {"A1", "Rejeição da alteração do número controle do participante"},
               {"A5", "Registro Rejeitado – Título já Liquidado"},
               {"A6", " Código do Convenente Inválido ou Encerrado"}},
              "Motivo de rejeição", separador);
    // Must be set before the list below is built, since the list takes a copy of recusas. With it,
    // an unlisted "B7" yields an empty text rather than "B7 - Outros motivos".
    recusas.letrasDesconhecidasSemTexto = true;
    // toRetornoBaixado is in two of these groups, whose codes do not overlap: "12" is found in the
    // write-off reasons, and "03" is missed there and found in the forms of settlement. An
    // overlapping code would take the text of the earlier group.
    return {
        recusas,
        Grupo({toRetornoBaixado}, Numeros({{9, 15}}),
              {{"09", "Comandada banco"}, {"12", "Decurso prazo - cliente"}, {"15", "Título excluído"}},
              "Motivo da baixa", separador),
        Grupo({toRetornoBaixado, toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro},
              Numeros({{1, 8}, {30, 31}}),
              {{"01", "Por saldo"},
               {"03", "Liquidação no guichê de caixa em dinheiro"},
               {"31", "Liquidação em banco correspondente"}},
              "Forma de liquidação", separador),
        Grupo(
            {toRetornoDebitoTarifas}, Numeros({{1, 6}, {8, 13}, {17, 20}}),
            {{"01", "Tarifa de extrato de posição"}, {"20", "Tarifa sobre emissão de bloqueto pré-emitido pelo banco"}},
            "Tarifa", separador),
    };
}

QString Aceita(const char* oQue)
{
    // The first part is made a QString because two character pointers cannot be added.
    return QString("Ocorrência aceita, ") + oQue;
}

// Here each occurrence type belongs to a single group, so the order of the groups does not affect
// the result. Adding a second group for a type would make it matter.
std::vector<GrupoSicredi> Motivos400()
{
    const QString separador = "-";
    const QString rejeicao = "Motivo de rejeição";
    // Texts shared by several groups, despite the name also for the numbers "15" and "40". They
    // reach only the groups whose code list has the code.
    const std::map<QString, QString> letras{
        {"A1", "Praça do sacado não cadastrada"},
        {"A8", "Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
        {"C5", "Título rejeitado pela centralizadora"},
        {"C6", "Título já liquidado"},
        {"C7", "Título já baixado"},
        {"15", "Agência\\Carteira\\Conta\\nosso número inválidos"},
        {"40", "Título com ordem de protesto emitido"},
    };
    // Joins a group's own texts with the shared ones. Inserting into a map leaves existing keys
    // alone, so the group's own text wins: a rejected write-off keeps its own wording for "40".
    const auto com = [&](std::map<QString, QString> proprios) {
        proprios.insert(letras.begin(), letras.end());
        return proprios;
    };
    // A group whose one code is "00", giving for example "00-Ocorrência aceita, abatimento
    // cancelado". A blank reason is also searched as "00", so it gets this text too.
    const auto aceita = [&](TVEVaTipoOcorrencia tipo, const char* oQue) {
        return Grupo({tipo}, {"00"}, {{"00", Aceita(oQue)}}, rejeicao, separador);
    };
    const QStringList letrasDaInstrucao{"A1", "A2", "A4", "A5", "A6", "B4", "B5", "B6", "B7", "B8", "B9", "C4",
                                        "C5", "C6", "C7", "D2", "F3", "F7", "F8", "F9", "G1", "G5", "G8", "G9",
                                        "H1", "L3", "L4", "J8", "I9", "K9", "A3", "C8", "C9", "J3", "D1", "K1"};
    const QStringList numerosDaInstrucao{"01", "02", "03", "04", "05", "07", "08", "10", "15",
                                         "16", "17", "21", "22", "24", "29", "31", "33", "34",
                                         "36", "38", "39", "40", "41", "45", "46", "47", "60"};
    QStringList letrasDaRecusa{"A1", "A2", "A3", "B4", "B5", "B6", "B7", "B8", "B9", "C5",
                               "C6", "D5", "D7", "F6", "H7", "H9", "C4", "C7", "C8", "C9"};
    // Adds "I1" to "I9", "J1" to "J9" and "K1" to "K9". The special texts for "I9" and "J3" in the
    // refusal group depend on these entries, since Grupo ignores texts of unlisted codes.
    for (const char letra : {'I', 'J', 'K'}) {
        for (int numero = 1; numero <= 9; ++numero)
            letrasDaRecusa << QString(QChar(letra)) + QString::number(numero);
    }
    letrasDaRecusa << QStringList{"L1", "L2", "L3", "L4"};
    const QStringList numerosDaRecusa{"02", "03", "04", "05", "08", "09", "10", "16", "18", "20", "21",
                                      "22", "24", "38", "44", "45", "46", "47", "48", "49", "50", "63"};
    // Of these, "A8" and "C7" take their texts from the shared map, "00" and "X1" from the group
    // itself, and the others are named by the group's subject.
    const QStringList liquidacoes{"A8", "C7", "H5", "H6", "H8", "X1", "X2", "X3", "X4",
                                  "X5", "X0", "X6", "X7", "X8", "X9", "XA", "XB", "00"};
    return {
        aceita(toRetornoAbatimentoCancelado, "abatimento cancelado"),
        aceita(toRetornoAbatimentoConcedido, "abatimento concedido"),
        Grupo({toRetornoAlteracaoDadosRejeitados},
              {"C5", "C6", "C7", "01", "05", "08", "15", "28", "29", "33", "34", "38", "39", "40", "60"}, letras,
              rejeicao, separador),
        Grupo({toRetornoBaixadoInstAgencia}, {"00", "14"},
              {{"00", Aceita("baixado cfe. instruções na agência")}, {"14", "Titulo protestado"}}, "Motivo da baixa",
              separador),
        aceita(toRetornoBaixadoViaArquivo, "baixado automaticamente via arquivo"),
        Grupo({toRetornoBaixaRejeitada}, {"A1", "C6", "C5", "C7", "00", "07", "08", "10", "15", "40", "60"},
              com({{"00", Aceita("baixa rejeitada")}, {"40", "Título com ordem de protesto emitida"}}), rejeicao,
              separador),
        Grupo({toRetornoDebitoTarifas}, {"A9", "B1", "B2", "B3", "E1", "F5", "03", "04", "08"},
              {{"F5", "Tarifa de entrada na rede SICREDI"}}, "Tarifa", separador),
        Grupo({toRetornoEntradaEmCartorio}, {"G2", "G3", "G4", "G6", "G7"},
              {{"G2", "Título aceito: sem a assinatura do sacado"}}, "Entrada em cartório", separador),
        Grupo({toRetornoEntradaRejeitaCEPIrregular}, {"48"}, {{"48", "CEP irregular"}}, rejeicao, separador),
        Grupo({toRetornoInstrucaoRejeitada}, letrasDaInstrucao + numerosDaInstrucao,
              com({{"A3", "Cooperativa/agência depositária divergente: atualiza o cadastro de praças da Coop./agência "
                          "beneficiária"},
                   {"I9", "Não previsto no manual"},
                   {"J3", "Rua/Número inexistente no endereço"}}),
              rejeicao, separador),
        Grupo({toRetornoLiquidado}, liquidacoes,
              com({{"00", Aceita("liquidação normal")}, {"X1", "Regularização centralizadora - Rede Sicredi"}}),
              "Motivo da liquidação", separador),
        Grupo({toRetornoLiquidadoAposBaixaOuNaoRegistro}, {"A8", "C6", "H5", "H6", "H8", "00"},
              com({{"00", Aceita("liquidação após baixa")}}), "Motivo da liquidação", separador),
        aceita(toRetornoLiquidadoEmCartorio, "liquidação em cartório"),
        Grupo({toRetornoOcorrenciasDoSacado}, {"M2"}, {{"M2", "Não reconhecimento da dívida pelo sacado"}},
              "Ocorrência do sacado", separador),
        Grupo({toRetornoRecebimentoInstrucaoProtestar}, {"A", "D"}, {{"A", "Aceito"}, {"D", "Desprezado"}},
              "Instrução de protesto", separador),
        aceita(toRetornoRecebimentoInstrucaoSustarProtesto, "sustação de protesto"),
        aceita(toRetornoRegistroConfirmado, "entrada confirmada"),
        Grupo({toRetornoRegistroRecusado}, letrasDaRecusa + numerosDaRecusa,
              com({{"A3", "Agência depositária divergente: atualiza o cadastro de praças da agência cedente"},
                   {"I9", "Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2"},
                   {"J3", "Rua/número inexistente no endereço"}}),
              rejeicao, separador),
        aceita(toRetornoVencimentoAlterado, "vencimento alterado"),
    };
}

} // namespace

// The tables are static, so the pointers stay valid until the program ends. Any layout other than
// c240 gets the CNAB 400 tables. The reasons are left empty here because CodMotivoTextoToDescricao
// answers for them.
const TabelasDeRetorno* TVEVaBancoSicredi::Tabelas(TVEVaLayoutRemessa layout) const
{
    static const TabelasDeRetorno cnab240{.ocorrencias = ocorrencias240, .motivos = {}, .comuns = comuns};
    static const TabelasDeRetorno cnab400{.ocorrencias = ocorrencias400, .motivos = {}, .comuns = comuns};
    return layout == c240 ? &cnab240 : &cnab400;
}

// A code is looked for as it is and then, when it is a number, by its value. A code that its occurrence's groups
// lack, blank or not a number, is named with the other reasons, so that the reading goes on.
QString TVEVaBancoSicredi::CodMotivoTextoToDescricao(TVEVaTipoOcorrencia tipo, const QString& motivo) const
{
    // Both lists are built once, on the first call, and only searched afterwards.
    static const std::vector<GrupoSicredi> motivos240 = Motivos240();
    static const std::vector<GrupoSicredi> motivos400 = Motivos400();
    // Read on every call because the layout can change: LerRetorno sets it to the file's layout
    // before the bank reads the records, so reasons met during the reading are looked up in the
    // right list.
    const bool cnab240 = Boleto().LayoutRemessa == c240;
    const std::vector<GrupoSicredi>& grupos = cnab240 ? motivos240 : motivos400;

    const QString codigo = motivo.trimmed();
    const std::optional<qint64> numero = LerInteiro(codigo);
    // "7" and "007" both become "07", a blank becomes "00", and a code such as "A1" stays as it
    // is. This form also names the code in the fallback texts below.
    const QString chave = numero ? AjustarZeros(*numero, 2) : codigo.isEmpty() ? "00" : codigo;
    bool listado = false;
    bool semTexto = false;
    for (const GrupoSicredi& grupo : grupos) {
        if (std::ranges::count(grupo.tipos, tipo) == 0)
            continue;
        listado = true;
        // Only remembered here, not acted on, because this group or a later one of the same type
        // may still have the text.
        semTexto = semTexto || (grupo.letrasDesconhecidasSemTexto && !numero);
        for (const QString& procurado : {codigo, chave}) {
            if (const auto linha = grupo.textos.find(procurado); linha != grupo.textos.end())
                return linha->second;
        }
    }
    // Reached only when no group had the code. Just the CNAB 240 refusals set the flag, so for
    // CNAB 400 the result is never empty.
    if (semTexto)
        return {};
    if (cnab240)
        return chave + " - Outros motivos";
    // Separates a code missing from its occurrence's group from an occurrence without a group:
    // toRetornoAceiteSacado has none, so "05" gives "05 - Motivos não identificados".
    return chave + (listado ? " - Outros Motivos" : " - Motivos não identificados");
}

} // namespace velvora::boleto
