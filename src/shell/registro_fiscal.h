// The check that tells whether a fiscal row was changed outside the program: the rows that the PAF-ECF rules name,
// each read again and compared with its digest.
#pragma once

#include "data/connection.h"

namespace velvora {

enum class RegistroFiscal {
    Pedido,
    ItemDoPedido,
    Produto,
    DadosTecnicos,
    Reducao,
    TotalizadorDaReducao,
    DocumentoEcf,
    PagamentoDoPedido,
    Abastecimento,
    MovimentoA2,
};

/// Whether the stored row still matches its digest; false when there is no such row. An item, a totalizer and a
/// payment are named by their owner's `id` and their own `idFilho`; the technical data needs neither.
/// A row already read with all its columns is checked more cheaply by DigestMatches (data/digest.h).
bool VerificaMD5Registro(Connection& db, RegistroFiscal tipo, int id = 0, int idFilho = 0);

} // namespace velvora
