// The memory files, which the printer gives only through its maker's library: the mirror of the detail tape, the
// legal files of a period and the binary dumps.
#include "base/arquivos.h"
#include "base/ini.h"
#include "ecf/drivers/fiscnet/fiscnet.h"
#include "ecf/ecf.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velvora::ecf {
namespace {

// The Elgin functions answer 1 on success, whereas the other two libraries answer 0. That is why
// there are two checks, ExigirResultado and ExigirZero, and a call must go through the one for its
// library.
constexpr int sucessoElgin = 1;

QByteArray Caminho(const QString& arquivo)
{
    // The libraries take plain bytes, so the name is put in the encoding the system uses for file
    // names.
    return QFile::encodeName(arquivo);
}

/// The first and last of a period or of a range of counters, as the route writes them.
std::pair<QByteArray, QByteArray> Extremos(const Intervalo& intervalo, QStringView mascaraDeData)
{
    // The mask belongs to the library being called: 5 March 2024 is "050324" with ddMMyy and
    // "20240305" with yyyyMMdd. Counters ignore it and are padded to six digits, 123 giving
    // "000123"; a longer number is not cut.
    if (const Periodo* periodo = std::get_if<Periodo>(&intervalo))
        return {periodo->Inicial.toString(mascaraDeData).toLatin1(), periodo->Final.toString(mascaraDeData).toLatin1()};
    const Faixa& faixa = std::get<Faixa>(intervalo);
    return {QByteArray::number(faixa.Inicial).rightJustified(6, '0'),
            QByteArray::number(faixa.Final).rightJustified(6, '0')};
}

void ExigirResultado(const QString& funcao, int resultado, int sucesso)
{
    if (resultado != sucesso)
        ErroAoExecutar(funcao, resultado);
}

/// The DataRegis and other makers' libraries explain their codes.
void ExigirZero(const QString& funcao, int resultado)
{
    if (resultado != 0)
        throw EVEVaECFErro("Erro ao executar " + funcao + ".\r\nCod.: " + QString::number(resultado) + " - " +
                           DescricaoErroDLL(resultado));
}

void ExigirBinario(const QString& funcao, const QString& arquivo)
{
    // A success code alone is not taken as proof: the dump must also be on disk before it is
    // converted or copied.
    if (!QFile::exists(arquivo))
        throw EVEVaECFErro("Erro na execução de " + funcao + ".\r\nArquivo binário não gerado!");
}

void ExigirArquivoDoPAF(const QString& arquivo)
{
    if (!QFile::exists(arquivo))
        throw EVEVaECFErro("Erro na execução de Gera_PAF.\r\n: \"" + arquivo + "\" não gerado");
}

QByteArray TipoDoArquivo(TVEVaECFFinalizaArqMFD finalidade, bool porPeriodo)
{
    // The order matters for finNFPTDM, which is "TDM" for a period but falls through to "MFD" for
    // a range of counters.
    if (finalidade == finMF)
        return "MF";
    if (finalidade == finTDM || (porPeriodo && finalidade == finNFPTDM))
        return "TDM";
    return "MFD";
}

} // namespace

TVEVaECFFiscNET::DadosDaRota TVEVaECFFiscNET::PrepararRota(const QString& nomeArquivo)
{
    // Work files go in the folder of the requested file. A bare name has the path ".", so they
    // land in the current folder.
    const QString pasta = JuntarCaminho(QFileInfo(nomeArquivo).path(), {});
    bool numero = false;
    // Going through a number drops the padding, "002" becoming "2". A user that cannot be read as
    // a number becomes 1.
    const int usuario = LerDado(Dado::UsuarioAtual).toInt(&numero);
    DadosDaRota dados{.porta = Caminho(device_->Porta()),
                      .modelo = CodificarPaginaDeCodigoECF(modelo_),
                      .serie = CodificarPaginaDeCodigoECF(LerDado(Dado::NumSerie)),
                      .usuario = QByteArray::number(numero ? usuario : 1),
                      .pasta = TerminaEmSeparador(pasta) ? pasta : pasta + '/'};
    // The library is loaded here because the callers dereference their route's entry in
    // biblioteca_ right after this returns. The printer's values are read beforehand, ahead of the
    // work PelaBiblioteca runs.
    CarregaFuncoesDLL();
    return dados;
}

