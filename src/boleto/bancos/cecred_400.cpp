// Cecred's CNAB 400: the remittance of two records a title, and the return.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/cecred.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab400.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Writes a title as two consecutive records of 400 positions, "7" with its data and "5" with its
// fine, and reads the "7" records of a return back into titles. The tables turn the program's
// values into the bank's codes, and the small functions after them build the pieces that need
// padding or a decision. On the way out the command is settled first, since the instruction
// depends on it. On the way in the header's agency and account are compared with the issuer's
// before they replace them, and the details follow.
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

// Compared as they stand: another species is "00".
constexpr Especie especies[] = {{u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"RC", "05"},
                                {u"LC", "08"}, {u"DS", "12"}, {u"ND", "13"}};

constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "01"}, {pJuridica, "02"}};

// Looked up by Garantia for portfolios 11 and 17 alone; a code is the five characters of positions
// 102-106.
constexpr Codificado<TVEVaCaracTitulo> garantias[] = {
    {tcVinculada, "02VIN"}, {tcDescontada, "04DSC"}, {tcVendor, "08VDR"}};

// First and last position, both counted, and the member they fill: 153-165 is an amount of
// thirteen positions, 111-116 a date of six.
constexpr CampoDeRetorno camposDoDetalhe[] = {
    {38, 62, &TVEVaTitulo::SeuNumero},
    {111, 116, &TVEVaTitulo::DataOcorrencia},
    {117, 126, &TVEVaTitulo::NumeroDocumento},
    {147, 152, &TVEVaTitulo::Vencimento},
    {153, 165, &TVEVaTitulo::ValorDocumento},
    {176, 181, &TVEVaTitulo::DataCredito},
    {182, 188, &TVEVaTitulo::ValorDespesaCobranca},
    {189, 201, &TVEVaTitulo::ValorOutrasDespesas},
    {215, 227, &TVEVaTitulo::ValorIOF},
    {228, 240, &TVEVaTitulo::ValorAbatimento},
    {241, 253, &TVEVaTitulo::ValorDesconto},
    {267, 279, &TVEVaTitulo::ValorMoraJuros},
    {280, 292, &TVEVaTitulo::ValorOutrosCreditos},
    {306, 318, &TVEVaTitulo::ValorRecebido},
};

// Occurrences that LerDetalhe400 also records as the title's settlement code.
constexpr int liquidacoes[] = {5, 6, 7, 8, 15, 46};
// The days go out at 392-393, where a third digit has no room.
constexpr int maisDiasDeProtesto = 99;

QString Agencia(const TVEVaCedente& cedente)
{
    return AjustarZeros(LerInteiro(SomenteNumeros(cedente.Agencia())).value_or(0), 4) +
           AjustarDireita(cedente.AgenciaDigito, 1);
}

// Passing through a number drops leading zeros and leaves the width to the padding: "0012345"
// becomes 12345 and then "00012345". When no number can be read, value_or(0) makes it eight zeros.
QString Conta(const TVEVaCedente& cedente)
{
    return AjustarZeros(LerInteiro(SomenteNumeros(cedente.Conta())).value_or(0), 8) +
           AjustarDireita(cedente.ContaDigito, 1);
}

// 4 + 1 + 8 + 1 = 14 characters: 27-40 in the header, where six zeros carry on to 46, and 18-31 in
// the detail, right up to the convênio at 32. A change of width here shifts both records.
QString AgenciaEConta(const TVEVaCedente& cedente)
{
    return Agencia(cedente) + Conta(cedente);
}

QString Garantia(const TVEVaTitulo& titulo)
{
    // Compared as a number, so "17" and "017" are the same portfolio. Other portfolios give an
    // empty text, whatever the title's CaracTitulo.
    const qint64 carteira = ParaInteiro(titulo.Carteira().trimmed());
    return carteira == 11 || carteira == 17 ? CodigoDe(garantias, titulo.CaracTitulo) : "";
}

