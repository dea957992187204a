// The list of all contacts, customers and suppliers alike, and the contact picker of other windows.
#pragma once

#include "commercial/cadastros/forms/frm_cons_cadastro.h"

namespace velvora {

class TFrmClientes : public TFrmConsCadastro {
public:
    TFrmClientes(TDmViduDad& dados, report::Output& saida);

    /// The picked contact; 0 when none was.
    int sCodCli = 0;

private:
    Sql PorCodigo(int codigo) const override;
    Sql PorDescricao(const QString& texto) const override;
    void Devolve(const Row& escolhida) override;
    void AbreCadastro(int codigo) override;

    void FormShow() override;
    void ActExcluirExecute() override;
    void ActImprimirExecute() override;
};

/// Shows the list as a picker and answers the chosen contact, or 0.
int EscolheCliente(TDmViduDad& dados, report::Output& saida);

} // namespace velvora
