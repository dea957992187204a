// The owner of the services that live for the whole run. Windows never see it: the wiring in areas/ hands each
// of them the services that it needs.
//
// To add one, declare it below the services that it uses and construct it in the source file.
#pragma once

#include <memory>

namespace velvora {
struct Contexto;
class TDmPosto;
class TDmVeVa;
class TDmViduDad;
class Usuarios;
} // namespace velvora

namespace velvora::report {
class Output;
}

namespace velvora::app {

class Servicos {
public:
    Servicos(Contexto& contexto, report::Output& saidaDeRelatorios);
    ~Servicos();

    Contexto& ctx;
    report::Output& saida;

    std::unique_ptr<TDmViduDad> dados;
    std::unique_ptr<TDmPosto> posto;
    std::unique_ptr<Usuarios> usuarios;
    std::unique_ptr<TDmVeVa> veva;
};

} // namespace velvora::app
