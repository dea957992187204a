// The SPED service: the settings as "config.ini" keeps them, the generator's access password, and who is who in a file.
#pragma once

#include "base/periodo.h"
#include "fiscal/efd/ajustes.h"
#include "shell/contexto.h"

namespace velvora::fiscal {

class TDmSPED : public AjustesSPED {
public:
    explicit TDmSPED(Contexto& contexto) : ctx(contexto) {}

    void LeIni();
    /// Leaves the file's other sections as they are.
    void GravaIni();
    /// Without a password of its own, the installation's default serves. A right password in the scrambled form
    /// of earlier versions is replaced at once, in the file too, by its hash.
    bool SenhaConfere(const QString& digitada);

    Contexto& ctx;
    QString sSenhaAcesso; ///< a salted hash, as HashDaSenha makes; empty for the default

private:
    QString SenhaPadrao() const;
};

/// Rows that do not Exist when there is no such company or accountant.
Row Dados_Empresa(Connection& db, int empresa);
Row Dados_Contador(Connection& db, int contador);
/// The contacts of the period's authorised sales, and of its purchases by their date of issue.
Query Dados_Clientes(Connection& db, int empresa, const Periodo& periodo);
Query Dados_Fornecedores(Connection& db, int empresa, const Periodo& periodo);

} // namespace velvora::fiscal
