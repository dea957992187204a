// The files that the maker's library writes, the promotional bitmap, and the program's identification. The library
// takes the port by its name and speed while the driver lets it go, and is let go itself at the end of each route.
#include "base/arquivos.h"
#include "base/datas.h"
#include "ecf/drivers/daruma/biblioteca_daruma.h"
#include "ecf/drivers/daruma/daruma.h"
#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"

#include <QDir>

namespace velvora::ecf {
namespace {

constexpr int pausaAoDescarregar = 300;

/// The folder of a file, with its separator.
QString PastaDe(const QString& arquivo)
{
    // A name that ends in a separator gives that same folder, not its parent: "/a/b/" stays
    // "/a/b/", while "/a/b" gives "/a/". PafMF_GerarCAT52 depends on this.
    return QFileInfo(arquivo).absolutePath() + '/';
}

bool MesmoArquivo(const QString& a, const QString& b)
{
    // Relative names are resolved against the current folder before comparing; symbolic links are
    // not followed.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

/// Copies the file that the library wrote to where it was asked for, and only then deletes it: a failed copy
/// raises and leaves it in place.
void Entregar(const QString& gerado, const QString& destino)
{
    // When the name asked for is the library's own, going on would end by deleting the very file
    // that was wanted.
    if (MesmoArquivo(gerado, destino))
        return;
    CopiarArquivoGerado(gerado, destino);
    ApagarArquivo(gerado);
}

// A range as the library takes it: how to read the bounds, then both bounds as text.
struct Trecho {
    QByteArray tipo, inicial, final;
};

Trecho PorDatas(const Periodo& periodo, QStringView mascara, const QByteArray& tipo)
{
    return {tipo, FormatarData(periodo.Inicial, mascara).toLatin1(), FormatarData(periodo.Final, mascara).toLatin1()};
}

QByteArray SeisDigitos(int numero)
{
    // 42 becomes "000042"; a number with more than six digits is not cut.
    return QByteArray::number(numero).rightJustified(6, '0');
}

} // namespace

// Runs one job with the maker's library, from loading to release. The library is loaded before the
// guarded part, so a failure to load leaves nothing to release.
void TVEVaECFDaruma::PelaBiblioteca(const QString& pasta, const std::function<void(BibliotecaDaruma&)>& chamada)
{
    // Held in an optional so that the closing step can destroy it at a chosen moment, ahead of the
    // pause.
    std::optional<BibliotecaDaruma> biblioteca(std::in_place, *this);
    ComDesfecho(
        [&] {
            // The settings are written before the port is lent; just the job itself runs inside
            // CederPorta.
            biblioteca->Configurar(pasta, Owner().Modelo() == ecfEscECF);
            CederPorta(*this, relogio_, [&] { chamada(*biblioteca); });
        },
        [&] {
            biblioteca.reset();
            Pausar(pausaAoDescarregar);
        });
}

// The library picks the file name itself, so the mirror is looked for under that fixed name and
// then moved to the one asked for. Numbers 10 to 25 go as "2", "000010", "000025"; a period goes
// as "1" with six-digit dates.
void TVEVaECFDaruma::EspelhoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                    const TVEVaECFTipoDocumentoSet&)
{
    const QString pasta = PastaDe(nomeArquivo);
    const QString gerado = pasta + "Espelho_MFD.txt";
    const Faixa* faixa = std::get_if<Faixa>(&intervalo);
    const Trecho trecho = faixa ? Trecho{"2", SeisDigitos(faixa->Inicial), SeisDigitos(faixa->Final)}
                                : PorDatas(std::get<Periodo>(intervalo), u"ddmmyy", "1");
    PelaBiblioteca(pasta, [&](BibliotecaDaruma& biblioteca) {
        biblioteca.GerarEspelhoMFD(trecho.tipo, trecho.inicial, trecho.final);
        // Success from the library is not taken as proof that the file exists.
        if (!QFile::exists(gerado))
            throw EVEVaECFErro("Erro na execução de rGerarEspelhoMFD_ECF_Daruma.\r\nArquivo: \"Espelho_MFD.txt\" não "
                               "gerado");
        Entregar(gerado, nomeArquivo);
    });
}

// Checks the purpose and the kind of range, works out the name under which the library will write,
// generates the report and delivers it. Everything is validated before the library is loaded, so a
// wrong argument raises without touching the port.
void TVEVaECFDaruma::ArquivoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                    const TVEVaECFTipoDocumentoSet&, TVEVaECFFinalizaArqMFD finalidade,
                                    TVEVaECFTipoContador tipoContador)
{
    const Faixa* faixa = std::get_if<Faixa>(&intervalo);
    QByteArray relatorio;
    switch (finalidade) {
    case finMF: relatorio = "MF"; break;
    case finMFD: relatorio = "MFD"; break;
    case finTDM: relatorio = "TDM"; break;
    case finNFP: relatorio = "NFP"; break;
    case finNFPTDM: relatorio = "NFPTDM"; break;
    // These two are accepted for a period alone, which is why the check sits here and the messages
    // below differ.
    case finSintegra:
    case finSPED:
        if (faixa)
            throw EVEVaECFErro("Finalidades SINTEGRA e SPED somente podem ser utilizadas por DATA DE MOVIMENTO");
        relatorio = finalidade == finSintegra ? "SINTEGRA" : "SPED";
        break;
    default:
        throw EVEVaECFErro(faixa ? "Finalidade não reconhecida, finalidades válidas: MF, MFD, TDM, NFP, NFPTDM"
                                 : "Finalidade não reconhecida, finalidades válidas: MF, MFD, TDM, NFP, NFPTDM, "
                                   "SINTEGRA, SPED");
    }
    Trecho trecho;
    if (faixa) {
        // The kind of counter matters for a numeric range and is ignored for a period.
        if (tipoContador != tpcCOO && tipoContador != tpcCRZ)
            throw EVEVaECFErro("Tipo de contador desconhecido, tipos válidos: CRZ, COO");
        trecho = {tipoContador == tpcCOO ? "COO" : "CRZ", SeisDigitos(faixa->Inicial), SeisDigitos(faixa->Final)};
    } else {
        // Four-digit years here, unlike the mirror, which takes two.
        trecho = PorDatas(std::get<Periodo>(intervalo), u"ddmmyyyy", "DATAM");
    }
    const QString pasta = PastaDe(nomeArquivo);
    // MFD by COO gives "ATO_MFD_COO.TXT" and by date "ATO_MFD_DATA.TXT". The name must match what
    // the library writes, because the existence check and the delivery both use it.
    QString nome =
        "ATO_" + QString::fromLatin1(relatorio) + (faixa ? "_" + QString::fromLatin1(trecho.tipo) : "_DATA") + ".TXT";
    if (finalidade == finSintegra)
        nome = "SINTEGRA.TXT";
    else if (finalidade == finSPED)
        nome = "SPED_DRM.TXT";
    const QString gerado = pasta + nome;
    // For a period, NFP and NFPTDM may end without this file, and the job then returns quietly; in
    // the other cases its absence is an error.
    const bool exigeArquivo = faixa || (finalidade != finNFP && finalidade != finNFPTDM);
    // Under ESC/ECF the component being active is enough, even when this driver is not. Otherwise
    // the report is built from memory images expected in the same folder.
    const bool emLinha = ativo_ || (Owner().Modelo() == ecfEscECF && Owner().Ativo());

    PelaBiblioteca(pasta, [&](BibliotecaDaruma& biblioteca) {
        if (emLinha)
            biblioteca.GerarRelatorio(relatorio, trecho.tipo, trecho.inicial, trecho.final);
        else
            biblioteca.GerarRelatorioOffline(relatorio, trecho.tipo, trecho.inicial, trecho.final, pasta);
        if (!QFile::exists(gerado)) {
            if (exigeArquivo)
                throw EVEVaECFErro("Erro na execução de xrGerarRelatorio_ECF_Daruma.\r\nCod: 1 " +
                                   TextoDoRetornoDaruma(1) + "\r\nModo: " + (emLinha ? "On-Line" : "Off-Line") +
                                   "\r\nArquivo: \"" + nome + "\" não gerado");
            return;
        }
        // A folder, as the daily files ask for, keeps the files under the library's own names.
        if (!QFileInfo(nomeArquivo).isDir())
            Entregar(gerado, nomeArquivo);
    });
}

