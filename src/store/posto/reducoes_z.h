// Reductions Z typed in from the printer's tape, each with its partial totalizers.
#pragma once

#include "base/periodo.h"
#include "shell/tabelas_fiscais.h"

namespace velvora {

class ReducoesZ {
    TabelasFiscais tabelas_;

public:
    explicit ReducoesZ(Contexto& ctx);

    // The totalizers that are no tax rate.
    static const QStringList& Situacoes();

    // Of every cash desk.
    bool Dados_60M(Periodo periodo) { return tabelas_.Dados_60M(periodo.inicio, periodo.fim); }
    // Those of the current reduction.
    bool Dados_60A() { return tabelas_.Dados_60A(Cds60M["ID"].Int()); }

    // Saves the current reduction and adds or changes one of its totalizers. `situacao` is one of Situacoes or a rate,
    // as in "18", "7,6" or "1800".
    void GravaTotalizador(const QString& situacao, Currency valor);
    // With its totalizers.
    void ExcluiReducao();

    ClientDataSet& Cds60M = tabelas_.Cds60M;
    ClientDataSet& Cds60A = tabelas_.Cds60A;

private:
    void ConfereReducao() const;
    void RepassaAosTotalizadores(const Row& reducao);

    Connection& db_;
};

} // namespace velvora
