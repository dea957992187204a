// The addresses of the web services, a section for each place that serves them. The states' families name a
// section by model, state and environment (SecaoPorEstado); a family whose services lie elsewhere names its own.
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
    QString Secao; ///< "NFe_SP_H".
    QString NomeServico;
    double VersaoBase = 0; ///< The highest version that will do.
};

/// "NFe_SP_H": `modelo` is "NFe", "NFCe", "CTe" and the rest; `uf` a state, or a shared server such as "AN" or
/// "SVC-RS". Throws when either is empty.
QString SecaoPorEstado(const QString& modelo, const QString& uf, TdfeTipoAmbiente ambiente);

struct EnderecoDeServico {
    QString URL;       ///< Empty when the table has none.
    double Versao = 0; ///< 0 for a key without a version.
};

/// Follows one "Usar" when the section itself has no address. Throws when the section does not exist;
/// `nomeDaTabela` is for that message.
EnderecoDeServico ProcurarServico(const Ini& tabela, const QString& nomeDaTabela, const ConsultaDeServico& consulta);

} // namespace velvora::dfe
