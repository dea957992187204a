/*
 * Wraps the maker's library so that a call which does not answer 1 becomes an exception with a
 * readable text. The constructor binds the library and its functions; Configurar then passes on
 * the driver's port, speed and folder, and the report, download and bitmap calls rely on those
 * settings. Text goes to the library as 8-bit strings, with file paths encoded separately from the
 * rest. Nothing here opens or gives up the port: the caller arranges that around the calls.
 */
#include "ecf/drivers/daruma/biblioteca_daruma.h"

#include "base/codigos.h"
#include "ecf/driver.h"
#include "ecf/ecf.h"

#include <QCoreApplication>
#include <QFile>

namespace velvora::ecf {
namespace {

// The success value is 1, and 0 is an error, the reverse of the usual convention. The list has
// gaps, such as -11, and a code in a gap gets the general text of TextoDoRetornoDaruma.
constexpr Codificado<int> retornos[] = {
    {1, "Operação realizada com sucesso."},
    {0, "Erro durante a execução."},
    {-1, "Erro do Método."},
    {-2, "Parâmetro incorreto."},
    {-3, "Alíquota (Situação tributária) não programada."},
    {-4, "Chave do Registry não encontrada."},
    {-5, "Erro ao Abrir a porta de Comunicação."},
    {-6, "Impressora Desligada."},
    {-7, "Erro no Número do Banco."},
    {-8, "Erro ao Gravar as informações no arquivo de Status ou de Retorno de Info."},
    {-9, "Erro ao Fechar a porta de Comunicação."},
    {-10, "O ECF não tem a forma de pagamento e não permite cadastrar esta forma."},
    {-12,
     "A função executou o comando porém o ECF sinalizou Erro, chame a rStatusUltimoCmdInt_ECF_Daruma para identificar o Erro."},
    {-24, "Forma de Pagamento não Programada."},
    {-25, "Totalizador nao ECF Não Vinculado não Programado."},
    {-27, "Foi Detectado Erro ou Warning na Impressora."},
    {-28, "Time-Out."},
    {-40, "Tag XML Inválida."},
    {-50, "Problemas ao Criar Chave no Registry."},
    {-51, "Erro ao Gravar LOG."},
    {-52, "Erro ao abrir arquivo."},
    {-53, "Fim de arquivo."},
    {-60, "Erro na tag de formatação DHTML."},
    {-90, "Erro Configurar a Porta de Comunicação."},
    {-99, "Parâmetro inválido ou ponteiro nulo de parâmetro."},
    {-101, "Erro ao LER ou ESCREVER arquivo."},
    {-102, "Erro ao LER ou ESCREVER arquivo."},
    {-103, "Não foram encontradas as DLLs auxiliares (lebin.dll e LeituraMFDBin.dll)"},
    {-104, "Data informada é inferior ao primeiro documento emitido"},
    {-105, "Data informada é maior que a ultima redução Z impressa"},
    {-106, "Nao possui movimento fiscal"},
    {-107, "Porta de comunicação ocupada"},
    {-110, "Indica que o GT foi atualizado no arquivo de registro do PAF"},
    {-112, "O numero de serie ja existe no arquivo do PAF"},
    {-113, "ECF conectado nao cadastrado no arquivo do PAF"},
    {-114, "MFD Danificada"},
    {-115, "Erro ao abrir arquivos .idx/.dat/.mf"},
    {-116, "Intervalo solicitado não é válido"},
    {-117, "Impressora não identificada durante download dos binários"},
    {-118, "Erro ao abrir porta serial"},
    {-119, "Leitura dos binários abortada"},
};

QByteArray Caminho(const QString& arquivo)
{
    // Paths use the system's file name encoding, unlike keys, values and dates, which go as
    // Latin-1. Passing a path through toLatin1 would lose the characters that Latin-1 lacks.
    return QFile::encodeName(arquivo);
}

} // namespace

QString TextoDoRetornoDaruma(int codigo)
{
    // The last argument is the answer for a code that the table lacks, so messages can be built
    // from any number.
    return CodigoDe(retornos, codigo, "Erro desconhecido.");
}

// The library member must be built before the function entries, which take it in their
// initialisers. The order of declaration in the class decides this, so it must not be rearranged.
BibliotecaDaruma::BibliotecaDaruma(TVEVaECFClass& driver) : driver_(driver), biblioteca_(driver.PathDLL, nome) {}

// Common check for the plain calls. A result of -6 raises the label, then on a new line "Cod.: -6
// Impressora Desligada.".
void BibliotecaDaruma::Exigir(int resultado, const QString& rotulo)
{
    if (resultado != 1)
        throw EVEVaECFErro(rotulo + "\r\nCod.: " + QString::number(resultado) + " " + TextoDoRetornoDaruma(resultado));
}

// Writes the settings one by one and stops at the first that fails, leaving the earlier ones
// written. It reads the driver's device, which must exist by then. The errors name the call with
// its key and value, so they do not go through Exigir.
void BibliotecaDaruma::Configurar(const QString& pasta, bool escECF)
{
    // The folder is used as given, so the caller supplies the separator at its end.
    const QString local = pasta.trimmed().isEmpty() ? QCoreApplication::applicationDirPath() + '/' : pasta;
    // This builds the exception without raising it; the throw stays with the caller.
    const auto falhou = [](int resultado, const QString& peca, const QString& chamada) {
        return EVEVaECFErro("Erro: " + QString::number(resultado) + " " + TextoDoRetornoDaruma(resultado) + "\r\n" +
                            peca + "\r\n" + chamada);
    };
    // The registration mode is set ahead of all the values written below.
    if (const int resultado = definirModoRegistro_.chamar("2"); resultado != 1)
        throw falhou(resultado, "ao chamar: ", "xeDefinirModoRegistro_Daruma( \"2\" )");

    // The count of blanks shapes nothing but the error text; it has no effect on what the library
    // receives.
    const auto alterar = [&](const QByteArray& chave, const QByteArray& valor, const char* peca, int brancos) {
        if (const int resultado = alterarValor_.chamar(chave.constData(), valor.constData()); resultado != 1)
            throw falhou(resultado, peca,
                         "xregAlterarValor_Daruma( \"" + QString::fromLatin1(chave) + "\"," + QString(brancos, ' ') +
                             '"' + QString::fromLatin1(valor) + "\" ) ");
    };
    const TVEVaDevice& device = *driver_.Device();
    alterar("START\\Produto", "ECF", "ao chamar: ", 1);
    alterar("ECF\\ControleAutomatico", "1", "ao chamar: ", 1);
    alterar("ECF\\PortaSerial", device.Porta().toLatin1(), "ao chamar: ", 1);
    // This key is written under ESC/ECF alone; for the other models it is not touched.
    if (escECF)
        alterar("ECF\\SCU\\Habilitar", "1", "ao chamar: ", 1);
    // The speed goes as decimal text, so 9600 is sent as "9600".
    alterar("ECF\\Velocidade", QByteArray::number(device.Parametros().Baud), "ao chamar: ", 1);
    // Both folder keys get the same path, because the caller looks for reports and downloads in
    // that one folder.
    alterar("START\\LocalArquivos", Caminho(local), "ao chamar:", 2);
    alterar("START\\LocalArquivosRelatorios", Caminho(local), "ao chamar:", 1);
}

void BibliotecaDaruma::AlterarValor(const QByteArray& chave, const QByteArray& valor)
{
    // For single settings outside Configurar, such as the program's identification; a refusal
    // raises with the common label.
    Exigir(alterarValor_.chamar(chave.constData(), valor.constData()), "Erro ao executar regAlterarValor_Daruma.");
}

void BibliotecaDaruma::GerarEspelhoMFD(const QByteArray& tipo, const QByteArray& inicial, const QByteArray& final)
{
    // The bounds must already be in the form that the type calls for; nothing is converted or
    // checked here.
    Exigir(gerarEspelhoMFD_.chamar(tipo.constData(), inicial.constData(), final.constData()),
           "Erro ao executar rGerarEspelhoMFD_ECF_Daruma.");
}

void BibliotecaDaruma::GerarRelatorio(const QByteArray& relatorio, const QByteArray& tipo, const QByteArray& inicial,
                                      const QByteArray& final)
{
    // Works from the connected printer, so no image files are named, unlike the offline form.
    Exigir(gerarRelatorio_.chamar(relatorio.constData(), tipo.constData(), inicial.constData(), final.constData()),
           "Erro ao executar xrGerarRelatorio_ECF_Daruma.");
}

void BibliotecaDaruma::GerarRelatorioOffline(const QByteArray& relatorio, const QByteArray& tipo,
                                             const QByteArray& inicial, const QByteArray& final, const QString& pasta)
{
    // The three names are joined straight to the folder, which must end in a separator: "C:/x/"
    // gives "C:/x/Daruma.mf". The encoded paths are temporaries that live until the whole
    // expression ends, so their pointers hold during the call.
    Exigir(gerarRelatorioOffline_.chamar(relatorio.constData(), tipo.constData(), inicial.constData(),
                                         final.constData(), Caminho(pasta + "Daruma.mf").constData(),
                                         Caminho(pasta + "Daruma.mfd").constData(),
                                         Caminho(pasta + "Daruma.inf").constData()),
           "Erro ao executar rGerarRelatorioOffline_ECF_Daruma.");
}

void BibliotecaDaruma::DownloadMF(const QString& arquivo)
{
    // Logged before the call, so a download that fails or hangs still leaves its trace.
    driver_.GravaLog("   xrEfetuarDownloadMF_ECF_Daruma");
    // Takes a name without a folder; the file lands where Configurar pointed the library.
    Exigir(downloadMF_.chamar(Caminho(arquivo).constData()), "Erro ao executar rEfetuarDownloadMF_ECF_Daruma.");
}

void BibliotecaDaruma::DownloadMFD(const QByteArray& tipo, const QByteArray& inicial, const QByteArray& final,
                                   const QString& arquivo)
{
    // As with the other download, the log line comes first. The type says whether the bounds are
    // dates or document numbers.
    driver_.GravaLog("   xrEfetuarDownloadMFD_ECF_Daruma");
    Exigir(downloadMFD_.chamar(tipo.constData(), inicial.constData(), final.constData(), Caminho(arquivo).constData()),
           "Erro ao executar rEfetuarDownloadMFD_ECF_Daruma.");
}

void BibliotecaDaruma::CarregarBitmap(const QString& arquivo, const QByteArray& posicao, const QByteArray& alinhamento)
{
    // Position and alignment are codes already formatted by the caller, while the image goes by
    // its path.
    Exigir(carregarBitmap_.chamar(Caminho(arquivo).constData(), posicao.constData(), alinhamento.constData()),
           "Erro ao executar eCarregarBitmapPromocional_ECF_Daruma.");
}

} // namespace velvora::ecf
