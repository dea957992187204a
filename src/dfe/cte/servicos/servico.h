// The base of the CT-e services, and their rows. The caller sets a service's inputs, runs Executar and reads the
// answer, whose common fields (cStat, xMotivo and the rest) are the service's own until the next call.
#pragma once

#include "dfe/cte/codigos_de_servico.h"
#include "dfe/cte/configuracoes.h"
#include "dfe/servico_da_familia.h"

namespace velvora::cte {

class TVEVaCTe;

/// The layout names the key in the service table.
using LinhaDeServico = dfe::LinhaDeServico<TStatusVEVaCTe, TLayOutCTe>;

namespace catalogo {

extern const LinhaDeServico kStatusServico, kRecepcao, kRetRecepcao, kRecibo, kConsulta, kInutilizacao,
    kConsultaCadastro, kEvento, kDistribuicao, kEnvioLivre;

} // namespace catalogo

inline constexpr dfe::ElementosSoap kElementosCTe{"cteCabecMsg", "cteDadosMsg"};

class TCTeWebService : public TServicoDaFamilia<TVEVaCTe, LinhaDeServico> {
protected:
    TCTeWebService(TVEVaCTe& dono, const LinhaDeServico& linha);

    QString NomeNaTabela() const override { return LayOutCTeToServico(Layout()); }
    /// By the configured model, environment and layout, at the state or at the server of the emission form.
    void DefinirURL() override;
    /// The version of the row's service in the table, when VersaoServico is still empty.
    QByteArray GerarVersaoDadosSoap() override;

    using TServicoDaFamilia::Localizar;
    void Localizar(TModeloCTe modelo, const QString& uf, TdfeTipoAmbiente ambiente, double versao);
    /// The shared server of the contingency forms that have one, else the state.
    QString ServidorDe(int codigoUF) const;
    /// The model that a key names; a key that is not valid counts as a CT-e.
    static TModeloCTe ModeloDaChave(const QString& chave);
    double VersaoConfigurada() const;

    TVEVaCTe& Componente;
    TConfiguracoesCTe& ConfiguracoesCTe;
};

} // namespace velvora::cte
