// Caixa's return occurrences and reasons, one table for each layout.
//
// Where the bank's manual gives a reason's code without its text, the reason is named by its code and what
// its group is about, so that no text says more than the bank does.
#include "boleto/bancos/caixa.h"
#include "boleto/bancos/ocorrencias_caixa.h"

namespace velvora::boleto {
namespace {

// These entries are joined in Tabelas by the common ones of ocorrenciasDaCaixa240, so a code
// missing here may still be known there.
constexpr Ocorrencia ocorrencias240[] = {
    {1, toRetornoSolicitacaoImpressaoTituloConfirmada, "01-Solicitação de Impressão de Títulos Confirmada"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {25, toRetornoBaixaPorProtesto, ""},
    {35, toRetornoConfirmacaoInclusaoBancoSacado, "35-Confirmação de Inclusão Banco de Sacado"},
    {36, toRetornoConfirmacaoAlteracaoBancoSacado, "36-Confirmação de Alteração Banco de Sacado"},
    {37, toRetornoConfirmacaoExclusaoBancoSacado, "37-Confirmação de Exclusão Banco de Sacado"},
    {38, toRetornoEmissaoBloquetoBancoSacado, "38-Emissão de Bloquetos de Banco de Sacado"},
    {39, toRetornoManutencaoSacadoRejeitada, "39-Manutenção de Sacado Rejeitada"},
    {40, toRetornoEntradaTituloBancoSacadoRejeitada, "40-Entrada de Título via Banco de Sacado Rejeitada"},
    {41, toRetornoManutencaoBancoSacadoRejeitada, "41-Manutenção de Banco de Sacado Rejeitada"},
    {44, toRetornoBaixaOuLiquidacaoEstornada, "44-Estorno de Baixa / Liquidação"},
};

// The counterpart for CNAB 400, completed in the same way by ocorrenciasDaCaixa400. Keep the two
// lists apart, as a code is looked up within its own layout.
constexpr Ocorrencia ocorrencias400[] = {
    {2, toRetornoBaixaManualConfirmada, "02-Baixa Manual Confirmada"},
    {11, toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada,
     "11-Alteração da Opção de Protesto para Devolução Confirmada"},
    {12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada,
     "12-Alteração da Opção de Devolução para Protesto Confirmada"},
    {34, toRetornoDebitoTarifas, "34-Tarifas Diversas"},
};

// Holds only some of the codes from 1 to 99. MotivosComAssunto covers the rest of that range in
// Tabelas: 72 keeps the text given here, while 73 is named by its code and "Motivo de rejeição".
constexpr Motivo recusas240[] = {
    {1, "01-Código do Banco Inválido"},
    {9, "09-Nosso Número Duplicado"},
    {19, "19-Título a Cargo de Bco Correspondentes c/ Vencto Inferior a XX Dias"},
    {72, "72-Lote de serviço inválido"},
    {81, "81-Literal REMESSA-TESTE - Válido só p/ fase testes"},
    {99, "99-Código de DDD inválido"},
};

// Used as it stands, without MotivosComAssunto, and shared by write-offs and settlements.
constexpr Motivo liquidacoes240[] = {
    {2, "02-Casa Lotérica"},
    {3, "03-Agências CAIXA"},
    {4, "04-Compensação Eletrônica"},
    {5, "05-Compensação Convencional"},
    {6, "06-Internet Banking"},
    {7, "07-Correspondente Bancário"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente via Arquivo"},
    {11, "11-Comandada Cliente On-line"},
    {12, "12-Decurso Prazo - Cliente"},
    {13, "13-Decurso Prazo - Banco"},
    {14, "14-Protestado"},
};

// Texts for two of the tariff codes. The others that Tabelas accepts, 2 to 21, 31 and 42, are
// named by code and subject.
constexpr Motivo tarifas240[] = {
    {1, "01-Tarifa de Extrato de Posição"},
    {45, "45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
};

// Not the same list as for CNAB 240: 5, 12, 13 and 14 are absent, and 2 and 7 are worded
// differently.
constexpr Motivo liquidacoes400[] = {
    {2, "02-Unidade Lotérica"},
    {3, "03-Agências CAIXA"},
    {4, "04-Compensação Eletrônica"},
    {6, "06-Internet Banking"},
    {7, "07-Correspondente CAIXAqui"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente via Arquivo"},
    {11, "11-Comandada Cliente On-line"},
};

// These texts do not begin with their code, unlike those of the other tables here. The codes
// between them, up to 71, get a text from MotivosComAssunto.
constexpr Motivo recusas400[] = {
    {1, "Remessa sem registro tipo 0"},
    {24, "Nosso Número inválido para Cobrança Registrada emissão Beneficiário (14)"},
    {54, "Remessa sem registro tipo 9"},
    {71, "Reenvio de SMS diferente de SMS ou SMS e postagem inválido"},
};

// The two ends of the range 1 to 12; codes 2 to 11 are named by MotivosComAssunto.
constexpr Motivo tarifasDeVencidos400[] = {
    {1, "01-Entrada de Título"},
    {12, "12-Alteração da opção de Devolução para Protesto"},
};

} // namespace

// A code that the layout lacks has no kind, and a kind no code. Under CNAB 400 only write-offs and settlements name the
// reasons that their group lacks.
const TabelasDeRetorno* TVEVaCaixaEconomica::Tabelas(TVEVaLayoutRemessa layout) const
{
    // Static, so the lists are built once, on the first call, and outlive it. Each group ties
    // occurrence kinds to their reasons, which is why the same number can be a rejection under one
    // kind and a tariff under another: 1 is an invalid bank code in the first group and a
    // statement fee in the last.
    static const std::vector<GrupoDeMotivos> motivos240{
        {tiposComRejeicaoDaCaixa, MotivosComAssunto(recusas240, {{1, 99}}, "Motivo de rejeição")},
        {{toRetornoBaixado, toRetornoLiquidado}, liquidacoes240},
        {{toRetornoDebitoTarifas}, MotivosComAssunto(tarifas240, {{1, 21}, {31, 31}, {42, 42}, {45, 45}}, "Tarifa")},
    };
    // The false on the last two groups keeps codes outside their lists from being named. A refusal
    // with reason 72 is beyond 1 to 71 and gets no text, while a settlement with reason 5, also
    // unlisted, is still named by its code.
    static const std::vector<GrupoDeMotivos> motivos400{
        {{toRetornoBaixado, toRetornoLiquidado}, liquidacoes400},
        {{toRetornoRegistroRecusado}, MotivosComAssunto(recusas400, {{1, 71}}, "Motivo de rejeição"), false},
        {{toRetornoTarifaDeManutencaoDeTitulosVencidos},
         MotivosComAssunto(tarifasDeVencidos400, {{1, 12}}, "Tarifa sobre Título Vencido"),
         false},
    };
    // Both layouts share this rule: an unlisted reason is named only for kinds that some group
    // lists, with the code written in two digits, so 5 appears as "05".
    constexpr MotivoNaoListado outros{.largura = 2, .soDosTiposListados = true};
    static const TabelasDeRetorno cnab240{.ocorrencias = ocorrencias240,
                                          .motivos = motivos240,
                                          .comuns = ocorrenciasDaCaixa240,
                                          .codigoPadrao = "",
                                          .naoListado = outros,
                                          .tipoPadrao = toTipoOcorrenciaNenhum};
    // Differs from cnab240 only in its occurrences, common occurrences and reasons; a new default
    // has to be set in both.
    static const TabelasDeRetorno cnab400{.ocorrencias = ocorrencias400,
                                          .motivos = motivos400,
                                          .comuns = ocorrenciasDaCaixa400,
                                          .codigoPadrao = "",
                                          .naoListado = outros,
                                          .tipoPadrao = toTipoOcorrenciaNenhum};
    // Any layout other than c240 gets the CNAB 400 tables, so the result is never null. The
    // pointer stays valid because the tables are static.
    return layout == c240 ? &cnab240 : &cnab400;
}

} // namespace velvora::boleto
