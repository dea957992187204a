/*
 * Drives the ESC/POS printer through a scripted port and compares the bytes it sends, or the
 * receipt decoded from them, with what each model should get. The bench Balcao joins a fixed
 * clock, that port and the printer, and hands over the bytes written since it was last asked.
 * Status and identity tests queue the replies first, in the order of the queries. The closing test
 * replaces the scripted port with a pseudo-terminal.
 */
#include "base/arquivos.h"
#include "ecf/escpos/pos_printer.h"
#include "support/device/pseudo_terminal.h"
#include "support/escpos/cupom_lido.h"

namespace velvora::escpos {
namespace {

using test::Contem;
using test::DialetoEscPos;
using testing::ElementsAre;

const std::map<TVEVaPosPrinterModelo, DialetoEscPos> kDialetos{{ppEscPosEpson, DialetoEscPos::Epson},
                                                               {ppEscBematech, DialetoEscPos::Bematech},
                                                               {ppEscDaruma, DialetoEscPos::Daruma},
                                                               {ppEscElgin, DialetoEscPos::Elgin},
                                                               {ppEscDiebold, DialetoEscPos::Diebold}};

QByteArray Hex(const char* digitos)
{
    // QByteArray::fromHex skips whatever is not a hex digit, so expected bytes can be spaced out
    // by command.
    return QByteArray::fromHex(digitos);
}

struct Balcao {
    explicit Balcao(TVEVaPosPrinterModelo modelo)
    {
        pos.SetModelo(modelo);
        porta.Ligar(pos.Device);
        pos.Ativar();
    }

    // Taking the writes also empties the record, so bytes not collected by one step turn up in
    // front of the next one's.
    QByteArray Enviado() { return std::exchange(porta.escritas, {}).join(); }

    // Without the opening sequence.
    QByteArray Traduzir(const QString& texto)
    {
        // Forces out the opening sequence, which would otherwise precede the first text, and the
        // next line drops it.
        pos.Inicializar();
        Enviado();
        pos.Imprimir(texto);
        return Enviado();
    }

    void Responder(const QByteArrayList& respostas)
    {
        for (const QByteArray& resposta : respostas)
            porta.Responder(resposta);
    }

