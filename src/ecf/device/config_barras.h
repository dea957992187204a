// How fiscal and receipt printers draw bar codes. A size of 0 asks for the printer's default.
#pragma once

namespace velvora::ecf {

struct TVEVaECFConfigBarras {
    bool MostrarCodigo = false; ///< print the content under the bars
    int LarguraLinha = 0;
    int Altura = 0;
    int Margem = 0;
};

} // namespace velvora::ecf
