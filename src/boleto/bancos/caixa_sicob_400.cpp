// Caixa SICOB's CNAB 400: the issuer code in header and details, a detail for each title, and the return.
#include "base/arredondamento.h"
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/caixa_sicob.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab400.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// A kind that is not listed is written as "01". Two kinds share "10", so the table serves for
// writing and could not be read backwards without ambiguity.
constexpr Comando comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaCancelarDesconto, "32"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "10"},
    {toRemessaCancelarInstrucaoProtesto, "10"},
    {toRemessaDispensarJuros, "11"},
    {toRemessaAlterarNomeEnderecoSacado, "12"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaOutrasOcorrencias, "31"},
    {toRemessaAlterarControleParticipante, "07"},
};

// A kind that is not listed is written as "00", unlike the "99" of CNAB 240.
constexpr Especie especies[] = {
    {u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"RC", "05"}, {u"LC", "08"}, {u"DS", "12"}, {u"ND", "13"},
};

constexpr Codificado<QStringView> carteiras[] = {{u"CS", "11"}, {u"CR", "12"}, {u"SR", "14"}, {u"DE", "41"}};

// Amounts have thirteen columns, except the seven of ValorDespesaCobranca, and dates have six.
// Portfolio, occurrence, reason, nosso número and credit date are read in LerRetorno400, which
// sets them in a certain order or tests them first.
constexpr CampoDeRetorno camposDoDetalhe[] = {
    {38, 62, &TVEVaTitulo::SeuNumero},
    {117, 126, &TVEVaTitulo::NumeroDocumento},
    {111, 116, &TVEVaTitulo::DataOcorrencia},
    {147, 152, &TVEVaTitulo::Vencimento},
    {153, 165, &TVEVaTitulo::ValorDocumento},
    {215, 227, &TVEVaTitulo::ValorIOF},
    {228, 240, &TVEVaTitulo::ValorAbatimento},
    {241, 253, &TVEVaTitulo::ValorDesconto},
    {254, 266, &TVEVaTitulo::ValorRecebido},
    {267, 279, &TVEVaTitulo::ValorMoraJuros},
    {280, 292, &TVEVaTitulo::ValorOutrosCreditos},
    {182, 188, &TVEVaTitulo::ValorDespesaCobranca},
    {189, 201, &TVEVaTitulo::ValorOutrasDespesas},
};

// A portfolio outside the table counts as "11", the code of "CS". GerarRegistroTransacao400
// therefore also treats its titles as numbered by the bank.
QString CodigoDaCarteira(const TVEVaTitulo& titulo)
{
    return CodigoDe(carteiras, QStringView(titulo.Carteira()), "11");
}

// Returns text because two of its three results are not dates: "000000" without a discount, and
// "777777" for a discount with no date after 1 January 2000. Otherwise 5 March 2024 gives
// "050324".
QString DataDoDesconto(const TVEVaTitulo& titulo)
{
    if (titulo.ValorDesconto <= 0)
        return QStringLiteral("000000");
    if (!titulo.DataDesconto.isValid() || titulo.DataDesconto <= QDate(2000, 1, 1))
        return QStringLiteral("777777");
    return FormatarData(titulo.DataDesconto, u"ddmmyy");
}

// A field of the return that must be a number: the occurrence, and the reason that goes with some.
int NumeroDoCampo(const LinhaDeRetorno& linha, int de, int ate, const char* campo)
{
    // A field that is not a number ends the reading of the file with an error that quotes its raw
    // text. The fields read this way have two columns, so the cast to int loses nothing.
    const std::optional<qint64> numero = LerInteiro(linha.Texto(de, ate));
    if (!numero)
        throw ErroDeBoleto(
            QString("O campo \"%1\" do arquivo de retorno não é um número: \"%2\".").arg(campo, linha.Texto(de, ate)));
    return int(*numero);
}

} // namespace

void TVEVaCaixaEconomicaSICOB::GerarRegistroHeader400(Remessa& remessa) const
{
    // CodigoDoCedente has sixteen characters, four of agency, eleven of code and one digit, so it
    // fills columns 27 to 42. The details carry the same text at 18 to 33.
    remessa.AdicionarNumerado(Registro(400)
                                  .Literal(1, "01REMESSA01")
                                  .Texto(12, 26, "COBRANCA")
                                  .Literal(27, CodigoDoCedente())
                                  .Texto(47, 76, Cedente().Nome)
                                  .Literal(77, remessa.Banco)
                                  .Texto(80, 94, "C ECON FEDERAL")
                                  .Data(95, 100, remessa.GeradaEm.date())
                                  .Numero(390, 394, remessa.Numero, "número da remessa")
                                  .EmMaiusculas());
}

