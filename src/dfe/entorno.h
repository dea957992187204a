// What a document component is given by the program around it.
#pragma once

#include "base/prompts.h"
#include "base/relogio.h"

namespace velvora::dfe {

struct Entorno {
    QString pasta; ///< The program's folder, under which the default folders lie.
    Relogio& relogio = RelogioDoSistema();
    Prompts* prompts = nullptr; ///< With none, nothing is shown and no password is asked for.
    Sorteio& sorteio = SorteioDoSistema();
};

} // namespace velvora::dfe
