#include "app/servicos.h"

#include "commercial/dm_vidu_dad.h"
#include "shell/usuarios.h"

namespace velvora::app {

Servicos::Servicos(Contexto& contexto, report::Output& saidaDeRelatorios) : ctx(contexto), saida(saidaDeRelatorios)
{
    dados = std::make_unique<TDmViduDad>(ctx);
    usuarios = std::make_unique<Usuarios>(ctx);
}

Servicos::~Servicos() = default;

} // namespace velvora::app
