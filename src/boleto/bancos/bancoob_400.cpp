// SICOOB's CNAB 400: a detail for each title, and the return.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/bancoob.h"
#include "boleto/boleto.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Writes the SICOOB remittance as 400-column records, one header and one detail for each title,
// and reads the bank's return into titles. Both writers place each value at fixed columns of a
// Registro, uppercase the whole record and pass it to the Remessa. Reading goes the other way: the
// header is checked first, the issuer is copied if asked for, and then each detail fills a title.
// The tables below serve the two directions: comandos, especies and pessoas turn values into codes
// for writing, and camposDoDetalhe ties columns to title fields for reading.
constexpr Comando comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "18"},
    {toRemessaCancelarInstrucaoProtesto, "19"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaOutrasOcorrencias, "31"},
};

constexpr Especie especies[] = {
    {u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"CS", "04"}, {u"ND", "11"}, {u"DS", "12"},
};

constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "01"}, {pJuridica, "02"}, {pOutras, "99"}};

// Columns count from 1 and both ends are included: 111 to 116 are the six of a date, 153 to 165
// the thirteen of an amount. Fields that need a conversion or a condition, such as DataCredito,
// are left out and set by hand in LerRetorno400.
constexpr CampoDeRetorno camposDoDetalhe[] = {
    {117, 126, &TVEVaTitulo::NumeroDocumento},
    {153, 165, &TVEVaTitulo::ValorDocumento},
    {215, 227, &TVEVaTitulo::ValorIOF},
    {228, 240, &TVEVaTitulo::ValorAbatimento},
    {241, 253, &TVEVaTitulo::ValorDesconto},
    {267, 279, &TVEVaTitulo::ValorMoraJuros},
    {280, 292, &TVEVaTitulo::ValorOutrosCreditos},
    {254, 266, &TVEVaTitulo::ValorRecebido},
    {182, 188, &TVEVaTitulo::ValorDespesaCobranca},
    {189, 201, &TVEVaTitulo::ValorOutrasDespesas},
    {111, 116, &TVEVaTitulo::DataOcorrencia},
    {147, 152, &TVEVaTitulo::Vencimento},
};

// A species that the bank has no code for goes as it is.
QString CodigoDeEspecie(const QString& especie)
{
    // "DM" gives "01", while "RC" has no entry and is written as "RC" in columns 148 and 149.
    const QString codigo = CodigoDe(especies, QStringView(especie));
    return codigo.isEmpty() ? especie : codigo;
}

QString CnpjEmDigitos(const TVEVaCedente& cedente)
{
    return SomenteNumeros(cedente.CNPJCPF());
}

// Account and digit are joined without a separator, because the detail has one field for both,
// columns 23 to 31.
QString ContaComDigito(const TVEVaCedente& cedente)
{
    return cedente.Conta() + cedente.ContaDigito;
}

} // namespace

void TVEVaBancoob::GerarRegistroHeader400(Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    Registro registro(400);
    registro.Literal(1, "01REMESSA01COBRANÇA")
        .Digitos(27, 30, cedente.Agencia(), Lado::Esquerda, ' ')
        .ADireita(31, 31, cedente.AgenciaDigito)
        .ComZeros(32, 40, cedente.CodigoCedente.trimmed())
        .ADireita(47, 76, cedente.Nome)
        .Texto(77, 94, NumeroDosArquivosComTresDigitos() + "BANCOOBCED")
        .Data(95, 100, remessa.GeradaEm.date())
        .Numero(101, 107, remessa.Numero, "número da remessa");
    remessa.AdicionarNumerado(registro.EmMaiusculas());
}

