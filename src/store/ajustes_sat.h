// From the company's configuration to the settings of the SAT component, its network and its receipt printer.
// None of these opens a library or a port, and none fails on a setting that was left empty.
#pragma once

#include "dfe/sat/componente.h"
#include "dfe/sat/opcoes_da_pagina.h"
#include "ecf/escpos/pos_printer.h"

namespace velvora {

class ClientDataSet;
struct Configuracao;
struct Contexto;

enum class ImpressoraDoSAT { Pagina, Termica };

void AjustaSAT(sat::TVEVaSAT& sat, const Configuracao& config, Contexto& ctx);
void AjustaExtratoEmPagina(sat::TVEVaSATExtratoFortesClass& extrato, const Configuracao& config);
void AjustaPosPrinter(escpos::TVEVaPosPrinter& impressora, const Configuracao& config);

sat::TRede RedeDaConfiguracao(const Configuracao& config);
/// The other way: into the current row, which is left in edit.
void CopiaRedeParaConfiguracao(const sat::TRede& rede, ClientDataSet& config);

} // namespace velvora
