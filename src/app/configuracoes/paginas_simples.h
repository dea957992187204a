// The topics that are nothing but columns of the configuration row.
#pragma once

#include "app/configuracoes/pagina_de_configuracao.h"

namespace velvora {

class PaginaDoBoleto : public PaginaDeConfiguracao {
public:
    void Descreve(ui::Painel& paginas) override;
};

/// The external report program.
class PaginaDoGeradorDeRelatorios : public PaginaDeConfiguracao {
public:
    void Descreve(ui::Painel& paginas) override;
};

} // namespace velvora
