// The month's fiscal files held to the published layouts' arithmetic and tables, read from their lines alone. Nothing
// here is shared with the writers: each rule is reckoned again from the registers that the file itself holds.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace velvora::test::regras {

enum class Leiaute { EfdIcmsIpi, EfdContribuicoes, Sef2, Sintegra };

/// A broken rule: its name, the file's line (from 1; 0 when the fault is of the whole file) and what disagrees.
struct Violacao {
    QString regra;
    int linha = 0;
    QString detalhe;
};

/// What a file does not say of its company.
struct Contexto {
    /// Under the Simples Nacional the files debit and credit no ICMS.
    bool simplesNacional = false;
};

std::vector<Violacao> Validar(Leiaute leiaute, const QByteArray& conteudo, const Contexto& contexto = {});
std::vector<Violacao> ValidarArquivo(Leiaute leiaute, const QString& caminho, const Contexto& contexto = {});

/// The names of the rules held against a layout's files.
QStringList Regras(Leiaute leiaute);

/// The violations of one rule.
std::vector<Violacao> Da(const std::vector<Violacao>& violacoes, const QString& regra);

/// One line for each: "linha 12 C100_SOMA_C190: ...".
QString Relatar(const std::vector<Violacao>& violacoes);

/// The E110 fields in which two EFD ICMS/IPI files of one period differ (rule E110_PERFIS), as the same month's books
/// must give one assessment whatever the profile.
std::vector<Violacao> CompararE110(const QByteArray& a, const QByteArray& b);

/// How month N+1's EFD ICMS/IPI fails to open where month N's closed (rules SALDOS_ENCADEADOS and
/// ENCERRANTES_ENCADEADOS): the credit balances of E110, of each state's E210 and of E520, and each nozzle's totalizer.
std::vector<Violacao> CompararMeses(const QByteArray& anterior, const QByteArray& seguinte);

/// Whether the code is in the table of fiscal operation codes in force.
bool CfopExiste(const QString& cfop);

} // namespace velvora::test::regras
