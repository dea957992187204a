/*
 * Turns the settings and the period's documents into the text of one file, from the check of the
 * settings to the finished string. GeraEfdContribuicoes first refuses a criterion that the regime
 * does not admit, then builds the bookkeeping context and a TSPED_PC over it. The constructor
 * loads purchases, sales and service orders' notes once, and the block methods share them, along
 * with the registers, the declared items and the running assessment.
 */
#include "fiscal/efd/contribuicoes/sped_pc.h"

#include "base/erro.h"
#include "base/numeros.h"

namespace velvora::fiscal {
namespace contribuicoes {

// The members are initialised in the order of their declaration, which this list depends on: the
// period precedes the documents read for it, the service precedes the notes that give it, and the
// file precedes its establishment register, to which `cadastros_` refers.
TSPED_PC::TSPED_PC(const Escrituracao& escrituracao)
    : escrituracao_(escrituracao), periodo_(escrituracao_.opcoes.periodo),
      criterio_(DaLista(escrituracao_.ajustes.sEscrApur, TVEVaIndRegCum::codRegimeCompetEscritDetalhada)),
      incidencia_(DaLista(escrituracao_.ajustes.sIncidencia, TVEVaCodIncTrib::codEscrOpIncAmbos)),
      escrituracaoDoBlocoC_(DaLista(escrituracao_.ajustes.sIndEscri, TVEVaIndEscrituracao::IndEscriIndividualizado)),
      cnpj_(SomenteNumeros(escrituracao_.empresa["CNPJ_CPF"].Text())),
      compras_(escrituracao_.movimento.Compras(periodo_)), pedidos_(escrituracao_.movimento.Pedidos(periodo_)),
      servicoDasOrdens_{.id = -1, .codigo = "OS", .descricao = "SERVICOS PRESTADOS EM ORDEM DE SERVICO"},
      notasDasOrdens_(NotasDasOrdens()), efd_(escrituracao_.relogio),
      estabelecimento_(efd_.Bloco_0.New<TRegistro0140>()), cadastros_(estabelecimento_)
{
}

// The writing of the declared items is handed over separately from the blocks, as blocks such as C
// and F declare items while they are being filled.
QString TSPED_PC::Gera()
{
    // Block M is reckoned from the lines of the others.
    return escrituracao_.Gera(efd_,
                              {{'0', [this] { DadosBlocoPC_0(); }},
                               {'A', [this] { DadosBlocoPC_A(); }},
                               {'C', [this] { DadosBlocoPC_C(); }},
                               {'D', [this] { DadosBlocoPC_D(); }},
                               {'F', [this] { DadosBlocoPC_F(); }},
                               {'M', [this] { DadosBlocoPC_M(); }},
                               {'1', [this] { DadosBlocoPC_1(); }}},
                              [this] { cadastros_.Escreve(); });
}

void ConfereCriterio(const AjustesSPED& ajustes)
{
    // The fallbacks here must match those of the constructor, or the check would judge another
    // criterion than the one the file is written under.
    const auto incidencia = DaLista(ajustes.sIncidencia, TVEVaCodIncTrib::codEscrOpIncAmbos);
    const auto criterio = DaLista(ajustes.sEscrApur, TVEVaIndRegCum::codRegimeCompetEscritDetalhada);
    if (incidencia == TVEVaCodIncTrib::codEscrOpIncCumulativo ||
        criterio == TVEVaIndRegCum::codRegimeCompetEscritDetalhada)
        return;
    const QString consolidada = criterio == TVEVaIndRegCum::codRegimeCaixa
                                    ? "1 - Escrituração consolidada (Registro F500)"
                                    : "2 - Escrituração consolidada (Registro F550)";
    const QString regime = incidencia == TVEVaCodIncTrib::codEscrOpIncNaoCumulativo
                               ? "1 - exclusivamente no regime não-cumulativo"
                               : "3 - incidência nos regimes não-cumulativo e cumulativo";
    throw Recusa(QString("O critério de escrituração \"%1\" é só do regime cumulativo (Lucro Presumido), e a "
                         "escrituração está no regime \"%2\": o arquivo não foi gerado. Nas configurações do SPED, "
                         "aba \"Regime Apuração Contr.\", escolha \"9 - Escrituração detalhada\" em \"Indicador do "
                         "critério de escrituração e apuração\", ou o regime \"2 - incidência exclusivamente no "
                         "regime cumulativo\".")
                     .arg(consolidada, regime));
}

QString CodigoDaSituacao(const QString& gravada, SemSituacao padrao)
{
    // An empty situation and a stored zero both take the default: with ComCredito they become 50.
    const qint64 numero = gravada.isEmpty() ? 0 : ParaInteiro(gravada);
    const QString codigo = CodigoDePisCofins(numero == 0 ? static_cast<int>(padrao) : numero);
    return codigo.isEmpty() ? "01" : codigo;
}

} // namespace contribuicoes

QString GeraEfdContribuicoes(Connection& db, const Relogio& relogio, const AjustesSPED& ajustes,
                             const OpcoesDaEfd& opcoes, const AndamentoDaEfd& andamento)
{
    // The check comes before the bookkeeping is built, so refused settings cost no reading. The
    // context is a named local because TSPED_PC keeps a reference to it.
    contribuicoes::ConfereCriterio(ajustes);
    const Escrituracao escrituracao(db, relogio, ajustes, opcoes, andamento);
    return contribuicoes::TSPED_PC(escrituracao).Gera();
}

} // namespace velvora::fiscal
