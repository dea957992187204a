#include "fiscal/efd/contribuicoes/sped_pc.h"

#include "base/numeros.h"

namespace velvora::fiscal {
namespace contribuicoes {

TSPED_PC::TSPED_PC(const Escrituracao& escrituracao)
    : escrituracao_(escrituracao), periodo_(escrituracao_.opcoes.periodo),
      criterio_(DaLista(escrituracao_.ajustes.sEscrApur, TVEVaIndRegCum::codRegimeCompetEscritDetalhada)),
      incidencia_(DaLista(escrituracao_.ajustes.sIncidencia, TVEVaCodIncTrib::codEscrOpIncAmbos)),
      cnpj_(SomenteNumeros(escrituracao_.empresa["CNPJ_CPF"].Text())),
      compras_(escrituracao_.movimento.Compras(periodo_)), pedidos_(escrituracao_.movimento.Pedidos(periodo_)),
      efd_(escrituracao_.relogio), estabelecimento_(efd_.Bloco_0.New<TRegistro0140>()), cadastros_(estabelecimento_)
{
}

QString TSPED_PC::Gera()
{
    // Block D stays without data: we issue no transport bills. Block M is reckoned from the lines of the others.
    return escrituracao_.Gera(efd_,
                              {{'0', [this] { DadosBlocoPC_0(); }},
                               {'A', [this] { DadosBlocoPC_A(); }},
                               {'C', [this] { DadosBlocoPC_C(); }},
                               {'D', [] {}},
                               {'F', [this] { DadosBlocoPC_F(); }},
                               {'M', [this] { DadosBlocoPC_M(); }},
                               {'1', [this] { DadosBlocoPC_1(); }}},
                              [this] { cadastros_.Escreve(); });
}

QString CodigoDaSituacao(const QString& gravada, SemSituacao padrao)
{
    const qint64 numero = gravada.isEmpty() ? 0 : ParaInteiro(gravada);
    const QString codigo = CodigoDePisCofins(numero == 0 ? static_cast<int>(padrao) : numero);
    return codigo.isEmpty() ? "01" : codigo;
}

} // namespace contribuicoes

QString GeraEfdContribuicoes(Connection& db, const Relogio& relogio, const AjustesSPED& ajustes,
                             const OpcoesDaEfd& opcoes, const AndamentoDaEfd& andamento)
{
    const Escrituracao escrituracao(db, relogio, ajustes, opcoes, andamento);
    return contribuicoes::TSPED_PC(escrituracao).Gera();
}

} // namespace velvora::fiscal
