// The smallest document component, with a folder, a clock and prompts of its own.
#pragma once

#include "support/dfe/juizes.h"

namespace velvora::test {

class ComponenteMinimo : public dfe::TVEVaDFeCom<dfe::TConfiguracoes<>> {
public:
    using TVEVaDFeCom::TVEVaDFeCom;

    QString GetNomeModeloDFe() const override { return "NFe"; }
    QString GetNameSpaceURI() const override { return "urn:nfe"; }

protected:
    QString NomeServicoToNomeSchema(const QString& servico) const override
    {
        return servico == "Evento" ? "envEvento" : "";
    }
};

struct TesteDeComponente : testing::Test {
    PastaTemporaria pasta;
    RelogioFixo relogio;
    PromptsRoteirizados prompts;
    ComponenteMinimo componente{{pasta.Caminho(), relogio, &prompts}};
    dfe::TConfiguracoes<>& conf = componente.Configuracoes;
    dfe::TDFeSSL& ssl = componente.SSL;
};

} // namespace velvora::test
