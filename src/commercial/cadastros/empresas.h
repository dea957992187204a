// The companies, each with its one configuration row, and the load that makes one of them the running program's.
// Each Dados_ operation reopens its dataset and answers whether it has rows.
#pragma once

#include "data/client_dataset.h"

namespace velvora {

struct Configuracao;
struct Contexto;

class Empresas {
public:
    explicit Empresas(Contexto& ctx);

    bool Dados_Empresa();
    // The same rows, for choosing one of them: CdsConfig is not read for the first, and follows again once the
    // current row moves (or Dados_Empresa(id) makes one current).
    bool Dados_Empresas_Para_Escolha();
    bool Dados_Empresa(int id);
    bool Dados_Config(int idEmpresa);

    // From the current rows of CdsEmpresa and CdsConfig, with any edit in progress.
    Configuracao ConfiguracaoAtual() const;
    // Makes that the context's `config`, then calls AoCarregarEmpresa.
    // Nothing else refreshes that copy.
    void CarregaDadosEmpresa();
    // Where app/ registers the fiscal components, to have their settings applied after each load.
    std::vector<std::function<void(const Configuracao&)>> AoCarregarEmpresa;

    // A company being inserted is the current one at once.
    ClientDataSet CdsEmpresa;
    // Follows the current row of CdsEmpresa.
    ClientDataSet CdsConfig;

private:
    void NovaEmpresa();
    void NovaConfiguracao();
    void AoMudarDeEmpresa();

    Contexto& ctx_;
    std::optional<int> empresaAntesDaInclusao_;
};

} // namespace velvora
