// Finds an order.
#pragma once

#include "commercial/documentos/forms/frm_consulta_de_documentos.h"

namespace velvora {

class TFrmPedidosConsulta : public TFrmConsultaDeDocumentos {
public:
    explicit TFrmPedidosConsulta(Contexto& ctx);

    // 0 when none was chosen.
    int sIDPedido = 0;

private:
    void FormShow() override;
    void CompletaNumero();
};

} // namespace velvora
