// The memory files, which only the maker's library makes. Each route lends it the port and takes the port back; the
// driver is active again afterwards if it was before, whatever happened.
#include "base/arquivos.h"
#include "ecf/drivers/sweda/biblioteca_sweda.h"
#include "ecf/drivers/sweda/sweda.h"

#include <QDir>
#include <QFileInfo>

namespace velvora::ecf {
namespace {

// Every other code counts as failure, 0 included.
constexpr int sucesso = 1;
// Finding one of these names in the folder is enough.
constexpr const char* auxiliares[] = {"Swmfd.dll", "Swmfd.so", "libSwmfd.so"};

// A blank path means the current directory of the process.
QString Pasta(const QString& pathDLL)
{
    return pathDLL.trimmed().isEmpty() ? QDir::currentPath() : pathDLL.trimmed();
}

QByteArray Dia(QDate data)
{
    return data.toString("dd/MM/yy").toLatin1();
}

/// The ends of the part of the memory, as the library reads them.
std::pair<QByteArray, QByteArray> Extremos(const Intervalo& intervalo, int digitos)
{
    // Dates ignore the digit count, so callers may pass 0 for a period. Counters are padded to it:
    // 57 with 6 digits becomes 000057.
    if (const Periodo* periodo = std::get_if<Periodo>(&intervalo))
        return {Dia(periodo->Inicial), Dia(periodo->Final)};
    const Faixa& faixa = std::get<Faixa>(intervalo);
    const auto zeros = [&](int valor) { return QByteArray::number(valor).rightJustified(digitos, '0'); };
    return {zeros(faixa.Inicial), zeros(faixa.Final)};
}

} // namespace

void TVEVaECFSweda::PrepararBiblioteca()
{
    const QDir pasta(Pasta(PathDLL));
    if (std::ranges::none_of(auxiliares, [&](const char* nome) { return pasta.exists(nome); }))
        throw EVEVaECFErro("Não foi encontrada a dll auxiliar Swmfd.dll.");
    QFile::remove(pasta.filePath("SWC.INI"));
    if (!biblioteca_)
        biblioteca_ = std::make_unique<BibliotecaSweda>(PathDLL.trimmed());
}

// Common route of the three exports. Preparation comes before the port is lent, so a missing
// auxiliary file raises its error while the driver still holds the port. It also fills
// biblioteca_, which is why the reference is taken only afterwards.
void TVEVaECFSweda::PelaBiblioteca(const std::function<void()>& chamada)
{
    PrepararBiblioteca();
    BibliotecaSweda& biblioteca = *biblioteca_;
    const PortaDaBiblioteca porta{.abrir =
                                      [&] {
                                          // The library reports failure by return code; it is
                                          // turned into an exception here so that a failed opening
                                          // isn't taken for an open port.
                                          const int resultado = biblioteca.abrePortaSerial.chamar();
                                          if (resultado != sucesso)
                                              throw EVEVaECFErro("Erro: " + QString::number(resultado) +
                                                                 " ao abrir a Porta com:\r\nECF_AbrePortaSerial");
                                      },
                                  .fechar = [&] { biblioteca.fechaPortaSerial.chamar(); }};
    ComPortaDaBiblioteca(*this, relogio_, porta, chamada);
}

void TVEVaECFSweda::EspelhoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                   const TVEVaECFTipoDocumentoSet&)
{
    const auto [inicial, final] = Extremos(intervalo, 6);
    // Must agree with Extremos, which chooses dates or counters by the same variant: "1" goes with
    // dates and "2" with six-digit counters.
    const QByteArray tipo = std::holds_alternative<Periodo>(intervalo) ? "1" : "2";
    const QByteArray arquivo = QFile::encodeName(nomeArquivo);
    PelaBiblioteca([&] {
        const int resultado = biblioteca_->downloadMFD.chamar(arquivo, tipo, inicial, final, "0");
        if (resultado != sucesso)
            ErroAoExecutar("ECF_DownloadMFD", resultado);
    });
    // The file is checked after the library call has finished, because a success code alone isn't
    // taken as proof that it was written.
    ExigirArquivoGerado("ECF_DownloadMFD", nomeArquivo);
}

// Works in two steps within one loan of the port: the fiscal memory is downloaded to MF.BIN beside
// the requested file, then the output is produced from it. The document types and the finalisation
// argument aren't used.
void TVEVaECFSweda::ArquivoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                   const TVEVaECFTipoDocumentoSet&, TVEVaECFFinalizaArqMFD,
                                   TVEVaECFTipoContador tipoContador)
{
    int digitos = 0;
    if (std::holds_alternative<Faixa>(intervalo)) {
        // Checked before the library is touched, and only for a counter range; a period ignores
        // the counter type. Counter 57 goes out as 0057 for CRZ and as 0000057 for COO.
        if (tipoContador != tpcCRZ && tipoContador != tpcCOO)
            throw EVEVaECFErro("Tipo de contador desconhecido, tipos válidos: CRZ, COO");
        digitos = tipoContador == tpcCRZ ? 4 : 7;
    }
    const auto [inicial, final] = Extremos(intervalo, digitos);
    const QString memoriaFiscal = QFileInfo(nomeArquivo).absoluteDir().filePath("MF.BIN");
    const QByteArray arquivo = QFile::encodeName(nomeArquivo), mf = QFile::encodeName(memoriaFiscal);
    PelaBiblioteca([&] {
        // An MF.BIN left from an earlier run is removed first, so the second step can't read old
        // data. The new one stays in the folder afterwards.
        ApagarArquivo(memoriaFiscal);
        if (const int resultado = biblioteca_->downloadMF.chamar(mf); resultado != sucesso)
            throw EVEVaECFErro("Erro ao executar xECFDownloadMF\r\nCod.: " + QString::number(resultado));
        if (const int resultado = biblioteca_->reproduzirMemoriaFiscalMFD.chamar("2", inicial, final, arquivo, mf);
            resultado != sucesso)
            ErroAoExecutar("xECF_ReproduzirMemoriaFiscalMFD", resultado);
    });
    ExigirArquivoGerado("ECF_DownloadMFD", nomeArquivo);
}

// The download that is only the first step of ArquivoMFD_DLL is the whole job here, so there are
// no ends to convert.
void TVEVaECFSweda::ArquivoMF_Binario_DLL(const QString& nomeArquivo)
{
    const QByteArray arquivo = QFile::encodeName(QFileInfo(nomeArquivo).fileName());
    PelaBiblioteca([&] {
        GravaLog("   xECF_DownloadMF");
        if (const int resultado = biblioteca_->downloadMF.chamar(arquivo); resultado != sucesso)
            ErroAoExecutar("ECF_DownloadMF", resultado);
    });
    ExigirArquivoGerado("ECF_DownloadMF", nomeArquivo);
}

} // namespace velvora::ecf
