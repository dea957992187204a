// One topic of the configuration window's page "Config. Geral", kept in a file of its own.
#pragma once

#include "ui/painel.h"

namespace velvora {

class PaginaDeConfiguracao {
public:
    virtual ~PaginaDeConfiguracao() = default;

    /// Adds its tabs with `paginas.Aba(...)`. Their controls are bound to the configuration row.
    virtual void Descreve(ui::Painel& paginas) = 0;
    /// The window is about to appear, and the configuration row is open.
    virtual void Carrega() {}
    /// "Confirmar" has saved the configuration row: the moment to write what is kept in files.
    virtual void Grava() {}
};

} // namespace velvora
