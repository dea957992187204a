// The makers' libraries through which the FiscNET printers give their memories as files: one for the DataRegis and
// Termoprinter printers, one for Elgin's and two for the other makers. The route is chosen by the maker that the
// printer names; each library is loaded on the first use of its route and kept.
#pragma once

#include "ecf/kit/fabricante.h"

namespace velvora::ecf {

enum class RotaFiscNET { DataRegis, Elgin, Outros };

/// By the maker in lower case, as "elgin"; any piece of "dataregis|termoprinter" is DataRegis's.
RotaFiscNET RotaDaMarca(const QString& marca);
/// The text of one of the libraries' error codes, -1 to -17; empty for any other.
QString DescricaoErroDLL(int codigo);

struct FuncoesDataRegis {
    using Gerar = int(const char* porta, const char* modelo, const char* destino, const char* inicial,
                      const char* final);
    explicit FuncoesDataRegis(const QString& pasta) : biblioteca(pasta, "DLLG2_Gerador.dll") {}

    BibliotecaDoFabricante biblioteca;
    FuncaoDaBiblioteca<Gerar> periodoMFD{biblioteca, "Gera_AtoCotepe1704_Periodo_MFD"};
    FuncaoDaBiblioteca<Gerar> periodoMF{biblioteca, "Gera_AtoCotepe1704_Periodo_MF"};
    FuncaoDaBiblioteca<Gerar> PAF{biblioteca, "Gera_PAF"};
};

struct FuncoesElgin {
    explicit FuncoesElgin(const QString& pasta) : biblioteca(pasta, "Elgin.dll") {}

    BibliotecaDoFabricante biblioteca;
    FuncaoDaBiblioteca<int()> abrePortaSerial{biblioteca, "Elgin_AbrePortaSerial"};
    FuncaoDaBiblioteca<int()> fechaPortaSerial{biblioteca, "Elgin_FechaPortaSerial"};
    FuncaoDaBiblioteca<int(const char* arquivo, const char* tipo, const char* inicial, const char* final,
                           const char* usuario)>
        downloadMFD{biblioteca, "Elgin_DownloadMFD"};
    FuncaoDaBiblioteca<int(const char* origem, const char* destino, const char* formato, const char* tipo,
                           const char* inicial, const char* final, const char* usuario)>
        formatoDadosMFD{biblioteca, "Elgin_FormatoDadosMFD"};
    FuncaoDaBiblioteca<int(const char* arquivo, const char* serie, int)> leMemoriasBinario{biblioteca,
                                                                                           "Elgin_LeMemoriasBinario"};
    FuncaoDaBiblioteca<int(const char* memoria, const char* destino, const char* inicial, const char* final,
                           char periodo, const char* usuario, const char* tipo)>
        geraArquivoATO17Binario{biblioteca, "Elgin_GeraArquivoATO17Binario"};
};

struct FuncoesOutros {
    explicit FuncoesOutros(const QString& pasta) : leitura(pasta, "Leitura.dll"), ATO17(pasta, "ATO17.dll") {}

    BibliotecaDoFabricante leitura, ATO17;
    FuncaoDaBiblioteca<int(const char* porta, const char* arquivo, const char* serie, char)> leMemorias{
        leitura, "DLLReadLeMemorias"};
    FuncaoDaBiblioteca<int(const char* memoria, const char* destino, const char* inicial, const char* final,
                           char periodo, const char* um, const char* tipo)>
        geraArquivo{ATO17, "DLLATO17GeraArquivo"};
};

/// The functions of the routes used so far.
struct BibliotecaFiscNET {
    std::optional<FuncoesDataRegis> dataRegis;
    std::optional<FuncoesElgin> elgin;
    std::optional<FuncoesOutros> outros;
};

} // namespace velvora::ecf
