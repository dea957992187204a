// The fixture of the order, purchase and service-order windows.
#pragma once

#include "commercial/servicos/forms/frm_cad_os.h"
#include "dfe/nfse/componente.h"
#include "support/documentos/loja_de_teste.h"
#include "support/pdf/pdf.h"
#include "support/ui/teste_de_janela.h"

namespace velvora::test {

class JanelasDeDocumentos : public TesteDeJanela {
protected:
    explicit JanelasDeDocumentos(const OrigemDoBanco& origem = {}) : TesteDeJanela(origem)
    {
        Configurar(PreparaLoja(db));
    }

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

    /// The service-order window's: a component that nothing configures.
    EmissorDeNFSe Emissor()
    {
        return {nfse, [] {}};
    }

    CapturedOutput saida;
    TDmViduDad dados{ctx};
    nfse::TVEVaNFSe nfse{{instalacao.Pasta(), relogio}};
};

} // namespace velvora::test
