// The addresses of the web services, by model, state and environment:
//
//     [NFe_SP_H]
//     NfeStatusServico_3.10=https://...
//     [NFe_AC_H]
//     Usar=NFe_SVRS_H
#pragma once

#include "base/ini.h"
#include "dfe/codigos/documento.h"

namespace velvora::dfe {

struct ConsultaDeServico {
    QString ModeloDFe; ///< "NFe", "NFCe", "CTe".
    QString UF;        ///< A state, or a shared server such as "AN" or "SVC-RS".
    TdfeTipoAmbiente TipoAmbiente = taHomologacao;
    QString NomeServico;
    double VersaoBase = 0; ///< The highest version that will do.
};

struct EnderecoDeServico {
    QString URL;       ///< Empty when the table has none.
    double Versao = 0; ///< 0 for a key without a version.
};

/// Follows one "Usar" when the section itself has no address. Throws when the section does not exist;
/// `nomeDaTabela` is for that message.
EnderecoDeServico ProcurarServico(const Ini& tabela, const QString& nomeDaTabela, const ConsultaDeServico& consulta);

} // namespace velvora::dfe
