// Readings of the memories: printed, as lines of text, and as the files that the maker's library writes.
#include "base/arquivos.h"
#include "base/texto.h"
#include "ecf/drivers/epson/epson.h"
#include "ecf/kit/blocos.h"
#include "ecf/kit/tentativas.h"

#include <QDir>

namespace velvora::ecf {
namespace {

/// The bits of the extension of a fiscal memory reading.
enum OpcaoDeLeitura { porData = 1, resumida = 2, proximoBloco = 4, pelaSerial = 8 };

// Builds the command for printed and serial readings alike; the options add up in the extension. A
// simplified reading by date over the serial line is 1 + 2 + 8 = 11, and its following blocks add
// 4 to make 15.
TVEVaECFEpsonComando LeituraDaMF(const Intervalo& intervalo, bool simplificada, int opcoes = 0)
{
    const Periodo* periodo = std::get_if<Periodo>(&intervalo);
    opcoes |= (periodo ? porData : 0) | (simplificada ? resumida : 0);
    // The options go as two raw bytes, not as four hexadecimal digits; the command's constructor
    // accepts both forms.
    TVEVaECFEpsonComando leitura("0910", Montador().Binario(opcoes, 2).Bytes());
    // The command has four places, two for reductions and two for dates. The pair not in use goes
    // empty so that the other keeps its position.
    if (periodo)
        return leitura.AddParamsVazios(2).AddParamDateTime(periodo->Inicial).AddParamDateTime(periodo->Final);
    const Faixa& reducoes = std::get<Faixa>(intervalo);
    return leitura.AddParamInteger(reducoes.Inicial).AddParamInteger(reducoes.Final).AddParamsVazios(2);
}

/// `contador` says what a Faixa counts.
TrechoEpson TrechoDe(const Intervalo& intervalo, TrechoEpson::Unidade contador)
{
    const auto data = [](QDate dia) { return Montador().Data(dia, u"ddmmyyyy").Bytes(); };
    // The width depends on what is counted: six digits for a COO, four for a reduction. `contador`
    // has no effect on a Periodo, whose unit is Datas.
    const auto numero = [&](int n) { return Montador().Numero(n, contador == TrechoEpson::COOs ? 6 : 4).Bytes(); };
    if (const Periodo* periodo = std::get_if<Periodo>(&intervalo))
        return {data(periodo->Inicial), data(periodo->Final), TrechoEpson::Datas};
    const Faixa& faixa = std::get<Faixa>(intervalo);
    return {numero(faixa.Inicial), numero(faixa.Final), contador};
}

// For "/tmp/mes.txt" and "MF.bin" it gives "/tmp/MF.bin". It only composes the path and creates
// nothing.
QString AoLadoDe(const QString& arquivo, const QString& nome)
{
    return QFileInfo(arquivo).dir().filePath(nome);
}

} // namespace

// The extension 0001 asks for the first block and 0003 for each one after it. In these replies the
// notice of more to come is in the second field, unlike those of the fiscal memory.
QStringList TVEVaECFEpson::LeituraXSerial()
{
    return LerEmBlocos(Comando("0802", "0001"), Comando("0802", "0003"), AvisoDeContinuacao::NoSegundoCampo);
}

void TVEVaECFEpson::LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada)
{
    Alterar(LeituraDaMF(intervalo, simplificada));
}

// Both commands repeat the same interval and differ only in the bit proximoBloco. By date and in
// full, the extensions are 9 and then 13.
QStringList TVEVaECFEpson::LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada)
{
    return LerEmBlocos(LeituraDaMF(intervalo, simplificada, pelaSerial),
                       LeituraDaMF(intervalo, simplificada, pelaSerial | proximoBloco),
                       AvisoDeContinuacao::NoUltimoCampo);
}

/// The printer ends a reading also by refusing the next block.
QStringList TVEVaECFEpson::LerEmBlocos(const Comando& primeiro, const Comando& seguinte, AvisoDeContinuacao aviso)
{
    const bool avisoNoFim = aviso == AvisoDeContinuacao::NoUltimoCampo;
    // Gives the block of that number, or nothing when the reading is over. An error in the first
    // block goes up to the caller, since nothing has been read yet.
    const auto pedir = [&](int numero) -> std::optional<RespostaEpson> {
        if (numero == 0) {
            const RespostaEpson bloco = Enviar(primeiro);
            Pausar(200);
            return bloco;
        }
        RespostaEpson bloco;
        // Only 080A counts as the end; another error in a later block still interrupts the reading
        // with an exception.
        return Tolerando({"080A"}, [&] { bloco = Enviar(seguinte); }) ? std::optional(bloco) : std::nullopt;
    };

    QStringList linhas;
    RespostaEpson ultimo;
    // The qualified name calls the free function that runs the loop; without it the method's own
    // name would be found first. The callback's result says whether there is more to ask for.
    ecf::LerEmBlocos(pedir, [&](const RespostaEpson& bloco) {
        // Kept before the block is judged, so that the check after the loop also sees a reply that
        // brought no lines. A refused block never gets here, and `ultimo` is then the last one
        // accepted.
        ultimo = bloco;
        if (bloco.Params.size() <= 1)
            return false;
        // With the notice at the end, the fields a, b, c, S give position 3 and the lines a, b, c.
        // With it in the second field, x, S, a, b give position 1 and the lines a, b; field 0 is
        // left out.
        const qsizetype aviso = avisoNoFim ? bloco.Params.size() - 1 : 1;
        for (const QByteArray& linha : avisoNoFim ? bloco.Params.first(aviso) : bloco.Params.mid(2))
            linhas << DecodificarPaginaDeCodigoECF(linha);
        return bloco.Sim(aviso);
    });
    // Only an end of paper that the program chose to handle gets here, and the reading is still cut short.
    if (!ultimo.Sucesso())
        throw EVEVaECFSemPapel(ultimo.DescRetorno(), ultimo.Retorno);
    return linhas;
}

