// Santander's CNAB 400: a detail for each title with a record for each line of its message, a trailer with
// the titles' total, and the return.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/santander.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab400.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// The detail sends the code of the title's occurrence type in 109 and 110. A type that is not in
// the table goes as "01", the fallback that the detail hands to CodigoDe.
constexpr Comando comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaAlterarControleParticipante, "07"},
    {toRemessaNaoProtestar, "98"},
};

// CodigoDe gives an empty text for a species that is not here, and the detail then writes the
// title's own species text in 148 and 149 instead of a code.
constexpr Especie especies[] = {
    {u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"RC", "05"}, {u"DS", "06"}, {u"LC", "07"},
};
// A return names one species otherwise than the remittance: 07 comes back as "LS".
constexpr Especie especiesLidas[] = {
    {u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"RC", "05"}, {u"DS", "06"}, {u"LS", "07"},
};

constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "01"}, {pJuridica, "02"}, {pOutras, "99"}};

// Columns count from 1 and include both ends, so {153, 165} is thirteen wide. Only fields that are
// plain copies belong here. LerDetalhe400 reads by hand those that are added up, translated or
// left out when zero, such as the interest.
constexpr CampoDeRetorno camposDoDetalhe[] = {
    {38, 62, &TVEVaTitulo::SeuNumero},
    {111, 116, &TVEVaTitulo::DataOcorrencia},
    {117, 126, &TVEVaTitulo::NumeroDocumento},
    {147, 152, &TVEVaTitulo::Vencimento},
    {153, 165, &TVEVaTitulo::ValorDocumento},
    {176, 188, &TVEVaTitulo::ValorDespesaCobranca},
    {189, 201, &TVEVaTitulo::ValorOutrasDespesas},
    {215, 227, &TVEVaTitulo::ValorIOF},
    {228, 240, &TVEVaTitulo::ValorAbatimento},
    {241, 253, &TVEVaTitulo::ValorDesconto},
    {254, 266, &TVEVaTitulo::ValorRecebido},
    {280, 292, &TVEVaTitulo::ValorOutrosCreditos},
};

// The bank's portfolios 101, 201 and 102 go as their one-digit codes.
int CodigoDaCarteira(const TVEVaTitulo& titulo)
{
    // A portfolio that is no number counts as 0 and goes out as 0 through the default.
    const int carteira = int(LerInteiro(titulo.Carteira()).value_or(0));
    // The detail tests the result and not the portfolio: both 101 and a portfolio already given as
    // 5 end as 5 and bring the agency into 143 to 147.
    switch (carteira) {
    case 101: return 5;
    case 201: return 6;
    case 102: return 4;
    default: return carteira;
    }
}

// Protest is asked with instruction "06" where neither instruction asks it already: in the first when that is
// free, else in the second.
std::pair<QString, QString> Instrucoes(const TVEVaTitulo& titulo)
{
    // Trimmed first, so that an instruction made of spaces counts as free. With five days to
    // protest, "" and "02" become "06" and "02", while "02" and "" become "02" and "06".
    QString primeira = titulo.Instrucao1.trimmed(), segunda = titulo.Instrucao2.trimmed();
    if (titulo.DiasAteOProtesto() > 0 && primeira != "06" && segunda != "06")
        (primeira.isEmpty() ? primeira : segunda) = "06";
    return {primeira, segunda};
}

QString UltimaLetra(const QString& texto)
{
    // An empty account gives an empty text and no error, as right() takes what there is.
    return texto.right(1);
}

} // namespace

void TVEVaBancoSantander::GerarRegistroHeader400(Remessa& remessa) const
{
    // The total belongs to one file. The header has to be generated before the titles, or the sum
    // of an earlier file would stay in this one's trailer.
    total_ = 0;
    Registro registro = CabecalhoDeRemessa400(*this, remessa);
    // Written after the shared header is made, so that the transmission code is what 27 to 46 hold
    // in the end.
    registro.ComZeros(27, 46, Cedente().CodigoTransmissao.trimmed()).Zeros(101, 116).Literal(392, "000");
    remessa.AdicionarNumerado(registro.EmMaiusculas());
}

