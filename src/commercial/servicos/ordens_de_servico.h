// Service orders and the hours worked on them. Closing one (Finalizar) generates its accounts receivable, and
// releasing it (Reabrir) deletes them. Each Dados_ operation reopens its dataset and answers whether it has rows.
#pragma once

#include "base/periodo.h"
#include "commercial/documentos/documento.h"

namespace velvora {

// ord_servico.STATUS; Todas is only for searches.
enum class StatusOS { Lancada, AguardandoAprovacao, NaoAprovada, AguardandoPeca, EmExecucao, Concluida, Todas };

// The service orders opened in a period, both ends included.
Sql OrdensDoPeriodo(const Periodo& periodo, StatusOS status);

class OrdensDeServico : public Documento {
public:
    explicit OrdensDeServico(Contexto& ctx);

    // CdsOSHoras follows the current service order by itself.
    bool Dados_OS(int id) { return AbreCabecalho(id); }
    bool Dados_OS(const Periodo& periodo, StatusOS status);
    bool Dados_OSHoras(int idOS);

    // As it is stored: choosing "Concluída" in an edit does not close the order yet.
    bool Fechada() const { return CdsOS.OldValue("STATUS").As<StatusOS>() == StatusOS::Concluida; }
    // Throws Recusa for an unknown contact.
    void DefineCliente(int idContato);
    void PreencheDadosCliente(const Row& contato);

    // Throws Recusa when hours may not be added or deleted.
    void ConfereInclusaoDeHoras() const;
    void ConfereExclusaoDeHoras() const;
    bool HaHorasPorGravar() const { return CdsOSHoras.IsEditing() || CdsOSHoras.ChangeCount() > 0; }
    // Saves the hours being edited. The first ones give the order its start, which never moves afterwards.
    void GravaHoras();
    void ExcluiHoras();

    void ConfereFinalizacao() const override;
    void ConfereReabertura() const override;
    void ConfereExclusao() const override;

    ClientDataSet& CdsOS = cabecalho_;
    ClientDataSet CdsOSHoras; // new rows belong to the current service order

private:
    void NovaOrdem();
    void AntesDeGravarOrdem();
    // Throws Recusa when saving the hours, but for `excluidas`, changes what the order's note says.
    void ConfereHorasDaNota(const Value& excluidas = {});
    void NovasHoras();
    void AntesDeGravarHoras();

    Efeitos EfeitosDoFechamento() const override;
    void MarcaFinalizado() override;
    void MarcaReaberto() override { CdsOS.Set("STATUS", StatusOS::EmExecucao); }
    void RecarregaDetalhes() override { Dados_OSHoras(Id()); }
};

} // namespace velvora
