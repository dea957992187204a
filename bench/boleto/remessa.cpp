// A remittance must take time in proportion to its titles.
#include "boleto/boleto.h"
#include "support/goal.h"

#include <QTemporaryDir>

namespace velvora::boleto {
namespace {

// Appends titles to the boleto's list, so it is meant for a boleto with none yet: a second call
// would add to the first call's titles.
void Preparar(TVEVaBoleto& boleto, int titulos)
{
    boleto.Banco.SetTipoCobranca(cobBancoDoBrasil);
    boleto.Cedente.Nome = "Posto São João Ltda";
    boleto.Cedente.SetCNPJCPF("11222333000181");
    boleto.Cedente.SetAgencia("345");
    boleto.Cedente.SetConta("67890");
    boleto.Cedente.AgenciaDigito = boleto.Cedente.ContaDigito = "1";
    boleto.Cedente.Convenio = "1234567";

    for (int numero = 1; numero <= titulos; ++numero) {
        TVEVaTitulo& titulo = boleto.CriarTituloNaLista();
        titulo.SetCarteira("17");
        // The loop's number is also the title's value, so no two titles are alike: title 250 has
        // the number "250" and the value 250.
        titulo.SetNossoNumero(QString::number(numero));
        titulo.DataDocumento = titulo.Vencimento = QDate(2025, 3, 10);
        titulo.ValorDocumento = numero;
        titulo.Sacado.NomeSacado = "Maria da Conceição";
        titulo.Sacado.CNPJCPF = "123.456.789-09";
    }
}

bench::Side NosDoisLayouts(int titulos)
{
    return [titulos](benchmark::State& state) {
        const QTemporaryDir pasta;
        TVEVaBoleto boleto;
        Preparar(boleto, titulos);
        boleto.DirArqRemessa = pasta.path();
        boleto.NomeArqRemessa = "remessa.txt";
        for (auto _ : state) {
            // Each round writes both layouts under the one directory and file name set above, so a
            // round's time is the sum of the two.
            for (const auto layout : {c240, c400}) {
                boleto.LayoutRemessa = layout;
                boleto.GerarRemessa(1);
            }
        }
    };
}

// Ten times the titles, held against 11, which leaves a little over exact proportion.
const bench::GrowthGoal remessa{"cnab.remittance", 11, NosDoisLayouts(10'000), NosDoisLayouts(1'000)};

} // namespace
} // namespace velvora::boleto