// Runs `chamada` with the library's port at its disposal. The port counts as already open when the
// driver is active and itself talks through the library.
void TVEVaECFEpson::ComPortaDaBiblioteca(const std::function<void()>& chamada)
{
    ecf::ComPortaDaBiblioteca(*this, relogio_,
                              {.abrir = [this] { biblioteca_->AbrirPorta(); },
                               .fechar = [this] { biblioteca_->FecharPorta(); },
                               .jaAberta = usarDLL_ && ativo_},
                              chamada);
}

// A Faixa counts COOs here, whereas in ArquivoMFD_DLL it counts reductions.
void TVEVaECFEpson::EspelhoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                   const TVEVaECFTipoDocumentoSet& documentos)
{
    GerarArquivoDeTexto(TrechoDe(intervalo, TrechoEpson::COOs), ConteudoEpson::DeEspelho(documentos), "_ESP.txt",
                        nomeArquivo);
}

void TVEVaECFEpson::ArquivoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                   const TVEVaECFTipoDocumentoSet&, TVEVaECFFinalizaArqMFD finalidade,
                                   TVEVaECFTipoContador tipoContador)
{
    // Refused before the library is loaded or a file is touched. Past this point a Faixa can only
    // mean reductions, which is what TrechoDe is told.
    if (std::holds_alternative<Faixa>(intervalo) && tipoContador == tpcCOO)
        throw EVEVaECFErro("Função não suportada pelo modelo de ECF utilizado");
    GerarArquivoDeTexto(TrechoDe(intervalo, TrechoEpson::Reducoes), ConteudoEpson::DeArquivo(finalidade), "_CTP.txt",
                        nomeArquivo);
}

/// The library names its own output, so what an earlier call left must not pass for this one's.
void TVEVaECFEpson::GerarArquivoDeTexto(const TrechoEpson& trecho, const ConteudoEpson& conteudo, const QString& sufixo,
                                        const QString& nomeArquivo)
{
    BibliotecaEpson& biblioteca = CarregaFuncoesDLL();
    const QString prefixo = AoLadoDe(nomeArquivo, "VEVa");
    const ArquivoDaBiblioteca arquivo{.funcao = "EPSON_Obter_Dados_MF_MFD",
                                      .gerado = prefixo + sufixo,
                                      .trabalho = prefixo + "_???.txt",
                                      .aspas = trecho.unidade == TrechoEpson::Datas ? Aspas::Nao : Aspas::Sim};
    // The port is opened inside the call to GerarPelaBiblioteca, so it is held only around
    // ObterDados and not while the files are dealt with.
    GerarPelaBiblioteca(arquivo, nomeArquivo,
                        [&] { ComPortaDaBiblioteca([&] { biblioteca.ObterDados(trecho, conteudo, prefixo); }); });
}

void TVEVaECFEpson::ArquivoMF_Binario_DLL(const QString& nomeArquivo)
{
    GerarBinario("EPSON_Obter_Arquivo_Binario_MF", nomeArquivo,
                 [&](BibliotecaEpson& biblioteca) { biblioteca.ObterBinarioMF(nomeArquivo); });
}

// tdmfdTotal ignores `inicial` and `final`. Of the other kinds, tdmfdData takes them as dates and
// the rest as COOs; they go to the library as they came, without padding.
void TVEVaECFEpson::ArquivoMFD_Binario_DLL(TVEVaECFTipoDownloadMFD tipo, const QString& nomeArquivo,
                                           const QString& inicial, const QString& final)
{
    const TrechoEpson trecho{inicial.toLatin1(), final.toLatin1(),
                             tipo == tdmfdData ? TrechoEpson::Datas : TrechoEpson::COOs};
    GerarBinario("EPSON_Obter_Arquivo_Binario_MFD", nomeArquivo, [&](BibliotecaEpson& biblioteca) {
        if (tipo == tdmfdTotal)
            biblioteca.ObterBinarioMFD(nomeArquivo);
        else
            biblioteca.ObterBinarios(trecho, AoLadoDe(nomeArquivo, "MF.bin"), nomeArquivo);
    });
}

// The common frame of the binary downloads. The library writes straight to the requested name, so
// `gerado` and the destination are the same file.
void TVEVaECFEpson::GerarBinario(const QString& funcao, const QString& nomeArquivo,
                                 const std::function<void(BibliotecaEpson&)>& obter)
{
    BibliotecaEpson& biblioteca = CarregaFuncoesDLL();
    GerarPelaBiblioteca({.funcao = funcao, .gerado = nomeArquivo}, nomeArquivo,
                        [&] { ComPortaDaBiblioteca([&] { obter(biblioteca); }); });
}

} // namespace velvora::ecf
