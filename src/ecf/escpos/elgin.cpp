/*
 * Adjusts the Bematech variant to Elgin printers, which take a QR code as a setup command followed
 * by NUL-ended data and report their whole status in one byte; the rest is inherited.
 */
#include "ecf/escpos/bytes.h"
#include "ecf/escpos/fabricantes.h"
#include "ecf/escpos/pos_printer.h"

namespace velvora::escpos {

TVEVaEscElgin::TVEVaEscElgin(TVEVaPosPrinter& impressora) : TVEVaEscBematech(impressora)
{
    ModeloStr = "EscElgin";
}

QByteArray TVEVaEscElgin::ComandoQrCode(const QByteArray& codigo) const
{
    // ErrorLevel is the index, so it must stay between 0 and 3.
    constexpr char kNiveisDeCorrecao[] = {'L', 'M', 'Q', 'H'};
    const TVEVaConfigQRCode& qr = impressora_.ConfigQRCode;
    // Module width and type go in a command of their own, ahead of the one that carries the code.
    return Bytes({GS, 'o', 0, qr.LarguraModulo, 0, qr.Tipo}) +
           Bytes({GS, 'k', 0x0B, kNiveisDeCorrecao[qr.ErrorLevel], 'A', ','}) + codigo + NUL;
}

TVEVaPosPrinterStatus TVEVaEscElgin::LerStatus()
{
    // The printer's online state and the closed cover are signalled by bits that are on, so their
    // absence reports stOffLine and stTampaAberta.
    return Consultar({{Bytes({ENQ}),
                       1,
                       {
                           {0, Bit(0), stOffLine, BitDeStatus::Desligado},
                           {0, Bit(1), stSemPapel},
                           {0, Bit(2), stGavetaAberta},
                           {0, Bit(3), stTampaAberta, BitDeStatus::Desligado},
                           {0, Bit(4), stPoucoPapel},
                       }}});
}

} // namespace velvora::escpos
