/*
 * Builds the long-lived services in the order they need one another, gives the fiscal service its
 * printers, all on the same report output, and ties its configuration to the loading of a company.
 */
#include "app/servicos.h"

#include "commercial/cadastros/empresas.h"
#include "commercial/dm_vidu_dad.h"
#include "dfe/nfe/print/impressora_de_danfe.h"
#include "dfe/nfe/print/impressora_de_nfce.h"
#include "dfe/nfse/componente.h"
#include "dfe/nfse/print/impressora_de_danfse.h"
#include "dfe/sat/print/extrato_em_pagina.h"
#include "shell/usuarios.h"
#include "store/dm_veva.h"
#include "store/posto/dm_posto.h"

namespace velvora::app {

Servicos::Servicos(Contexto& contexto, report::Output& saidaDeRelatorios) : ctx(contexto), saida(saidaDeRelatorios)
{
    dados = std::make_unique<TDmViduDad>(ctx);
    posto = std::make_unique<TDmPosto>(ctx);
    usuarios = std::make_unique<Usuarios>(ctx);

    veva = std::make_unique<TDmVeVa>(ctx);
    veva->DANFE = std::make_unique<nfe::TVEVaNFeDANFEFR>(saida);
    veva->DANFCe = std::make_unique<nfe::TVEVaNFeDANFCeFortes>(saida);
    veva->SetDANFSe(std::make_unique<nfse::TVEVaNFSeDANFSeFR>(saida));
    // The hook captures this object, so the services must stay at one address. It needs the
    // company register, which exists once `dados` is built.
    dados->empresas->AoCarregarEmpresa.emplace_back([this](const Configuracao&) { veva->ConfiguraNFe(); });
    veva->ExtratoEmPagina = std::make_unique<sat::TVEVaSATExtratoFortes>(saida);
    dados->empresas->AoCarregarEmpresa.emplace_back([this](const Configuracao& config) { veva->ConfiguraSAT(config); });
}

// Defined here because unique_ptr needs the complete types to destroy them. Members go in reverse
// order, `veva` first.
Servicos::~Servicos() = default;

} // namespace velvora::app
