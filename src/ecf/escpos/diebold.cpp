/*
 * Adjusts the Epson command set to Diebold printers, chiefly in how fonts are switched. Where
 * Epson has separate commands, four attributes here travel in one byte, so each change is worked
 * out from the font state held by the printer object. The QR code replaces only the opening
 * function and reuses the Epson body, and the details reported are fixed text that needs no reply.
 */
#include "ecf/escpos/bytes.h"
#include "ecf/escpos/fabricantes.h"
#include "ecf/escpos/pos_printer.h"

namespace velvora::escpos {

TVEVaEscDiebold::TVEVaEscDiebold(TVEVaPosPrinter& impressora) : TVEVaEscPosEpson(impressora)
{
    ModeloStr = "EscDiebold";
    TagsNaoSuportadas << "<code128c>";
    code128ComPrefixo_ = false;
    Cmd.DesligaExpandido = Bytes({ESC, '!', 0});
    Cmd.LigaItalico = Bytes({ESC, '4'});
    Cmd.DesligaItalico = Bytes({ESC, '5'});
}

QByteArray TVEVaEscDiebold::ComandoQrCode(const QByteArray& codigo) const
{
    // Centred and right alignment both give '1'; only left gives '0'.
    const char centralizado = impressora_.Alinhamento() == alEsquerda ? '0' : '1';
    return Bytes({GS, '(', 'k', 3, 0, '1', 'B', centralizado}) + CorpoDoQrCode(codigo);
}

QByteArray TVEVaEscDiebold::ComandoLogo() const
{
    // The logo number is one byte from 0 to 9: key codes '1' and '2' read as 12 and become 9, and
    // codes that form no number give 0.
    return Bytes({GS, '0', '9', std::clamp(NumeroDoLogo(0), 0, 9)});
}

// One command sets four attributes together and clears the other two, which must then be sent again.
QByteArray TVEVaEscDiebold::ComandoFonte(TVEVaPosTipoFonte fonte, bool ligar) const
{
    static const std::map<TVEVaPosTipoFonte, int> bits{
        {ftCondensado, Bit(0)}, {ftNegrito, Bit(3)}, {ftExpandido, Bit(5)}, {ftSublinhado, Bit(7)}};
    // Fonts without a bit in this byte keep their Epson command.
    if (!bits.contains(fonte))
        return TVEVaEscPosEpson::ComandoFonte(fonte, ligar);

    // The requested change is laid over the fonts already on, so the others survive. Switching
    // underline on while bold is on gives 8 + 128 = 136.
    const TVEVaPosFonte fontes = impressora_.FonteStatus().setFlag(fonte, ligar);
    int modo = 0;
    for (const auto& [atributo, bit] : bits)
        modo |= fontes.testFlag(atributo) ? bit : 0;
    QByteArray comando = Bytes({ESC, '!', modo});
    if (fontes.testFlag(ftInvertido))
        comando += Cmd.LigaInvertido;
    if (fontes.testFlag(ftItalico))
        comando += Cmd.LigaItalico;
    return comando;
}

QString TVEVaEscDiebold::LerInfo()
{
    return LinhaDeInfo("Fabricante", "Diebold");
}

} // namespace velvora::escpos