BibliotecaFiscNET& TVEVaECFFiscNET::CarregaFuncoesDLL()
{
    // Only the library for the current brand's route is loaded, once, and it is kept for later
    // calls. The entries of the other routes may be empty, so code must use only the one its own
    // route selects.
    switch (RotaDaMarca(marca_)) {
    case RotaFiscNET::DataRegis:
        if (!biblioteca_.dataRegis)
            biblioteca_.dataRegis.emplace(PathDLL);
        break;
    case RotaFiscNET::Elgin:
        if (!biblioteca_.elgin)
            biblioteca_.elgin.emplace(PathDLL);
        break;
    case RotaFiscNET::Outros:
        if (!biblioteca_.outros)
            biblioteca_.outros.emplace(PathDLL);
        break;
    }
    return biblioteca_;
}

void TVEVaECFFiscNET::AbrePortaSerialElgin(const QByteArray& porta, const QString& pasta)
{
    FuncoesElgin& elgin = *biblioteca_.elgin;
    // The first attempt relies on the settings already there. Only -4 and -5 lead to writing them
    // and trying once more; another code, or a second failure, ends in the error below.
    int resultado = elgin.abrePortaSerial.chamar();
    if (resultado == -4 || resultado == -5) {
        // The library finds its port in a file beside the program.
        Ini ini;
        ini.Escrever("Sistema", "Porta", QString::fromLatin1(porta));
        ini.Escrever("Sistema", "Path", pasta);
        ini.Escrever("Sistema", "PathRFD", pasta);
        ini.Escrever("Sistema", "Gera_RFD_REDZ", "1");
        ini.Gravar(JuntarCaminho(QCoreApplication::applicationDirPath(), "ELGIN.ini"));
        resultado = elgin.abrePortaSerial.chamar();
    }
    if (resultado != sucessoElgin)
        throw EVEVaECFErro("Erro: " + QString::number(resultado) + " ao abrir a Porta com:\r\nElgin_AbrePortaSerial()");
}

void TVEVaECFFiscNET::PelaBiblioteca(const DadosDaRota& dados, const std::function<void()>& trabalho)
{
    // Only Elgin opens and closes the port by calls of its own. The other libraries receive the
    // port name as an argument of their functions, so for them both steps do nothing. The result
    // of closing is discarded.
    const bool elgin = RotaDaMarca(marca_) == RotaFiscNET::Elgin;
    ComPortaDaBiblioteca(*this, relogio_,
                         {.abrir = [&] { elgin ? AbrePortaSerialElgin(dados.porta, dados.pasta) : void(); },
                          .fechar = [&] { elgin ? void(biblioteca_.elgin->fechaPortaSerial.chamar()) : void(); }},
                         trabalho);
}

