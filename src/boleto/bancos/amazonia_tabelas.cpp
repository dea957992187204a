// Banco da Amazônia's return occurrences and reasons: Banco do Brasil's codes and texts, under its own kinds.
#include "boleto/bancos/amazonia.h"

namespace velvora::boleto {
namespace {

// The CNAB 400 codes that differ from Banco do Brasil's: 03 is a refused entry, and 09 has no kind.
constexpr Ocorrencia proprias400[] = {{3, toRetornoRegistroRecusado, "03-Comando recusado"}};

std::vector<Ocorrencia> Ocorrencias400()
{
    std::vector<Ocorrencia> ocorrencias(std::begin(proprias400), std::end(proprias400));
    for (const Ocorrencia& ocorrencia : TabelasDoBancoDoBrasil().ocorrencias400) {
        if (ocorrencia.codigo != 3 && ocorrencia.codigo != 9)
            ocorrencias.push_back(ocorrencia);
    }
    return ocorrencias;
}

std::vector<GrupoDeMotivos> Motivos(TVEVaLayoutRemessa layout)
{
    const TabelasDoBrasil& brasil = TabelasDoBancoDoBrasil();
    const std::vector<TVEVaTipoOcorrencia> baixas{toRetornoBaixado, toRetornoBaixaSolicitada, toRetornoDebitoEmConta};
    std::vector<GrupoDeMotivos> motivos;
    if (layout == c240)
        motivos.push_back({baixas, brasil.baixas240});
    motivos.insert(motivos.end(),
                   {
                       {baixas, brasil.baixas},
                       {{toRetornoComandoRecusado}, brasil.recusas400},
                       {{toRetornoDebitoTarifas}, brasil.tarifas240},
                       {{toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoEmCartorio,
                         toRetornoLiquidadoPorConta, toRetornoLiquidadoSemRegistro, toRetornoTituloPagoEmCheque},
                        brasil.liquidacoes400},
                       {{toRetornoRegistroConfirmado}, brasil.entradas},
                       {{toRetornoTipoCobrancaAlterado}, brasil.transferencias400},
                   });
    return motivos;
}

} // namespace

// A reason that no group lists has no text.
const TabelasDeRetorno* TVEVaBancoAmazonia::Tabelas(TVEVaLayoutRemessa layout) const
{
    static const std::vector<Ocorrencia> ocorrencias400 = Ocorrencias400();
    static const std::vector<GrupoDeMotivos> motivos240 = Motivos(c240);
    static const std::vector<GrupoDeMotivos> motivos400 = Motivos(c400);
    static const TabelasDeRetorno cnab240{TabelasDoBancoDoBrasil().ocorrencias240, motivos240};
    static const TabelasDeRetorno cnab400{ocorrencias400, motivos400};
    return layout == c240 ? &cnab240 : &cnab400;
}

} // namespace velvora::boleto
