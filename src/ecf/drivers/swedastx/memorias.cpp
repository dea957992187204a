// The memory files, which the maker's library makes: the journal's mirror, the fiscal files of a range, the binary
// copies of both memories and the CAT 52 files. Each route lends the serial port to the library and takes it back,
// whatever happens.
#include "ecf/drivers/swedastx/biblioteca_swedastx.h"
#include "ecf/drivers/swedastx/swedastx.h"

#include "base/arquivos.h"
#include "base/ini.h"
#include "base/texto.h"

#include <QFileInfo>

namespace velvora::ecf {
namespace {

constexpr int pausaAntesDaBiblioteca = 500;
/// What the library writes its fiscal-memory image into, for the CAT 52 files and the TDM file.
constexpr const char* imagemDaMemoria = "VEVa.MF";

// A code missing from the table is shown by its number alone: -5 gives "Cod.: -5", while -2 has
// its text added.
QString DescricaoErroDLL(int codigo)
{
    constexpr std::pair<int, const char*> erros[] = {
        {0, "Erro de comunicação."},
        {-1, "Falta movimento em um dos arquivos binários."},
        {-2, "Parâmetro inválido na função."},
        {-3, "Não existe movimento"},
        {-27, "Status do ECF diferente de 6,0,0,0 (Ack,St1,St2,St3)."},
        {-30, "Não implementado no modelo conectado."},
    };
    const auto erro = std::ranges::find(erros, codigo, &std::pair<int, const char*>::first);
    return "Cod.: " + QString::number(codigo) +
           (erro == std::end(erros) ? QString() : " - " + QString::fromUtf8(erro->second));
}

/// Raises unless the library answered 1.
void Exigir(int resultado, const QString& mensagem)
{
    if (resultado != 1)
        throw EVEVaECFErro(mensagem + DescricaoErroDLL(resultado));
}

/// A file's name as the library takes it.
QByteArray Nome(const QString& arquivo)
{
    return QFile::encodeName(arquivo);
}

// Pads with zeros but never shortens: 123 in six places is "000123", and a number wider than
// largura stays whole.
QByteArray Digitos(int valor, int largura)
{
    return QByteArray::number(valor).rightJustified(largura, '0');
}

QByteArray DataCurta(QDate data)
{
    return data.toString("dd/MM/yy").toLatin1();
}

} // namespace

// Made at first use and kept, so a PathDLL changed afterwards does not reach the object already
// made.
BibliotecaSwedaSTX& TVEVaECFSwedaSTX::Biblioteca()
{
    if (!biblioteca_)
        biblioteca_ = std::make_unique<BibliotecaSwedaSTX>(PathDLL);
    return *biblioteca_;
}

// The routes below run their library calls through here, between abrir and fechar. Whatever the
// driver itself must ask of the printer has to be asked before, since the port is lent while
// chamadas runs.
void TVEVaECFSwedaSTX::PelaBiblioteca(const std::function<void()>& chamadas)
{
    BibliotecaSwedaSTX& biblioteca = Biblioteca();
    // Port and speed come from the driver's own device, so that the library talks to the same
    // printer; "COM3" goes into the settings as 3.
    const int porta = SomenteNumeros(device_->Porta()).toInt();
    const int velocidade = device_->Parametros().Baud;
    // Both functions hold references to this method's locals, so neither may be kept after it
    // returns.
    const PortaDaBiblioteca daBiblioteca{
        .abrir =
            [&] {
                Pausar(pausaAntesDaBiblioteca);
                // The settings file is written anew at each opening and saved before AbreConnectC,
                // which is given the same folder. One section name has accented letters, so the
                // code page matters when it is saved.
                Ini configuracao;
                configuracao.EscreverInteiro("COMUNICAÇÃO", "PORTA", porta);
                configuracao.EscreverInteiro("COMUNICAÇÃO", "VELOCIDADE", velocidade);
                configuracao.Escrever("COMUNICAÇÃO", "LOG", pastaDoPrograma_ + "LogDLLSweda.txt");
                configuracao.Escrever("SWEDA", "DIRETORIO", pastaDoPrograma_);
                configuracao.Gravar(pastaDoPrograma_ + "SWC.INI", Acesso::Normal, PaginaDeCodigo::Windows1252);
                if (const int aberta = biblioteca.AbreConnectC.chamar(0, Nome(pastaDoPrograma_).constData());
                    aberta != 1)
                    throw EVEVaECFErro("Erro: " + QString::number(aberta) +
                                       " ao abrir a Porta com:\r\nECF_AbrePortaSerial");
            },
        .fechar = [&] { biblioteca.FechaPortaSerial.chamar(); },
    };
    ComPortaDaBiblioteca(*this, relogio_, daBiblioteca, chamadas);
}

void TVEVaECFSwedaSTX::EspelhoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                      const TVEVaECFTipoDocumentoSet&)
{
    PelaBiblioteca([&] {
        const QByteArray arquivo = Nome(nomeArquivo);
        int resultado;
        // Numbers go as type "2" in six digits, such as "000123", and dates as type "1" with a
        // two-digit year.
        if (const auto* faixa = std::get_if<Faixa>(&intervalo))
            resultado = Biblioteca().DownloadMFD.chamar(arquivo, "2", Digitos(faixa->Inicial, 6),
                                                        Digitos(faixa->Final, 6), "0");
        else
            resultado = Biblioteca().DownloadMFD.chamar(arquivo, "1", DataCurta(std::get<Periodo>(intervalo).Inicial),
                                                        DataCurta(std::get<Periodo>(intervalo).Final), "0");
        Exigir(resultado, "Erro ao executar ECF_DownloadMFD.\r\n");
    });
    // An answer of 1 is not taken as proof that the file exists, so that is checked once the calls
    // are over.
    ExigirArquivoGerado("ECF_DownloadMFD", nomeArquivo);
}

