// The bank of the invoice window's tests: Banco do Brasil, with a seven-digit agreement and 41 as its last number.
#pragma once

#include "boleto/tipos.h"
#include "data/connection.h"

namespace velvora::test {

inline void InsereBancoDoBrasil(Connection& db, const QString& agencia, const QString& digitoDaAgencia)
{
    db.Insert("bancos", {{"NOME_BANCO", "BANCO DO BRASIL"},
                         {"NUMERO_AGENCIA", agencia},
                         {"DIGITO_AGENCIA", digitoDaAgencia},
                         {"NUMERO_CONTA", "67890"},
                         {"DIGITO_CONTA", "1"},
                         {"CEDENTE", "COMERCIO MODELO LTDA"},
                         {"COD_CEDENTE", "1234567"},
                         {"NOSSO_NUMERO", 41},
                         {"TIPO_COBRANCA", boleto::cobBancoDoBrasil},
                         {"LAYOUT_REMESSA", "c400"}});
}

} // namespace velvora::test
