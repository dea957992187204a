// The maker's library that makes the memory files of a Sweda STX printer, and its entry points. Each answers 1 for
// success.
#pragma once

#include "ecf/kit/fabricante.h"

namespace velvora::ecf {

struct BibliotecaSwedaSTX {
    /// Resolves every function, in the library's order, before the port is touched.
    explicit BibliotecaSwedaSTX(const QString& pasta) : biblioteca(pasta, "CONVECF.DLL") {}

    BibliotecaDoFabricante biblioteca;
    FuncaoDaBiblioteca<int(int, const char* pasta)> AbreConnectC{biblioteca, "ECF_AbreConnectC"};
    FuncaoDaBiblioteca<int(const char* arquivo, const char* tipo, const char* inicial, const char* final,
                           const char* usuario)>
        DownloadMFD{biblioteca, "ECF_DownloadMFD"};
    FuncaoDaBiblioteca<int(const char* memoriaFiscal, const char* data)> GeraRegistrosCAT52MFD{
        biblioteca, "ECF_GeraRegistrosCAT52MFD"};
    FuncaoDaBiblioteca<int(const char* arquivo)> DownloadMF{biblioteca, "ECF_DownloadMF"};
    FuncaoDaBiblioteca<int(const char* tipo, const char* inicial, const char* final, const char* arquivo,
                           const char* memoriaFiscal)>
        ReproduzirMemoriaFiscalMFD{biblioteca, "ECF_ReproduzirMemoriaFiscalMFD"};
    FuncaoDaBiblioteca<int()> FechaPortaSerial{biblioteca, "ECF_FechaPortaSerial"};
};

} // namespace velvora::ecf
