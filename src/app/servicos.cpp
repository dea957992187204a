#include "app/servicos.h"

#include "commercial/cadastros/empresas.h"
#include "commercial/dm_vidu_dad.h"
#include "shell/usuarios.h"
#include "store/dm_veva.h"

namespace velvora::app {

Servicos::Servicos(Contexto& contexto, report::Output& saidaDeRelatorios) : ctx(contexto), saida(saidaDeRelatorios)
{
    dados = std::make_unique<TDmViduDad>(ctx);
    usuarios = std::make_unique<Usuarios>(ctx);

    veva = std::make_unique<TDmVeVa>(ctx);
    dados->empresas->AoCarregarEmpresa.emplace_back([this](const Configuracao&) { veva->ConfiguraNFe(); });
}

Servicos::~Servicos() = default;

} // namespace velvora::app
