// Activation, the printer's refusals by code, its status, and the line when it misbehaves.
#include "support/quattro/bancada_quattro.h"

namespace velvora::test {
namespace {

using namespace ecf;

using EnlaceQuattro = BancadaQuattro;

// Opens every message expected in RefusalsAreToldByTheirCode; the advice below closes those for P
// statuses, but not those for numeric refusals.
const QString erroDaImpressora = "Erro retornado pela Impressora: Quattro\r\n\r\n";
const QString verifique = "\r\nVerifique:\r\n- A impressora está ligada ? \r\n- A tampa está aberta ?\r\n"
                          "- Os cabos estão conectados ?";

TEST_F(EnlaceQuattro, ActivationReadsTheFirmwareVersion)
{
    ecf.Ativar();
    EXPECT_EQ(ecf.NumVersao(), "01.02");
    EXPECT_EQ(impressora.Recolher(), QByteArrayList{"5604"});
    // On the wire a command sits between ESC with a dot and a closing brace; Recolher lists it
    // without them.
    EXPECT_EQ(porta.escritas.first(), "\x1B.5604}");
    EXPECT_EQ(porta.parametros.HandShake, hsDTR_DSR);
    EXPECT_EQ(ecf.Colunas(), 40);
    EXPECT_EQ(ecf.ECF().RFDID(), "QT");

    ecf.Desativar();
    // The version is read as part of activating, so its refusal makes Ativar throw and must leave
    // the component inactive.
    impressora.tabela["5604"] = ImpressoraQuattro::Recusa(77);
    EXPECT_THROW(ecf.Ativar(), EVEVaECFErro);
    EXPECT_FALSE(ecf.Ativo());
}

TEST_F(EnlaceQuattro, RefusalsAreToldByTheirCode)
{
    ecf.Ativar();
    // Code 30 has no text of its own and is shown by number, while P009 has none either and shows
    // the advice alone. Codigo keeps the P of a status, so P003 cannot be mistaken for a refusal
    // numbered 3.
    const struct {
        QByteArray resposta;
        QString mensagem, codigo;
    } casos[] = {
        {ImpressoraQuattro::Recusa(45), erroDaImpressora + "Não é possível executar duas reduções no mesmo dia.", "45"},
        {ImpressoraQuattro::Recusa(30), erroDaImpressora + "ERRO:          30", "30"},
        {".-P003}", erroDaImpressora + "Impressora fora de linha ou sem papel." + verifique, "P003"},
        {".-P009}", erroDaImpressora + verifique, "P009"},
        {".-P00100000001", erroDaImpressora + "Impressora fora de linha\r\n" + verifique, "P001"},
    };
    for (const auto& caso : casos) {
        // The cases are written with or without the closing brace. They are first given one, then
        // handed to Responder without it, so that all reach the model in the same form.
        QByteArray resposta = caso.resposta;
        if (!resposta.endsWith('}'))
            resposta += '}';
        impressora.Responder("13N", resposta.chopped(1));
        try {
            ecf.ECF().LeituraX();
            // Without this, a case that threw nothing would pass unnoticed; the loop still goes on
            // to the others.
            ADD_FAILURE() << "nothing was thrown for " << resposta.constData();
        } catch (const EVEVaECFSemResposta& erro) {
            EXPECT_EQ(erro.Mensagem(), caso.mensagem) << resposta.constData();
            EXPECT_EQ(erro.Codigo(), caso.codigo) << resposta.constData();
        }
    }
    // A busy status is no error: the command was carried out.
    impressora.Responder("13N", ".-P00600000001");
    ecf.ECF().LeituraX();
}

TEST_F(EnlaceQuattro, APaperEndIsToldApartFromALowPaper)
{
    ecf.Ativar();
    impressora.tabela["13N"] = ImpressoraQuattro::Recusa(68);
    EXPECT_EQ(MensagemLancada<EVEVaECFSemPapel>([&] { ecf.ECF().LeituraX(); }), "FIM DE PAPEL");
    // An entry in tabela stays until erased, so the refusal would otherwise outlive this check.
    impressora.tabela.erase("13N");

    ecf.AbreCupom();
    // The paper ends only once the coupon is open. The item must then fail without being
    // registered.
    impressora.papel = '5';
    EXPECT_THROW(ecf.ECF().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "T01", .ValorUnitario = 1}),
                 EVEVaECFSemPapel);
    EXPECT_TRUE(impressora.itens.empty());
    impressora.papel = '0';
    QStringList avisos;
    ecf.Ajustes().OnMsgPoucoPapel = [&] { avisos << "pouco"; };
    // Low paper calls OnMsgPoucoPapel once and lets the sale finish, where the end of the paper
    // throws.
    impressora.Responder("01", ".-P00500009999");
    ecf.ECF().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "T01", .ValorUnitario = 1});
    EXPECT_EQ(avisos.size(), 1);
}

TEST_F(EnlaceQuattro, SilenceLeavesTheItemSoldOnceAndTheNextCommandWorks)
{
    ecf.Ativar();
    ecf.Device().SetTimeOut(1);
    ecf.AbreCupom();
    // The model registers the item but its answer never comes. The caller gets a timeout, and the
    // item must not be sent again, since that would sell it twice: one item of 100 centavos is the
    // proof.
    impressora.falhas = {FalhaDaLinha::Muda};
    EXPECT_THROW(ecf.ECF().VendeItem({.Codigo = "1", .Descricao = "Pao", .Aliquota = "T01", .ValorUnitario = 1}),
                 EVEVaECFTimeOut);
    EXPECT_EQ(ecf.ECF().NumUltItem(), 1);
    EXPECT_EQ(impressora.itens, std::vector<qint64>{100});
}

TEST_F(EnlaceQuattro, ACallersTextNeverChangesTheFrame)
{
    ecf.Ativar();
    ecf.AbreCupom();
    impressora.Recolher();
    // ESC and the closing brace delimit a frame, so in a code or description each becomes a space
    // and the field keeps its width.
    ecf.ECF().VendeItem({.Codigo = "1}", .Descricao = "P\x1B}o", .Aliquota = "T01", .ValorUnitario = 1});
    const QByteArray item = impressora.Recolher().value(0);
    EXPECT_EQ(item.mid(2, 13), QByteArray("1").leftJustified(13));
    // The description starts at 44: 2 for the command, 13 for the code, 7 and 9 for quantity and
    // price, 12 blanks and the tilde.
    EXPECT_EQ(item.mid(44, 4), "P  o");
}

TEST_F(EnlaceQuattro, LongAnswersShareTheSwedaWay)
{
    ecf.Ativar();
    impressora.longa = {"COO: 000101"};
    EXPECT_EQ(ecf.ECF().LeituraXSerial(), (QStringList{"LEITURA", "COO: 000101"}));
    EXPECT_EQ(ecf.ECF().LeituraMemoriaFiscalSerial(Faixa{1, 12}, false), (QStringList{"LEITURA", "COO: 000101"}));
    // The range 1 to 12 goes out as two four-digit numbers, 0001 and 0012, after the 15.
    EXPECT_TRUE(impressora.Recolher().contains("1500010012|"));
}

} // namespace
} // namespace velvora::test
