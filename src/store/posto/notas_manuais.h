// The series D1 notes, written by hand while the fiscal printer is out of use and typed in afterwards. A row is one
// item, and the rows of a note share its number. They count as cash in the day's totals by means of payment.
#pragma once

#include "base/periodo.h"
#include "shell/tabelas_fiscais.h"

namespace velvora {

class NotasManuais {
    TabelasFiscais tabelas_;

public:
    explicit NotasManuais(Contexto& ctx);

    // Those of this cash desk.
    bool Dados_61(Periodo periodo) { return tabelas_.Dados_61(periodo.inicio, periodo.fim); }
    // Gives the row in edit the product's description, price and taxation. Throws Recusa for an unknown product.
    void DefineProduto(int produto);
    // The total and the taxes of the row in edit. Posting does this too.
    void CalculaItem();

    ClientDataSet& CdsReg61 = tabelas_.CdsReg61;

private:
    void NovoItem();
    void AntesDeGravar();
    void AcertaTotaisDoDia(const AppliedChange& alteracao);
    Row Produto(const Value& id) const;

    Contexto& ctx_;
};

} // namespace velvora
