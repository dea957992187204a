// Where the outside look-up services are: the section [CONSULTAS] of "config.ini". An address that is not given is
// empty, and its look-up then fails with a message.
#pragma once

#include "dfe/net/conexao.h"

namespace velvora {

class Instalacao;

struct ServicosWeb {
    explicit ServicosWeb(const Instalacao& instalacao);

    QString urlCep;
    QString wsdlCep; // when given, it names the postal-code service in place of urlCep
    QString urlLogradouro;
    QString urlNcm;
    QString urlIbpt;
    QString urlTabelaIbpt;
    net::OpcoesDeConexao conexao;
};

} // namespace velvora
