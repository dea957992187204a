// Banco Mercantil's CNAB 400 remittance: a detail for each title, in capitals.
#include "base/texto.h"
#include "boleto/bancos/mercantil.h"
#include "boleto/cedente.h"
#include "boleto/cnab/cnab400.h"
#include "boleto/cnab/remessa.h"
#include "boleto/titulo.h"

namespace velvora::boleto {
namespace {

// Builds the header and the title details of the bank's 400-column remittance. Each record is
// filled by column in a Registro, turned to capitals and added to the Remessa, whose number goes
// into the header. The two tables here turn the title's occurrence and the payer's kind into the
// bank's codes. The issuer's data comes from Cedente(), and NossoNumeroComposto supplies the same
// 15 digits that open the bar code's free field, so a change there alters slip and remittance
// together.
constexpr Comando comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "18"},
    {toRemessaCancelarInstrucaoProtesto, "19"},
    {toRemessaOutrasOcorrencias, "31"},
};

constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "01"}, {pJuridica, "02"}, {pOutras, "99"}};

} // namespace

void TVEVaBancoMercantil::GerarRegistroHeader400(Remessa& remessa) const
{
    Registro registro = CabecalhoDeRemessa400(*this, remessa);
    registro.Texto(27, 30, SomenteNumeros(Cedente().Agencia()))
        .Digitos(31, 45, Cedente().DigitosDoCNPJCPF())
        .Literal(382, "01600")
        .Numero(390, 394, remessa.Numero, "número da remessa");
    remessa.AdicionarNumerado(registro.EmMaiusculas());
}

void TVEVaBancoMercantil::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaSacado& sacado = titulo.Sacado;
    // The flag at 2-4 and the rate at 5-17 rest on the same percentage: a fine of 2% opens the
    // detail with "1092", no fine with "1000".
    const bool temMulta = titulo.PercentualMulta > 0;
    Registro detalhe(400);
    // The number at 63-77 has to come to 15 characters: agency 4, modality 2, portfolio 2, number
    // 6, check digit 1. The portfolio is joined as it is, so one of another length upsets the sum.
    // An occurrence that comandos lacks goes out as "01".
    detalhe.Literal(1, "1")
        .Literal(2, temMulta ? "092" : "000")
        .Valor(5, 17, titulo.PercentualMulta, "multa")
        .Data(18, 23, titulo.Vencimento.addDays(1))
        .ComZeros(29, 37, Cedente().CodigoCedente.trimmed())
        .ComZeros(38, 62, titulo.SeuNumero.trimmed())
        .Exato(63, 77, NossoNumeroComposto(titulo), "nosso número")
        .Digitos(83, 97, Cedente().DigitosDoCNPJCPF())
        .Valor(98, 107, titulo.ValorDocumento, "valor do documento")
        .Literal(108, "1")
        .Literal(109, CodigoDe(comandos, titulo.OcorrenciaOriginal.Tipo, "01"))
        .Texto(111, 120, titulo.NumeroDocumento)
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Literal(140, "38900000")
        .Literal(148, "01")
        .Literal(150, titulo.Aceite == atSim ? "S" : "N")
        .Data(151, 156, titulo.DataDocumento)
        .Texto(157, 158, titulo.Instrucao1.trimmed(), '0')
        .Texto(159, 160, titulo.Instrucao2.trimmed(), '0')
        .Valor(161, 173, titulo.ValorMoraJuros, "juros de mora")
        .DataOuZeros(174, 179, titulo.DataDesconto)
        .Valor(180, 192, titulo.ValorDesconto, "desconto")
        .Zeros(193, 218);
    EscreverSacado400(detalhe, sacado,
                      {.tipo = CodigoDe(pessoas, sacado.Pessoa), .endereco = {sacado.Logradouro, sacado.Numero}})
        .Texto(315, 326, sacado.Bairro)
        .Digitos(327, 334, sacado.CEP)
        .Texto(335, 349, sacado.Cidade)
        .Texto(350, 351, sacado.UF)
        .Texto(352, 381, sacado.SacadoAvalista.NomeAvalista)
        .Literal(394, "1");
    remessa.AdicionarNumerado(detalhe.EmMaiusculas());
}

} // namespace velvora::boleto
