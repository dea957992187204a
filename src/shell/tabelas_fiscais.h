// The tables that the PAF-ECF rules ask a store to keep beside its fiscal printer's memory. Every row posted here is
// stamped with its digest; shell/registro_fiscal.h tells whether one was changed outside the program since.
#pragma once

#include "data/client_dataset.h"
#include "shell/contexto.h"

namespace velvora {

class TabelasFiscais {
public:
    explicit TabelasFiscais(Contexto& ctx);

    // Each opener answers whether there are rows. Periods are whole days; an empty `caixa` means every cash desk.
    bool Dados_60M(int id);
    bool Dados_60M(QDate inicio, QDate fim, const QString& caixa = {});
    /// The reduction with that counter, of the printer that reports `numSerie`.
    bool Dados_60MPorContador(int crz, const QString& numSerie);
    bool Dados_60A(int idReducao);
    bool Dados_DocECF(int id);
    bool Dados_DocECF(QDate inicio, QDate fim, const QString& caixa = {});
    /// Only this workstation's cash desk.
    bool Dados_61(QDate inicio, QDate fim);
    bool Dados_DadosTecnicos();

    ClientDataSet Cds60M;           ///< one row per reduction Z
    ClientDataSet Cds60A;           ///< the totalizers of Cds60M's current row
    ClientDataSet CdsControleDoc;   ///< the printer's non-fiscal documents
    ClientDataSet CdsReg61;         ///< one row per item of a note issued by hand
    ClientDataSet CdsDadosTecnicos; ///< the one row that identifies the program and its developer

private:
    void NovaReducao();
    void NovoTotalizador();
    void CopiarReducaoParaTotalizador();
    void NovoDocumento();

    Contexto& ctx_;
};

/// paf_registro_a2.COD_TIPO: what documents the sales.
enum class DocumentoDaVenda { CupomFiscal = 1, ComprovanteNaoFiscal, NotaFiscal };
/// Adds to the day's total for a means of payment, or takes a negative amount off it.
void GravaRegistroA2(Connection& db, QDate dia, const QString& meioDePagamento, DocumentoDaVenda tipo, Currency valor);

/// The fiscal day of this cash desk's last reduction Z that was not automatic; day zero when there is none.
QDate RetornaDataUltimaRedZ(const Contexto& ctx);

/// The first and last numbers of a company's notes issued by hand on a day; empty when there is none.
struct NumerosDeOrdem {
    QString primeiro;
    QString ultimo;
};
NumerosDeOrdem NumeroOrdemRegistro61(Connection& db, int empresa, QDate dia);

} // namespace velvora