void TVEVaBancoSantander::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const TVEVaSacado& sacado = titulo.Sacado;
    // Taken once, as the code is both written in 108 and tested for the agency in 143 to 147.
    const int carteira = CodigoDaCarteira(titulo);
    const QString especie = titulo.Especie().trimmed();
    const char* const codigoDaEspecie = CodigoDe(especies, QStringView(especie));
    const auto [instrucao1, instrucao2] = Instrucoes(titulo);
    const bool pessoaJuridica = cedente.TipoInscricao == pJuridica;

    Registro detalhe(400);
    // The number's last seven digits and its check digit lie side by side in 63 to 70, where the
    // return is read as one number. Column 78 says whether 79 to 82 hold a fine, so the two must
    // change together. Only portfolio code 5 sends the agency: "1234" with digit "5" gives
    // "12345", and any other code leaves an empty text that is filled with zeros.
    detalhe.Literal(1, "1")
        .Literal(2, pessoaJuridica ? "02" : "01")
        .Digitos(4, 17, cedente.DigitosDoCNPJCPF())
        .Texto(18, 37, cedente.CodigoTransmissao.trimmed(), '0')
        .Texto(38, 62, titulo.SeuNumero)
        .ComZeros(63, 69, titulo.NossoNumero().right(7))
        .Literal(70, CalcularDigitoVerificador(titulo))
        .DataOuZeros(71, 76, DesdeDoisMil(titulo.DataAbatimento))
        .Literal(78, titulo.PercentualMulta > 0 ? "4" : "0")
        .Valor(79, 82, titulo.PercentualMulta, "percentual de multa")
        .Zeros(83, 97)
        .DataOuZeros(102, 107, DesdeDoisMil(titulo.DataMoraJuros))
        .Numero(108, 108, carteira, "carteira")
        .Literal(109, CodigoDe(comandos, titulo.OcorrenciaOriginal.Tipo, "01"))
        .Texto(111, 120, titulo.NumeroDocumento)
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Literal(140, NumeroDosArquivosComTresDigitos())
        .ComZeros(143, 147, carteira == 5 ? SomenteNumeros(cedente.Agencia()) + cedente.AgenciaDigito : QString())
        .Texto(148, 149, *codigoDaEspecie ? QAnyStringView(codigoDaEspecie) : QAnyStringView(especie))
        .Literal(150, "N")
        .Data(151, 156, titulo.DataDocumento)
        .Texto(157, 158, instrucao1, '0')
        .Texto(159, 160, instrucao2, '0');
    EscreverValores400(detalhe, titulo, DesdeDoisMil(titulo.DataDesconto));
    // The guarantor's name goes only when the issuer is not a company. The account is split: its
    // last character goes in 384 and its digit in 385, and LerRetorno400 puts them together again
    // from the same columns.
    EscreverSacado400(detalhe, sacado,
                      {.tipo = CodigoDe(pessoas, sacado.Pessoa), .endereco = {sacado.Logradouro, u" ", sacado.Numero}})
        .Texto(315, 326, sacado.Bairro)
        .Digitos(327, 334, sacado.CEP, Lado::Direita, ' ')
        .Texto(335, 349, sacado.Cidade)
        .Texto(350, 351, sacado.UF)
        .Texto(352, 381, pessoaJuridica ? QString() : sacado.SacadoAvalista.NomeAvalista)
        .Literal(382, " I")
        .Texto(384, 384, UltimaLetra(cedente.Conta()))
        .Texto(385, 385, cedente.ContaDigito)
        .Numero(392, 393, titulo.DiasAteOProtesto(), "dias de protesto");
    // Only the detail adds to the total, once for each title. Titles of 100.00 and 50.00 give a
    // trailer of 150.00, however many message records they have.
    total_ += titulo.ValorDocumento;
    // Added before the messages, so that these follow the title they belong to.
    remessa.AdicionarNumerado(detalhe.EmMaiusculas());

    // A title without message lines has only its detail. An empty line still makes a record of its
    // own, and the text has the fifty columns 50 to 99.
    for (const QString& linha : titulo.Mensagem) {
        Registro mensagem(400);
        mensagem.Literal(1, "2")
            .Texto(18, 37, cedente.CodigoTransmissao, '0')
            .Literal(48, "01")
            .Texto(50, 99, linha)
            .Literal(383, "I")
            .Texto(384, 384, UltimaLetra(cedente.Conta()))
            .Texto(385, 385, cedente.ContaDigito);
        remessa.AdicionarNumerado(mensagem.EmMaiusculas());
    }
}

