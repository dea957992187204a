// Calls to SOAP 1.1 services in the RPC style, whose parameters and results are plain texts.
#pragma once

#include "base/pagina_de_codigo.h"
#include "dfe/net/conexao.h"

#include <QHash>

#include <vector>

namespace velvora {

struct ServicoSoap {
    struct Parametro {
        const char* nome;
        QString valor;
        const char* tipo = "string";
    };
    // The text of each innermost element, by its name without a prefix.
    using Resposta = QHash<QString, QString>;

    // Throws when the service has no address, cannot be reached, reports a fault or answers with something else.
    Resposta Chama(const QString& operacao, const std::vector<Parametro>& parametros) const;

    QString url;
    QString espacoDeNomes;
    PaginaDeCodigo codificacao; // Latin1 or Utf8
    net::OpcoesDeConexao conexao;
};

// The address that the WSDL document at `url` gives to a service's port.
QString EnderecoNoWsdl(const QString& url, const QString& servico, const QString& porta,
                       const net::OpcoesDeConexao& conexao);

} // namespace velvora