void TVEVaBancoob::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    // Refused before a record is begun, so nothing is added for this title. The portfolio is just
    // required here: columns 107 and 108 take the issuer's Modalidade instead.
    if (titulo.Carteira().isEmpty())
        throw ErroDeBoleto("Carteira Inválida.\r\n", {Ajuste::Carteira});
    const TVEVaCedente& cedente = Cedente();
    const TVEVaSacado& sacado = titulo.Sacado;
    // Written twice in the record, at columns 106 and 173, so both must come from this one value.
    // Whatever is not tbCliEmite counts as "1".
    const char* const emissao = cedente.ResponEmissao == tbCliEmite ? "2" : "1";
    const QString especie = titulo.Especie().trimmed();
    // The lines are trimmed and joined with nothing between them, so "A " and "B" become "AB". The
    // record takes the first 40 characters, the width of columns 352 to 391.
    QString mensagem;
    for (const QString& linha : titulo.Mensagem)
        mensagem += linha.trimmed();

    Registro detalhe(400);
    // Several values have a fallback: an instalment of 0 or less is written as 1, an occurrence
    // that comandos lacks as "01", the code of a new entry, and a kind of person that pessoas
    // lacks as "99".
    detalhe.Literal(1, "1")
        .Literal(2, cedente.TipoInscricao == pFisica ? "01" : "02")
        .ADireita(4, 17, remessa.UmaVez<CnpjEmDigitos>(cedente))
        .Digitos(18, 21, cedente.Agencia())
        .ComZeros(22, 22, cedente.AgenciaDigito)
        .Digitos(23, 31, remessa.UmaVez<ContaComDigito>(cedente))
        .Zeros(32, 37)
        .Texto(38, 62, titulo.SeuNumero.trimmed())
        .ComZeros(63, 74, NossoNumeroComDigito(titulo))
        .Numero(75, 76, std::max(titulo.Parcela(), 1), "parcela")
        .Zeros(77, 78)
        .Zeros(86, 101)
        .Literal(106, emissao)
        .ComZeros(107, 108, cedente.Modalidade.trimmed())
        .Literal(109, CodigoDe(comandos, titulo.OcorrenciaOriginal.Tipo, "01"))
        .Texto(111, 120, titulo.NumeroDocumento.trimmed())
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Literal(140, NumeroDosArquivosComTresDigitos())
        .Digitos(143, 146, cedente.Agencia())
        .ADireita(147, 147, cedente.AgenciaDigito)
        .Texto(148, 149, CodigoDeEspecie(especie))
        .Literal(150, titulo.Aceite == atSim ? "1" : "0")
        .Data(151, 156, titulo.DataDocumento)
        .ComZeros(157, 158, titulo.Instrucao1.trimmed())
        .ComZeros(159, 160, titulo.Instrucao2.trimmed())
        // The daily rate as a monthly one, with four decimals.
        .Valor(161, 166, titulo.ValorMoraJuros * 3000.0, "juros de mora")
        .Valor(167, 172, titulo.PercentualMulta * 100, "multa")
        .Literal(173, emissao)
        .DataOuZeros(174, 179, titulo.DataDesconto)
        .Valor(180, 192, titulo.ValorDesconto, "desconto")
        .Literal(193, "9")
        .Zeros(194, 218)
        .Literal(219, CodigoDe(pessoas, sacado.Pessoa, "99"))
        .Digitos(221, 234, sacado.CNPJCPF)
        .Texto(235, 274, sacado.NomeSacado)
        .Texto(275, 311, {sacado.Logradouro, u" ", sacado.Numero})
        .Texto(312, 326, sacado.Bairro)
        .Digitos(327, 334, sacado.CEP, Lado::Direita, ' ')
        .Texto(335, 349, sacado.Cidade)
        .Texto(350, 351, sacado.UF)
        .Texto(352, 391, mensagem.left(40))
        .Numero(392, 393, titulo.DiasAteOProtesto(), "dias de protesto");
    // Uppercasing comes last so that it covers the names, addresses and messages already placed.
    remessa.AdicionarNumerado(detalhe.EmMaiusculas());
}

// The header's issuer is only copied, never compared.
void TVEVaBancoob::LerRetorno400(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    // Record type and file kind are tested together, before anything is stored in the Retorno, so
    // a wrong file leaves it as it was.
    if (cabecalho.Texto(1, 9) != "02RETORNO")
        throw ErroDeBoleto(Boleto().NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
    // The line after the header supplies what the header is not read for: the credit date of the
    // whole file, and the issuer's registration, agency and account.
    const LinhaDeRetorno& primeira = retorno.Linhas().at(1);
    retorno.DataArquivo = cabecalho.Data(95, 100);
    // A number that cannot be read becomes 0 and does not stop the reading.
    retorno.NumeroArquivo = int(LerInteiro(cabecalho.Texto(101, 107)).value_or(0));
    retorno.DataCreditoLanc = primeira.Data(111, 116);
    if (retorno.CopiaCedente()) {
        TVEVaCedente& cedente = retorno.Cedente();
        cedente.Nome = cabecalho.Aparado(32, 39);
        retorno.CopiarInscricao(primeira.Texto(2, 3) == "11" ? pFisica : pJuridica, primeira.Aparado(4, 17));
        cedente.SetAgencia(primeira.Aparado(18, 21));
        cedente.AgenciaDigito = primeira.Aparado(22, 22);
        // Columns 23 to 31, which the remittance fills as one field, are split again here: eight
        // for the account and the last for its digit.
        cedente.SetConta(primeira.Aparado(23, 30));
        cedente.ContaDigito = primeira.Aparado(31, 31);
    }
    retorno.LerDetalhes("1", [&](const LinhaDeRetorno& linha, TVEVaTitulo& titulo) {
        titulo.SeuNumero = linha.Texto(38, 62);
        linha.Preencher(titulo, camposDoDetalhe);
        // An unreadable code becomes 0, which CodOcorrenciaToTipo looks up as "00", does not find,
        // and returns as toRetornoOutrasOcorrencias.
        titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(LerInteiro(linha.Texto(109, 110)).value_or(0)));
        titulo.SetCarteira(linha.Aparado(86, 88));
        // The remittance fills columns 63 to 74 with number and check digit. Reading stops at 73,
        // and right() then drops the leading characters beyond the bank's maximum length.
        titulo.SetNossoNumero(linha.Texto(63, 73).right(TamanhoMaximoNossoNum));
        // Zeros or an unreadable date leave DataCredito untouched.
        if (LerInteiro(linha.Texto(176, 181)).value_or(0) != 0)
            titulo.DataCredito = linha.Data(176, 181);
    });
}

} // namespace velvora::boleto
