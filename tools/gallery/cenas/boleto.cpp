/*
 * Prints sample payment slips in three layouts for the gallery. Imprime returns the function that
 * a scene runs: it sets up the printer and a logo, fills in the payee, adds one title per
 * instalment and prints them together.
 */
#include "boleto/boleto.h"
#include "boleto/print/impressora_de_boletos.h"
#include "gallery/cenas/logo_de_exemplo.h"
#include "gallery/galeria.h"

namespace velvora::galeria {
namespace {

using namespace boleto;

void PreencheCedente(TVEVaCedente& cedente)
{
    cedente.Nome = "Posto São João Ltda";
    cedente.SetCNPJCPF("11222333000181");
    cedente.SetAgencia("345");
    cedente.AgenciaDigito = "X";
    cedente.SetConta("67890");
    cedente.ContaDigito = "1";
    cedente.Convenio = "1234567";
    cedente.Logradouro = "Avenida das Bandeiras";
    cedente.NumeroRes = "1500";
    cedente.Bairro = "Centro";
    cedente.Cidade = "Campinas";
    cedente.UF = "SP";
    cedente.CEP = "13010-100";
}

void PreencheParcela(TVEVaTitulo& titulo, int parcela, int parcelas)
{
    titulo.SetCarteira("17");
    // Instalments 1 to 3 get the numbers 42 to 44, so no two slips of a booklet share one.
    titulo.SetNossoNumero(QString::number(41 + parcela));
    titulo.SetTotalParcelas(parcelas);
    titulo.SetParcela(parcela);
    titulo.NumeroDocumento = "1057";
    // The dates build on one another, so their order matters. Instalment 2 falls due two months
    // after the document date, and its protest date comes ten days later.
    titulo.DataDocumento = titulo.DataProcessamento;
    titulo.Vencimento = titulo.DataDocumento.addMonths(parcela);
    titulo.DataProtesto = titulo.Vencimento.addDays(10);
    // The amount is given in centavos: 123456 is 1.234,56.
    titulo.ValorDocumento = Currency::DeCentavos(123456);
    titulo.Mensagem = {"Referente aos abastecimentos do mês."};

    TVEVaSacado& sacado = titulo.Sacado;
    sacado.NomeSacado = "Maria da Conceição";
    sacado.CNPJCPF = "123.456.789-09";
    sacado.Logradouro = "Rua das Flores";
    sacado.Numero = "12";
    sacado.Bairro = "Centro";
    sacado.Cidade = "Campinas";
    sacado.UF = "SP";
    sacado.CEP = "13010-000";
}

std::function<void(Estudio&)> Imprime(TVEVaBolLayOut layout, int parcelas)
{
    // Captures by value, because the function runs after Imprime has returned and its parameters
    // are gone.
    return [=](Estudio& estudio) {
        ImpressoraDeBoletos impressora(estudio.saida);
        impressora.LayOut = layout;
        const QString logos = estudio.pasta.Caminho("Logos");
        SalvaLogoDeExemplo(logos, "001.bmp", {300, 60}, "Banco 001");
        impressora.SetDirLogo(logos);

        TVEVaBoleto cobranca(estudio.relogio);
        // The slip is given the printer's address, so the printer is declared first and is
        // destroyed last.
        cobranca.SetVEVaBoletoFC(&impressora);
        cobranca.Banco.SetTipoCobranca(cobBancoDoBrasil);
        PreencheCedente(cobranca.Cedente);
        for (int parcela = 1; parcela <= parcelas; ++parcela)
            PreencheParcela(cobranca.CriarTituloNaLista(), parcela, parcelas);
        cobranca.Imprimir();
    };
}

const Cena padrao{"boleto-padrao", Imprime(lPadrao, 1)};
const Cena entrega{"boleto-entrega", Imprime(lPadraoEntrega, 1)};
// The booklet is the scene with several instalments, so it shows the loop's numbering and due
// dates.
const Cena carne{"boleto-carne", Imprime(lCarne, 3)};

} // namespace
} // namespace velvora::galeria