struct Instrucao {
    QString codigo, dias;
};

// Gives the code for 157-160 and the days for 392-393. Movement "01" or "09" with a protest date
// later than the due date gives "06" and the days; "02" gives "44" without days; the rest, a
// protest on the due date itself included, gives two empty texts.
Instrucao InstrucaoDe(const TVEVaTitulo& titulo, QLatin1StringView movimento)
{
    if ((movimento == "01" || movimento == "09") && titulo.DataProtesto.isValid() &&
        titulo.DataProtesto > titulo.Vencimento) {
        const qint64 dias = titulo.DiasAteOProtesto();
        // Raised before a record of the title is added, so a refused title leaves neither its "7"
        // nor its "5" in the remittance.
        if (dias > maisDiasDeProtesto)
            throw ErroDeCampo(QString("O campo \"dias de protesto\" da remessa não comporta %1.").arg(dias));
        return {"06", QString::number(dias)};
    }
    return {movimento == "02" ? "44" : "", ""};
}

} // namespace

void TVEVaBancoCecred::GerarRegistroHeader400(Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    Registro registro = CabecalhoDeRemessa400(*this, remessa);
    registro.Literal(27, AgenciaEConta(cedente) + "000000")
        .Numero(101, 107, remessa.Numero, "número da remessa")
        .Numero(130, 136, LerInteiro(SomenteNumeros(cedente.Convenio)).value_or(0), "convênio");
    remessa.AdicionarNumerado(registro.EmMaiusculas());
}

void TVEVaBancoCecred::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const TVEVaSacado& sacado = titulo.Sacado;
    // A command missing from the table goes out as "01", which also lets InstrucaoDe ask for a
    // protest.
    const QLatin1StringView movimento(CodigoDe(comandos, titulo.OcorrenciaOriginal.Tipo, "01"));
    const Instrucao instrucao = InstrucaoDe(titulo, movimento);
    Registro detalhe(400);
    // A literal runs as long as its text, so its end has to be counted: seventeen digits and four
    // zeros from 64 reach 84, and the bank's three digits and four zeros from 140 reach 146.
    detalhe.Literal(1, "7")
        .Texto(2, 3, CodigoDe(pessoas, cedente.TipoInscricao))
        .Digitos(4, 17, cedente.DigitosDoCNPJCPF())
        .Literal(18, remessa.UmaVez<AgenciaEConta>(cedente))
        .Digitos(32, 38, cedente.Convenio)
        .Texto(39, 63, titulo.SeuNumero)
        .Literal(64, NossoNumeroCompleto(remessa.UmaVez<&TVEVaBancoCecred::ContaDoNossoNumero>(*this), titulo) +
                         QStringLiteral("0000"))
        .Numero(92, 94, LerInteiro(cedente.Modalidade.trimmed()).value_or(0), "modalidade")
        .Zeros(95, 101)
        .Texto(102, 106, Garantia(titulo))
        .Texto(107, 108, titulo.Carteira())
        .Literal(109, movimento)
        .Texto(111, 120, titulo.NumeroDocumento)
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Literal(140, NumeroComTresDigitos() + "0000")
        .ComZeros(148, 149, CodigoDe(especies, titulo.Especie()))
        .Literal(150, titulo.Aceite == atSim ? "A" : "N")
        .Data(151, 156, titulo.DataDocumento)
        .ComZeros(157, 160, instrucao.codigo)
        .Valor(161, 173, titulo.ValorMoraJuros, "juros de mora")
        .Zeros(174, 179)
        .Valor(180, 192, titulo.ValorDesconto, "desconto")
        .Zeros(193, 205)
        .Valor(206, 218, titulo.ValorAbatimento, "abatimento")
        .Literal(219, CodigoDe(pessoas, sacado.Pessoa, "00"))
        .Digitos(221, 234, sacado.CNPJCPF)
        .Texto(235, 271, sacado.NomeSacado)
        .Texto(275, 314, sacado.Logradouro.trimmed() + ", " + sacado.Numero.trimmed())
        .Texto(315, 326, sacado.Bairro.trimmed())
        .Digitos(327, 334, sacado.CEP, Lado::Esquerda, ' ')
        .Texto(335, 349, sacado.Cidade.trimmed())
        .Texto(350, 351, sacado.UF)
        .Texto(352, 391, titulo.Mensagem.value(0))
        .ADireita(392, 393, instrucao.dias);
    // The "5" record names no title, so its place right behind the "7" is what ties the fine to
    // it.
    remessa.AdicionarNumerado(detalhe.EmMaiusculas());

    // The second record is written even without a fine: it then has "9" at position 4 and no date,
    // where a fine has "2" and DataMoraJuros.
    const bool multa = titulo.PercentualMulta > 0;
    Registro registroDaMulta(400);
    registroDaMulta.Literal(1, "599")
        .Literal(4, multa ? "2" : "9")
        .DataOuZeros(5, 10, multa ? titulo.DataMoraJuros : QDate())
        .Valor(11, 22, titulo.PercentualMulta, "percentual de multa");
    remessa.AdicionarNumerado(registroDaMulta);
}

