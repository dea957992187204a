// Generates a period's EFD ICMS/IPI or EFD-Contribuições file from the database, without a window.
//
// Every run has a writer of its own, and the file gets its name only once it is whole: a run that throws leaves
// nothing behind, on disk or for the next run.
#pragma once

#include "base/periodo.h"
#include "base/prompts.h"
#include "fiscal/efd/ajustes.h"
#include "fiscal/efd/saldos.h"

namespace velvora {
class Connection;
class Relogio;
} // namespace velvora

namespace velvora::fiscal {

inline constexpr char empresaInvalida[] = "O Código da empresa informado é inválido!";
inline constexpr char blocosObrigatorios[] = "Os Blocos 0 e 9 são obrigatórios!";

struct OpcoesDaEfd {
    int empresa = 0;
    Periodo periodo = {};
    /// The letters of the blocks that are to be written without data, such as "GH". Blocks 0 and 9 cannot be.
    QString blocosOmitidos = {};
    bool notasDeEntrada = true;
    /// A document loses its ST and its IPI when none of its items has them.
    bool verificaSTIPI = false;
    /// The name inside the settings' folder, or a whole path. When empty, "SPED_" with the date and time.
    QString arquivo = {};

    // EFD ICMS/IPI only.
    bool indiceDeDespesas = false;
    QDate dataDoInventario = {}; ///< today when absent
    bool bensDeConsumo = true;
    /// What the period opens with when no file of the period right before it is on record: the first that the
    /// program writes for the company.
    SaldosCredores saldosIniciais = {};

    // EFD-Contribuições only.
    QString reciboAnterior = {};

    bool Inclui(QChar bloco) const { return !blocosOmitidos.contains(bloco); }
};

struct AndamentoDaEfd {
    Progresso etapa = SemProgresso; ///< the rows of the current step
    Progresso bloco = SemProgresso; ///< "Bloco C", 2 of 8
};

/// What the generator shows before either file is written, as the authority's validator refuses those notes.
QStringList EntradasComCfopDeSaida(Connection& db, const Relogio& relogio, const AjustesSPED& ajustes,
                                   const OpcoesDaEfd& opcoes);

/// Both answer the file's path. They refuse an unknown or incomplete company, a reversed period and a folder that
/// cannot be written.
QString GeraEfdIcmsIpi(Connection& db, const Relogio& relogio, const AjustesSPED& ajustes, const OpcoesDaEfd& opcoes,
                       const AndamentoDaEfd& andamento = {});
QString GeraEfdContribuicoes(Connection& db, const Relogio& relogio, const AjustesSPED& ajustes,
                             const OpcoesDaEfd& opcoes, const AndamentoDaEfd& andamento = {});

} // namespace velvora::fiscal
