// The maker's library, which makes the memory files. It talks to the printer itself, over the port that the driver
// lends it. Two of its functions take UTF-16 texts; the others take 8-bit ones.
#pragma once

#include "ecf/kit/fabricante.h"

namespace velvora::ecf {

/// "Cod.: -4 - Arquivo BemaFI32.INI não encontrado. Verifique!", or the code alone when it has no text.
QString AnalisaRetornoBematech(int codigo);

class BibliotecaBematech {
public:
    /// Finds every function, after checking that the library is recent enough, or raises.
    explicit BibliotecaBematech(const QString& pasta);

    using Texto = const char*;
    using Largo = const char16_t*;

private:
    static bool ConferirVersao(BibliotecaDoFabricante& biblioteca);

    BibliotecaDoFabricante biblioteca_;
    bool versaoConferida_ = ConferirVersao(biblioteca_); ///< before the other functions are looked for

public:
    FuncaoDaBiblioteca<int()> reloadINIFile{biblioteca_, "Bematech_FI_ReloadINIFile"};
    FuncaoDaBiblioteca<int()> abrePortaSerial{biblioteca_, "Bematech_FI_AbrePortaSerial"};
    FuncaoDaBiblioteca<int()> fechaPortaSerial{biblioteca_, "Bematech_FI_FechaPortaSerial"};
    FuncaoDaBiblioteca<int(int, Texto, Texto, Texto, Texto, Texto, int, Texto, Texto, int)> arquivoMFDPath{
        biblioteca_, "Bematech_FI_ArquivoMFDPath"};
    FuncaoDaBiblioteca<int(Texto, Texto, Texto, Texto, Texto, Texto, Texto)> espelhoMFD{biblioteca_,
                                                                                        "Bematech_FI_EspelhoMFD"};
    FuncaoDaBiblioteca<int(Texto, Texto)> geraRegistrosCAT52MFD{biblioteca_, "Bematech_FI_GeraRegistrosCAT52MFD"};
    FuncaoDaBiblioteca<int(Texto, Texto, Texto, Texto, Texto)> downloadMFD{biblioteca_, "Bematech_FI_DownloadMFD"};
    FuncaoDaBiblioteca<int(Texto)> downloadMF{biblioteca_, "Bematech_FI_DownloadMF"};
    FuncaoDaBiblioteca<int(int, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo,
                           Largo)>
        relatorioSintegraMFD{biblioteca_, "Bematech_FI_RelatorioSintegraMFD"};
    FuncaoDaBiblioteca<int(int, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo)>
        geraRegistrosSpedCompleto{biblioteca_, "Bematech_FI_GeraRegistrosSpedCompleto"};
};

} // namespace velvora::ecf
