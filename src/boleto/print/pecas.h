// The pieces that every layout of a slip is built from. Each goes under what the band already holds.
#pragma once

#include "boleto/print/dados_do_boleto.h"
#include "report/band.h"

namespace velvora::boleto {

/// The logo, the bank's number between two rules, and a heading or the typeable line at the right.
void AcrescentarCabecalho(report::Band& via, const DadosDoBoleto& dados, const QString& texto, double larguraDoLogo,
                          double corpo = 12);

/// The instructions, beside a column of `largura` with one empty box for each caption.
void AcrescentarInstrucoes(report::Band& via, const DadosDoBoleto& dados, double largura, double alturaDaCaixa,
                           const QStringList& legendas);

struct QuadroDoPagador {
    QString legenda, texto;
    QString legendaDaInscricao, inscricao;
    QString avalista = {};
};

/// The payer over the guarantor, with the payer's tax number in a column of `largura`.
void AcrescentarPagador(report::Band& via, double largura, double altura, const QuadroDoPagador& pagador);

/// A box of the right-hand column, where the bank's clerk reads dates, numbers and amounts.
struct ColunaDireita {
    double largura;

    report::FormField operator()(const QString& legenda, const QString& valor, bool negrito = false) const
    {
        return {legenda, valor, largura, report::Align::Right, negrito};
    }
};

/// The bars, 103 by 13 mm, with `legenda` at the right.
void AcrescentarCodigoDeBarras(report::Band& via, const DadosDoBoleto& dados, const QString& legenda);

/// Ends the band at `altura` with a cutting line.
void FecharComCorte(report::Band& via, double altura);

} // namespace velvora::boleto
