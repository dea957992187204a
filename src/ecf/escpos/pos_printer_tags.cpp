// The receipt printer's tag language: which tags there are and what each becomes.
#include "base/numeros.h"
#include "base/texto.h"
#include "ecf/escpos/pos_printer.h"

namespace velvora::escpos {
namespace {

using ecf::TVEVaTag;

constexpr qsizetype kMaiorCodigoDeBarras = 255;

std::vector<TVEVaTag> TagsDeFonteEAlinhamento()
{
    // The second text is the help that RetornarTags can include. "<in>" and "</in>" are two
    // separate tags that switch a state, not a block with content.
    return {
        {"</fa>", "Liga Fonte Tipo A (normal)"},        {"</fb>", "Liga Fonte Tipo B (condensada)"},
        {"<in>", "Liga Fonte Invertida (Fundo Preto)"}, {"</in>", "Desliga Fonte Invertida"},
        {"</ae>", "Liga Alinhamento a Esquerda"},       {"</ce>", "Liga Alinhamento ao Centro"},
        {"</ad>", "Liga Alinhamento a Direita"},
    };
}

std::vector<TVEVaTag> TagsDeAcao()
{
    return {
        {"</logo>", "Imprime Logotipo já gravado na Impressora (use utilitário do fabricante)"},
        {"</corte_parcial>", "Efetua Corte Parcial no Papel (não disponivel em alguns modelos)"},
        {"</corte_total>", "Efetua Corte Total no papel"},
        {"</abre_gaveta>", "Aciona a abertura da Gaveta de Dinheiro"},
        {"</beep>", "Emite um Beep na Impressora (não disponivel em alguns modelos)"},
        {"</zera>", "Reseta as configurações de Fonte Alinhamento.<LF>Ajusta Página de Código e Espaço entre Linhas"},
        {"</lf>", "Pula para a própxima linha"},
        {"</cr>", "Retorna para o Inicio da Linha"},
    };
}

std::vector<TVEVaTag> BlocosProprios()
{
    // The last value marks a tag that encloses content, which reaches TraduzirTagBloco.
    // "<abre_gaveta>" takes the drawer number as content, while "</abre_gaveta>" is also an action
    // by itself and opens drawer 1.
    return {
        {"<abre_gaveta>", "Abertura de Gaveta Específica (1 ou 2)", true},
        {"<barra_mostrar>", "Configura se deve exibir conteudo abaixo do Cod.Barras: 0-NAO; 1-SIM", true},
        {"<barra_largura>", "Configura a Largura das Barras do Cod.Barras: 0 a 5. (0=default)", true},
        {"<barra_altura>", "Configura a Altura do Cod.Barras: 0 a 255. (0=default)", true},
        {"<qrcode>", "Imprime QRCode de acordo com \"ConfigQRCode\"", true},
        {"<qrcode_tipo>", "Configura o Tipo de QRCode: 1,2", true},
        {"<qrcode_largura>", "Configura a Largura do QRCode: 1 a 16", true},
        {"<qrcode_error>", "Configura o Error Level do QRCode: 0 a 3", true},
        {"<logo_imprimir>", "Configura a Impressão ou não do Logo Tipo: 0-NÃO, 1-SIM (default = 1)", true},
        {"<logo_kc1>", "Configura a posição KC1 do Logo a ser impresso. Ex: 0=48", true},
        {"<logo_kc2>", "Configura a posição KC2 do Logo a ser impresso. Ex: 1=49", true},
        {"<logo_fatorx>", "Configura o aumento Horizonal do Logo, de 1 a 4", true},
        {"<logo_fatory>", "Configura o aumento Vertical do Logo, de 1 a 4", true},
        {"<ignorar_tags>", "Ignora todas as Tags contidas no Bloco", true},
    };
}

// This table and the next must cover the same fonts, or a style could be switched on with no tag
// to end it. Font B is switched on by "</fb>" and off by "</fa>".
constexpr Codificado<TVEVaPosTipoFonte> kLigamFonte[] = {
    {ftExpandido, "<e>"}, {ftNegrito, "<n>"},    {ftSublinhado, "<s>"}, {ftCondensado, "<c>"},
    {ftItalico, "<i>"},   {ftInvertido, "<in>"}, {ftFonteB, "</fb>"},
};
constexpr Codificado<TVEVaPosTipoFonte> kDesligamFonte[] = {
    {ftExpandido, "</e>"}, {ftNegrito, "</n>"},    {ftSublinhado, "</s>"}, {ftCondensado, "</c>"},
    {ftItalico, "</i>"},   {ftInvertido, "</in>"}, {ftFonteB, "</fa>"},
};
// These tags change the printer's own alignment for what follows. The blocks in the next table are
// aligned by padding their content with spaces, with no command sent.
constexpr Codificado<TVEVaPosTipoAlinhamento> kLigamAlinhamento[] = {
    {alEsquerda, "</ae>"}, {alCentro, "</ce>"}, {alDireita, "</ad>"}};
constexpr Codificado<TVEVaPosTipoAlinhamento> kBlocosAlinhados[] = {
    {alEsquerda, "<ae>"}, {alCentro, "<ce>"}, {alDireita, "<ad>"}};

/// The symbologies whose check digit the printer adds, with the number of digits before it.
constexpr Codificado<int> kDigitosFixos[] = {{7, "<ean8>"}, {12, "<ean13>"}, {11, "<upca>"}};

/// Only what the symbology can hold.
QByteArray FiltrarCodigo(const QByteArray& tag, const QByteArray& conteudo)
{
    // The accepted characters go inside a negated regex class, so a literal hyphen must be
    // escaped. With "0-9", "12.34-5" becomes "12345".
    const auto so = [&](const QString& aceitos) {
        return QString::fromLatin1(conteudo).remove(QRegularExpression("[^" + aceitos + "]")).toLatin1();
    };
    if (tag == "<code128>" || tag == "<code128a>" || tag == "<code128b>")
        return conteudo;
    // Lowercase letters are dropped, not converted: "Ab1" becomes "A1".
    if (tag == "<code39>")
        return so(R"(0-9A-Z $%*+\-./)");
    if (tag == "<code93>")
        return so(R"(\x00-\x7F)");
    if (tag == "<codabar>")
        return so(R"(0-9A-Da-d$+\-./:)");

    // Symbologies not named above keep digits only.
    const QByteArray digitos = so("0-9");
    // Short codes get zeros on the left and long ones lose their end. For "<ean8>", "1234" becomes
    // "0001234" and "12345678" becomes "1234567", which drops a check digit the caller included.
    // Empty content becomes all zeros.
    if (const auto tamanho = ValorDe(kDigitosFixos, tag))
        return digitos.rightJustified(*tamanho, '0', true);
    // Interleaved codes hold digits in pairs, so an odd count gets a leading zero: "123" becomes
    // "0123".
    return tag == "<inter>" && digitos.size() % 2 != 0 ? QByteArray("0" + digitos) : digitos;
}

int Inteiro(const QString& texto, int padrao)
{
    // Text that is not a number gives the fallback, which callers use to keep the present setting.
    return EhNumero(texto) ? int(ParaInteiro(texto)) : padrao;
}

bool Booleano(const QString& texto, bool padrao)
{
    constexpr Codificado<bool> kPalavras[] = {{true, "true"}, {false, "false"}};
    // The words are tried first, in upper or lower case, and then a number, where anything but 0
    // is true. Other text gives the fallback, so "2" is true and "abc" leaves the setting alone.
    return ValorDe(kPalavras, texto, Qt::CaseInsensitive).value_or(Inteiro(texto, padrao) != 0);
}

} // namespace

void TVEVaPosPrinter::RegistrarTags()
{
    tags_.AddTags(ecf::TagsDeFormatacao());
    tags_.AddTags(TagsDeFonteEAlinhamento());
    tags_.AddTags(ecf::TagsDeLinhas());
    tags_.AddTags(TagsDeAcao());
    tags_.AddTags(ecf::TagsDeAlinhamento());
    tags_.AddTags(ecf::TagsDeCodigoDeBarras());
    tags_.AddTags(BlocosProprios());

    // Runs while Imprimir is still decoding, before any byte is sent, so the font and alignment
    // state changes at translation time.
    tags_.OnTraduzirTag = [this](const QByteArray& tag) {
        const QByteArray traducao = TraduzirTag(tag);
        LogarBytes("TraduzirTag(" + tag + ") -> " + traducao);
        return traducao;
    };
    tags_.OnTraduzirTagBloco = [this](const QByteArray& tag, const QByteArray& conteudo) {
        const QByteArray traducao = TraduzirTagBloco(tag, conteudo);
        LogarBytes("TraduzirTagBloco(" + tag + ", " + conteudo + ") -> " + traducao);
        return traducao;
    };
}

// No value means the tag is not one of these and the caller should go on looking. An empty array
// means the tag was handled but the model has no command for it, and the search must stop there.
std::optional<QByteArray> TVEVaPosPrinter::TraduzirTagDeEstado(const QByteArray& tag)
{
    const TVEVaPosComandos& cmd = modelo_->Cmd;
    const auto liga = ValorDe(kLigamFonte, tag);
    // A match in the first table switches the font on, one in the second switches it off. The
    // state is recorded even if the model has no such command, so Colunas still follows it.
    if (const auto fonte = liga ? liga : ValorDe(kDesligamFonte, tag)) {
        fontes_.setFlag(*fonte, liga.has_value());
        return modelo_->ComandoFonte(*fonte, liga.has_value());
    }
    if (const auto lado = ValorDe(kLigamAlinhamento, tag)) {
        alinhamento_ = *lado;
        return lado == alEsquerda ? cmd.AlinhadoEsquerda : lado == alCentro ? cmd.AlinhadoCentro : cmd.AlinhadoDireita;
    }
    if (tag == "</fn>") {
        // Clears the tracked styles but keeps font B if it was on.
        VoltarAFonteNormal();
        return cmd.FonteNormal;
    }
    if (tag == "</zera>") {
        VoltarAFonteNormal();
        inicializada_ = true;
        // The reset must come first, or it would undo the settings that follow it. Since the
        // sequence is part of these bytes, the flag is already set above.
        return cmd.Zera + modelo_->ComandoInicializa();
    }
    return std::nullopt;
}

QByteArray TVEVaPosPrinter::TraduzirTag(const QByteArray& tag)
{
    if (const auto comando = TraduzirTagDeEstado(tag))
        return *comando;

    QByteArray avanco = modelo_->ComandoPuloLinhas(LinhasEntreCupons);
    if (tag == "</corte_total>" || tag == "</corte_parcial>") {
        const QByteArray& corte = tag == "</corte_total>" ? modelo_->Cmd.CorteTotal : modelo_->Cmd.CorteParcial;
        // With cutting turned off the feed still goes out, so receipts stay apart.
        return CortaPapel ? QByteArray(avanco + corte) : avanco;
    }
    if (tag == "</pular_linhas>")
        return avanco;
    // The rule is as wide as the font in force at this point of the text: after "<c>", 48 columns
    // at a ratio of 0.75 give 64 characters.
    if (tag == "</linha_simples>" || tag == "</linha_dupla>")
        return QByteArray(tag == "</linha_simples>" ? "-" : "=").repeated(Colunas());
    if (tag == "</logo>")
        return ConfigLogo.IgnorarLogo ? QByteArray() : modelo_->ComandoLogo();
    if (tag == "</abre_gaveta>")
        return modelo_->ComandoGaveta(1);
    if (tag == "</beep>")
        return modelo_->Cmd.Beep;
    if (tag == "</lf>")
        return modelo_->ComandoPuloLinhas(1);
    // A tag with no branch here gives nothing.
    return tag == "</cr>" ? "\r" : "";
}

QByteArray TVEVaPosPrinter::TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo)
{
    if (const auto lado = ValorDe(kBlocosAlinhados, tag))
        return Alinhar(conteudo, *lado);
    if (tag == "<qrcode>")
        return modelo_->ComandoQrCode(conteudo);
    // Content that is not a number opens drawer 1.
    if (tag == "<abre_gaveta>")
        return modelo_->ComandoGaveta(Inteiro(conteudo, 1));
    // Has to come before the bar codes, because whatever is left is taken for a symbology. A new
    // block tag needs its own branch above, or its content would go out as a bar code.
    if (Configurar(tag, conteudo))
        return {};
    // Cut after the filter, so characters that were dropped do not use up the limit.
    return modelo_->ComandoCodBarras(tag, FiltrarCodigo(tag, conteudo).left(kMaiorCodigoDeBarras));
}

