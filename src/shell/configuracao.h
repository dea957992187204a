// The current company and its configuration as they stood at the last company load (CarregaDadosEmpresa).
// What the rules ask most has a typed member; any other column is read by name: `config["NFE_WS_UF"].Text()`.
#pragma once

#include "data/row.h"

#include <array>

namespace velvora {

enum class RamoDaEmpresa { Varejo, FabricaDeLaje, BarERestaurante, PostoDeCombustivel };
enum class ModoDeComissao { DoFuncionario, DoProduto, PorFaixa };
// Multiplicacao adds the margin to the cost; Divisao makes it a share of the sale price.
enum class CalculoDePreco { Multiplicacao, Divisao };
enum class ModeloDePedido { Dav, Comum };

inline constexpr std::array colunasDeComissaoIntegral{
    "COMISSAO_INTEGRAL_SEG", "COMISSAO_INTEGRAL_TER", "COMISSAO_INTEGRAL_QUA", "COMISSAO_INTEGRAL_QUI",
    "COMISSAO_INTEGRAL_SEX", "COMISSAO_INTEGRAL_SAB", "COMISSAO_INTEGRAL_DOM",
};

struct Configuracao {
    // As for a company with no configuration row.
    Configuracao();
    Configuracao(Row linhaDaEmpresa, Row linhaDaConfiguracao);

    Value operator[](QAnyStringView coluna) const { return linha[coluna]; }
    bool TemComissaoIntegral(QDate dia) const { return !dia.isValid() || ComissaoIntegral[dia.dayOfWeek() - 1]; }

    Row empresa; // of the table `empresa`
    Row linha;   // of the table `config`

    QString RazaoSocialEmpresa;
    RamoDaEmpresa TipoEmpresa;
    double IndiceTijolo;
    double IndiceIsopor;
    double IndiceOutros;
    int GrupoPadrao;
    ModoDeComissao TipoComissao;
    std::array<bool, 7> ComissaoIntegral; // Monday first; on the other days the seller earns half
    double MargemLucroPadrao;
    CalculoDePreco TipoCalculoPreco;
    int DiasAgenda;
    ModeloDePedido ModeloPedido;
    QString CodigoReceita;

    // These hold only when their column says "S"...
    bool AtualizarPreco;
    bool PedidoEditarCliente;
    bool ConfirmaLancCaixa;
    bool NumPedidoSequencial;
    bool VerificaGtin;
    bool GerarGtin;
    // ...and these unless it says "N".
    bool EstoqueNegativo;
    bool PermitirValorNegativo;
    bool ControlarEstoqueComposto;

    QString sCNPJContador;  // of the first accountant, or the CPF when there is no CNPJ
    QString sSwHAssinatura; // the developer's signature of the SAT link, from the technical data
};

} // namespace velvora