void TVEVaECFDaruma::ArquivoMF_Binario_DLL(const QString& nomeArquivo)
{
    const QFileInfo arquivo(nomeArquivo);
    // The folder goes to the library as a setting, and the download call gets the bare file name.
    PelaBiblioteca(arquivo.path() + '/', [&](BibliotecaDaruma& biblioteca) {
        // Any earlier file of this name goes first, so it cannot be mistaken for the result of
        // this download.
        ApagarArquivo(nomeArquivo);
        biblioteca.DownloadMF(arquivo.fileName());
    });
}

void TVEVaECFDaruma::ArquivoMFD_Binario_DLL(TVEVaECFTipoDownloadMFD tipo, const QString& nomeArquivo,
                                            const QString& inicial, const QString& final)
{
    // Whatever is not by date counts as COO. The bounds go as the caller wrote them, without
    // padding, unless the whole memory is asked for; then they are replaced by the full six-digit
    // range.
    Trecho trecho{tipo == tdmfdData ? "DATAM" : "COO", inicial.toLatin1(), final.toLatin1()};
    if (tipo == tdmfdTotal)
        trecho = {"COO", "000001", "999999"};
    const QFileInfo arquivo(nomeArquivo);
    PelaBiblioteca(arquivo.path() + '/', [&](BibliotecaDaruma& biblioteca) {
        ApagarArquivo(nomeArquivo);
        biblioteca.DownloadMFD(trecho.tipo, trecho.inicial, trecho.final, arquivo.fileName());
    });
}