// Returns true for any settings tag, even when its value is unreadable and the old one stays, so
// that the block prints nothing. The new value lasts for later prints as well. "<logo_imprimir>"
// is stored negated: "0" sets IgnorarLogo to true.
bool TVEVaPosPrinter::Configurar(const QByteArray& tag, const QString& valor)
{
    // The present value is the fallback, so unreadable content changes nothing.
    const auto ler = [&](auto& ajuste) { ajuste = Inteiro(valor, ajuste); };
    if (tag == "<barra_mostrar>")
        ConfigBarras.MostrarCodigo = Booleano(valor, ConfigBarras.MostrarCodigo);
    else if (tag == "<barra_largura>")
        ler(ConfigBarras.LarguraLinha);
    else if (tag == "<barra_altura>")
        ler(ConfigBarras.Altura);
    else if (tag == "<qrcode_tipo>")
        ler(ConfigQRCode.Tipo);
    else if (tag == "<qrcode_largura>")
        ler(ConfigQRCode.LarguraModulo);
    else if (tag == "<qrcode_error>")
        ler(ConfigQRCode.ErrorLevel);
    else if (tag == "<logo_imprimir>")
        ConfigLogo.IgnorarLogo = !Booleano(valor, !ConfigLogo.IgnorarLogo);
    else if (tag == "<logo_kc1>")
        ler(ConfigLogo.KeyCode1);
    else if (tag == "<logo_kc2>")
        ler(ConfigLogo.KeyCode2);
    else if (tag == "<logo_fatorx>")
        ler(ConfigLogo.FatorX);
    else if (tag == "<logo_fatory>")
        ler(ConfigLogo.FatorY);
    else
        return false;
    return true;
}

QByteArray TVEVaPosPrinter::Alinhar(QByteArray texto, TVEVaPosTipoAlinhamento alinhamento) const
{
    // In UTF-8 an accented letter is two bytes and still one column.
    const bool utf8 = PaginaDeCodigo == pcUTF8;
    // Counts the columns still free in the current font. A negative width is treated as no room at
    // all.
    int sobra = std::max(Colunas(), 0);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // Continuation bytes are skipped before the check for room, so a cut never splits a
        // letter: the two bytes 0xC3 0xA9 take one column and stay together.
        if (utf8 && (texto[i] & 0xC0) == 0x80)
            continue;
        // Cuts only when another character starts with no room left, so text that fills the line
        // exactly stays whole.
        if (sobra == 0)
            return texto.left(i);
        --sobra;
    }
    // "TOTAL" in 48 columns leaves 43 free. Centered, it gets 21 spaces before and 22 after; to
    // the right, all 43 go before.
    const int antes = alinhamento == alEsquerda ? 0 : alinhamento == alCentro ? sobra / 2 : sobra;
    return texto.prepend(antes, ' ').append(sobra - antes, ' ');
}

} // namespace velvora::escpos
