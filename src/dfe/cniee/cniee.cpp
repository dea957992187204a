/*
 * Fetches the table of fiscal printers, loads it from its file of fixed-size records and looks
 * printers up in it. DownloadTabela only writes files; the rows in memory change when AbrirTabela
 * runs, which CadastrosAbertos does by itself while there are none. After a new download, rows
 * already loaded therefore stay until AbrirTabela is called.
 */
#include "dfe/cniee/cniee.h"

#include "base/arquivos.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"
#include "dfe/net/http.h"

#include <QFileInfo>
#include <QtEndian>

namespace velvora::cniee {
namespace {

// The last field starts at 171 and takes a length byte and 20 characters: 171 + 1 + 20 = 192.
constexpr qsizetype kTamanhoDoRegistro = 192;
// Serves twice: it is the part of the download address that the version file's name replaces, and
// the mark that LerVersao looks for in that file.
constexpr QLatin1StringView kNomeDaTabela("Tabela_CNIEE.bin");
constexpr auto kNomeDaVersao = "versao.txt";

// Needs a full record. The fields lie one after another without padding: a text takes its room
// plus one byte, so the 30 characters at 20 are followed by the field at 51.
TVEVaCNIEERegistro LerRegistro(QByteArrayView bytes)
{
    // A length byte and then room for `maximo` characters.
    const auto texto = [&](qsizetype posicao, int maximo) {
        // The length is read as unsigned and held to the field's room, so a byte of 200 before a
        // two-character field reads two characters and not its neighbours.
        return Decodificar(bytes.sliced(posicao + 1, std::min<int>(quint8(bytes[posicao]), maximo))).trimmed();
    };
    // The numbers lie at odd positions, so they are read from bytes and not through an int
    // pointer.
    const auto inteiro = [&](qsizetype posicao) { return qFromLittleEndian<qint32>(bytes.data() + posicao); };
    return {
        .CodMarca = texto(0, 2),
        .CodModelo = texto(3, 2),
        .CodVersao = texto(6, 2),
        .TipoECF = texto(9, 10),
        .DescrMarca = texto(20, 30),
        .DescrModelo = texto(51, 30),
        .Versao = texto(82, 20),
        .QtLacresSL = inteiro(103),
        .QtLacresFab = inteiro(107),
        .TemMFD = texto(111, 3),
        .TemLacreMFD = texto(115, 3),
        .AtoAprovacao = texto(119, 25),
        .AtoRegistro = texto(145, 25),
        .FormatoNumFabricacao = texto(171, 20),
    };
}

} // namespace

QString TVEVaCNIEE::ArquivoDaVersao() const
{
    return JuntarCaminho(QFileInfo(Arquivo).path(), kNomeDaVersao);
}

bool TVEVaCNIEE::Baixar(const QString& url, const QString& arquivo) const
{
    try {
        // The answer is fetched and checked before the file is written, so a failed request leaves
        // the file on disk untouched.
        GravarArquivo(arquivo, net::ExigirSucesso(net::HttpGet(url, Conexao), url).Corpo);
        return true;
    } catch (const Erro& erro) {
        qWarning("%s", erro.what());
        return false;
    }
}

// Missing settings throw, while a failed transfer is logged by Baixar and returns false.
bool TVEVaCNIEE::DownloadTabela()
{
    if (URLDownload.trimmed().isEmpty())
        throw EVEVaCNIEE("URL de Download não informada.");
    if (Arquivo.trimmed().isEmpty())
        throw EVEVaCNIEE("Nome do arquivo em disco não especificado.");
    if (!Baixar(URLDownload, Arquivo))
        return false;
    // The table serves without its version, so this one may fail.
    if (const qsizetype nome = URLDownload.indexOf(kNomeDaTabela); nome >= 0)
        Baixar(QString(URLDownload).replace(nome, kNomeDaTabela.size(), kNomeDaVersao), ArquivoDaVersao());
    return true;
}

void TVEVaCNIEE::AbrirTabela()
{
    if (Arquivo.trimmed().isEmpty())
        throw EVEVaCNIEE("Nome do arquivo em Disco não especificado.");
    if (!QFileInfo::exists(Arquivo))
        throw EVEVaCNIEE("Arquivo não encontrado:\r\n" + Arquivo);
    const QByteArray bytes = LerArquivo(Arquivo);
    // An empty file passes this test and gives no rows, so the next search opens the table again.
    if (bytes.size() % kTamanhoDoRegistro != 0)
        throw EVEVaCNIEE("Não foi possível abrir a tabela de CNIEE.");

    // Cleared only after the file was read and measured: an open that fails before this keeps the
    // earlier rows.
    cadastros_.clear();
    for (qsizetype inicio = 0; inicio < bytes.size(); inicio += kTamanhoDoRegistro)
        cadastros_.push_back(LerRegistro(QByteArrayView(bytes).sliced(inicio, kTamanhoDoRegistro)));
    if (versao_.isEmpty() && QFileInfo::exists(ArquivoDaVersao()))
        LerVersao();
}

void TVEVaCNIEE::LerVersao()
{
    // Takes the first line that names the table, and of it what stands before the name: "1.5
    // Tabela_CNIEE.bin" gives "1.5". Without such a line the version is empty.
    const QString linha = LerLinhas(ArquivoDaVersao()).filter(kNomeDaTabela).value(0);
    versao_ = linha.section(kNomeDaTabela, 0, 0).trimmed();
}

// The reference is to the member itself, so another AbrirTabela makes its rows invalid. Throws
// what AbrirTabela throws.
const std::vector<TVEVaCNIEERegistro>& TVEVaCNIEE::CadastrosAbertos()
{
    if (cadastros_.empty())
        AbrirTabela();
    return cadastros_;
}

// Returns a copy of the first row that matches, in the file's order. Versions "01.00.02" and
// "010002" count as equal.
std::optional<TVEVaCNIEERegistro> TVEVaCNIEE::BuscarECF(const QString& marca, const QString& modelo,
                                                        const QString& versaoSB, bool RemoveEspacos)
{
    const auto normal = [&](const QString& nome) {
        return RemoveEspacos ? nome.toUpper().remove(' ') : nome.toUpper();
    };
    for (const TVEVaCNIEERegistro& ecf : CadastrosAbertos()) {
        if (normal(ecf.DescrMarca) == normal(marca) && normal(ecf.DescrModelo) == normal(modelo) &&
            SomenteNumeros(ecf.Versao) == SomenteNumeros(versaoSB))
            return ecf;
    }
    return std::nullopt;
}

} // namespace velvora::cniee