void TVEVaECFDaruma::ProgramarBitmapPromocional(int indice, const QString& arquivo, TVEVaAlinhamento alinhamento)
{
    // Printers without MFD ignore the request, and its arguments are not checked.
    if (!mfd_)
        return;
    if (indice > 5)
        throw EVEVaECFErro("Posição do Bitmap dever ser um número entre 1 e 5.");
    if (arquivo.trimmed().isEmpty())
        throw EVEVaECFErro("Caminho para o arquivo de imagem não foi informado.");
    if (!QFile::exists(arquivo))
        throw EVEVaECFErro("Arquivo \"" + arquivo + "\", não foi encontrado.");
    // The extension alone is compared, in either case; the image's contents are not read here.
    if (QFileInfo(arquivo).suffix().toUpper() != "BMP")
        throw EVEVaECFErro("Arquivo \"" + arquivo + "\", deve ser um arquivo do tipo bitmap.");
    // The position goes as two digits: 3 becomes "03".
    const QByteArray posicao = QByteArray::number(std::max(indice, 0)).rightJustified(2, '0');
    // An empty folder makes Configurar use the program's own.
    PelaBiblioteca({}, [&](BibliotecaDaruma& biblioteca) {
        biblioteca.CarregarBitmap(arquivo, posicao, alinhamento == alCentro ? "000" : "001");
    });
}

void TVEVaECFDaruma::IdentificaPAF(const QString& nomeVersao, const QString& MD5)
{
    // Both fields are padded to 42 characters, so an MD5 of 32 is followed by 10 blanks and the
    // name starts at a fixed place. This command stands outside the attempt below: if it fails,
    // the caller is told.
    EnviaComando("\x1C\x43\xD6" + Texto(MD5, 42).leftJustified(42) + Texto(nomeVersao, 42).leftJustified(42));
    // The library keeps them for the files that it signs; it may be missing, and the printer has them already.
    Tentar([&] {
        BibliotecaDaruma biblioteca(*this);
        biblioteca.Configurar({}, Owner().Modelo() == ecfEscECF);
        biblioteca.AlterarValor("ECF\\MensagemApl1", MD5.toLatin1());
        biblioteca.AlterarValor("ECF\\MensagemApl2", nomeVersao.toLatin1());
    });
}

void TVEVaECFDaruma::PafMF_GerarCAT52(const Periodo& periodo, const QString& dirArquivos, const QString&)
{
    // Without its separator the folder would be taken for a file in its parent.
    const QString pasta = dirArquivos.endsWith('/') || dirArquivos.endsWith('\\') ? dirArquivos : dirArquivos + '/';
    // The trailing separator makes the name a folder, so the files stay there under the library's
    // names. With a period and this purpose a missing file raises nothing, and the counter type
    // has no effect.
    ArquivoMFD_DLL(periodo, pasta, {docTodos}, finNFPTDM, tpcCOO);
}

} // namespace velvora::ecf
