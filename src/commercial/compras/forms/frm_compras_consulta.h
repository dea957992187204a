// Finds a purchase.
#pragma once

#include "commercial/documentos/forms/frm_consulta_de_documentos.h"

namespace velvora {

class TFrmComprasConsulta : public TFrmConsultaDeDocumentos {
public:
    explicit TFrmComprasConsulta(Contexto& ctx);

    // 0 when none was chosen.
    int sIDCompra = 0;
};

} // namespace velvora
