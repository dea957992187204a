// The functions of the maker's library, which alone writes the mirror of the detail memory, the legal files and the
// memory images, and loads the promotional bitmap. Each answers 1 for success.
#pragma once

#include "ecf/kit/fabricante.h"

#include <QString>

namespace velvora::ecf {

/// What a result of the library means.
QString TextoDoRetornoDaruma(int codigo);

class BibliotecaDaruma {
public:
    static constexpr const char* nome = "DarumaFrameWork.dll";

    /// Finds all the functions, or raises. `driver` lends its log and its port's settings.
    explicit BibliotecaDaruma(TVEVaECFClass& driver);

    /// Writes the library's settings for the port and for the folder of its files; an empty folder is the program's.
    void Configurar(const QString& pasta, bool escECF);
    void AlterarValor(const QByteArray& chave, const QByteArray& valor);

    /// Each raises with `rotulo`, the code and its text, unless the library answers 1.
    void GerarEspelhoMFD(const QByteArray& tipo, const QByteArray& inicial, const QByteArray& final);
    void GerarRelatorio(const QByteArray& relatorio, const QByteArray& tipo, const QByteArray& inicial,
                        const QByteArray& final);
    void GerarRelatorioOffline(const QByteArray& relatorio, const QByteArray& tipo, const QByteArray& inicial,
                               const QByteArray& final, const QString& pasta);
    void DownloadMF(const QString& arquivo);
    void DownloadMFD(const QByteArray& tipo, const QByteArray& inicial, const QByteArray& final,
                     const QString& arquivo);
    void CarregarBitmap(const QString& arquivo, const QByteArray& posicao, const QByteArray& alinhamento);

private:
    using Texto = const char*;
    template <typename Assinatura>
    using Entrada = FuncaoDaBiblioteca<Assinatura>;

    void Exigir(int resultado, const QString& rotulo);

    TVEVaECFClass& driver_;
    BibliotecaDoFabricante biblioteca_;
    Entrada<int(Texto, Texto, Texto)> carregarBitmap_{biblioteca_, "eCarregarBitmapPromocional_ECF_Daruma"};
    Entrada<int(Texto)> definirModoRegistro_{biblioteca_, "eDefinirModoRegistro_Daruma"};
    Entrada<void()> definirProduto_{biblioteca_, "eDefinirProduto"};
    Entrada<int(Texto, Texto)> alterarValor_{biblioteca_, "regAlterarValor_Daruma"};
    Entrada<int(Texto, Texto, Texto)> gerarEspelhoMFD_{biblioteca_, "rGerarEspelhoMFD_ECF_Daruma"};
    Entrada<int(Texto, Texto, Texto, Texto)> gerarRelatorio_{biblioteca_, "rGerarRelatorio_ECF_Daruma"};
    Entrada<int(Texto, Texto, Texto, Texto, Texto, Texto, Texto)> gerarRelatorioOffline_{
        biblioteca_, "rGerarRelatorioOffline_ECF_Daruma"};
    Entrada<int(Texto)> downloadMF_{biblioteca_, "rEfetuarDownloadMF_ECF_Daruma"};
    Entrada<int(Texto, Texto, Texto, Texto)> downloadMFD_{biblioteca_, "rEfetuarDownloadMFD_ECF_Daruma"};
};

} // namespace velvora::ecf