    // The order of these three matters: porta and pos are built on relogio, and pos, declared
    // last, is destroyed first.
    test::RelogioFixo relogio;
    test::PortaRoteirizada porta{relogio};
    TVEVaPosPrinter pos{relogio};
};

TEST(PosPrinter, EveryModelPrintsAWholeReceipt)
{
    const QString chave = "3524031122233300018159";
    for (const auto& [modelo, dialeto] : kDialetos) {
        SCOPED_TRACE(modelo);
        Balcao balcao(modelo);
        balcao.pos.AdicionarAoBuffer("</zera></ce></logo><n><e>Posto São João</e></n></fn></ae>");
        balcao.pos.AdicionarAoBuffer("<c><s><i><in>001 AÇÚCAR <x></in></i></s></c></fb></fa></ad></beep>");
        balcao.pos.Imprimir(
            "<code128c>" + chave +
            "</code128c><EAN13>789-1</ean13><inter>123</inter>"
            "<qrcode>a|b</qrcode></abre_gaveta><abre_gaveta>2</abre_gaveta></corte_parcial></corte_total>");

        const test::CupomLido cupom = LerCupom(balcao.Enviado(), dialeto);
        EXPECT_EQ(cupom.texto, "Posto São João\n001 AÇÚCAR <x>\n");
        // EAN-13 drops the hyphen of 789-1 and is filled with zeros to twelve digits; Interleaved
        // 2 of 5 needs an even count, so 123 becomes 0123.
        EXPECT_THAT(cupom.barras, ElementsAre(chave, "000000007891", "0123"));
        EXPECT_THAT(cupom.qrCodes, ElementsAre("a|b"));
        EXPECT_EQ(std::tuple(cupom.logos, cupom.gavetas, cupom.cortes), std::tuple(1, 2, 2));
    }
}

TEST(PosPrinter, LongCodesNeverSpillOutOfTheirCommand)
{
    for (const auto& [modelo, dialeto] : kDialetos) {
        for (const int tamanho : {254, 255, 300}) {
            const QString codigo(tamanho, 'x');
            const QString texto = QString("<code128>%1</code128><qrcode>%1</qrcode>fim").arg(codigo);
            const test::CupomLido cupom = LerCupom(Balcao(modelo).Traduzir(texto), dialeto);
            EXPECT_EQ(cupom.texto, "fim") << modelo << " " << tamanho;
            // A one-byte length holds at most 255. Epson counts the two bytes that choose the code
            // set within it, which leaves 253 for data. What is cut off must not be printed as
            // text either.
            EXPECT_THAT(cupom.barras, ElementsAre(codigo.left(modelo == ppEscPosEpson ? 253 : 255)));
            EXPECT_THAT(cupom.qrCodes, ElementsAre(codigo));
        }
    }
}

TEST(PosPrinter, SettingsReachTheCommands)
{
    // Width 9 and height 300 are out of range: Epson and Bematech end up with 4 and 255, Daruma
    // with 5 and 200. The height x is no number and leaves the earlier value standing. Epson packs
    // 123 as the pairs 01 and 23, bytes 01 and 17 in hex, while the others get three digits as
    // text.
    const QString barras =
        "<barra_largura>9</barra_largura><barra_altura>300</barra_altura><barra_mostrar>1</barra_mostrar>"
        "<barra_altura>x</barra_altura><code128c>123</code128c>";
    // Type 0 is raised to 1, and width 99 is cut to 16 on Epson and to 7 on Daruma. The lengths
    // count more than the data: Epson's 4 covers three bytes of function and the A, Daruma's 3
    // covers width, error level and the A.
    const QString qr =
        "</ce><qrcode_tipo>0</qrcode_tipo><qrcode_largura>99</qrcode_largura><qrcode_error>2</qrcode_error><qrcode>A</qrcode>";
    // Codes 49 and 50 are the characters 1 and 2. Epson gets them as they are, Bematech as image
    // number 12, 0c in hex.
    const QString logo = "<logo_kc1>49</logo_kc1><logo_kc2>50</logo_kc2><logo_fatory>2</logo_fatory></logo>";
    for (const auto& [modelo, texto, bytes] : std::vector<std::tuple<TVEVaPosPrinterModelo, QString, const char*>>{
             {ppEscPosEpson, barras, "1d7704 1d68ff 1d4802 1d6b4904 7b43 0117"},
             {ppEscBematech, barras, "1d7704 1d68ff 1d4802 1d6b4903 313233"},
             {ppEscDaruma, barras, "1b62 05 05 c8 01 313233 00"},
             {ppEscPosEpson, "<std>1-2</std><code39>a1</code39>", "3132 1d7702 1d6832 1d4800 1d6b4501 31"},
             {ppEscPosEpson, qr,
              "1b6101 1d286b040031413100 1d286b0300314310 1d286b0300314532 1d286b040031503041 1d286b0300315130"},
             {ppEscDiebold, qr,
              "1b6101 1d286b0300314231 1d286b0300314310 1d286b0300314532 1d286b040031503041 1d286b0300315130"},
             {ppEscBematech, qr, "1b6101 1d6b51 02 20 0001 0100 41"},
             {ppEscElgin, qr, "1b6101 1d6f00100001 1d6b0b 51 412c 41 00"},
             {ppEscDaruma, qr, "1b6a01 1b81 0300 07 51 41"},
             {ppEscPosEpson, logo, "1d284c06003045 31320102"},
             {ppEscPosEpson, "<logo_kc1>48</logo_kc1><logo_kc2>0</logo_kc2><logo_fatorx>2</logo_fatorx></logo>",
              "1c700001"},
             {ppEscBematech, logo, "1c700c02"},
             {ppEscDiebold, logo, "1d303909"},
             {ppEscDaruma, "<logo_imprimir>0</logo_imprimir></logo></lf></cr>", "200a0d"},
             {ppEscBematech, "<abre_gaveta>2</abre_gaveta></fn>", "1b80c8 1b21001b481b35"},
             {ppEscDiebold, "<e><i><n>", "1b2120 1b34 1b21281b34"}})
        EXPECT_EQ(Balcao(modelo).Traduzir(texto).toHex(' '), Hex(bytes).toHex(' ')) << modelo << " " << texto;
}

TEST(PosPrinter, LinesAndAlignmentFollowTheFontAndTheCodePage)
{
    EXPECT_EQ(Balcao(ppEscPosEpson).Traduzir("<c></linha_simples>").count('-'), 64);
    EXPECT_EQ(Balcao(ppEscDaruma).Traduzir("<c></linha_simples>").count('-'), 57);

    Balcao balcao(ppTexto);
    TVEVaPosPrinter& pos = balcao.pos;
    pos.ColunasFonteNormal = 10;
    pos.PaginaDeCodigo = pcUTF8;
    // Widths count characters, not UTF-8 bytes: ação has four, so ten columns leave three spaces
    // on either side. Twelve characters are cut at ten. The double rule takes five signs in
    // expanded type and ten after the reset.
    EXPECT_EQ(balcao.Traduzir("<ce>ação</ce>|<ad>é</ad>|<ae>123456789ção</ae>|<e></linha_dupla></fn></linha_dupla>"),
              "   ação   |         é|123456789ç|" + QByteArray(15, '='));
    pos.PaginaDeCodigo = pcNone;
    pos.LinhasEntreCupons = 2;
    // Without a code page accents are dropped, and the euro sign and the raw ESC become a space
    // each.
    EXPECT_EQ(balcao.Traduzir("Ação 1€\x1b<ignorar_tags><n></ignorar_tags></corte_total>"), "Acao 1  <n> \n \n");
    pos.IgnorarTags = true;
    EXPECT_EQ(balcao.Traduzir("<n><ce>a</ce>"), "a");
    // Wins over IgnorarTags, which is still set: the tag now comes out as text instead of being
    // stripped.
    pos.TraduzirTags = false;
    EXPECT_EQ(balcao.Traduzir("<n>a"), "<n>a");
}

TEST(PosPrinter, InitialisesOncePerOpeningAndKeepsTheBufferWhileClosed)
{
    Balcao balcao(ppEscPosEpson);
    TVEVaPosPrinter& pos = balcao.pos;
    pos.Desativar();
    pos.AdicionarAoBuffer("a");
    EXPECT_EQ(test::MensagemLancada([&] { pos.Imprimir("b"); }), "Não está Ativo");
    pos.Ativar();
    pos.Imprimir("b", {.Copias = 2});
    // The refused call kept the buffered a but not its own b. Each of the two copies is the buffer
    // followed by the text, and the opening sequence goes out once for both.
    EXPECT_EQ(balcao.Enviado(), Hex("1b32 1b7402") + "a\r\nba\r\nb");

    pos.EspacoEntreLinhas = 30;
    pos.Zerar();
    pos.CortarPapel(true);
    pos.AbrirGaveta();
    // The reset loses line spacing and code page, so Zerar sends both again; 30 is 1e in hex.
    EXPECT_EQ(balcao.Enviado(), Hex("1b40 1b331e 1b7402 1d5601 1b700032c8"));

    pos.LinhasBuffer = 1;
    pos.CortaPapel = false;
    pos.AdicionarAoBuffer("c");
    pos.AdicionarAoBuffer("d</corte_total>");
    EXPECT_EQ(balcao.Enviado(), "c\r\nd\r\n");

    pos.ImprimirTags();
    EXPECT_EQ(pos.RetornarTags().size(), 29 + 3 + 16 + 14);
    EXPECT_THAT(LerCupom(balcao.Enviado(), DialetoEscPos::Epson).texto, Contem("<ce> - Bloco - Texto Centralizado\n"));
}

TEST(PosPrinter, ASharedPortIsClosedEvenAfterAFailure)
{
    const test::PastaTemporaria pasta;
    Balcao balcao(ppEscDaruma);
    TVEVaPosPrinter& pos = balcao.pos;
    pos.ArqLOG = pasta.Caminho("pos.log");
    pos.ControlePorta = true;
    balcao.porta.caboSolto = true;
    EXPECT_THROW(pos.ImprimirLinha("a"), ecf::ErroDePorta);
    EXPECT_FALSE(pos.Ativo());

    balcao.porta.caboSolto = false;
    pos.ImprimirLinha("a");
    // Returning true means that the handler took the bytes: bold reaches the log but not the port.
    pos.OnEnviarStringDevice = [](const QByteArray&) { return true; };
    pos.Imprimir("<n>");
    EXPECT_EQ(balcao.Enviado(), Hex("1b32") + "a\r\n");
    EXPECT_THAT(LerArquivo(pos.ArqLOG), Contem("-- 15/03 10:30:00:000 - OnEnviarStringDevice( [ESC]E)\r\n"));
}

TEST(PosPrinter, ReadsEachModelsStatus)
{
    struct Caso {
        TVEVaPosPrinterModelo modelo;
        QByteArrayList respostas;
        TVEVaPosPrinterStatus esperado;
    };
    // In Epson's first reply a clear bit 2 is an open drawer and bit 3 is off-line, so 16 reports
    // nothing and 1a both. An empty reply sets stErro without hiding the later 1e, which reports
    // low paper. Two bytes from Bematech are an error because it answers with five.
    for (const Caso& caso :
         std::vector<Caso>{{ppEscPosEpson, {"\x16", "\x12", "\x12"}, {}},
                           {ppEscDiebold,
                            {"\x1a", "\x36", "\x7e"},
                            stGavetaAberta | stOffLine | stTampaAberta | stSemPapel | stPoucoPapel},
                           {ppEscPosEpson, {"", "\x16", "\x12", "\x1e"}, stErro | stPoucoPapel},
                           {ppEscBematech, {Hex("80 90 000000")}, {}},
                           {ppEscBematech,
                            {Hex("88 06 000000")},
                            stOffLine | stPoucoPapel | stSemPapel | stGavetaAberta | stTampaAberta},
                           {ppEscBematech, {Hex("80 90")}, stErro},
                           {ppEscElgin, {"\x0f"}, stSemPapel | stGavetaAberta},
                           {ppEscDaruma, {"\x30", "\x91"}, stSemPapel | stPoucoPapel | stGavetaAberta}}) {
        Balcao balcao(caso.modelo);
        balcao.Responder(caso.respostas);
        EXPECT_EQ(balcao.pos.LerStatusImpressora().toInt(), caso.esperado.toInt()) << caso.modelo;
    }
}

TEST(PosPrinter, AnInvertedDrawerSignalIsInvertedOnlyWhenItWasRead)
{
    Balcao balcao(ppEscElgin);
    balcao.pos.Desativar();
    balcao.pos.ConfigGaveta.SinalInvertido = true;
    // With the signal inverted, 09 has bit 2 clear and means open, 0d has it set and means closed.
    // The empty reply must give stErro alone; inverting a signal that was not read would report an
    // open drawer.
    balcao.Responder({"\x09", "\x0d", ""});
    for (const int esperado : {int(stGavetaAberta), 0, int(stErro)})
        EXPECT_EQ(balcao.pos.LerStatusImpressora().toInt(), esperado);
    EXPECT_FALSE(balcao.pos.Ativo());

    balcao.pos.Device.SetPorta("USB");
    EXPECT_EQ(balcao.pos.LerStatusImpressora(), stNaoSerial);
    EXPECT_THROW(balcao.pos.LerInfoImpressora(), EPosPrinterException);
}

TEST(PosPrinter, ReadsEachModelsIdentity)
{
    const auto info = [](TVEVaPosPrinterModelo modelo, const QByteArrayList& respostas) {
        Balcao balcao(modelo);
        balcao.Responder(respostas);
        return balcao.pos.LerInfoImpressora().replace("\r\n", ";");
    };
    EXPECT_EQ(info(ppEscPosEpson, {Hex("5f4500"), Hex("5f3100"), Hex("5f5400"), Hex("5f3900"), "\x02"}),
              "Fabricante=E;Firmware=1;Modelo=T;Serial=9;Guilhotina=1;");
    EXPECT_EQ(info(ppEscElgin, {"MODELO 123", "S1", "101", Hex("0000040000")}),
              "Modelo=MODELO 123;Serial=S1;Firmware=101;Guilhotina=0;");
    // Daruma's texts lie between a colon and a carriage return. The padding puts the 3 at offset
    // 39, where the code page is read.
    EXPECT_EQ(info(ppEscDaruma, {":v2\r", ":M7\r", QByteArray(":00000001001").leftJustified(39, '0') + "3\r"}),
              "Fabricante=Daruma;Firmware=v2;Modelo=M7;Guilhotina=1;Colunas=52;CodPage=3;");
    EXPECT_THROW(info(ppEscPosEpson, {}), ecf::ErroDePorta);
}

TEST(PosPrinter, PrintsAndReportsNoPaperOverASerialLine)
{
    QByteArray recebido;
    test::PseudoTerminal linha([&](const QByteArray& bytes) {
        recebido += bytes;
        // Answers just the status request, whose byte is 05; the last check chops that byte off
        // before decoding the receipt.
        return QByteArray(recebido.endsWith('\x05') ? "\x0b" : "");
    });
    TVEVaPosPrinter pos;
    pos.SetModelo(ppEscElgin);
    pos.Device.SetPorta(linha.Caminho());
    pos.Ativar();
    pos.ImprimirLinha("Olá<qrcode>x</qrcode>");
    EXPECT_EQ(pos.LerStatusImpressora(), stSemPapel);

    linha.PuxarCabo();
    EXPECT_EQ(LerCupom(recebido.chopped(1), DialetoEscPos::Elgin).texto, "Olá\n");
}

} // namespace
} // namespace velvora::escpos