void TVEVaECFSwedaSTX::ArquivoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                      const TVEVaECFTipoDocumentoSet&, TVEVaECFFinalizaArqMFD finalidade,
                                      TVEVaECFTipoContador tipoContador)
{
    const QByteArray tipo = finalidade == finTDM ? "3" : "2";
    const QString imagem = QFileInfo(nomeArquivo).dir().filePath("MF.BIN");
    PelaBiblioteca([&] {
        BibliotecaSwedaSTX& biblioteca = Biblioteca();
        const auto baixarImagem = [&](const QString& mensagem) {
            // An image left by an earlier run is removed first, so that it cannot be taken for the
            // new one if the download fails.
            ApagarArquivo(imagem);
            const int resultado = biblioteca.DownloadMF.chamar(Nome(imagem));
            if (resultado != 1)
                throw EVEVaECFErro(mensagem + QString::number(resultado));
        };
        // memoriaFiscal stays empty unless a branch below fills it: finMF gives the path of the
        // image just downloaded, beside the requested file, and finTDM by dates a fixed name.
        QByteArray inicial, final, memoriaFiscal;
        if (const auto* faixa = std::get_if<Faixa>(&intervalo)) {
            // CRZ limits go in four digits and those of other counters in seven: 12 becomes "0012"
            // or "0000012".
            const int digitos = tipoContador == tpcCRZ ? 4 : 7;
            inicial = Digitos(faixa->Inicial, digitos);
            final = Digitos(faixa->Final, digitos);
            if (finalidade == finMF) {
                baixarImagem("Erro ao executar xECFDownloadMF\r\nCod.: ");
                memoriaFiscal = Nome(imagem);
            }
            Exigir(biblioteca.ReproduzirMemoriaFiscalMFD.chamar(tipo, inicial, final, Nome(nomeArquivo), memoriaFiscal),
                   "Erro ao executar xECF_ReproduzirMemoriaFiscalMFD.\r\n");
            // Leaves only the function given to PelaBiblioteca; the check for the finished file
            // still runs.
            return;
        }
        const Periodo& periodo = std::get<Periodo>(intervalo);
        inicial = DataCurta(periodo.Inicial);
        final = DataCurta(periodo.Final);
        if (finalidade == finTDM) {
            Exigir(biblioteca.DownloadMF.chamar(imagemDaMemoria), "Erro ao executar ECF_DownloadMF.\r\n");
            memoriaFiscal = "TMP.MF";
        } else if (finalidade == finMF) {
            baixarImagem("Erro ao executar xECFDownloadMF\r\nCod.: ");
            memoriaFiscal = Nome(imagem);
        }
        Exigir(biblioteca.ReproduzirMemoriaFiscalMFD.chamar(tipo, inicial, final, Nome(nomeArquivo), memoriaFiscal),
               "Erro ao executar ECF_ReproduzirMemoriaFiscalMFD.\r\n");
    });
    if (!QFile::exists(nomeArquivo))
        throw EVEVaECFErro("Arquivo: \"" + nomeArquivo + "\" não gerado");
}

