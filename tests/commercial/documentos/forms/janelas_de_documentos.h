// The fixture of the order, purchase and service-order windows.
#pragma once

#include "support/documentos/loja_de_teste.h"
#include "support/pdf/pdf.h"
#include "support/ui/teste_de_janela.h"

namespace velvora::test {

class JanelasDeDocumentos : public TesteDeJanela {
protected:
    JanelasDeDocumentos() { Configurar(PreparaLoja(db)); }

    // Types over the text of the box that has the focus.
    void Responde(const QString& texto)
    {
        operador.Digita(texto);
        operador.Tecla(Qt::Key_Return);
    }

    // Says yes to the question and answers the message that follows.
    QString Confirma()
    {
        operador.Sim();
        return operador.Ok();
    }

    CapturedOutput saida;
    TDmViduDad dados{ctx};
};

} // namespace velvora::test
