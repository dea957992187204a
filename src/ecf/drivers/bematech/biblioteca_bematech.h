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

    template <typename Assinatura>
    struct Entrada {
        Entrada(BibliotecaDoFabricante& biblioteca, const char* nome)
            : nome(nome), chamar(biblioteca.Funcao<Assinatura>(nome))
        {
        }

        const char* nome;
        Assinatura* chamar;
    };

private:
    static bool ConferirVersao(BibliotecaDoFabricante& biblioteca);

    BibliotecaDoFabricante biblioteca_;
    bool versaoConferida_ = ConferirVersao(biblioteca_); ///< before the other functions are looked for

public:
    Entrada<int()> reloadINIFile{biblioteca_, "Bematech_FI_ReloadINIFile"};
    Entrada<int()> abrePortaSerial{biblioteca_, "Bematech_FI_AbrePortaSerial"};
    Entrada<int()> fechaPortaSerial{biblioteca_, "Bematech_FI_FechaPortaSerial"};
    Entrada<int(int, Texto, Texto, Texto, Texto, Texto, int, Texto, Texto, int)> arquivoMFDPath{
        biblioteca_, "Bematech_FI_ArquivoMFDPath"};
    Entrada<int(Texto, Texto, Texto, Texto, Texto, Texto, Texto)> espelhoMFD{biblioteca_, "Bematech_FI_EspelhoMFD"};
    Entrada<int(Texto, Texto)> geraRegistrosCAT52MFD{biblioteca_, "Bematech_FI_GeraRegistrosCAT52MFD"};
    Entrada<int(Texto, Texto, Texto, Texto, Texto)> downloadMFD{biblioteca_, "Bematech_FI_DownloadMFD"};
    Entrada<int(Texto)> downloadMF{biblioteca_, "Bematech_FI_DownloadMF"};
    Entrada<int(int, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo)>
        relatorioSintegraMFD{biblioteca_, "Bematech_FI_RelatorioSintegraMFD"};
    Entrada<int(int, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo, Largo)> geraRegistrosSpedCompleto{
        biblioteca_, "Bematech_FI_GeraRegistrosSpedCompleto"};
};

} // namespace velvora::ecf