void TVEVaECFFiscNET::EspelhoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                     const TVEVaECFTipoDocumentoSet& documentos)
{
    // The choice of documents reaches only this serial reading; the Elgin calls below have no
    // argument for it.
    if (RotaDaMarca(marca_) != RotaFiscNET::Elgin)
        return Owner().LeituraMFDSerial(intervalo, nomeArquivo, documentos);

    const DadosDaRota dados = PrepararRota(nomeArquivo);
    FuncoesElgin& elgin = *biblioteca_.elgin;
    const bool porCOO = std::holds_alternative<Faixa>(intervalo);
    const auto [inicial, final] = Extremos(intervalo, u"ddMMyy");
    const QByteArray tipo = porCOO ? "2" : "1";
    // A range of counters is type 2 and carries the user, while a period is type 1 and passes a
    // null pointer. The pointer refers to the bytes in dados, which must outlive the calls below.
    const char* usuario = porCOO ? dados.usuario.constData() : nullptr;
    const QString trabalho = dados.pasta + ".mfd";
    const QByteArray destino = Caminho(nomeArquivo);
    PelaBiblioteca(dados, [&] {
        // An old work file is removed first, since otherwise the check after the download could
        // accept one left by an earlier run. The download must come before the formatting, which
        // reads that file.
        ApagarArquivo(trabalho);
        ExigirResultado("Elgin_DownloadMFD", elgin.downloadMFD.chamar(Caminho(trabalho), tipo, inicial, final, usuario),
                        sucessoElgin);
        ExigirArquivoGerado("Elgin_DownloadMFD", trabalho);
        ExigirResultado("Elgin_FormatoDadosMFD",
                        elgin.formatoDadosMFD.chamar(Caminho(trabalho), destino, "0", tipo, inicial, final, usuario),
                        sucessoElgin);
        ExigirArquivoGerado("Elgin_FormatoDadosMFD", nomeArquivo);
    });
    // Reached only when the work succeeded; after an exception the work file stays until the next
    // run removes it.
    ApagarArquivo(trabalho);
}

void TVEVaECFFiscNET::ArquivoMFD_DLL(const Intervalo& intervalo, const QString& nomeArquivo,
                                     const TVEVaECFTipoDocumentoSet&, TVEVaECFFinalizaArqMFD finalidade,
                                     TVEVaECFTipoContador)
{
    // Null for a range of counters. The branches below test this pointer to choose the function or
    // the letter that tells the two kinds apart.
    const Periodo* periodo = std::get_if<Periodo>(&intervalo);
    const QByteArray tipo = TipoDoArquivo(finalidade, periodo);
    DadosDaRota dados = PrepararRota(nomeArquivo);
    QString alvo = nomeArquivo;
    // A name that ends in a separator is only a folder, so for this purpose the file name is built
    // from the serial number and the first day of the period.
    if (periodo && finalidade == finNFPTDM && QFileInfo(nomeArquivo).fileName().isEmpty())
        alvo = dados.pasta + NomeArqCAT52(rfdid_, QString::fromLatin1(dados.serie), periodo->Inicial);
    const QByteArray destino = Caminho(alvo);

    switch (RotaDaMarca(marca_)) {
    case RotaFiscNET::DataRegis: {
        FuncoesDataRegis& funcoes = *biblioteca_.dataRegis;
        const auto [inicial, final] = Extremos(intervalo, u"dd/MM/yyyy");
        PelaBiblioteca(dados, [&] {
            // Counters go to the PAF function, and the purpose plays no part there. For a period,
            // finMF chooses the function of the fiscal memory and the other purposes share the
            // second one.
            if (!periodo) {
                ExigirZero("Gera_PAF", funcoes.PAF.chamar(dados.porta, dados.modelo, destino, inicial, final));
                return ExigirArquivoDoPAF(alvo);
            }
            auto& gerar = finalidade == finMF ? funcoes.periodoMF : funcoes.periodoMFD;
            ExigirZero("Gera_AtoCotepe1704_Periodo_MFD",
                       gerar.chamar(dados.porta, dados.modelo, destino, inicial, final));
            ExigirArquivoGerado("Gera_AtoCotepe1704_Periodo_MFD", alvo);
        });
        break;
    }
    case RotaFiscNET::Elgin: {
        FuncoesElgin& elgin = *biblioteca_.elgin;
        const auto [inicial, final] = Extremos(intervalo, u"yyyyMMdd");
        // Two steps: the memory is dumped to this file, and the legal file is then made from the
        // dump. The dump takes no range; the limits apply only in the second step.
        const QString memoria = dados.pasta + "Memoria.tdm";
        PelaBiblioteca(dados, [&] {
            ExigirResultado("Elgin_LeMemoriasBinario", elgin.leMemoriasBinario.chamar(Caminho(memoria), dados.serie, 1),
                            sucessoElgin);
            ExigirBinario("Elgin_LeMemoriasBinario", memoria);
            ExigirResultado("Elgin_GeraArquivoATO17Binario",
                            elgin.geraArquivoATO17Binario.chamar(Caminho(memoria), destino, inicial, final,
                                                                 periodo ? 'D' : 'C', dados.usuario, tipo),
                            sucessoElgin);
        });
        break;
    }
    case RotaFiscNET::Outros: {
        FuncoesOutros& outros = *biblioteca_.outros;
        ApagarArquivo(alvo);
        const auto [inicial, final] = Extremos(intervalo, u"yyyyMMdd");
        const QString memoria = dados.pasta + "VEVa.TDM";
        PelaBiblioteca(dados, [&] {
            ExigirZero("DLLReadLeMemorias", outros.leMemorias.chamar(dados.porta, Caminho(memoria), dados.serie, '1'));
            // The order is the same as for Elgin, but a period is marked 'M' here and 'D' there,
            // and the user is fixed at "1". Counters are 'C' in both.
            ExigirZero("DLLATO17GeraArquivo", outros.geraArquivo.chamar(Caminho(memoria), destino, inicial, final,
                                                                        periodo ? 'M' : 'C', "1", tipo));
        });
        break;
    }
    }
}

