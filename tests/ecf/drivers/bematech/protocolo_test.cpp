#include "ecf/drivers/bematech/erros.h"
#include "ecf/drivers/bematech/protocolo.h"
#include "ecf/drivers/bematech/tags.h"
#include "support/fixtures.h"

namespace velvora::ecf {
namespace {

using Geracao = GeracaoBematech;
using Resposta = TVEVaECFBematechResposta;

QByteArray Hex(const char* digitos)
{
    return QByteArray::fromHex(digitos);
}

TEST(ProtocoloBematech, FramesACommandWithTheGenerationsPrefix)
{
    EXPECT_EQ(MontaFrameBematech("\x13", Geracao::MFD), Hex("02 0400 1C13 2F00"));
    EXPECT_EQ(MontaFrameBematech("\x13", Geracao::Antiga), Hex("02 0400 1B13 2E00"));
    // A prefix already there is not doubled, whatever the generation.
    EXPECT_EQ(MontaFrameBematech("\x1B\x13", Geracao::MFD), Hex("02 0400 1B13 2E00"));
    EXPECT_EQ(MontaFrameBematech("\x1C\x13", Geracao::Antiga), Hex("02 0400 1C13 2F00"));
    EXPECT_EQ(MontaFrameBematech("", Geracao::MFD), QByteArray());

    const QByteArray longo = QByteArray(1, '\x1B') + QByteArray(299, '\xFF');
    const QByteArray quadro = MontaFrameBematech(longo, Geracao::Antiga);
    EXPECT_EQ(quadro.mid(1, 2), Hex("2E01")); // 302
    const quint32 soma = 0x1B + 299 * 0xFF;
    EXPECT_EQ(quadro.right(2), Hex(QByteArray::number(soma & 0xFF, 16).rightJustified(2, '0') +
                                   QByteArray::number(soma >> 8 & 0xFF, 16).rightJustified(2, '0')));
    // A caller's control bytes travel inside the counted payload and never change the frame around them.
    EXPECT_EQ(MontaFrameBematech("A\x02\x03", Geracao::MFD), Hex("02 0600 1C410203 6200"));
}

TEST(ProtocoloBematech, SplitsRepliesOfFixedAndVariableSize)
{
    Resposta mfd = Resposta::DeRetorno(Hex("313233 00 00 0B00"), 3, Geracao::MFD);
    EXPECT_EQ(mfd.Dados.Bytes(), "123");
    EXPECT_EQ(mfd.ST3, 11);

    Resposta antiga = Resposta::DeRetorno(Hex("3132 40 01"), 2, Geracao::Antiga);
    EXPECT_EQ(antiga.Dados.Bytes(), "12");
    EXPECT_EQ(antiga.ST1, 0x40);
    EXPECT_EQ(antiga.ST2, 0x01);
    EXPECT_EQ(antiga.ST3, 0);

    // Data of any size come after the status and lose the reply's last byte.
    EXPECT_EQ(Resposta::DeRetorno(Hex("0000 0000 414243 03"), -1, Geracao::MFD).Dados.Bytes(), "ABC");
    EXPECT_EQ(Resposta::DeRetorno(Hex("0000 414243 03"), -1, Geracao::Antiga).Dados.Bytes(), "ABC");

    Resposta curta = Resposta::DeRetorno(Hex("31"), 2, Geracao::MFD);
    EXPECT_EQ(curta.ST1 + curta.ST2 + curta.ST3, 0);
    EXPECT_EQ(Resposta::DeRetorno({}, -1, Geracao::MFD).Dados.Bytes(), "");

    EXPECT_FALSE(Resposta::Completa(5, 2, Geracao::MFD));
    EXPECT_TRUE(Resposta::Completa(6, 2, Geracao::MFD));
    EXPECT_TRUE(Resposta::Completa(4, 2, Geracao::Antiga));
}

QStringList Textos(const QList<ErroBematech>& erros)
{
    QStringList textos;
    for (const ErroBematech& erro : erros)
        textos << erro.codigo + " " + erro.texto;
    return textos;
}

TEST(ErrosBematech, ReadTheOlderStatusBitByBit)
{
    struct Caso {
        quint8 st1, st2;
        bool pedidoDeStatus;
        QStringList esperados;
    };
    const Caso casos[] = {
        {0x40, 0, false, {}}, // low paper is only a warning
        {0x02, 0, true, {}},
        {0x02, 0, false, {"ST1.1 Cupom aberto"}},
        {0x81,
         0x01,
         false,
         {"ST1.0 Número de parâmetros de CMD inválido", "ST2.0 Comando não executado", "ST1.7 Fim de papel"}},
        {0, 0x90, false, {"ST2.4 Alíquota não programada", "ST2.7 Tipo de parâmetro de CMD inválido"}},
    };
    for (const Caso& caso : casos) {
        Resposta resposta;
        resposta.ST1 = caso.st1;
        resposta.ST2 = caso.st2;
        EXPECT_EQ(Textos(ErrosBematech(resposta, Geracao::Antiga, caso.pedidoDeStatus)), caso.esperados)
            << int(caso.st1) << " " << int(caso.st2);
    }
}

TEST(ErrosBematech, ReadTheExtendedStatusOnlyWhenTheOthersFail)
{
    Resposta resposta;
    resposta.ST3 = 11;
    EXPECT_TRUE(ErrosBematech(resposta, Geracao::MFD, false).isEmpty());
    EXPECT_TRUE(FimDePapelBematech(resposta));

    resposta.ST1 = 0x01;
    EXPECT_EQ(Textos(ErrosBematech(resposta, Geracao::MFD, false)), QStringList{"11 Impressora sem papel"});
    resposta.ST3 = 166;
    EXPECT_EQ(ErrosBematech(resposta, Geracao::MFD, false).value(0).texto,
              "Aguardando impressão de cheque ou autenticação166  Aguardando impressão de cheque ou autenticação");
    // A code the table lacks is still an error, and keeps its number.
    resposta.ST3 = 219;
    EXPECT_EQ(Textos(ErrosBematech(resposta, Geracao::MFD, false)), QStringList{"219 Erro desconhecido"});

    EXPECT_EQ(TextoST3Bematech(0), "Comando ok");
    EXPECT_EQ(TextoST3Bematech(218), "Cancelamento de Acréscimo/Desconto não permitido");
    EXPECT_EQ(TextoST3Bematech(219), "");
}

TEST(TagsBematech, TranslateStylesExactly)
{
    EXPECT_EQ(TraduzirTagBematech("<n>"), "\x1B"
                                          "E");
    EXPECT_EQ(TraduzirTagBematech("</s>"), QByteArray("\x1B-\0", 3));
    EXPECT_EQ(TraduzirTagBematech("</i>"), "\x1B"
                                           "5");
    EXPECT_EQ(TraduzirTagBematech("<N>"), "");
}

TEST(TagsBematech, BuildBarCodesWithTheSettingsAndTheFirmware)
{
    const TVEVaECFConfigBarras padrao;
    const QByteArray prefixo = Hex("1D7702 1D6832 1D6B84 0000 1D4800 1D6B");
    EXPECT_EQ(TraduzirTagCodBarrasBematech("<ean13>", "789", padrao, FirmwareBematech::Atual),
              prefixo + "C\x0C" + "000000000789");
    EXPECT_EQ(TraduzirTagCodBarrasBematech("<ean13>", "78912345678901", padrao, FirmwareBematech::Atual),
              prefixo + "C\x0C" + "789123456789");
    EXPECT_EQ(TraduzirTagCodBarrasBematech("<msi>", "12", padrao, FirmwareBematech::Atual),
              prefixo + "\x82\x02" + "12");

    EXPECT_EQ(TraduzirTagCodBarrasBematech("<code39>", "ABC", padrao, FirmwareDaVersaoBematech("010200")),
              prefixo + "E\x05*ABC*");
    EXPECT_EQ(TraduzirTagCodBarrasBematech("<code39>", "ABC", padrao, FirmwareDaVersaoBematech("009900")), "");
    EXPECT_EQ(TraduzirTagCodBarrasBematech("<codabar>", "ABC", padrao, FirmwareBematech::EscECF),
              prefixo + "G\x03" + "ABC");
    EXPECT_EQ(TraduzirTagCodBarrasBematech("<qrcode>", "ABC", padrao, FirmwareBematech::Atual), "ABC");

    struct Caso {
        int altura, largura, margem;
        QByteArray inicio;
    };
    const Caso casos[] = {
        {300, 1, 0x0102, Hex("1D7702 1D68FF 1D6B84 0201")},
        {7, 9, 0, Hex("1D7704 1D6807 1D6B84 0000")},
    };
    for (const Caso& caso : casos) {
        const TVEVaECFConfigBarras config{
            .MostrarCodigo = true, .LarguraLinha = caso.largura, .Altura = caso.altura, .Margem = caso.margem};
        EXPECT_EQ(ComandoCodBarrasBematech('F', "1", 0, config), caso.inicio + Hex("1D4802 1D6B 46 01 31"));
    }
    EXPECT_EQ(AjustaCode39(" *A "), "*A*");
}

} // namespace
} // namespace velvora::ecf
