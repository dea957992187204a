/*
 * Adapts the Epson command set to Bematech printers. The constructor runs after the Epson one and
 * replaces just the commands that differ, and the overridden methods do the same for QR codes,
 * code pages, logo, drawer and start-up. Bar codes still go through the Epson code, steered by the
 * prefix flag set here. Status and cutter detection share one request, whose reply is read at
 * different bytes.
 */
#include "ecf/escpos/bytes.h"
#include "ecf/escpos/fabricantes.h"
#include "ecf/escpos/pos_printer.h"

namespace velvora::escpos {
namespace {

QByteArray PedidoDeStatus()
{
    return Bytes({GS, 0xF8, '1'});
}

// LerStatus uses bytes 0 and 1 of this reply, and LerInfo uses byte 2.
constexpr quint8 kBytesDoStatus = 5;

} // namespace

TVEVaEscBematech::TVEVaEscBematech(TVEVaPosPrinter& impressora) : TVEVaEscPosEpson(impressora)
{
    ModeloStr = "EscBematech";
    TagsNaoSuportadas << "<code128c>";
    // Makes the inherited bar code method send Code 128 without a code set mark: "{BABC" goes out
    // as "ABC".
    code128ComPrefixo_ = false;
    Cmd.LigaNegrito = Bytes({ESC, 'E'});
    Cmd.DesligaNegrito = Bytes({ESC, 'F'});
    Cmd.LigaExpandido = Bytes({ESC, 'W', 1});
    Cmd.DesligaExpandido = Bytes({ESC, 'W', 0});
    // Inverted printing has no command here, so switching it on or off sends nothing.
    Cmd.LigaInvertido = Cmd.DesligaInvertido = {};
    Cmd.LigaItalico = Bytes({ESC, '4'});
    Cmd.DesligaItalico = Bytes({ESC, '5'});
    Cmd.FonteB = Cmd.LigaCondensado = Bytes({ESC, 0x0F});
    Cmd.FonteA = Cmd.DesligaCondensado = Bytes({ESC, 'H'});
    // Appended to the Epson reset so that the normal font also ends condensed and italic. It must
    // stay below the lines that set those two commands, or the Epson values would be added
    // instead.
    Cmd.FonteNormal += Cmd.DesligaCondensado + Cmd.DesligaItalico;
    Cmd.CorteTotal = Bytes({ESC, 'w'});
    Cmd.CorteParcial = Bytes({ESC, 'm'});
}

QByteArray TVEVaEscBematech::ComandoQrCode(const QByteArray& codigo) const
{
    const TVEVaConfigQRCode& qr = impressora_.ConfigQRCode;
    // The module width is sent doubled, so a setting of 4 goes out as 8. The length counts the
    // content alone.
    return Bytes({GS, 'k', 'Q', qr.ErrorLevel, 2 * qr.LarguraModulo, 0, 1}) + Comprimento(codigo.size()) + codigo;
}

QByteArray TVEVaEscBematech::ComandoPaginaCodigo(TVEVaPosPaginaCodigo pagina) const
{
    switch (pagina) {
    case pc437: return Bytes({ESC, 't', 3});
    case pc850: return Bytes({ESC, 't', 2});
    case pc860: return Bytes({ESC, 't', 4});
    case pcUTF8: return Bytes({ESC, 't', 8});
    // A page without a number here gives no command at all.
    default: return {};
    }
}

QByteArray TVEVaEscBematech::ComandoLogo() const
{
    // With a second key code, both are read together as a number, '0' and '5' giving 5, and 1
    // stands in when they form none. With only the first, the Epson rule applies.
    return impressora_.ConfigLogo.KeyCode2 != 0 ? LogoPorNumero(NumeroDoLogo(1)) : TVEVaEscPosEpson::ComandoLogo();
}

QByteArray TVEVaEscBematech::ComandoGaveta(int gaveta) const
{
    const TVEVaConfigGaveta& config = impressora_.ConfigGaveta;
    // The command has room for one time only, so the longer of the two settings is used.
    return Bytes({ESC, gaveta >= 2 ? 0x80 : 'v', std::max(config.TempoON, config.TempoOFF)});
}

QByteArray TVEVaEscBematech::ComandoInicializa() const
{
    const QByteArray usarComandosProprios = Bytes({GS, 0xF9, 0x20, 0});
    // The mode switch goes out ahead of the inherited start-up commands.
    return usarComandosProprios + TVEVaEscPosEpson::ComandoInicializa();
}

TVEVaPosPrinterStatus TVEVaEscBematech::LerStatus()
{
    // Entries marked Desligado report their state when the bit is off. Two bits lead to
    // stImprimindo and two to stSemPapel.
    return Consultar({{PedidoDeStatus(),
                       kBytesDoStatus,
                       {
                           {0, Bit(2), stImprimindo},
                           {0, Bit(3), stOffLine},
                           {0, Bit(4), stImprimindo},
                           {1, Bit(1), stPoucoPapel},
                           {1, Bit(2), stSemPapel},
                           {1, Bit(4), stGavetaAberta, BitDeStatus::Desligado},
                           {1, Bit(5), stSemPapel},
                           {1, Bit(6), stErro},
                           {1, Bit(7), stTampaAberta, BitDeStatus::Desligado},
                       }}});
}

QString TVEVaEscBematech::LerInfo()
{
    const auto ler = [this](int item, quint8 bytes) { return impressora_.TxRx(Bytes({GS, 0xF9, 0x27, item}), bytes); };
    QString info = LinhaDeInfo("Modelo", ler(0, 10));
    info += LinhaDeInfo("Serial", ler(1, 0));
    info += LinhaDeInfo("Firmware", ler(3, 3));
    // The bit tells that the cutter is absent, hence the reversed "0" and "1" below.
    const bool semGuilhotina = impressora_.TxRx(PedidoDeStatus(), kBytesDoStatus).at(2) & Bit(2);
    return info + LinhaDeInfo("Guilhotina", semGuilhotina ? "0" : "1");
}

} // namespace velvora::escpos
