// The tab "SPED": the same settings as the generator's second page.
#pragma once

#include "app/configuracoes/pagina_de_configuracao.h"
#include "fiscal/efd/forms/campos_do_sped.h"

namespace velvora {

class PaginaSped : public PaginaDeConfiguracao {
public:
    explicit PaginaSped(Contexto& ctx) : sped_(ctx) {}

    void Descreve(ui::Painel& paginas) override
    {
        ui::Painel& pagina = paginas.Aba("SPED");
        campos_.Descreve(pagina);
        pagina.Linha().Espaco().Botao("Gravar .INI do SPED", "document-save", [this] { Grava(); });
    }
    void Carrega() override { campos_.Carrega(); }
    void Grava() override { campos_.Grava(); }

private:
    fiscal::TDmSPED sped_;
    fiscal::CamposDoSped campos_{sped_};
};

} // namespace velvora