void TVEVaBancoSantander::GerarRegistroTrailler400(Remessa& remessa) const
{
    // The count includes the trailer, which is not yet added when the number is taken, hence the
    // 1. A header, two details and one message make 4, and the trailer says 5.
    remessa.AdicionarNumerado(Registro(400)
                                  .Literal(1, "9")
                                  .Numero(2, 7, remessa.Registros() + 1, "quantidade de registros")
                                  .Valor(8, 20, total_, "valor total dos títulos")
                                  .Zeros(21, 394));
}

// The header's bank may also be 353, the number that the bank had before.
void TVEVaBancoSantander::LerRetorno400(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    // A bank that cannot be read becomes -1, which matches neither number, so the file is refused
    // before anything is taken from it.
    const qint64 banco = LerInteiro(cabecalho.Texto(77, 79)).value_or(-1);
    if (banco != Numero && banco != 353)
        throw ErroDeBoleto(Boleto().NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
    // The one date of the header serves both as the file's date and as the credit date.
    retorno.DataArquivo = retorno.DataCreditoLanc = cabecalho.Data(95, 100);

    // The issuer's tax number and account are read from the line after the header, and that line
    // speaks for the whole file.
    const LinhaDeRetorno& primeira = retorno.Linhas().at(1);
    const QString inscricao = primeira.Texto(4, 17);
    const QString agencia = primeira.Aparado(18, 21);
    // The account's last character stands apart in 384. "01300123" in 22 to 29 and "4" in 384 give
    // "013001234".
    const QString conta = SomenteNumeros(QString(primeira.Aparado(22, 29) + primeira.Letra(384)));
    if (retorno.CopiaCedente()) {
        TVEVaCedente& cedente = retorno.Cedente();
        cedente.Nome = cabecalho.Aparado(47, 76);
        // Kind 1 is a person, and any other value is taken as a company.
        retorno.CopiarInscricao(primeira.Inteiro(2, 3) == 1 ? pFisica : pJuridica, inscricao);
        cedente.SetAgencia(agencia);
        // The agency's digit is not read from the line, so a copied issuer gets "0".
        cedente.AgenciaDigito = "0";
        cedente.SetConta(conta);
        cedente.ContaDigito = primeira.Texto(385, 385);
    } else {
        // A reading that does not copy the issuer compares the file with it, and does so before
        // the titles are read.
        retorno.ExigirInscricao(inscricao);
        retorno.ExigirConta(agencia, conta);
    }
    retorno.LerDetalhes(
        "1", [&](const LinhaDeRetorno& linha, TVEVaTitulo& titulo) { LerDetalhe400(retorno, linha, titulo); });
}

void TVEVaBancoSantander::LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoDetalhe);
    // Column 70 is the check digit, so the number read is one digit longer than the seven that the
    // remittance took from the title.
    titulo.SetNossoNumeroSemLimite(linha.Texto(63, 70));
    titulo.SetCarteira(linha.Texto(108, 108));
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(109, 110)));
    // The interest comes in two amounts, which the title keeps as one: 1.50 and 0.25 are stored as
    // 1.75.
    titulo.ValorMoraJuros = linha.Valor(202, 214) + linha.Valor(267, 279);
    // The number is padded to match the table's keys, so 2 is looked up as "02" and gives "NP". An
    // unknown code leaves the title's species as it was.
    if (const auto especie = ValorDe(especiesLidas, ZerosEsquerda(linha.Inteiro(174, 175), 2)))
        titulo.EspecieDoc = especie->toString();
    // Only "N" means not accepted, so a blank column reads as accepted.
    titulo.Aceite = linha.Letra(294) == 'N' ? atNao : atSim;
    // Zeros mean that there is no credit date, and the title's own is then left alone.
    if (linha.Inteiro(296, 301) != 0)
        titulo.DataCredito = linha.Data(296, 301);
    titulo.Sacado.NomeSacado = linha.Texto(302, 337);
    // The number in 135 and 136 tells whether there are reasons at all. The codes are three wide
    // and start at 137, 140 and 143, and blank ones are skipped.
    if (linha.Inteiro(135, 136) > 0) {
        for (int de = 137; de <= 143; de += 3) {
            if (!linha.Aparado(de, de + 2).isEmpty())
                retorno.AnotarMotivo(titulo, linha.Texto(de, de + 2));
        }
    }
}

} // namespace velvora::boleto
