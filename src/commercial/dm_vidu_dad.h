// The commercial core: the owner of the small services that the windows share for the whole run. It has no rules
// of its own. A service takes the Contexto and the services above it by reference, never this class.
//
// To add one, declare it here and construct it in the source file. Include the header of each service that you use.
#pragma once

#include <memory>

namespace velvora {

struct Contexto;

class TDmViduDad {
public:
    explicit TDmViduDad(Contexto& contexto);
    ~TDmViduDad();

    Contexto& ctx;

    const std::unique_ptr<class Empresas> empresas;
    const std::unique_ptr<class Cadastros> cadastros;
    const std::unique_ptr<class PontosDeVenda> pontosDeVenda;
    const std::unique_ptr<class TDmClientes> clientes;
    const std::unique_ptr<class TDmProdutos> produtos;
    const std::unique_ptr<class Caixa> caixa;
    const std::unique_ptr<class Contas> contas;
    const std::unique_ptr<class Cheques> cheques;
    const std::unique_ptr<class TabelasFiscais> fiscais;
    const std::unique_ptr<struct VendaEmCurso> vendaEmCurso;
    const std::unique_ptr<class Pedidos> pedidos;
    const std::unique_ptr<class Compras> compras;
    const std::unique_ptr<class OrdensDeServico> ordensDeServico;

    // A free query, whose statement each window sets for itself.
    const std::unique_ptr<class ClientDataSet> CdsConsulta;
};

} // namespace velvora