void TVEVaECFSwedaSTX::ArquivoMF_Binario_DLL(const QString& nomeArquivo)
{
    // Read before PelaBiblioteca, while the driver still has the port, since the serial number
    // makes up both the folder and the name of the copy.
    const QString serie = NumSerie();
    const QString copia = pastaDoPrograma_ + "SWEDA/" + serie + '/' + serie + ".MF";
    GravaLog("  Arquivo Binario deve estar em: " + copia);
    PelaBiblioteca([&] {
        GravaLog("   xECF_DownloadMF");
        // The library gets the bare file name without its folder, so the result is taken from the
        // copy's place when it is there. For a serial number ABC that is SWEDA/ABC/ABC.MF under
        // the program's folder.
        Exigir(Biblioteca().DownloadMF.chamar(Nome(QFileInfo(nomeArquivo).fileName())),
               "Erro ao executar ECF_DownloadMF.\r\n");
        if (QFile::exists(copia))
            CopiarArquivoGerado(copia, nomeArquivo);
    });
    ExigirArquivoGerado("ECF_DownloadMF", nomeArquivo);
}

void TVEVaECFSwedaSTX::ArquivoMFD_Binario_DLL(TVEVaECFTipoDownloadMFD tipo, const QString& nomeArquivo,
                                              const QString& inicial, const QString& final)
{
    const QString copia = pastaDoPrograma_ + "SWEDA/" + NumSerie() + '/' + NumSerieMFD() + ".MFD";
    GravaLog("  Arquivo Binario deve estar em: " + copia);
    // Dates go as "1", COO as "2" and any other type as "0"; the limits pass on as the caller
    // wrote them.
    const QByteArray tipoDoDownload = tipo == tdmfdData ? "1" : tipo == tdmfdCOO ? "2" : "0";
    PelaBiblioteca([&] {
        GravaLog("   xECF_DownloadMFD");
        Exigir(Biblioteca().DownloadMFD.chamar(Nome(QFileInfo(nomeArquivo).fileName()), tipoDoDownload, Nome(inicial),
                                               Nome(final), "0"),
               "Erro ao executar ECF_DownloadMFD.\r\n");
        if (QFile::exists(copia))
            CopiarArquivoGerado(copia, nomeArquivo);
    });
    ExigirArquivoGerado("ECF_DownloadMFD", nomeArquivo);
}

// Downloads the memory image once, then has the records made from it one day at a time, both ends
// included: a period from the 1st to the 3rd makes three calls.
void TVEVaECFSwedaSTX::PafMF_GerarCAT52(const Periodo& periodo, const QString&, const QString&)
{
    PelaBiblioteca([&] {
        GravaLog("   xECF_DownloadMF");
        Exigir(Biblioteca().DownloadMF.chamar(imagemDaMemoria), "Erro ao executar ECF_DownloadMF.\r\n");
        // An invalid first date, or one after the last, ends the loop before any call.
        for (QDate dia = periodo.Inicial; dia.isValid() && dia <= periodo.Final; dia = dia.addDays(1)) {
            const QByteArray data = dia.toString("dd/MM/yyyy").toLatin1();
            // The first day that fails raises with its date, and the days after it are not made.
            if (const int resultado = Biblioteca().GeraRegistrosCAT52MFD.chamar(imagemDaMemoria, data); resultado != 1)
                throw EVEVaECFErro(DescricaoErroDLL(resultado) + "\r\nPara a data de: \"" + QString::fromLatin1(data) +
                                   '"');
        }
    });
}

} // namespace velvora::ecf
