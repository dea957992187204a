// The tabs "Geral" and "Outras configurações": how the shop sells, prices and pays commission.
#pragma once

#include "app/configuracoes/pagina_de_configuracao.h"

namespace velvora {

class TDmViduDad;

/// Lets the user pick a customer, and answers the id or 0.
using EscolhaDeCliente = std::function<int()>;

class PaginaGeral : public PaginaDeConfiguracao {
public:
    PaginaGeral(TDmViduDad& dados, EscolhaDeCliente escolheCliente);

    void Descreve(ui::Painel& paginas) override;
    void Carrega() override;

private:
    void DescrevePadroes(ui::Painel& grupo);
    void DescreveOutras(ui::Painel& pagina);
    void EscolheClientePadrao();

    TDmViduDad& dados_;
    EscolhaDeCliente escolheCliente_;
    ClientDataSet& config_;
    ClientDataSet grupos_;
    /// The defaults of sales offer only the classifications of sales, and those of purchases only purchases'.
    ClientDataSet classificacoesDeSaida_;
    ClientDataSet classificacoesDeEntrada_;
};

} // namespace velvora
