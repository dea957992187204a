// The CT-e that a component is working on. The operations run over every CT-e in order. A text is read in the
// encoding that it names, and each CT-e in it, bare or processed, is an entry of its own with its own protocol.
#pragma once

#include "dfe/cte/conhecimento.h"

namespace velvora::cte {

class TConhecimentos : public ListaDeDocumentos<Conhecimento, TVEVaCTe> {
public:
    explicit TConhecimentos(TVEVaCTe& componente);

    void GerarCTe();
    bool VerificarAssinatura(QString& Erros);
    bool ValidarRegrasdeNegocios(QString& Erros);

    void Imprimir() const;
    void ImprimirPDF() const;
};

} // namespace velvora::cte
