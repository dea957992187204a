/*
 * Runs whole fiscal days through ecf with a TVEVaRFD attached and compares the files left on disk.
 * Sales and reports reach the writer through ecf, gather as lines in the DirECFLog folder, and
 * become one signed file per day of movement at the Z report or at an activation on a later day.
 * Reiniciar puts a fresh writer over the same folder, so whatever survives it was read back from
 * disk. AtivarCompleto must come before the first sale, because AbreCupom refuses incomplete data.
 */
#include "base/arquivos.h"
#include "ecf/paf/rfd.h"
#include "support/ecf/driver_de_teste.h"

#include <QDir>

namespace velvora::ecf {
namespace {

using namespace test;

class Rfd : public testing::Test, protected BancadaECF {
protected:
    Rfd()
    {
        driver->dados = {{Dado::NumSerie, "BE0917ABCDEFGH12345"},
                         {Dado::CNPJ, "11.222.333/0001-81"},
                         {Dado::NumCCF, "7"},
                         {Dado::NumCRZ, "41"}};
        driver->totais = {{Totalizador::Subtotal, 95}, {Totalizador::VendaBruta, 150}};
        // Eighteen digits of cents are more than a double can hold exactly (about 9 * 10^15), so
        // any detour through floating point would show in the E02 record.
        driver->grandeTotal = TotalGeral::DeCentavos(123'456'789'012'345'678);
        Reiniciar();
    }

    /// As after a restart of the program: a new writer over the same folder.
    void Reiniciar()
    {
        // The printer must be inactive first, since SetDirRFD throws while it is active; the old
        // writer is then destroyed and the new one attached last, once fully configured.
        ecf.Desativar();
        rfd.emplace();
        rfd->SetDirRFD(pasta.Caminho("RFD/"));
        rfd->Assinador.ArquivoChavePadrao = pasta.Caminho("chave.pem");
        rfd->SH_CNPJ = "99.888.777/0001-66";
        rfd->SH_RazaoSocial = rfd->SH_NomeAplicativo = "Velvora";
        rfd->SH_VersaoAplicativo = "1.0";
        rfd->SetECF(&ecf);
    }

    void AtivarCompleto()
    {
        // Activation comes first because the INI lies in a folder named after the serial number,
        // which the printer supplies. The CNPJ also comes from the printer, so it is not filled in
        // below. After GravarINI a restart finds these fields again.
        ecf.Ativar();
        rfd->CONT_RazaoSocial = "Padaria São João";
        rfd->CONT_Endereco = "Rua A, 1";
        rfd->CONT_NumUsuario = rfd->CONT_CROCadastro = 1;
        rfd->CONT_DataHoraCadastro = relogio.agora;
        rfd->GravarINI();
    }

    // One item of 100 less 5 gives 95, the Subtotal the scripted driver reports, so the payment
    // matches exactly.
    void Vender()
    {
        ecf.AbreCupom();
        ecf.VendeItem({"1", "Café", "18", 1, 100});
        ecf.SubtotalizaCupom(-5);
        ecf.EfetuaPagamento("01", 95);
        ecf.FechaCupom();
    }

    // Returns the non-empty lines whose start matches tipo; the default "" matches every line.
    static QByteArrayList Registros(const QString& arquivo, const char* tipo = "")
    {
        QByteArrayList linhas = LerArquivo(arquivo).replace("\r\n", "\n").split('\n');
        linhas.removeIf([&](const QByteArray& linha) { return linha.isEmpty() || !linha.startsWith(tipo); });
        return linhas;
    }

    // Length of the opening shared by the printer's records: type, serial number and model up to
    // the "01", as spelled out in the E12 check below. Offsets into a record's own fields are
    // counted from here.
    static constexpr int prefixo = 46;
    PastaTemporaria pasta;
    std::optional<TVEVaRFD> rfd;
};

TEST_F(Rfd, ADayWithARestartInMidCouponGivesASignedFileOfExactWidths)
{
    AtivarCompleto();
    ecf.AbreCupom("123.456.789-09", "José");
    // The text carries the "|$|" that separates the check value in the log lines, a line break and
    // a character outside Latin-1; none of them may split the record or change its width.
    ecf.VendeItem({"789", "Pão |$| 🍞\nfrancês", "18", 3, 0.333});
    // The coupon is still open, so its customer and first item have to be found again on disk.
    Reiniciar();
    ecf.Ativar();
    ecf.VendeItem({"2", "Queijo", "FF", 0.125, 80, "KG", {10}});
    ecf.CancelaItemVendido(2);
    ecf.SubtotalizaCupom(-5);
    ecf.EfetuaPagamento("02", 95);
    ecf.FechaCupom();
    ecf.Sangria(20);
    ecf.ReducaoZ();

    // The folder is the last 11 characters of the serial number with a dot before the final three.
    // The file ends in the last five, 12345, and its extension is the date in single characters:
    // day 15 is F, month 3 is 3, year 24 is O (A = 10).
    const QString arquivo = pasta.Caminho("RFD/CDEFGH12.345/202403/BE112345.F3O");
    const QMap<QByteArray, int> larguras = {{"E00", 297}, {"E01", 166}, {"E02", 272}, {"E12", 101}, {"E13", 72},
                                            {"E14", 191}, {"E15", 267}, {"E16", 90},  {"E21", 106}, {"EAD", 259}};
    QByteArrayList tipos;
    for (const QByteArray& registro : Registros(arquivo)) {
        // A type missing from the table looks up as 0, so an unexpected record fails here too.
        EXPECT_EQ(registro.size(), larguras[registro.left(3)]) << registro.toStdString();
        // A "?" in the opening marks a line whose check value did not match. The rest is left out,
        // since free text may contain a "?" of its own.
        EXPECT_FALSE(registro.left(prefixo).contains('?'));
        tipos << registro.left(3);
    }
    EXPECT_EQ(tipos.join(), "E00E01E02E12" + QByteArray("E13").repeated(10) + "E14E15E15E16E16E21E21EAD");

    EXPECT_TRUE(Registros(arquivo, "E02")[0].endsWith("12345678901234567801"));
    // The printer's CRZ was set to 41 and the Z report counts itself, hence 000042; the 150 of
    // gross sales appears as 15000 cents.
    EXPECT_EQ(Registros(arquivo, "E12")[0], "E12BE0917ABCDEFGH12345  ECF-IF MP-20 FI     01"
                                            "000042"
                                            "000003"
                                            "000001"
                                            "20240315"
                                            "20240315103000"
                                            "00000000015000N");
    EXPECT_EQ(Registros(arquivo, "E13")[0].mid(prefixo), "000042"
                                                         "01T1800"
                                                         "0000000015000");
    // The gross value is the printer's 95 with the discount of 5 added back, 100.00, and not a sum
    // of the items. simplified() folds the padding so that the fields can be compared without
    // their blanks.
    EXPECT_EQ(Registros(arquivo, "E14")[0].mid(prefixo).simplified(), "000007"
                                                                      "000001"
                                                                      "20240315"
                                                                      "00000000010000"
                                                                      "0000000000500V"
                                                                      "0000000000000V"
                                                                      "00000000009500N"
                                                                      "0000000000000D"
                                                                      "Jos\xE9 00012345678909");
    const QByteArray zeros(33, '0');
    // 3 x 0.333 is 0.999 and is cut to 0.99, not rounded to 1.00. The closing 23 gives the
    // decimals used: two for the quantity (300) and three for the price (333).
    EXPECT_EQ(Registros(arquivo, "E15")[0].mid(prefixo + 129), "0000300UN "
                                                               "00000333"
                                                               "00000000"
                                                               "00000000"
                                                               "00000000000099"
                                                               "01T1800N" +
                                                                   zeros + "T23");
    // 0.125 x 80 is 10.00, less 10% is 9.00. Here the quantity needs three decimals and the price
    // two, hence 32; the S marks the cancelled item.
    EXPECT_EQ(Registros(arquivo, "E15")[1].mid(prefixo + 129), "0000125KG "
                                                               "00008000"
                                                               "00000100"
                                                               "00000000"
                                                               "00000000000900"
                                                               "F1     S" +
                                                                   zeros + "T32");
    // Once the day's file is written, its log lines are gone, so they cannot enter another day's
    // file.
    EXPECT_TRUE(QDir(rfd->DirECFLog()).isEmpty());

    const QByteArray conteudo = LerArquivo(arquivo);
    const QString assinatura = pasta.Gravar("assinatura", QByteArray::fromHex(conteudo.right(256)));
    // Given the private key, openssl derives the public half itself, so no separate public key
    // file is needed.
    EXPECT_EQ(Executar("openssl", {"dgst", "-md5", "-prverify", pasta.Caminho("chave.pem"), "-signature", assinatura},
                       conteudo.chopped(259))
                  .codigo,
              0);
}

TEST_F(Rfd, TheCheckValueIsTheCrcOfTheLineAndItsKeyAndShowsAnEdit)
{
    AtivarCompleto();
    ecf.LeituraX();
    ecf.LeituraX();
    const QString documentos = rfd->DirECFLog() + "/e16.txt";
    EXPECT_EQ(Registros(documentos)[0], "000001"
                                        "000000"
                                        "000000"
                                        "0000"
                                        "000000"
                                        "LX20240315103000|$|00041528");

    // Changes the second line's number but not its check value. The record is still written, with
    // the spaces of its model field turned into "?", while its neighbours stay as they were.
    GravarArquivo(documentos, LerArquivo(documentos).replace("000002", "000009"));
    ecf.ReducaoZ();
    EXPECT_THAT(
        Registros(rfd->ArqRFD(), "E16"),
        testing::ElementsAre(Contem("ECF-IF MP-20 FI  "), Contem("ECF-IF?MP-20?FI?????01"), Contem("000042RZ")));
}

TEST_F(Rfd, CancellingAFlushedCouponMarksOnlyItsOwnLine)
{
    AtivarCompleto();
    Vender();
    Vender();
    Vender();
    ecf.CancelaCupom();
    // The first coupon was closed two sales ago, so its stored line is rewritten in place. The
    // check value must be renewed with it, or the loop below would find a "?". Number 99 matches
    // no coupon and changes nothing.
    ecf.CancelaCupom(1);
    ecf.CancelaCupom(99);
    ecf.ReducaoZ();
    QByteArray marcas;
    for (const QByteArray& cupom : Registros(rfd->ArqRFD(), "E14"))
        marcas += cupom.contains('?') ? '?' : cupom[prefixo + 76];
    EXPECT_EQ(marcas, "SNS");
}

TEST_F(Rfd, EachDayGetsItsOwnFileEvenWhenItsZComesLateOrElsewhere)
{
    const QDate dia = relogio.agora.date();
    AtivarCompleto();
    Vender();
    // The clock is already on the next day, but the printer still reports the old fiscal day, and
    // that day names the file.
    driver->diaFiscal = dia;
    relogio.agora = relogio.agora.addDays(1);
    ecf.ReducaoZ();
    EXPECT_EQ(Registros(rfd->NomeArqRFD(dia), "E12").size(), 1);
    EXPECT_EQ(Registros(rfd->NomeArqRFD(dia), "E14").size(), 1);
    EXPECT_FALSE(QFile::exists(rfd->NomeArqRFD(dia.addDays(1))));

    Vender();
    // No Z report is issued here. The first activation finds the sale of the day before and writes
    // its file; the second finds a day without movement, which gets none.
    for (int dias = 0; dias < 2; ++dias) {
        relogio.agora = relogio.agora.addDays(1);
        Reiniciar();
        ecf.Ativar();
    }
    EXPECT_EQ(Registros(rfd->NomeArqRFD(dia.addDays(1)), "E14").size(), 1);
    EXPECT_FALSE(QFile::exists(rfd->NomeArqRFD(dia.addDays(2))));
    EXPECT_EQ(rfd->DiaMov(), dia.addDays(3));
}

TEST_F(Rfd, AnIncompleteSetUpStopsTheSaleBeforeThePrinterStartsIt)
{
    ecf.Ativar();
    EXPECT_THAT(
        LerArquivo(rfd->ArqINI()),
        Contem("CNPJ=11222333000181 \r\nIE= \r\nEndereco= \r\nNumUsuario=-1\r\nDataHoraCadastro=YYYYMMDDhhmmss"));
    // Given in lower case and without a model, it is reported as BE.
    rfd->ECF_RFDID = "be";
    const QString faltas = MensagemLancada<EVEVaRFDINIIncompleto>([&] { ecf.AbreCupom(); });
    for (const char* falta :
         {"RFDID (BE) não especifica o modelo.", "Razão Social, Endereço, \r\ndo Contribuinte", "Numero de Usuário, "})
        EXPECT_THAT(faltas, Contem(falta));
    rfd->SH_CNPJ = "";
    // The contributor's data is still incomplete, yet the software house is what gets reported, so
    // it is checked first.
    EXPECT_THROW(ecf.AbreCupom(), EVEVaRFDSH_Invalido);
    ecf.LeituraX();
    // Neither refused AbreCupom reached the driver, whereas a report is allowed with incomplete
    // data.
    EXPECT_EQ(driver->Recolher(), QStringList{"LeituraX"});
    EXPECT_THROW(rfd->SetDirRFD("outra"), Erro);
    EXPECT_THROW(rfd->SetECF(nullptr), EVEVaECFErro);
}

TEST_F(Rfd, WhatThePrinterAnswersNeverChoosesAFolder)
{
    // A name made only of dots becomes underscores, and slashes, backslashes and tabs are replaced
    // one by one, so the folder is always a single level below RFD.
    for (const auto& [serie, nome] : {std::pair("..", "__"), std::pair("../a\\b\tc", ".._a_b_c")}) {
        driver->dados[Dado::NumSerie] = serie;
        Reiniciar();
        AtivarCompleto();
        ecf.ReducaoZ();
        EXPECT_EQ(rfd->DirECF(), pasta.Caminho("RFD/") + nome);
        // canonicalPath resolves "..", so equality shows that the file really lies below the
        // printer's folder. The E00 record checked below keeps the serial number as the printer
        // gave it.
        EXPECT_EQ(QFileInfo(rfd->ArqRFD()).canonicalPath(), rfd->DirECF() + "/202403");
    }
    EXPECT_TRUE(LerArquivo(rfd->ArqRFD()).startsWith("E00../a\\b"));

    Reiniciar();
    // Gravar returns the path of a plain file, in which no folder can be made. The failure must
    // also leave the printer inactive.
    rfd->SetDirRFD(pasta.Gravar("arquivo", ""));
    EXPECT_THROW(ecf.Ativar(), EVEVaRFDDirInvalido);
    EXPECT_FALSE(ecf.Ativo());
}

} // namespace
} // namespace velvora::ecf
