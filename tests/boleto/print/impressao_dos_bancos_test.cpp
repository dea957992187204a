// The slips of each bank, printed and read back by a scanner, after the due-date factor's turn.
#include "boleto/print/impressora_de_boletos.h"
#include "support/boleto/cobranca.h"
#include "support/pdf/pdf.h"

namespace velvora::boleto {
namespace {

using namespace test;
using testing::AllOf;

struct Banco {
    TVEVaTipoCobranca tipo;
    const char* carteira;
    void (*preparar)(TVEVaCedente& cedente);
    const char *numero, *campoLivre, *nossoNumero;
};

// The free fields were worked out by hand from each bank's manual.
const Banco bancos[] = {
    {cobBancoMercantil, "17", [](TVEVaCedente& cedente) { cedente.CodigoCedente = "1234567"; }, "42",
     "034519170000425"
     "123456700"
     "0",
     "19170000425"},
    {cobBradesco, "09", [](TVEVaCedente&) {}, "42",
     "0345"
     "09"
     "00000000042"
     "0067890"
     "0",
     "09/00000000042-9"},
    {cobBancoDaAmazonia, "17", [](TVEVaCedente& cedente) { cedente.Convenio = "1234"; }, "42",
     "34501234"
     "0000000000000042"
     "8",
     "0000000000000042.0"},
    {cobCaixaEconomica, "RG", [](TVEVaCedente& cedente) { cedente.CodigoCedente = "765432"; }, "42",
     "7654324000100040000000422", "14000000000000042-1"},
    {cobItau, "109", [](TVEVaCedente&) {}, "42",
     "109"
     "00000042"
     "2"
     "0345"
     "67890"
     "1"
     "000",
     "109/00000042-2"},
    {cobSicred, "1",
     [](TVEVaCedente& cedente) {
         cedente.AgenciaDigito = "07";
         cedente.CodigoCedente = "12345";
         cedente.Modalidade.clear();
     },
     "42",
     "11"
     "242000421"
     "0345"
     "07"
     "12345"
     "10"
     "3",
     "24/200042-1"},
    {cobBanestes, "02", [](TVEVaCedente& cedente) { cedente.Modalidade.clear(); }, "42",
     "00000042"
     "00000067890"
     "4"
     "021"
     "60",
     "00000042-60"},
    {cobBancoDoNordeste, "1", [](TVEVaCedente&) {}, "42",
     "0345"
     "0067890"
     "1"
     "0000042"
     "6"
     "21"
     "000",
     "0000042-6"},
    {cobHSBC, "CSB",
     [](TVEVaCedente& cedente) {
         cedente.Convenio = "456";
         cedente.CodigoCedente = "678901";
     },
     "42",
     "00456000428"
     "0345"
     "67890"
     "01"
     "00"
     "1",
     "00456000428"},
    {cobBanrisul, "1", [](TVEVaCedente& cedente) { cedente.CodigoCedente = "123456789"; }, "42",
     "21"
     "0345"
     "1234567"
     "00000042"
     "40"
     "28",
     "00000042.27"},
    {cobBancoob, "1",
     [](TVEVaCedente& cedente) {
         cedente.CodigoCedente = "12345";
         cedente.Modalidade = "01";
     },
     "42",
     "1"
     "0345"
     "01"
     "0012345"
     "00000420"
     "001",
     "0000042-0"},
    {cobBRB, "1", [](TVEVaCedente& cedente) { cedente.Modalidade = "1"; }, "42",
     "000"
     "345"
     "067890"
     "1"
     "1"
     "000042"
     "070"
     "67",
     "100004207067"},
    {cobBicBanco, "09", [](TVEVaCedente& cedente) { cedente.CodigoCedente = "123"; }, "42",
     "0345"
     "09"
     "19"
     "123"
     "000042"
     "0067890"
     "0",
     "09/19123000042-8"},
    {cobSantander, "101",
     [](TVEVaCedente& cedente) {
         cedente.CodigoCedente = "1234567";
         cedente.Modalidade = "101";
     },
     "42",
     "9"
     "1234567"
     "0000000000426"
     "0"
     "101",
     "000000000042 6"},
    {cobCaixaSicob, "SR",
     [](TVEVaCedente& cedente) {
         cedente.CodigoCedente = "87000067890";
         cedente.Convenio = "";
     },
     "42",
     "8200000042"
     "0345"
     "87000067890",
     "8200000042-0"},
    {cobBradescoSICOOB, "09", [](TVEVaCedente& cedente) { cedente.Convenio = "456"; }, "42",
     "0345"
     "09"
     "24456000042"
     "0067890"
     "0",
     "244560000420"},
    {cobBancoSafra, "1", [](TVEVaCedente& cedente) { cedente.AgenciaDigito = "0"; }, "42",
     "7"
     "0345"
     "0"
     "00067890"
     "1"
     "000000042"
     "2",
     "000000042-6"},
    {cobSafraBradesco, "09", [](TVEVaCedente&) {}, "42",
     "0345"
     "09"
     "00000000042"
     "0067890"
     "0",
     "09/00000000042-9"},
    {cobBancoCECRED, "1", [](TVEVaCedente& cedente) { cedente.Convenio = "4567"; }, "42",
     "004567"
     "00678901"
     "000000042"
     "01",
     "00678901000000042"},
};

class ImpressaoDosBancos : public TesteDeCobranca, public testing::WithParamInterface<Banco> {
protected:
    ImpressaoDosBancos() : TesteDeCobranca([](TVEVaBanco& banco) { banco.SetTipoCobranca(GetParam().tipo); })
    {
        cobranca.SetVEVaBoletoFC(&impressora);
        cobranca.Cedente.SetAgencia("345");
        cobranca.Cedente.SetConta("67890");
        GetParam().preparar(cobranca.Cedente);
    }

    CapturedOutput saida;
    ImpressoraDeBoletos impressora{saida};
};

TEST_P(ImpressaoDosBancos, AScannerReadsTheBarCodeThatThePageTypes)
{
    const Banco& banco = GetParam();
    NovoTitulo(banco.numero, banco.carteira).Vencimento = QDate(2025, 3, 10);
    cobranca.Imprimir();

    const Pdf pdf = saida.Last();
    const QString codigo = pdf.Codes().value(0);
    const BoletoLido lido(codigo);
    EXPECT_EQ(codigo, cobranca.Banco->MontarCodigoBarras(cobranca.ListadeBoletos[0]));
    EXPECT_EQ(lido.banco, cobranca.Banco->NumeroComTresDigitos());
    EXPECT_EQ(lido.fator, 1000 + QDate(2025, 2, 22).daysTo({2025, 3, 10}));
    EXPECT_EQ(lido.centavos, 123456);
    EXPECT_EQ(lido.campoLivre, banco.campoLivre);
    EXPECT_THAT(pdf.Text(), AllOf(Contem(lido.linhaDigitavel), Contem("1.234,56"), Contem("10/03/2025"),
                                  Contem(banco.nossoNumero)));
}

INSTANTIATE_TEST_SUITE_P(, ImpressaoDosBancos, testing::ValuesIn(bancos),
                         [](const auto& info) { return QString::number(info.param.tipo).toStdString(); });

} // namespace
} // namespace velvora::boleto