void TVEVaBancoCecred::LerRetorno400(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    LerCabecalho400(retorno, 41, 46);
    const QString agencia = cabecalho.Aparado(27, 30);
    const QString conta = cabecalho.Aparado(32, 39);
    TVEVaCedente& cedente = retorno.Cedente();
    // Compared as numbers, so "0101" equals "101". The account's fallbacks differ, -1 for the file
    // and 0 for the issuer, so an account unreadable in the file does not match an issuer without
    // one.
    const bool mesmaConta = LerInteiro(SomenteNumeros(agencia)) == LerInteiro(SomenteNumeros(cedente.Agencia())) &&
                            LerInteiro(conta).value_or(-1) == LerInteiro(SomenteNumeros(cedente.Conta())).value_or(0);
    if (!retorno.CopiaCedente() && !mesmaConta)
        throw ErroDeBoleto("Agência\\Conta do arquivo inválido");
    // From here the header overwrites the very object compared above, with or without
    // CopiaCedente, so these lines cannot move ahead of the check.
    cedente.Nome = cabecalho.Aparado(47, 76);
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = cabecalho.Texto(31, 31);
    cedente.SetConta(conta);
    cedente.ContaDigito = cabecalho.Texto(40, 40);
    cedente.CodigoCedente = cabecalho.Texto(41, 46);
    retorno.LerDetalhes("7", [&](const auto& linha, auto& titulo) { LerDetalhe400(retorno, linha, titulo); });
}

void TVEVaBancoCecred::LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoDetalhe);
    const int ocorrencia = int(ParaInteiro(linha.Texto(109, 110)));
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
    titulo.SetCarteira(linha.Texto(107, 108));
    // Seventeen characters, as many as CalcularTamMaximoNossoNumero allows; the title's own number
    // is the last nine.
    titulo.SetNossoNumero(linha.Texto(64, 80));
    // The settlement code is the occurrence itself, and its description comes from the Tipo set
    // above, which must be there first. Code 6 passes through this block and the next, 15 through
    // this one alone, 3 through the next alone.
    if (std::ranges::count(liquidacoes, ocorrencia)) {
        titulo.CodigoLiquidacao = linha.Texto(109, 110);
        titulo.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(titulo.OcorrenciaOriginal.Tipo);
    }
    // A blank pair skips the numeric check but is still passed to AnotarMotivo.
    if (ocorrencia >= 2 && ocorrencia <= 10) {
        if (!linha.Aparado(81, 82).isEmpty())
            ParaInteiro(linha.Texto(81, 82)); // a reason that is no number stops the reading
        retorno.AnotarMotivo(titulo, linha.Texto(81, 82));
    }
}

} // namespace velvora::boleto
