// Block E: the assessment of ICMS and of its substitution, from block C's totals, and of IPI.
#include "fiscal/efd/icms_ipi/sped_efd.h"

#include "base/arredondamento.h"

#include <ranges>

namespace velvora::fiscal::icms_ipi {

void TSPED_EFD::DadosBloco_E()
{
    efd_.Bloco_E.New<TRegistroE001>().IND_MOV = TVEVaIndMov::imComDados;
    ApuracaoDoIcms();
    ApuracaoDaSubstituicao();
    // A company that is no industry assesses no IPI, and keeps the balance that it had.
    fechamento_.ipi = abertura_.saldos.ipi;
    if (efd_.Bloco_0.New<TRegistro0000>().IND_ATIV == TVEVaIndAtiv::atIndustrial)
        ApuracaoDoIpi();
}

void TSPED_EFD::ApuracaoDoIcms()
{
    auto& periodo = efd_.Bloco_E.New<TRegistroE100>();
    periodo.DT_INI = periodo_.inicio;
    periodo.DT_FIN = periodo_.fim;

    TRegistroE110& apuracao = *periodo.RegistroE110;
    apuracao.VL_TOT_DEBITOS = debitos_;
    apuracao.VL_TOT_CREDITOS = creditos_;
    apuracao.VL_SLD_CREDOR_ANT = abertura_.saldos.icms;
    const Currency saldo = Escrito(apuracao.VL_TOT_DEBITOS - apuracao.VL_TOT_CREDITOS - apuracao.VL_SLD_CREDOR_ANT);
    if (saldo <= 0) {
        fechamento_.icms = apuracao.VL_SLD_CREDOR_TRANSPORTAR = -saldo;
        return;
    }
    apuracao.VL_SLD_APURADO = apuracao.VL_ICMS_RECOLHER = saldo;
    Obrigacao(apuracao.RegistroE116.New(), "000", saldo);
}

/// To the cents that the file writes, so that the next period opens with the very balance written; cut rather than
/// rounded when the settings say so.
Currency TSPED_EFD::Escrito(Currency valor) const
{
    return escrituracao_.ajustes.sTruncado ? TruncaDecimais(2, valor) : ArredondarMeioPar(valor, 2);
}

/// What is to pay, due on the period's last day.
void TSPED_EFD::Obrigacao(ObrigacaoARecolher& obrigacao, const QString& codigo, Currency valor) const
{
    obrigacao.COD_OR = codigo;
    obrigacao.VL_OR = valor;
    obrigacao.DT_VCTO = periodo_.fim;
    obrigacao.COD_REC = escrituracao_.ajustes.sCodRec;
    obrigacao.IND_PROC = TVEVaOrigemProcesso::opNenhum;
    obrigacao.MES_REF = FormatarData(periodo_.inicio, u"mmyyyy");
}

/// Each state's ST: what was retained less what was given back and the balance carried in is to pay, in an E250 of
/// ST on exits, or carried. A state with a balance carried in and no operation keeps its assessment.
void TSPED_EFD::ApuracaoDaSubstituicao()
{
    std::map<QString, Saldo> porUf = substituicaoPorUf_;
    for (const auto& [uf, saldo] : abertura_.saldos.st)
        porUf.try_emplace(uf);
    for (const auto& [uf, saldo] : porUf) {
        auto& estado = efd_.Bloco_E.New<TRegistroE200>();
        estado.UF = uf;
        estado.DT_INI = periodo_.inicio;
        estado.DT_FIN = periodo_.fim;

        auto& apuracao = estado.RegistroE210.New();
        apuracao.IND_MOV_ST =
            substituicaoPorUf_.contains(uf) ? TVEVaMovimentoST::mstComOperacaoST : TVEVaMovimentoST::mstSemOperacaoST;
        const auto anterior = abertura_.saldos.st.find(uf);
        apuracao.VL_SLD_CRED_ANT_ST = anterior == abertura_.saldos.st.end() ? Currency() : anterior->second;
        apuracao.VL_RETENCAO_ST = saldo.retido;
        apuracao.VL_DEVOL_ST = saldo.devolvido;
        const Currency devido = Escrito(saldo.retido - saldo.devolvido - apuracao.VL_SLD_CRED_ANT_ST);
        if (devido <= 0) {
            apuracao.VL_SLD_CRED_ST_TRANSPORTAR = -devido;
            if (devido < 0)
                fechamento_.st[uf] = -devido;
            continue;
        }
        apuracao.VL_SLD_DEV_ANT_ST = apuracao.VL_ICMS_RECOL_ST = devido;
        // ST on exits within the state, or to another.
        Obrigacao(apuracao.RegistroE250.New(), uf == escrituracao_.empresa["UF"].Text() ? "002" : "999", devido);
    }
}

void TSPED_EFD::ApuracaoDoIpi()
{
    auto& periodo = efd_.Bloco_E.New<TRegistroE500>();
    periodo.IND_APUR = TVEVaApuracaoIPI::iaMensal;
    periodo.DT_INI = periodo_.inicio;
    periodo.DT_FIN = periodo_.fim;

    auto& apuracao = periodo.RegistroE520.New();
    apuracao.VL_SD_ANT_IPI = abertura_.saldos.ipi;
    apuracao.VL_CRED_IPI = ConsolidaIpi("Registros de E500 de apuração do IPI de entrada", ipiDasEntradas_);
    apuracao.VL_DEB_IPI = ConsolidaIpi("Registros de E500 de apuração do IPI de saida", ipiDasSaidas_);
    const Currency saldo = ArredondarMeioPar(apuracao.VL_DEB_IPI - apuracao.VL_CRED_IPI - apuracao.VL_SD_ANT_IPI, 2);
    (saldo < 0 ? apuracao.VL_SC_IPI : apuracao.VL_SD_IPI) = Abs(saldo);
    fechamento_.ipi = apuracao.VL_SC_IPI;
}

/// Writes the E510 lines of the notes' items summed by situation and CFOP, and answers their tax.
Currency TSPED_EFD::ConsolidaIpi(const QString& etapa, const std::map<ChaveDoIpi, Item, std::less<>>& somas)
{
    Currency total;
    escrituracao_.Percorre(etapa, somas, [&](const auto& somaDaChave) {
        const auto& [chave, soma] = somaDaChave;
        auto& linha = efd_.Bloco_E.New<TRegistroE510>();
        linha.CFOP = std::get<1>(chave);
        linha.CST_IPI = std::get<0>(chave);
        // As the notes' analytic lines have it.
        const bool comImpostosDoDocumento = !escrituracao_.opcoes.verificaSTIPI;
        linha.VL_CONT_IPI = soma.Operacao(comImpostosDoDocumento);
        linha.VL_BC_IPI = soma.ipi.base;
        linha.VL_IPI = soma.Ipi(comImpostosDoDocumento);
        total += linha.VL_IPI;
    });
    return total;
}

} // namespace velvora::fiscal::icms_ipi
