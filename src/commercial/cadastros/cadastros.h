// The small registers and code tables that orders, purchases and accounts point to.
// Each Dados_ operation reopens its dataset and answers whether it has rows.
#pragma once

#include "data/client_dataset.h"

namespace velvora {

struct Contexto;

// classificacao.TIPO_MOVIMENTO; Todos is only for Dados_PedidoClassificacao.
enum class MovimentoDaClassificacao { Todos = -1, Entrada, Saida };

class Cadastros {
public:
    explicit Cadastros(Contexto& ctx);

    // Employee 0 stands for all of them. Of `concluido` ("Sim", "n") only the first letter counts.
    bool Dados_Agenda(int idFuncionario, QDate inicio, QDate fim, const QString& concluido);
    bool Dados_Banco();
    bool Dados_Bandeiras();
    // With an id, that classification whatever the other arguments say.
    bool Dados_PedidoClassificacao(MovimentoDaClassificacao movimento, int id = 0, bool somenteDaLista = false);
    bool Dados_FormaPagto();
    bool Dados_Contador();
    bool Dados_Contador(int id);
    bool Dados_CentroCusto();
    bool Dados_CentroCusto(int id);
    bool Dados_PlanoConta();
    bool Dados_PlanoConta(int id);
    // The active master accounts.
    bool Dados_PNMaster();
    bool Dados_Pais();
    bool Dados_CNAE(const QString& subclasse);
    bool Dados_CST();
    /// By code; the exits' first, where they are what the user looks for.
    bool Dados_CFOP(bool saidasPrimeiro = false);
    bool Dados_CSOSN();
    // Bands appended afterwards belong to this product.
    bool Dados_TabelaComissao(int idProduto);

    ClientDataSet CdsAgenda;
    ClientDataSet CdsBancos;
    ClientDataSet CdsBandeiras;
    ClientDataSet CdsPedidoClass;
    ClientDataSet CdsFormaPag;
    ClientDataSet CdsContador;
    ClientDataSet CdsCentroCusto;
    ClientDataSet CdsPlanoConta;
    ClientDataSet CdsPNMaster;
    ClientDataSet CdsPais;
    ClientDataSet CdsCNAE;
    ClientDataSet CdsCST;
    ClientDataSet CdsCFOP;
    ClientDataSet CdsCSOSN;
    ClientDataSet CdsTabelaComissao;

private:
    int produtoDasFaixas_ = 0;
};

} // namespace velvora
