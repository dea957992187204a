/*
 * Builds the Epson commands and serves as the base for other models. The constructor fills the
 * table of fixed commands, which derived constructors then overwrite in part. Bar codes, QR codes,
 * logo and drawer are built on request from the settings of the shared printer object, with
 * smaller helpers that derived models reuse. Status and details go the other way, sending queries
 * and turning the reply bits and texts into flags and lines.
 */
#include "base/numeros.h"
#include "ecf/escpos/bytes.h"
#include "ecf/escpos/fabricantes.h"
#include "ecf/escpos/pos_printer.h"

namespace velvora::escpos {
namespace {

constexpr char DLE = 0x10;
constexpr char kCode128 = 'I';
constexpr qsizetype kMaiorCodigoDeBarras = 255; // its length is one byte
constexpr int kTentativasDeStatus = 5;

// The four Code 128 tags share one symbology; their code set is told apart later, in the data.
constexpr Codificado<char> kSimbologias[] = {
    {'A', "<upca>"},         {'B', "<upce>"},          {'C', "<ean13>"},         {'D', "<ean8>"},
    {'E', "<code39>"},       {'F', "<inter>"},         {'G', "<codabar>"},       {'H', "<code93>"},
    {kCode128, "<code128>"}, {kCode128, "<code128a>"}, {kCode128, "<code128b>"}, {kCode128, "<code128c>"},
    {'R', "<msi>"},
};

/// Code set C takes each pair of digits as one byte.
QByteArray EmPares(QByteArray digitos)
{
    // An odd count gets a leading zero so that the pairs come out right: "123" becomes "0123" and
    // is sent as the bytes 1 and 23.
    if (digitos.size() % 2 != 0)
        digitos.prepend('0');
    QByteArray pares;
    for (qsizetype i = 0; i < digitos.size(); i += 2)
        pares += char(digitos.mid(i, 2).toInt());
    return pares;
}

} // namespace

TVEVaEscPosEpson::TVEVaEscPosEpson(TVEVaPosPrinter& impressora) : TVEVaPosPrinterClass(impressora)
{
    ModeloStr = "EscPosEpson";
    // Derived models add to this list, so they inherit the entry.
    TagsNaoSuportadas << "<msi>";
    Cmd.Zera = Bytes({ESC, '@'});
    Cmd.EspacoEntreLinhasPadrao = Bytes({ESC, '2'});
    Cmd.EspacoEntreLinhas = Bytes({ESC, '3'});
    Cmd.FonteNormal = Bytes({ESC, '!', 0});
    Cmd.FonteA = Cmd.DesligaCondensado = Bytes({ESC, 'M', 0});
    Cmd.FonteB = Cmd.LigaCondensado = Bytes({ESC, 'M', 1});
    Cmd.LigaNegrito = Bytes({ESC, 'E', 1});
    Cmd.DesligaNegrito = Bytes({ESC, 'E', 0});
    Cmd.LigaExpandido = Bytes({GS, '!', 0x10});
    Cmd.DesligaExpandido = Bytes({GS, '!', 0});
    Cmd.LigaSublinhado = Bytes({ESC, '-', 1});
    Cmd.DesligaSublinhado = Bytes({ESC, '-', 0});
    Cmd.LigaInvertido = Bytes({GS, 'B', 1});
    Cmd.DesligaInvertido = Bytes({GS, 'B', 0});
    Cmd.AlinhadoEsquerda = Bytes({ESC, 'a', 0});
    Cmd.AlinhadoCentro = Bytes({ESC, 'a', 1});
    Cmd.AlinhadoDireita = Bytes({ESC, 'a', 2});
    Cmd.CorteTotal = Bytes({GS, 'V', 0});
    Cmd.CorteParcial = Bytes({GS, 'V', 1});
    Cmd.Beep = Bytes({ESC, '(', 'A', 4, 0, 0x30, 0x37, 3, 10});
}

// Settles who names the code set. Content that begins with '{' already does so and is kept, or
// loses those two characters on models that take no prefix. Otherwise the tag decides, and the
// plain tag counts as set B.
QByteArray TVEVaEscPosEpson::DadosDoCode128(const QByteArray& tag, const QByteArray& codigo) const
{
    if (codigo.startsWith('{'))
        return code128ComPrefixo_ ? codigo : codigo.mid(2);
    if (!code128ComPrefixo_)
        return codigo;
    if (tag == "<code128c>")
        return "{C" + EmPares(codigo);
    return (tag == "<code128a>" ? "{A" : "{B") + codigo;
}

QByteArray TVEVaEscPosEpson::ComandoCodBarras(const QByteArray& tag, const QByteArray& codigo) const
{
    const std::optional<char> simbologia = ValorDe(kSimbologias, tag);
    // An unknown tag leaves the content as it came, to print as text.
    if (!simbologia)
        return codigo;
    // Cut after the prefix is added, because the prefix counts towards the 255 bytes: with "{B" in
    // front, 253 characters of the code remain. The length byte sent below is taken from the
    // result and so cannot overflow.
    const QByteArray dados = (simbologia == kCode128 ? DadosDoCode128(tag, codigo) : codigo).left(kMaiorCodigoDeBarras);
    const auto& barras = impressora_.ConfigBarras;
    // A width of 0 becomes 2 and 9 is held at 4, while a height of 0 becomes 50.
    return Bytes({GS, 'w', Ajuste(barras.LarguraLinha, 2, 1, 4)}) +
           Bytes({GS, 'h', Ajuste(barras.Altura, 50, 1, 255)}) + Bytes({GS, 'H', barras.MostrarCodigo ? 2 : 0}) +
           Bytes({GS, 'k', *simbologia, int(dados.size())}) + dados;
}

QByteArray TVEVaEscPosEpson::ComandoQrCode(const QByteArray& codigo) const
{
    // The type is sent as a digit character, so 2 goes out as '2'. This function must precede the
    // body, which ends by printing.
    return Bytes({GS, '(', 'k', 4, 0, '1', 'A', '0' + impressora_.ConfigQRCode.Tipo, 0}) + CorpoDoQrCode(codigo);
}

// Sends module size, error correction, data and print, in that order: the last function prints
// what the earlier ones set and stored. Diebold puts its own opening before it.
QByteArray TVEVaEscPosEpson::CorpoDoQrCode(const QByteArray& codigo) const
{
    const auto funcao = [](const QByteArray& dados) -> QByteArray {
        // The length counts everything after it, function bytes included: a code of 100 bytes is
        // announced as 103. Comprimento raises when the total passes 65535.
        return Bytes({GS, '(', 'k'}) + Comprimento(dados.size()) + dados;
    };
    const TVEVaConfigQRCode& qr = impressora_.ConfigQRCode;
    return funcao(Bytes({'1', 'C', qr.LarguraModulo})) + funcao(Bytes({'1', 'E', '0' + qr.ErrorLevel})) +
           funcao("1P0" + codigo) + funcao("1Q0");
}

QByteArray TVEVaEscPosEpson::ComandoPaginaCodigo(TVEVaPosPaginaCodigo pagina) const
{
    switch (pagina) {
    case pc437: return Bytes({ESC, 't', 0});
    case pc850: return Bytes({ESC, 't', 2});
    case pc852: return Bytes({ESC, 't', 18});
    case pc860: return Bytes({ESC, 't', 3});
    case pc1252: return Bytes({ESC, 't', 16});
    default: return {};
    }
}

QByteArray TVEVaEscPosEpson::ComandoLogo() const
{
    const TVEVaConfigLogo& logo = impressora_.ConfigLogo;
    // A second key code selects the logo by its pair of keys, with both scale factors sent as they
    // are.
    if (logo.KeyCode2 != 0)
        return Bytes({GS, '(', 'L', 6, 0, '0', 'E', logo.KeyCode1, logo.KeyCode2, logo.FatorX, logo.FatorY});
    // The first code may be a digit character or a plain number: '3' and 3 both select logo 3.
    const bool digito = logo.KeyCode1 >= '0' && logo.KeyCode1 <= '9';
    return LogoPorNumero(digito ? logo.KeyCode1 - '0' : logo.KeyCode1);
}

QByteArray TVEVaEscPosEpson::LogoPorNumero(int numero) const
{
    const TVEVaConfigLogo& logo = impressora_.ConfigLogo;
    // The scale is a sum of two switches: wider adds 1, taller adds 2, and both give 3, so factors
    // above 2 make no difference.
    return Bytes({FS, 'p', numero, (logo.FatorX > 1 ? 1 : 0) + (logo.FatorY > 1 ? 2 : 0)});
}

// Reads the two key codes as the characters of one number, '1' and '2' giving 12. The caller's
// default applies when they form none.
int TVEVaEscPosEpson::NumeroDoLogo(int padrao) const
{
    const TVEVaConfigLogo& logo = impressora_.ConfigLogo;
    return int(
        LerInteiro(QString{QLatin1Char(char(logo.KeyCode1))} + QLatin1Char(char(logo.KeyCode2))).value_or(padrao));
}

QByteArray TVEVaEscPosEpson::ComandoGaveta(int gaveta) const
{
    // Drawers count from 1 for the caller but from 0 for the printer, and any number from 2 up
    // selects the second.
    return Bytes({ESC, 'p', gaveta >= 2 ? 1 : 0, impressora_.ConfigGaveta.TempoON, impressora_.ConfigGaveta.TempoOFF});
}

TVEVaPosPrinterStatus TVEVaEscPosEpson::LerStatus()
{
    // Built once and shared by later calls, as nothing in it depends on the printer object. Each
    // query expects a single byte, and bit positions start again from 0 for each reply.
    static const std::vector<ConsultaDeStatus> consultas{
        {Bytes({DLE, EOT, 1}),
         1,
         {{0, Bit(2), stGavetaAberta, BitDeStatus::Desligado},
          {0, Bit(3), stOffLine},
          {0, Bit(5), stErro},
          {0, Bit(6), stImprimindo}}},
        {Bytes({DLE, EOT, 2}),
         1,
         {{0, Bit(2), stTampaAberta}, {0, Bit(3), stImprimindo}, {0, Bit(5), stSemPapel}, {0, Bit(6), stErro}}},
        {Bytes({DLE, EOT, 4}), 1, {{0, Bit(2) | Bit(3), stPoucoPapel}, {0, Bit(5) | Bit(6), stSemPapel}}},
    };
    return Consultar(consultas, kTentativasDeStatus);
}

QString TVEVaEscPosEpson::LerInfo()
{
    QString info;
    for (const auto& [letra, nome] :
         {std::pair{'B', "Fabricante"}, {'A', "Firmware"}, {'C', "Modelo"}, {'D', "Serial"}})
        info += LinhaDeInfo(nome, impressora_.TxRxAte(Bytes({GS, 'I', letra}), NUL).mid(1));
    // Unlike the texts above, this reply is one byte, in which bit 1 tells of a cutter.
    const bool guilhotina = impressora_.TxRx(Bytes({GS, 'I', '2'}), 1).at(0) & Bit(1);
    return info + LinhaDeInfo("Guilhotina", guilhotina ? "1" : "0");
}

} // namespace velvora::escpos