// A title of portfolio CS, or of CR whose slips the bank prints, is numbered by the bank.
void TVEVaCaixaEconomicaSICOB::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const TVEVaSacado& sacado = titulo.Sacado;
    const QString carteira = CodigoDaCarteira(titulo);
    // "CR" slips printed by the issuer keep their own number, while the other "CR" slips go out
    // with ten zeros and a blank digit, as "CS" does. "SR" and "DE" always carry the formatted
    // number.
    const bool numeradoPeloBanco = carteira == "11" || (carteira == "12" && cedente.ResponEmissao != tbCliEmite);
    // This decides the first instruction at 157: Instrucao1 is used only when there are days to
    // protest, and is otherwise replaced by "07".
    const bool protesto = titulo.DiasAteOProtesto() > 0;
    // Interest needs both an amount and a valid date; if either is missing, the date at 352 is
    // zeros.
    const bool juros = titulo.ValorMoraJuros > 0 && titulo.DataMoraJuros.isValid();
    // The record takes the fine as an amount, not as a percentage. A title of 250.00 at 1% gives
    // 2.50, which rounding half to even writes as 2, while 350.00 gives 3.50 and is written as 4.
    const Currency multa = titulo.ValorDocumento * titulo.PercentualMulta / 100;
    const QString numero = numeradoPeloBanco ? QString() : FormataNossoNumero(titulo);

    Registro detalhe(400);
    // An agreement of seven characters or more makes the record type "7", and a shorter one "1".
    // LerRetorno400 passes the same two characters to LerDetalhes.
    detalhe.Literal(1, cedente.Convenio.trimmed().size() > 6 ? "7" : "1")
        .Literal(2, cedente.TipoInscricao == pFisica ? "01" : "02")
        .Digitos(4, 17, cedente.DigitosDoCNPJCPF())
        .Literal(18, remessa.UmaVez<&TVEVaCaixaEconomicaSICOB::CodigoDoCedente>(*this))
        .Literal(36, "00")
        .Texto(38, 62, titulo.SeuNumero)
        .ADireita(63, 72, numeradoPeloBanco ? QString(10, '0') : numero)
        .Texto(73, 73, numeradoPeloBanco ? QString() : DigitoDoFormatado(numero))
        .Texto(77, 106, titulo.Mensagem.value(0))
        .Literal(107, carteira)
        .Literal(109, CodigoDe(comandos, titulo.OcorrenciaOriginal.Tipo, "01"))
        .Texto(111, 120, titulo.NumeroDocumento)
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Literal(140, remessa.Banco)
        .Zeros(143, 147)
        .Literal(148, CodigoDe(especies, QStringView(titulo.Especie()), "00"))
        .Literal(150, titulo.Aceite == atSim ? "A" : "N")
        .Data(151, 156, titulo.DataDocumento)
        // Without a protest the title is written off when due.
        .ADireita(157, 158, protesto ? titulo.Instrucao1 : "07", '0')
        .ADireita(159, 160, titulo.Instrucao2, '0');
    // The discount date is passed as text, since "777777" could not travel as a date.
    EscreverValores400(detalhe, titulo, DataDoDesconto(titulo));
    // Street, number and complement are joined into one address, as in "Rua A, 10 Casa 2";
    // district, postal code, city and state have columns of their own.
    EscreverSacado400(detalhe, sacado,
                      {.tipo = sacado.Pessoa == pFisica ? "01" : "02",
                       .endereco = {sacado.Logradouro.trimmed() + ", " + sacado.Numero.trimmed() + " " +
                                    sacado.Complemento.trimmed()}})
        .Texto(315, 326, sacado.Bairro)
        .Digitos(327, 334, sacado.CEP, Lado::Esquerda, ' ')
        .Texto(335, 349, sacado.Cidade.trimmed())
        .Texto(350, 351, sacado.UF)
        .DataOuZeros(352, 357, juros ? titulo.DataMoraJuros : QDate())
        // The fine goes in whole reais.
        .Numero(358, 367, Escalar(multa, 0, Arredondamento::MeioPar), "multa")
        .Texto(368, 389, sacado.NomeSacado)
        .Literal(390, "00")
        .Numero(392, 393, titulo.DiasAteOProtesto(), "dias de protesto")
        .Literal(394, "1");
    // The fields stop at 394 because the last six columns of a CNAB 400 record hold its sequence
    // number. Capitals are applied last, so they cover the free texts too.
    remessa.AdicionarNumerado(detalhe.EmMaiusculas());
}

// The issuer is copied from the file only when asked: its issuer code has fewer digits than the slip's.
void TVEVaCaixaEconomicaSICOB::LerRetorno400(Retorno& retorno) const
{
    LerCabecalho400(retorno, 101, 107);
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    const QString agencia = cabecalho.Aparado(27, 30);
    const QString conta = cabecalho.Aparado(32, 39);
    // Without copying, the file's agency and account must match the issuer's, and nothing of the
    // issuer is changed here.
    if (retorno.CopiaCedente()) {
        TVEVaCedente& cedente = retorno.Cedente();
        cedente.Nome = cabecalho.Aparado(47, 76);
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = cabecalho.Texto(31, 31);
        cedente.SetConta(conta);
        cedente.ContaDigito = cabecalho.Texto(40, 40);
        cedente.CodigoCedente = cabecalho.Texto(150, 156);
    } else {
        retorno.ExigirConta(agencia, conta);
    }

    retorno.LerDetalhes("17", [&](const LinhaDeRetorno& linha, TVEVaTitulo& titulo) {
        // The portfolio goes in before the nosso número because the greatest length of the number
        // can depend on it.
        titulo.SetCarteira(linha.Texto(107, 108));
        linha.Preencher(titulo, camposDoDetalhe);
        const int ocorrencia = NumeroDoCampo(linha, 109, 110, "ocorrência");
        titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
        // Only occurrences 2 to 10 have a reason read from 87 and 88. The call to NumeroDoCampo is
        // a check whose result is dropped: the text itself is noted, so "08" keeps its zero.
        if (ocorrencia >= 2 && ocorrencia <= 10) {
            NumeroDoCampo(linha, 87, 88, "motivo");
            retorno.AnotarMotivo(titulo, linha.Texto(87, 88));
        }
        // The number with its prefix, without the digit at 73.
        titulo.SetNossoNumero(linha.Texto(63, 72));
        // Zeros mean no credit date, and the title's own value is then left alone.
        if (linha.Inteiro(294, 299) != 0)
            titulo.DataCredito = linha.Data(294, 299);
    });
}

} // namespace velvora::boleto
