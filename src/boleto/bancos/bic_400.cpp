// Bic's CNAB 400 remittance: a header, two records for each title and the usual trailer.
#include "base/datas.h"
#include "base/texto.h"
#include "boleto/bancos/bic.h"
#include "boleto/bancos/motivos_bradesco.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab400.h"
#include "boleto/cnab/remessa.h"

namespace velvora::boleto {
namespace {

constexpr Especie especies[] = {{u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"},
                                {u"CS", "04"}, {u"ND", "11"}, {u"DS", "12"}};

// The issuer's kind is looked up without a default, the payer's with "99".
constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "01"}, {pJuridica, "02"}};

// Length by which the second record tells a company's inscription from a person's.
constexpr int digitosDoCnpj = 14;

QString CodigoDeTransmissao(const TVEVaCedente& cedente)
{
    return AjustarZeros(cedente.CodigoTransmissao, 10);
}

// Positions 1 to 70, the same in both records of a title.
Registro RegistroDoTitulo(const char* tipo, const TVEVaCedente& cedente, const QString& numero, const Remessa& remessa)
{
    // The issuer, transmission code and number are repeated so that the second record can be
    // matched to its title.
    Registro registro(400);
    registro.Literal(1, tipo)
        .Texto(2, 3, CodigoDe(pessoas, cedente.TipoInscricao))
        .Digitos(4, 18, cedente.DigitosDoCNPJCPF())
        .Literal(19, remessa.UmaVez<CodigoDeTransmissao>(cedente))
        .Literal(63, "0")
        .Texto(64, 70, numero);
    return registro;
}

} // namespace

void TVEVaBancoBic::GerarRegistroHeader400(Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    Registro registro(400);
    // The transmission code takes 27 to 36, ten characters, and the modality 44 to 46. The eight
    // characters at 101 end right before the remittance number at 109.
    registro.Literal(1, "01REMESSA02")
        .Texto(12, 26, "COBRANCA")
        .Literal(27, CodigoDeTransmissao(cedente))
        .Literal(44, AjustarZeros(cedente.Modalidade, 3))
        .Texto(47, 76, cedente.Nome)
        .Literal(77, remessa.Banco)
        .Texto(80, 94, NomeDosArquivos())
        .Data(95, 100, remessa.GeradaEm.date())
        .Literal(101, "01600BPI")
        .Numero(109, 115, remessa.Numero, "número da remessa");
    remessa.AdicionarNumerado(registro.EmMaiusculas());
}

void TVEVaBancoBic::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const TVEVaSacado& sacado = titulo.Sacado;
    // Only portfolio "09" is accepted. The test comes before any record is built, so a refused
    // title leaves nothing in the remittance.
    if (titulo.Carteira().trimmed() != "09")
        throw ErroDeBoleto("Carteira Inválida.", {Ajuste::Carteira});
    // When the bank issues the slip and the title has no number yet, a lone "0" is sent in place
    // of number and digit. Otherwise six digits and the check digit fill the seven columns 64 to
    // 70.
    const bool semNumero = cedente.ResponEmissao != tbCliEmite && titulo.NossoNumero().isEmpty();
    const QString numero = titulo.NossoNumero() + (semNumero ? "0" : CalcularDigitoVerificadorArquivo(titulo));
    const QLatin1StringView movimento(CodigoDe(comandosDoEstiloBradesco, titulo.OcorrenciaOriginal.Tipo, "01"));
    const QDate desconto = DesdeDoisMil(titulo.DataDesconto);
    const QString avalista = SomenteNumeros(sacado.SacadoAvalista.CNPJCPF);

    Registro detalhe = RegistroDoTitulo("1", cedente, numero, remessa);
    // The fine's code at 353 is "2" with a fine and "3" without. The date after it is the day
    // following the due date, so 10 March gives 11 March, and it is written even when there is no
    // fine.
    detalhe.Literal(108, "4")
        .Literal(109, movimento)
        .Texto(111, 120, titulo.SeuNumero)
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Literal(140, "32000900")
        .Texto(148, 149, CodigoDaEspecie(especies, titulo.Especie()))
        .Literal(150, "N")
        .Data(151, 156, titulo.DataDocumento)
        .Literal(219, CodigoDe(pessoas, sacado.Pessoa, "99"))
        .Digitos(221, 235, sacado.CNPJCPF)
        .Texto(236, 275, sacado.NomeSacado)
        .Texto(276, 315, sacado.Logradouro + sacado.Numero)
        .Texto(316, 327, sacado.Bairro)
        .Digitos(328, 335, sacado.CEP, Lado::Direita, ' ')
        .Texto(336, 350, sacado.Cidade)
        .Texto(351, 352, sacado.UF)
        .Literal(353, titulo.PercentualMulta > 0 ? "2" : "3")
        .Data(354, 359, titulo.Vencimento.addDays(1))
        .Valor(360, 372, titulo.PercentualMulta, "percentual de multa")
        .Literal(394, "9");
    // Three cases share columns 157 to 160, and the first that applies wins. A protest date after
    // the due date writes "0700" and the days at 392, even for movement "31". Otherwise "31"
    // writes "9999". The rest send the title's two instructions, two digits each: "6" and a blank
    // give "0600".
    if (titulo.DataProtesto.isValid() && titulo.DataProtesto > titulo.Vencimento)
        detalhe.Literal(157, "0700").Numero(392, 393, titulo.DiasAteOProtesto(), "dias de protesto");
    else if (movimento == "31")
        detalhe.Literal(157, "9999");
    else
        detalhe.Literal(157,
                        AjustarZeros(titulo.Instrucao1.trimmed(), 2) + AjustarZeros(titulo.Instrucao2.trimmed(), 2));
    // Adds the amounts to the same record, so it must come before the record is handed to the
    // remittance.
    EscreverValores400(detalhe, titulo, desconto);
    remessa.AdicionarNumerado(detalhe.EmMaiusculas());

    // The second record follows its first directly, with the next sequence number. It repeats the
    // payer's name and adds the guarantor.
    Registro avalistas = RegistroDoTitulo("2", cedente, numero, remessa);
    // The guarantor's kind is judged by the length of the inscription's digits: none leaves it
    // blank, 14 give "02", and another length, such as 11, gives "01".
    avalistas.Texto(108, 147, sacado.NomeSacado)
        .Texto(148, 149,
               avalista.isEmpty()                 ? ""
               : avalista.size() == digitosDoCnpj ? "02"
                                                  : "01")
        .ComZeros(150, 164, avalista);
    remessa.AdicionarNumerado(avalistas.EmMaiusculas());
}

} // namespace velvora::boleto
