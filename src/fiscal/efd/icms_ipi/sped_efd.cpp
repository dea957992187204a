#include "fiscal/efd/icms_ipi/sped_efd.h"

namespace velvora::fiscal {
namespace icms_ipi {

TSPED_EFD::TSPED_EFD(const Escrituracao& escrituracao)
    : escrituracao_(escrituracao), periodo_(escrituracao_.opcoes.periodo),
      perfil_(DaLista(escrituracao_.ajustes.sPERFIL, TVEVaIndPerfil::pfPerfilC)),
      escreveBlocoC_(escrituracao_.opcoes.Inclui('C')),
      notasDeConsumidor_(escrituracao_.movimento.NotasDeConsumidor(periodo_)), efd_(escrituracao_.relogio),
      cadastros_(efd_.Bloco_0.New<TRegistro0001>()), abertura_(Abertura(escrituracao_))
{
}

/// The closing of the period right before, or what the user gave for the first period.
AberturaDoPeriodo TSPED_EFD::Abertura(const Escrituracao& escrituracao)
{
    const OpcoesDaEfd& opcoes = escrituracao.opcoes;
    AberturaDoPeriodo abertura = SaldosDeAbertura(escrituracao.db, opcoes.empresa, opcoes.periodo);
    if (!abertura.Transportada())
        abertura.saldos = opcoes.saldosIniciais;
    return abertura;
}

QString TSPED_EFD::Gera()
{
    // Left out or not, block H has its H005. Block D holds the freight bills that the shop takes.
    efd_.Bloco_H.New<TRegistroH001>().IND_MOV = TVEVaIndMov::imComDados;
    efd_.Bloco_H.New<TRegistroH005>().DT_INV = DataDoInventario();

    const QString caminho = escrituracao_.Gera(efd_,
                                               {{'0',
                                                 [this] {
                                                     DadosBloco_0();
                                                     efd_.AdiaBloco_0();
                                                 }},
                                                {'C', [this] { DadosBloco_C(); }},
                                                {'D', [this] { DadosBloco_D(); }},
                                                {'E', [this] { DadosBloco_E(); }},
                                                {'G', [this] { DadosBloco_G(); }},
                                                {'H', [this] { DadosBloco_H(); }},
                                                {'1', [this] { DadosBloco_1(); }}},
                                               [this] { cadastros_.Escreve(); });
    // Only once the file is whole: the next period opens where this one closed.
    if (escrituracao_.opcoes.Inclui('E'))
        GuardaFechamento(escrituracao_.db, escrituracao_.opcoes.empresa, periodo_, fechamento_);
    return caminho;
}

} // namespace icms_ipi

QString GeraEfdIcmsIpi(Connection& db, const Relogio& relogio, const AjustesSPED& ajustes, const OpcoesDaEfd& opcoes,
                       const AndamentoDaEfd& andamento)
{
    const Escrituracao escrituracao(db, relogio, ajustes, opcoes, andamento);
    return icms_ipi::TSPED_EFD(escrituracao).Gera();
}

} // namespace velvora::fiscal
