// Bradesco-SICOOB's return occurrences, Bic's without "29", and its reasons: those that Bradesco's returns give,
// fewer, and one in its own words.
#include "boleto/bancos/bic.h"
#include "boleto/bancos/bradesco_sicoob.h"
#include "boleto/bancos/motivos_bradesco.h"

namespace velvora::boleto {
namespace {

constexpr int semOsComuns[] = {29};

// Rows without text are reasons of the shared table that this bank's returns do not give.
constexpr Motivo alteracaoOutrosDadosRejeitada[] = {{26}, {27}, {28}, {32}, {46}, {48}, {53},
                                                    {54}, {57}, {58}, {79}, {80}, {88}, {91}};
constexpr Motivo baixadoInstAgencia[] = {{0, "00-Baixa Comandada"}, {16}, {20}};
constexpr Motivo baixadoViaArquivo[] = {{0}};
constexpr Motivo comandoRecusado[] = {{94}};
constexpr Motivo desagendamentoDebitoAutomatico[] = {{83}, {84}};
constexpr Motivo registroConfirmado[] = {{1}, {4}, {15}, {89}, {90}};
constexpr Motivo registroRecusado[] = {{13}, {28}, {45}, {46}, {47}, {48}, {65}, {66}};
constexpr Motivo debitoTarifas[] = {
    {3, "03-Tarifa de sustação"},
    {4, "04-Tarifa de protesto"},
    {8, "08-Custas de protesto"},
};

// Its own rows before the shared table. The bank gives no reasons of a settled title, nor of the payer's occurrences.
std::vector<GrupoDeMotivos> Motivos()
{
    std::vector<GrupoDeMotivos> grupos{
        {{toRetornoAlteracaoOutrosDadosRejeitada}, alteracaoOutrosDadosRejeitada},
        {{toRetornoBaixadoInstAgencia}, baixadoInstAgencia},
        {{toRetornoBaixadoViaArquivo}, baixadoViaArquivo},
        {{toRetornoComandoRecusado}, comandoRecusado},
        {{toRetornoDesagendamentoDebitoAutomatico}, desagendamentoDebitoAutomatico},
        {{toRetornoRegistroConfirmado}, registroConfirmado},
        {{toRetornoRegistroRecusado}, registroRecusado},
        {{toRetornoDebitoTarifas}, debitoTarifas, true, true},
        {{toRetornoLiquidado, toRetornoLiquidadoEmCartorio, toRetornoLiquidadoAposBaixaOuNaoRegistro,
          toRetornoOcorrenciasDoSacado},
         {},
         true,
         true},
    };
    std::ranges::copy(MotivosDoEstiloBradesco(), std::back_inserter(grupos));
    return grupos;
}

} // namespace

const TabelasDeRetorno* TVEVaBancoBradescoSICOOB::Tabelas(TVEVaLayoutRemessa) const
{
    static const std::vector<GrupoDeMotivos> grupos = Motivos();
    // A kind that neither table has is given the confirmed entry's code.
    static const TabelasDeRetorno tabelas{.ocorrencias = TVEVaBancoBic::OcorrenciasProprias(),
                                          .motivos = grupos,
                                          .comuns = OcorrenciasDoEstiloBradesco(),
                                          .semOsComuns = semOsComuns,
                                          .naoListado = motivoNaoListadoDoEstiloBradesco};
    return &tabelas;
}

} // namespace velvora::boleto
