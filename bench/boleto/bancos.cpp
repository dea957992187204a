/*
 * Builds ready-made components for the CNAB benchmarks from one table, which gives each bank its
 * portfolio and a function that adjusts the issuer. Cobranca prepares the common test issuer, lets
 * the bank's row change it, and then fills the titles with values derived from their numbers, so
 * two calls with the same arguments set the same data. LayoutsDeRemessa goes through the same
 * table and finds by trial, with one title each, which layouts a bank writes. All the components
 * are given one clock that stands still.
 */
#include "bancos.h"

#include "support/boleto/cobranca.h"

#include <QDateTime>
#include <QTemporaryDir>

namespace velvora::boleto::bancada {
namespace {

struct Perfil {
    TVEVaTipoCobranca banco;
    const char* carteira;
    // Runs after test::PrepararCedente, so a row sets only what differs from the common issuer.
    // The lambdas below capture nothing, which is what lets them convert to this plain pointer.
    void (*preparar)(TVEVaCedente& cedente);
};

// Cobranca calls `preparar` without testing it for null, so a bank that needs no change still has
// to name a function.
void Nada(TVEVaCedente&) {}

// The issuer codes, agreements and portfolios that each bank's manual asks for.
const Perfil perfis[] = {
    {cobBancoDoBrasil, "17", Nada},
    {cobSantander, "101",
     [](TVEVaCedente& cedente) {
         cedente.CodigoCedente = "1234567";
         cedente.CodigoTransmissao = "12345678901234567890";
         cedente.Modalidade = "101";
     }},
    {cobCaixaEconomica, "RG", [](TVEVaCedente& cedente) { cedente.CodigoCedente = "765432"; }},
    {cobCaixaSicob, "SR",
     [](TVEVaCedente& cedente) {
         cedente.CodigoCedente = "87000067890";
         cedente.Convenio = "";
     }},
    {cobBradesco, "09", [](TVEVaCedente& cedente) { cedente.CodigoCedente = "1234567"; }},
    {cobItau, "109", Nada},
    {cobBancoMercantil, "17", [](TVEVaCedente& cedente) { cedente.CodigoCedente = "1234567"; }},
    {cobSicred, "1",
     [](TVEVaCedente& cedente) {
         cedente.AgenciaDigito = "07";
         cedente.CodigoCedente = "12345";
         cedente.Modalidade.clear();
     }},
    {cobBancoob, "1",
     [](TVEVaCedente& cedente) {
         cedente.CodigoCedente = "12345";
         cedente.Modalidade = "01";
     }},
    {cobBanrisul, "1", [](TVEVaCedente& cedente) { cedente.CodigoCedente = "123456789"; }},
    {cobBanestes, "02", [](TVEVaCedente& cedente) { cedente.Modalidade.clear(); }},
    {cobHSBC, "CSB",
     [](TVEVaCedente& cedente) {
         cedente.Convenio = "456";
         cedente.CodigoCedente = "678901";
     }},
    {cobBancoDoNordeste, "1", Nada},
    {cobBRB, "1", [](TVEVaCedente& cedente) { cedente.Modalidade = "1"; }},
    {cobBicBanco, "09", [](TVEVaCedente& cedente) { cedente.CodigoCedente = "123"; }},
    {cobBradescoSICOOB, "09", [](TVEVaCedente& cedente) { cedente.Convenio = "456"; }},
    {cobBancoSafra, "1",
     [](TVEVaCedente& cedente) {
         cedente.AgenciaDigito = "0";
         cedente.CodigoCedente = "123456";
     }},
    {cobSafraBradesco, "09", Nada},
    {cobBancoCECRED, "1", [](TVEVaCedente& cedente) { cedente.Convenio = "4567"; }},
    {cobBancoDaAmazonia, "17", [](TVEVaCedente& cedente) { cedente.Convenio = "1234"; }},
};

const Perfil& PerfilDe(TVEVaTipoCobranca banco)
{
    for (const Perfil& perfil : perfis) {
        if (perfil.banco == banco)
            return perfil;
    }
    // A bank missing from the table stops the run here, rather than being measured with another
    // bank's issuer.
    throw std::logic_error("bank without a profile");
}

// Decorrido stays at zero and Dormir returns at once, so code that waited for the elapsed time to
// grow would wait for ever.
class RelogioParado final : public Relogio {
public:
    QDateTime Agora() const override { return QDateTime(QDate(2024, 3, 15), QTime(10, 30), Qt::UTC); }
    std::chrono::milliseconds Decorrido() const override { return {}; }
    void Dormir(std::chrono::milliseconds) override {}
};

} // namespace

std::unique_ptr<TVEVaBoleto> Cobranca(TVEVaTipoCobranca banco, int titulos)
{
    // Static, so that the clock outlives this call and is still there for the components handed to
    // the callers.
    static RelogioParado relogio;
    auto cobranca = std::make_unique<TVEVaBoleto>(relogio);
    cobranca->Banco.SetTipoCobranca(banco);
    test::PrepararCedente(cobranca->Cedente);
    const Perfil& perfil = PerfilDe(banco);
    // Has to follow PrepararCedente, whose values it replaces.
    perfil.preparar(cobranca->Cedente);

    for (int numero = 1; numero <= titulos; ++numero) {
        TVEVaTitulo& titulo = cobranca->CriarTituloNaLista();
        titulo.SetCarteira(perfil.carteira);
        titulo.SetNossoNumero(QString::number(numero));
        titulo.NumeroDocumento = "NF" + QString::number(numero);
        titulo.SeuNumero = QString::number(numero);
        titulo.DataDocumento = QDate(2024, 3, 11);
        titulo.Vencimento = QDate(2024, 4, 10);
        // One cent more for each title: the first is worth 1,000.01 and the thousandth 1,010.00.
        titulo.ValorDocumento = Currency::DeCentavos(100'000 + numero);
        // Mixes the cases by number: title 3 has interest, title 5 a fine, title 15 both and title
        // 1 neither.
        titulo.ValorMoraJuros = numero % 3 == 0 ? Currency(1.5) : Currency(0);
        titulo.PercentualMulta = numero % 5 == 0 ? 2 : 0;
        TVEVaSacado& sacado = titulo.Sacado;
        sacado.NomeSacado = "Maria da Conceição";
        sacado.CNPJCPF = "123.456.789-09";
        sacado.Logradouro = "Rua das Flores";
        sacado.Numero = QString::number(numero % 900 + 1);
        sacado.Bairro = "Centro";
        sacado.Cidade = "Campinas";
        sacado.UF = "SP";
        sacado.CEP = "13010-000";
    }
    return cobranca;
}

std::vector<Layout> LayoutsDeRemessa()
{
    const QTemporaryDir pasta;
    std::vector<Layout> layouts;
    for (const Perfil& perfil : perfis) {
        for (const auto layout : {c240, c400}) {
            // A new component for each trial, so that nothing set or left by one layout reaches
            // the next.
            const auto cobranca = Cobranca(perfil.banco, 1);
            cobranca->LayoutRemessa = layout;
            cobranca->DirArqRemessa = pasta.path();
            cobranca->NomeArqRemessa = "sonda.txt";
            try {
                cobranca->GerarRemessa(1);
                layouts.push_back({perfil.banco, layout});
            } catch (const ErroDeBoleto& erro) {
                // Only this message means that the bank lacks the layout. Other errors go on to
                // the caller, so that a wrong profile is not taken for a missing layout. The test
                // depends on the wording: if the message changes, the first missing layout ends
                // the search with an exception.
                if (!erro.Mensagem().contains("não implementada"))
                    throw;
            }
        }
    }
    return layouts;
}

} // namespace velvora::boleto::bancada
