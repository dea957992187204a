// The maker's library, which reads the detail memory and the fiscal memory into files. It opens the printer's port by
// its own settings, so the driver lends it the line for each call.
#pragma once

#include "ecf/kit/fabricante.h"

namespace velvora::ecf {

class BibliotecaSweda {
public:
    static constexpr const char* nome = "CONVECF.DLL";

    /// Finds every function, or raises.
    explicit BibliotecaSweda(const QString& pasta) : biblioteca_(pasta, nome) {}

    using Texto = const char*;

private:
    BibliotecaDoFabricante biblioteca_;

public:
    FuncaoDaBiblioteca<int()> abrePortaSerial{biblioteca_, "ECF_AbrePortaSerial"};
    FuncaoDaBiblioteca<int(Texto, Texto, Texto, Texto, Texto)> downloadMFD{biblioteca_, "ECF_DownloadMFD"};
    FuncaoDaBiblioteca<int(Texto, Texto, Texto, Texto, Texto)> reproduzirMemoriaFiscalMFD{
        biblioteca_, "ECF_ReproduzirMemoriaFiscalMFD"};
    FuncaoDaBiblioteca<int()> fechaPortaSerial{biblioteca_, "ECF_FechaPortaSerial"};
    FuncaoDaBiblioteca<int(Texto)> downloadMF{biblioteca_, "ECF_DownloadMF"};
};

} // namespace velvora::ecf
