// What the validator hands to the check of one kind of document, and what the check answers.
#pragma once

#include <QString>

namespace velvora {

struct PedidoDeConferencia {
    QString documento; ///< already cleaned, never empty
    QString uf;
    bool ajustarTamanho = false;
    bool exibeDigitoCorreto = false;
};

struct Conferencia {
    QString documento; ///< as checked, that is after any padding
    QString erro = {}; ///< empty when the document passes
    QString digito = {};
};

} // namespace velvora
