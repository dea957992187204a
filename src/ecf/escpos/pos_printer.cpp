/*
 * Carries text and commands to a receipt printer's port. Printing joins the buffered lines with
 * the new text, encodes them, replaces the tags with the model's commands and passes the bytes to
 * EnviarStringDevice, which opens the port if needed and puts the initialization sequence in front
 * when it is still due. Raw commands skip the encoding and the tags but flush the buffer first, so
 * the paper follows the order of the calls. Status and information requests go through the model,
 * which comes back to TxRx and talks to the device directly. The flag inicializada_ links these
 * paths and is cleared when the model changes or the port is opened or closed by hand.
 */
#include "ecf/escpos/pos_printer.h"

#include "base/datas.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"
#include "ecf/device/log.h"

#include <QScopeGuard>

namespace velvora::escpos {
namespace {

using namespace std::chrono_literals;

constexpr auto kPausaAposAcionar = 500ms;
constexpr auto kPausaAntesDaResposta = 10ms;

QString SimOuNao(bool valor)
{
    return valor ? "SIM" : "NAO";
}

QByteArray SoAscii(const QString& texto)
{
    QByteArray bytes;
    for (const QChar c : TirarAcentos(texto))
        bytes += (c >= ' ' && c <= '~') || c == '\b' || c == '\n' || c == '\r' ? c.toLatin1() : ' ';
    return bytes;
}

/// Keeps the port open until the result is destroyed, and then leaves it as it was.
[[nodiscard]] auto ManterAberta(ecf::TVEVaDevice& device)
{
    // Has to be read before Ativar, or the port would look open every time and would never be
    // closed again.
    const bool estavaAberta = device.Ativo();
    device.Ativar();
    return qScopeGuard([&device, estavaAberta] {
        if (!estavaAberta)
            device.Desativar();
    });
}

} // namespace

TVEVaPosPrinter::TVEVaPosPrinter(Relogio& relogio)
    : Device(relogio), relogio_(relogio), modelo_(CriarModelo(ppTexto, *this))
{
    // The callbacks set here hold a pointer to this object, which is why the class can be neither
    // copied nor moved.
    RegistrarTags();
}

void TVEVaPosPrinter::SetModelo(TVEVaPosPrinterModelo modelo)
{
    if (modelo == tipoDoModelo_)
        return;
    if (Ativo())
        Desativar();
    GravarLog(QString("SetModelo(%1)").arg(CodigoDe(kNomesDosModelos, modelo)));
    modelo_ = CriarModelo(modelo, *this);
    tipoDoModelo_ = modelo;
    // Desativar clears the flag only when the port was open, and on a serial port shared through
    // ControlePorta it stays true after closing. The new model has its own sequence to send.
    inicializada_ = false;
}

void TVEVaPosPrinter::Ativar()
{
    if (Ativo())
        return;
    // Logged before opening, so the log names the model and the port even if the opening throws.
    LogarFaixa("ATIVAR", "\r\n  - Modelo.: " + modelo_->ModeloStr +
                             "\r\n  - TimeOut: " + QString::number(Device.TimeOut()) + "\r\n" + LinhaDaPorta());
    Device.Ativar();
    inicializada_ = false;
}

void TVEVaPosPrinter::Desativar()
{
    LogarFaixa("DESATIVAR", {});
    Device.Desativar();
    inicializada_ = false;
}

int TVEVaPosPrinter::Colunas() const
{
    // Condensed wins when both styles are on. With 48 normal columns and the default ratios,
    // condensed gives 48 / 0.75 = 64 and expanded gives 48 / 2 = 24.
    if (fontes_.testFlag(ftCondensado))
        return ColunasFonteCondensada();
    return fontes_.testFlag(ftExpandido) ? ColunasFonteExpandida() : ColunasFonteNormal;
}

void TVEVaPosPrinter::AdicionarAoBuffer(const QString& linha)
{
    buffer_ << linha;
    // With LinhasBuffer at 2, the third line triggers the printing of all three.
    if (LinhasBuffer > 0 && buffer_.size() > LinhasBuffer) {
        GravarLog(QString("Esvaziando Buffer: %1 linhas").arg(buffer_.size()));
        Imprimir();
    }
}

void TVEVaPosPrinter::Imprimir(const QString& texto, const OpcoesDeImpressao& opcoes)
{
    // With ControlePorta the port is opened by the send itself; without it the caller must have
    // called Ativar.
    if (!ControlePorta && !Ativo())
        throw EPosPrinterException("Não está Ativo");

    // The buffer is emptied before anything is sent. An empty text still counts as a last element,
    // so a plain flush of "A" and "B" gives "A\r\nB\r\n" and ends the last line.
    const QString tudo = (std::exchange(buffer_, {}) << texto).join("\r\n");
    GravarLog(QString("Imprimir, Copias:%1, DecodificarTags:%2, TraduzirTags:%3")
                  .arg(QString::number(opcoes.Copias), SimOuNao(opcoes.DecodificarTags), SimOuNao(TraduzirTags)));
    GravarLog(tudo);

    // The code page comes first, so that it never touches the bytes of a command.
    QByteArray bytes = opcoes.CodificarPagina ? CodificarPaginaDeCodigo(tudo) : Codificar(tudo);
    if (opcoes.DecodificarTags) {
        // Copied at each print because callers may change these public settings between prints.
        tags_.TraduzirTags = TraduzirTags;
        tags_.IgnorarTags = IgnorarTags;
        bytes = tags_.DecodificarTagsFormatacao(bytes);
    }
    if (opcoes.PulaLinha)
        bytes += "\r\n";
    // The tags were translated once, above, so each copy sends the same bytes and a settings tag
    // takes effect once. Zero copies send nothing, though the buffer is already empty.
    for (int copia = 0; copia < opcoes.Copias; ++copia)
        EnviarStringDevice(bytes);
}

QByteArray TVEVaPosPrinter::CodificarPaginaDeCodigo(const QString& texto) const
{
    using enum velvora::PaginaDeCodigo;
    switch (PaginaDeCodigo) {
    case pc437: return Codificar(texto, Cp437);
    case pc850: return Codificar(texto, Cp850);
    case pc852: return Codificar(texto, Cp852);
    case pc860: return Codificar(texto, Cp860);
    case pcUTF8: return Codificar(texto, Utf8);
    case pc1252: return Codificar(texto, Windows1252);
    case pcNone: break;
    }
    return SoAscii(texto);
}

void TVEVaPosPrinter::ImprimirCmd(const QByteArray& bytes)
{
    // Buffered lines were asked for earlier, so they must reach the paper before this command.
    if (!buffer_.isEmpty())
        Imprimir();
    EnviarStringDevice(bytes);
}

void TVEVaPosPrinter::EnviarStringDevice(QByteArray bytes)
{
    if (bytes.isEmpty())
        return;
    if (!Ativo()) {
        GravarLog("Ativando a porta: " + Device.Porta());
        Device.Ativar();
    }
    // Runs when the method is left, also by an exception, and so after the last line has set
    // inicializada_. That order lets FecharAposEnvio clear the flag again on a shared port that is
    // not serial.
    const auto fechar = qScopeGuard([this] { FecharAposEnvio(); });

    const bool soZera = bytes == modelo_->Cmd.Zera;
    const QByteArray inicializacao = modelo_->ComandoInicializa();
    // A lone reset goes out bare and does not count as initialization. Bytes that already hold the
    // sequence, as those of the "</zera>" tag do, get no second copy. An empty sequence is
    // contained in any bytes, so the plain-text model adds nothing.
    if (!inicializada_ && !soZera && !bytes.contains(inicializacao)) {
        LogarBytes("EnviarStringDevice - Inicializando: " + inicializacao);
        bytes.prepend(inicializacao);
    }
    // The callback sees the bytes with the initialization already in front, and by now the port is
    // open.
    if (OnEnviarStringDevice && OnEnviarStringDevice(bytes)) {
        LogarBytes("OnEnviarStringDevice( " + bytes + ")");
    } else {
        LogarBytes("EnviarStringDevice( " + bytes + ")");
        Device.EnviaString(bytes);
    }
    inicializada_ = inicializada_ || !soZera;
}

void TVEVaPosPrinter::FecharAposEnvio()
{
    if (!ControlePorta)
        return;
    GravarLog("Desativando a porta: " + Device.Porta());
    Device.Desativar();
    if (!Device.IsSerialPort())
        inicializada_ = false; // somebody else may print before the next send
}

void TVEVaPosPrinter::Inicializar()
{
    GravarLog("Inicializar");
    ImprimirCmd(modelo_->ComandoInicializa());
    inicializada_ = true;
}

void TVEVaPosPrinter::Zerar()
{
    GravarLog("Zerar");
    ImprimirCmd(modelo_->Cmd.Zera);
    // A lone reset leaves the flag as it was, so it is cleared here before Inicializar sends the
    // sequence again.
    inicializada_ = false;
    VoltarAFonteNormal();
    Inicializar();
}

void TVEVaPosPrinter::PularLinhas(int linhas)
{
    GravarLog(QString("PularLinhas(%1)").arg(linhas));
    // If LinhasEntreCupons is 0 too, the command is empty and only the buffer goes out.
    ImprimirCmd(modelo_->ComandoPuloLinhas(linhas == 0 ? LinhasEntreCupons : linhas));
}

void TVEVaPosPrinter::CortarPapel(bool parcial)
{
    GravarLog(QString("CortarPapel(%1)").arg(parcial ? "Parcial" : "Total"));
    // Unlike the cut tags, this neither feeds LinhasEntreCupons nor looks at CortaPapel.
    ImprimirCmd(parcial ? modelo_->Cmd.CorteParcial : modelo_->Cmd.CorteTotal);
    relogio_.Dormir(kPausaAposAcionar);
}

void TVEVaPosPrinter::AbrirGaveta()
{
    GravarLog("AbrirGaveta");
    ImprimirCmd(modelo_->ComandoGaveta(1));
    relogio_.Dormir(kPausaAposAcionar);
}

void TVEVaPosPrinter::ImprimirTags()
{
    QStringList linhas = RetornarTags();
    // The list is wrapped in an ignore block so that its tags are printed as text and not carried
    // out. The closing cut stays outside the block so that it still works.
    linhas.prepend("</zera><c><ignorar_tags>");
    linhas << "</ignorar_tags>"
           << "</corte_total>";
    ImprimirLinha(linhas.join("\r\n"));
}

TVEVaPosPrinterStatus TVEVaPosPrinter::LerStatusImpressora()
{
    // Checked before opening, since opening a file port starts the file anew.
    if (!PortaResponde())
        return stNaoSerial;
    const auto aberta = ManterAberta(Device);
    TVEVaPosPrinterStatus status = modelo_->LerStatus();
    if (ConfigGaveta.SinalInvertido) {
        // An inverted signal is flipped only when there was a real reading. The text model and a
        // failed query would otherwise show an open drawer, since their flag is simply absent.
        const bool lido = tipoDoModelo_ != ppTexto && !status.testFlag(stErro);
        status.setFlag(stGavetaAberta, lido && !status.testFlag(stGavetaAberta));
    }
    return status;
}

QString TVEVaPosPrinter::LerInfoImpressora()
{
    if (!PortaResponde())
        throw EPosPrinterException("Leitura de Informações só disponivel em Portas Seriais ou TCP");
    const auto aberta = ManterAberta(Device);
    return modelo_->LerInfo();
}

QByteArray TVEVaPosPrinter::TxRx(const QByteArray& comando, quint8 bytesALer, int milissegundos)
{
    return Trocar(comando, bytesALer, {}, milissegundos);
}

QByteArray TVEVaPosPrinter::TxRxAte(const QByteArray& comando, char terminador, int milissegundos)
{
    return Trocar(comando, 0, QByteArray(1, terminador), milissegundos);
}

QByteArray TVEVaPosPrinter::Trocar(const QByteArray& comando, int bytesALer, const QByteArray& terminador,
                                   int milissegundos)
{
    // Done before the command goes out, so that bytes left from earlier are not taken for its
    // answer.
    Device.Limpar();
    LogarBytes("TX -> " + comando);
    // Goes straight to the device: no initialization is added, OnEnviarStringDevice is not called
    // and the port is not opened. Direct callers of TxRx need it open already.
    Device.EnviaString(comando);
    relogio_.Dormir(kPausaAntesDaResposta);
    const QByteArray resposta = Device.LeString(milissegundos, bytesALer, terminador);
    LogarBytes("RX <- " + resposta);
    return resposta;
}

QString TVEVaPosPrinter::LinhaDaPorta() const
{
    switch (Device.DeviceType()) {
    case ecf::dtFile: return "  - Arquivo: " + Device.Porta();
    case ecf::dtHook: return "  - DLL....: " + Device.Porta();
    case ecf::dtSerial: return "  - Serial.: " + Device.Porta() + " - " + Device.DeviceToString(false);
    default: return "  - Porta..: " + Device.Porta();
    }
}

void TVEVaPosPrinter::LogarFaixa(const QString& evento, const QString& detalhes) const
{
    const QString regua = "\r\n" + QString(80, '-') + "\r\n";
    const QString momento = FormatarDataHora(relogio_.Agora(), u"dd/mm/yy hh:nn:ss:zzz");
    // No time prefix, since the banner carries its own.
    GravarLog(regua + evento + " - " + momento + detalhes + regua, false);
}

void TVEVaPosPrinter::LogarBytes(const QByteArray& linha) const
{
    GravarLog(ecf::TraduzirControles(linha));
}

void TVEVaPosPrinter::GravarLog(const QString& linha, bool AdicionaTempo) const
{
    // The callback is asked first, even with no log file set, and gets the line without the time.
    if ((OnGravarLog && OnGravarLog(linha)) || ArqLOG.isEmpty())
        return;
    const QString tempo = "-- " + FormatarDataHora(relogio_.Agora(), u"dd/mm hh:nn:ss:zzz") + " - ";
    ecf::AcrescentarAoLog(ArqLOG, AdicionaTempo ? tempo + linha : linha);
}

} // namespace velvora::escpos
