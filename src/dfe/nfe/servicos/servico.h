// The base of the NF-e services. The caller sets a service's inputs, runs Executar and reads the answer, whose
// common fields (cStat, xMotivo and the rest) are the service's own until the next call.
#pragma once

#include "dfe/nfe/configuracoes.h"
#include "dfe/nfe/servicos/catalogo.h"

namespace velvora::nfe {

class TVEVaNFe;

inline constexpr dfe::ElementosSoap kElementosNFe{"nfeCabecMsg", "nfeDadosMsg"};

class TNFeWebService : public TServicoDaFamilia<TVEVaNFe, LinhaDeServico> {
protected:
    TNFeWebService(TVEVaNFe& dono, const LinhaDeServico& linha);

    /// Where a request goes, by the model's code.
    struct Destino {
        TdfeModeloDF modelo;
        QString uf; ///< A state or a shared server.
        TdfeTipoAmbiente ambiente;
        double versao;
    };

    static constexpr const char* kAmbienteNacional = "AN";

    /// The model that decides on Bahia's names.
    virtual TdfeModeloDF ModeloDoPedido() const { return ConfiguracoesNFe.Geral.ModeloDF; }

    QString NomeNaTabela() const override { return LayOutToServico(Layout()); }
    /// By the configured model and state, or the contingency server.
    void DefinirURL() override;
    void DefinirServicoEAction() override;

    Destino DestinoConfigurado(const QString& uf) const;
    using TServicoDaFamilia::Localizar;
    void Localizar(const Destino& destino);

    TVEVaNFe& Componente;
    TConfiguracoesNFe& ConfiguracoesNFe;
};

} // namespace velvora::nfe
