// The search of the accounts window, and what its accounts add up to.
#pragma once

#include "base/periodo.h"
#include "shell/rotinas/documentos.h"

namespace velvora {

struct TotaisDeContas {
    Currency emAberto;
    Currency quitado;
};

struct FiltroDeContas {
    enum class Busca { NomeDoContato, DocumentoDoContato, NumeroDoDocumento, IdDoPedido };

    TipoConta tipo = TipoConta::Receber;
    Periodo periodo;
    bool porVencimento = false; // otherwise the period is of the entry date
    StatusConta status = StatusConta::EmAberto;
    Busca busca = Busca::NomeDoContato;
    QString texto = {};

    Sql Consulta() const;
    // Over the accounts of every status.
    TotaisDeContas Totais(Connection& db) const;

private:
    Sql Seleciona(const QString& colunas) const;
};

} // namespace velvora
