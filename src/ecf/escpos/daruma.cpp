/*
 * Drives Daruma printers with a command set of its own, built straight on the common printer class
 * and not on the Epson one. The constructor fills the table of fixed commands, while the methods
 * build those that depend on the content or on the printer object's settings. Status comes from
 * two one-byte queries, and the printer's details from replies that end in a carriage return.
 */
#include "ecf/escpos/bytes.h"
#include "ecf/escpos/fabricantes.h"
#include "ecf/escpos/pos_printer.h"

namespace velvora::escpos {
namespace {

constexpr char SYN = 0x16;

// The Code 128 tags share one number, so the choice of code set does not reach the printer.
constexpr Codificado<int> kSimbologias[] = {
    {1, "<ean13>"},    {2, "<ean8>"},     {3, "<std>"},      {4, "<inter>"},   {5, "<code128>"},
    {5, "<code128a>"}, {5, "<code128b>"}, {5, "<code128c>"}, {6, "<code39>"},  {7, "<code93>"},
    {8, "<upca>"},     {9, "<codabar>"},  {10, "<msi>"},     {11, "<code11>"},
};

} // namespace

TVEVaEscDaruma::TVEVaEscDaruma(TVEVaPosPrinter& impressora) : TVEVaPosPrinterClass(impressora)
{
    ModeloStr = "EscDaruma";
    TagsNaoSuportadas << "<code128c>";
    RazaoColunaFonte.Condensada = 0.8421;
    Cmd.Zera = Bytes({ESC, '@'});
    Cmd.EspacoEntreLinhasPadrao = Bytes({ESC, '2'});
    Cmd.EspacoEntreLinhas = Bytes({ESC, '3'});
    // The last byte is also the one that ends condensed printing, so going back to the normal font
    // clears that as well.
    Cmd.FonteNormal = Bytes({ESC, '!', 0, 0x12});
    Cmd.FonteA = Bytes({0x14});
    Cmd.FonteB = Cmd.LigaCondensado = Bytes({ESC, 0x0F});
    Cmd.DesligaCondensado = Bytes({0x12});
    Cmd.LigaNegrito = Bytes({ESC, 'E'});
    Cmd.DesligaNegrito = Bytes({ESC, 'F'});
    Cmd.LigaExpandido = Bytes({ESC, 'W', 1});
    Cmd.DesligaExpandido = Bytes({ESC, 'W', 0});
    Cmd.LigaSublinhado = Bytes({ESC, '-', 1});
    Cmd.DesligaSublinhado = Bytes({ESC, '-', 0});
    Cmd.LigaItalico = Bytes({ESC, '4', 1});
    Cmd.DesligaItalico = Bytes({ESC, '4', 0});
    Cmd.AlinhadoEsquerda = Bytes({ESC, 'j', 0});
    Cmd.AlinhadoCentro = Bytes({ESC, 'j', 1});
    Cmd.AlinhadoDireita = Bytes({ESC, 'j', 2});
    // Full and partial cuts send the same command.
    Cmd.CorteTotal = Cmd.CorteParcial = Bytes({ESC, 'm'});
    Cmd.Beep = Bytes({7});
}

QByteArray TVEVaEscDaruma::ComandoCodBarras(const QByteArray& tag, const QByteArray& codigo) const
{
    const std::optional<int> simbologia = ValorDe(kSimbologias, tag);
    // A tag outside the table gives back the content unchanged, to be printed as plain text.
    if (!simbologia)
        return codigo;
    const auto& barras = impressora_.ConfigBarras;
    // A width of 0 becomes 2, and 9 is held at 5; a height of 0 becomes 50, and 300 is held at
    // 200.
    const int largura = Ajuste(barras.LarguraLinha, 2, 2, 5);
    const int altura = Ajuste(barras.Altura, 50, 50, 200);
    // No length is sent: the closing NUL tells the printer where the code ends.
    return Bytes({ESC, 'b', *simbologia, largura, altura, barras.MostrarCodigo}) + codigo + NUL;
}

QByteArray TVEVaEscDaruma::ComandoQrCode(const QByteArray& codigo) const
{
    // Indexed by ErrorLevel, which must lie between 0 and 3. Level 0 sends a NUL instead of a
    // letter.
    constexpr char kNiveisDeCorrecao[] = {NUL, 'M', 'Q', 'H'};
    const TVEVaConfigQRCode& qr = impressora_.ConfigQRCode;
    const QByteArray dados = Bytes({Ajuste(qr.LarguraModulo, 5, 3, 7), kNiveisDeCorrecao[qr.ErrorLevel]}) + codigo;
    // The length covers the two setting bytes as well as the code, so a code of 100 bytes is
    // announced as 102.
    return Bytes({ESC, 0x81}) + Comprimento(dados.size()) + dados;
}

QByteArray TVEVaEscDaruma::ComandoLogo() const
{
    // A fixed command: the logo settings play no part in it.
    return Bytes({SYN, BS, SYN, TAB});
}

// The drawer number is ignored, so each request opens the same drawer with the same command.
QByteArray TVEVaEscDaruma::ComandoGaveta(int) const
{
    return Bytes({ESC, 'p'});
}

TVEVaPosPrinterStatus TVEVaEscDaruma::LerStatus()
{
    // The same state can come from either query and with opposite sense: the open cover is bit 7
    // set in the first reply, but bit 4 off in the second.
    return Consultar({
        {Bytes({ENQ}),
         1,
         {
             {0, Bit(0), stImprimindo},
             {0, Bit(3), stErro},
             {0, Bit(4), stOffLine, BitDeStatus::Desligado},
             {0, Bit(5), stSemPapel},
             {0, Bit(7), stTampaAberta},
         }},
        {Bytes({GS, ENQ}),
         1,
         {
             {0, Bit(0), stPoucoPapel},
             {0, Bit(1), stSemPapel},
             {0, Bit(3), stOffLine},
             {0, Bit(4), stTampaAberta, BitDeStatus::Desligado},
             {0, Bit(6), stErro},
             {0, Bit(7), stGavetaAberta},
         }},
    });
}

QString TVEVaEscDaruma::LerInfo()
{
    const auto ler = [this](int item) { return impressora_.TxRxAte(Bytes({ESC, item}), CR); };
    QString info = LinhaDeInfo("Fabricante", "Daruma");
    // The first byte of the reply comes before the text and is dropped.
    info += LinhaDeInfo("Firmware", ler(0xC7).mid(1));
    info += LinhaDeInfo("Modelo", ler(0xC3).mid(1));
    // Asked once and then read by position for the cutter, the columns and the code page.
    const QByteArray configuracao = ler(0xE5);
    const QByteArray colunas = configuracao.mid(11, 1);
    info += LinhaDeInfo("Guilhotina", configuracao.mid(8, 1));
    // Anything but "0" or "1" counts as 34 columns, including the empty text that a reply too
    // short for this position gives.
    info += LinhaDeInfo("Colunas", colunas == "0" ? "48" : colunas == "1" ? "52" : "34");
    return info + LinhaDeInfo("CodPage", configuracao.mid(39, 1));
}

} // namespace velvora::escpos