void TVEVaECFFiscNET::GerarBinario(const QString& nomeArquivo, const QString& nomeDoTrabalho, const QByteArray& inicial,
                                   const QByteArray& final)
{
    const DadosDaRota dados = PrepararRota(nomeArquivo);
    const QString trabalho = dados.pasta + nomeDoTrabalho;
    // Both names are cleared beforehand, so a file found afterwards comes from this run. The
    // library writes to the work name, and the copy is made only if the work did not throw and the
    // two paths differ; the comparison ignores case.
    ApagarArquivo(trabalho);
    ApagarArquivo(nomeArquivo);
    PelaBiblioteca(dados, [&] {
        // Only the DataRegis function receives the limits. The other two dump the memory without a
        // range, so inicial and final have no effect on them.
        switch (RotaDaMarca(marca_)) {
        case RotaFiscNET::DataRegis:
            ExigirZero("Gera_PAF",
                       biblioteca_.dataRegis->PAF.chamar(dados.porta, dados.modelo, Caminho(trabalho), inicial, final));
            return ExigirArquivoDoPAF(trabalho);
        case RotaFiscNET::Elgin:
            ExigirResultado("Elgin_LeMemoriasBinario",
                            biblioteca_.elgin->leMemoriasBinario.chamar(Caminho(trabalho), dados.serie, 1),
                            sucessoElgin);
            return ExigirBinario("Elgin_LeMemoriasBinario", trabalho);
        case RotaFiscNET::Outros:
            return ExigirZero("DLLReadLeMemorias",
                              biblioteca_.outros->leMemorias.chamar(dados.porta, Caminho(trabalho), dados.serie, '1'));
        }
    });
    // Only what the library made, once it is done and the port is back.
    if (QFileInfo(trabalho).absoluteFilePath().compare(QFileInfo(nomeArquivo).absoluteFilePath(), Qt::CaseInsensitive))
        CopiarArquivoGerado(trabalho, nomeArquivo);
}

void TVEVaECFFiscNET::ArquivoMF_Binario_DLL(const QString& nomeArquivo)
{
    // The widest range that six digits allow, starting from 1.
    GerarBinario(nomeArquivo, "VEVaMF.MF", "000001", "999999");
}

void TVEVaECFFiscNET::ArquivoMFD_Binario_DLL(TVEVaECFTipoDownloadMFD, const QString& nomeArquivo,
                                             const QString& inicial, const QString& final)
{
    GerarBinario(nomeArquivo, "VEVaMFD.MFD", CodificarPaginaDeCodigoECF(inicial), CodificarPaginaDeCodigoECF(final));
}

} // namespace velvora::ecf
