// The wiring: one file for each area gives its menu entries their actions, and its windows the callbacks by which
// they reach other areas.
#pragma once

#include "app/comandos.h"
#include "app/servicos.h"

namespace velvora::app {

void LigaDocumentos(Comandos& comandos, Servicos& servicos);
void LigaEmpresa(Comandos& comandos, Servicos& servicos);
void LigaProdutos(Comandos& comandos, Servicos& servicos);
void LigaFinanceiro(Comandos& comandos, Servicos& servicos);
void LigaPosto(Comandos& comandos, Servicos& servicos);
void LigaRelatorios(Comandos& comandos, Servicos& servicos);
void LigaSEF2(Comandos& comandos, Servicos& servicos);
void LigaSintegra(Comandos& comandos, Servicos& servicos);
void LigaSped(Comandos& comandos, Servicos& servicos);
void LigaUtilitarios(Comandos& comandos, Servicos& servicos);

/// Has no entry of its own: the cash-opening window leads to it.
void AbreMenuFiscal(Servicos& servicos);

inline void LigaAreas(Comandos& comandos, Servicos& servicos)
{
    LigaDocumentos(comandos, servicos);
    LigaEmpresa(comandos, servicos);
    LigaProdutos(comandos, servicos);
    LigaFinanceiro(comandos, servicos);
    LigaPosto(comandos, servicos);
    LigaRelatorios(comandos, servicos);
    LigaSEF2(comandos, servicos);
    LigaSintegra(comandos, servicos);
    LigaSped(comandos, servicos);
    LigaUtilitarios(comandos, servicos);
}

} // namespace velvora::app
