// Free controls that mirror the members of a settings struct, for settings that live in a file and not in a dataset:
//
//     grupo.Campo("Host", espelho_(ajustes_.Host)).Marca("Usar TLS", espelho_(ajustes_.TLS));
//
// A number is the value of a list or radio group, and a truth value that of a tick box.
#pragma once

#include "ui/painel.h"

#include <deque>
#include <variant>

namespace velvora::ui {

class Espelho {
public:
    using Membro = std::variant<QString*, int*, bool*>;

    /// The member must outlive this object.
    Ligacao operator()(auto& membro) { return pares_.emplace_back(Par{&membro}).controle; }

    /// From the members to the controls.
    void Mostra();
    /// From the controls to the members.
    void Recolhe();

private:
    struct Par {
        Membro membro;
        Controle* controle = nullptr;
    };

    std::deque<Par> pares_;
};

} // namespace velvora::ui
