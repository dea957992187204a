// Banrisul's CNAB 240: one batch with segments P, Q and, for a title with a fine, R; and the return's segments
// T and U.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/banrisul.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab240.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// GerarRegistroTransacao240 sends a type that has no entry here as "01".
constexpr Comando movimentos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "18"},
    {toRemessaCancelarInstrucaoProtesto, "19"},
    {toRemessaOutrasOcorrencias, "31"},
};

// Each entry gives first and last column, both included and counted from 1. Columns 59 to 73 fill
// two fields, which LerSegmentoT then trims together.
constexpr CampoDeRetorno camposDoSegmentoT[] = {
    {59, 73, &TVEVaTitulo::NumeroDocumento},
    {59, 73, &TVEVaTitulo::SeuNumero},
    {74, 81, &TVEVaTitulo::Vencimento},
    {82, 96, &TVEVaTitulo::ValorDocumento},
    {199, 213, &TVEVaTitulo::ValorDespesaCobranca},
};

// Segment U needs nothing beyond this table: LerRetorno240 fills the title from it directly,
// without a method like LerSegmentoT.
constexpr CampoDeRetorno camposDoSegmentoU[] = {
    {18, 32, &TVEVaTitulo::ValorMoraJuros},        {33, 47, &TVEVaTitulo::ValorDesconto},
    {48, 62, &TVEVaTitulo::ValorAbatimento},       {63, 77, &TVEVaTitulo::ValorIOF},
    {93, 107, &TVEVaTitulo::ValorRecebido},        {108, 122, &TVEVaTitulo::ValorOutrasDespesas},
    {123, 137, &TVEVaTitulo::ValorOutrosCreditos}, {138, 145, &TVEVaTitulo::DataOcorrencia},
    {146, 153, &TVEVaTitulo::DataCredito},
};

// The bank's own digits after the nosso número: the return's number may carry them.
constexpr int digitosDoNumeroLido = 10;

// Codes the issuer's kind for the batch header; whatever is neither a person nor a company goes as
// "9". The payer's code in segment Q comes from TipoDePessoa240 instead.
const char* TipoDoCedente(const TVEVaCedente& cedente)
{
    return cedente.TipoInscricao == pFisica ? "1" : cedente.TipoInscricao == pJuridica ? "2" : "9";
}

} // namespace

// Writes two records, the file header and then the batch header. The order matters: LerRetorno240
// likewise expects the batch header as the second line.
void TVEVaBanrisul::GerarRegistroHeader240(Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    // The common file header comes from CabecalhoDeArquivo240, and the calls after it put in
    // Banrisul's own columns. The six characters of the time end at 157, right before the
    // remittance number at 158.
    remessa.Adicionar(CabecalhoDeArquivo240(*this, remessa, cedente.Nome)
                          .Digitos(33, 45, cedente.Convenio)
                          .Digitos(53, 57, cedente.Agencia())
                          .Texto(58, 58, cedente.AgenciaDigito)
                          .Digitos(59, 70, cedente.Conta())
                          .Texto(71, 71, cedente.ContaDigito)
                          .Literal(152, FormatarHora(remessa.GeradaEm.time(), u"hhnnss"))
                          .Numero(158, 163, remessa.Numero, "número da remessa")
                          .Literal(164, "04000000")
                          .EmMaiusculas());

    // The batch's issuer name is right-aligned.
    remessa.Adicionar(Registro(240)
                          .Literal(1, NumeroComTresDigitos() + "00011R0100020")
                          .Literal(18, TipoDoCedente(cedente))
                          .Digitos(19, 33, cedente.DigitosDoCNPJCPF())
                          .Digitos(34, 46, cedente.Convenio)
                          .Digitos(54, 58, cedente.Agencia())
                          .Texto(59, 59, cedente.AgenciaDigito)
                          .Digitos(60, 71, cedente.Conta())
                          .Texto(72, 72, cedente.ContaDigito)
                          .ADireita(74, 103, cedente.Nome)
                          .Numero(184, 191, remessa.Numero, "número da remessa")
                          .Data(192, 199, remessa.GeradaEm.date())
                          .Zeros(200, 207)
                          .EmMaiusculas());
}

// Writes segments P and Q for the title, and R when it has a fine. The segments share one movement
// code, so the bank reads them as the same instruction.
void TVEVaBanrisul::GerarRegistroTransacao240(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const QLatin1StringView movimento(CodigoDe(movimentos, titulo.OcorrenciaOriginal.Tipo, "01"));
    // This flag rules three fields together: code, date and amount of the interest. Without a date
    // they go as "0", zeros and a zero amount, even if the title has a ValorMoraJuros.
    const bool juros = titulo.DataMoraJuros.isValid();
    // Worked out before the first segment is added, so a protest date more than 99 days after the
    // due date throws while the remittance still has nothing of this title.
    const QString protesto = DiasAposVencimento(titulo, titulo.DataProtesto, "protesto");
    // In this layout Instrucao1 is the one-character code at 224 and Instrucao2 the three digits
    // after it, whereas the CNAB 400 detail sends both as two-character instructions. A blank
    // Instrucao1 becomes "1".
    const QString baixa = titulo.Instrucao1.trimmed().isEmpty() ? "1" : titulo.Instrucao1;
    // MontarCampoNossoNumero puts a dot before the key's digits, and SomenteNumeros drops it:
    // eight digits and two fill 38 to 47 exactly. At 221, "00" days become "000", for no protest,
    // while five days become "105", a "1" followed by the count.
    remessa.Adicionar(remessa.Segmento('P', movimento)
                          .ComZeros(38, 47, SomenteNumeros(MontarCampoNossoNumero(titulo)))
                          .Texto(58, 58, titulo.Carteira())
                          .Literal(59, "1020")
                          .Texto(63, 77, titulo.NumeroDocumento)
                          .Data(78, 85, titulo.Vencimento)
                          .Valor(86, 100, titulo.ValorDocumento, "valor do documento")
                          .Literal(101, "00000002")
                          .Literal(109, titulo.Aceite == atSim ? "A" : "N")
                          .Data(110, 117, titulo.DataProcessamento)
                          .Literal(118, juros ? "1" : "0")
                          .DataOuZeros(119, 126, juros ? titulo.DataMoraJuros : QDate())
                          .Valor(127, 141, juros ? titulo.ValorMoraJuros : Currency(), "juros de mora")
                          .Zeros(142, 180)
                          .Texto(196, 210, titulo.NumeroDocumento)
                          .Literal(221, protesto == "00" ? QString("000") : "1" + protesto)
                          .Texto(224, 224, baixa)
                          .ComZeros(225, 227, titulo.Instrucao2.trimmed())
                          .Literal(228, "09")
                          .Zeros(230, 239)
                          .EmMaiusculas());
    // The payer's segment must come right after its P, since it has no nosso número of its own to
    // tie it to the title.
    const TVEVaSacado& sacado = titulo.Sacado;
    remessa.Adicionar(remessa.Segmento('Q', movimento)
                          .Literal(18, TipoDePessoa240(sacado.Pessoa))
                          .Digitos(19, 33, sacado.CNPJCPF)
                          .Texto(34, 73, sacado.NomeSacado)
                          .Texto(74, 113, sacado.Logradouro)
                          .Texto(114, 128, sacado.Bairro)
                          .Digitos(129, 136, sacado.CEP)
                          .Texto(137, 151, sacado.Cidade)
                          .Texto(152, 153, sacado.UF)
                          .Zeros(154, 169)
                          .Zeros(210, 212)
                          .EmMaiusculas());
    // The fine goes as an amount, not as a percentage: 2 percent of 200.00 is sent as 4.00. It is
    // dated on the due date itself. A title without a fine has no segment R.
    if (titulo.PercentualMulta > 0)
        remessa.Adicionar(remessa.Segmento('R', movimento)
                              .Zeros(18, 65)
                              .Literal(66, "1")
                              .Data(67, 74, titulo.Vencimento)
                              .Valor(75, 89, titulo.ValorDocumento * titulo.PercentualMulta / 100, "multa")
                              .Zeros(180, 207));
}

// Closes the batch and then the file, in that order.
void TVEVaBanrisul::GerarRegistroTrailler240(Remessa& remessa) const
{
    // The total is summed here from the list of titles, so it does not rely on total_, which
    // belongs to the CNAB 400 methods. Titles of 100.00 and 250.50 give 350.50 and a count of 2.
    Currency total;
    for (const TVEVaTitulo& titulo : Boleto().ListadeBoletos)
        total += titulo.ValorDocumento;
    remessa.Adicionar(TrailerDoLote240(remessa)
                          .Numero(24, 29, qint64(Boleto().ListadeBoletos.size()), "títulos do lote")
                          .Valor(30, 46, total, "valor total dos títulos")
                          .Zeros(47, 123));
    remessa.Adicionar(TrailerDoArquivo240(remessa).Zeros(30, 35));
}

void TVEVaBanrisul::LerRetorno240(Retorno& retorno) const
{
    // This check stands outside the try, so an error it raises keeps its own message instead of
    // the general one below.
    retorno.ExigirBanco();
    // The second line of the file is the batch header, from which the issuer's data, the
    // inscription and the credit date are taken.
    const LinhaDeRetorno& lote = retorno.Linhas().at(1);
    try {
        // The callback ignores the file header line it is handed and fills the issuer from the
        // batch header, captured as lote.
        LerCabecalho240(retorno, [&](const LinhaDeRetorno&, TVEVaCedente& cedente) {
            cedente.Convenio = lote.Aparado(34, 46);
            cedente.SetAgencia(lote.Aparado(54, 58));
            cedente.AgenciaDigito = lote.Aparado(59, 59);
            cedente.SetConta(lote.Aparado(60, 71));
            cedente.ContaDigito = lote.Aparado(72, 72);
        });
        // The batch header names the issuer again, in 19-33.
        const TVEVaPessoa tipo = lote.Letra(18) == '1' ? pFisica : pJuridica;
        // When the issuer is copied from the file, its inscription is taken over with the kind
        // read at 18. Otherwise the inscription, agency and account of the batch go to the checks.
        if (retorno.CopiaCedente()) {
            retorno.CopiarInscricao(tipo, lote.Texto(19, 33));
        } else {
            retorno.ExigirInscricao(lote.Texto(19, 33));
            retorno.ExigirConta(lote.Texto(54, 58), lote.Texto(60, 71));
        }
        // This is the credit date of the whole return; each title gets its own from columns 146 to
        // 153 of segment U.
        retorno.DataCreditoLanc = lote.Data(200, 207);
        // Segment T goes through a method because its payer, number and reasons need more than a
        // table of columns; U is filled from the table alone.
        retorno.LerSegmentos(
            Retorno::Segmento::SoLetra, [&](const auto& linha, auto& titulo) { LerSegmentoT(linha, titulo); },
            [](const auto& linha, auto& titulo) { linha.Preencher(titulo, camposDoSegmentoU); });
    } catch (const ErroDeBoleto&) {
        // Replaces the message of the error caught, so the user sees the file and the bank but not
        // the cause. The limit on the number's length in LerSegmentoT ends here too.
        throw ErroDeBoleto("Não foi possível realizar a leitura do arquivo de retorno " +
                           EntreAspas(Boleto().NomeArqRetorno) + " do(a) " + Nome.toUpper());
    }
}

void TVEVaBanrisul::LerSegmentoT(const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    // The payer's inscription sits at the right of a 15-column field. Kind "1" reads the last 11
    // digits, 138 to 148; kind "2" the last 14, 135 to 148; another kind reads the field whole,
    // from 134.
    const QChar tipo = linha.Letra(133);
    titulo.Sacado.Pessoa = tipo == '1' ? pFisica : tipo == '2' ? pJuridica : pOutras;
    titulo.Sacado.CNPJCPF = tipo == '1'   ? linha.Texto(138, 148)
                            : tipo == '2' ? linha.Texto(135, 148)
                                          : linha.Texto(134, 148);
    titulo.Sacado.NomeSacado = linha.Aparado(149, 188);
    linha.Preencher(titulo, camposDoSegmentoT);
    // Has to follow Preencher, which sets NumeroDocumento. Both fields end with the same text
    // without its padding.
    titulo.NumeroDocumento = titulo.SeuNumero = titulo.NumeroDocumento.trimmed();
    titulo.SetCarteira(linha.Texto(58, 58));
    // The limit counts digits, not characters: "00000123-45" has ten and passes, though it is
    // eleven characters long.
    const QString numero = linha.Aparado(38, 57);
    if (SomenteNumeros(numero).size() > digitosDoNumeroLido)
        throw ErroDeBoleto("Tamanho Máximo do Nosso Número é: " + QString::number(digitosDoNumeroLido));
    // The text is stored as read, key digits and separators included, hence the setter without the
    // usual limit of eight.
    titulo.SetNossoNumeroSemLimite(numero);
    const int ocorrencia = int(linha.Inteiro(16, 17));
    // The type must be set before LerMotivos, which uses it to find the descriptions.
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
    // Reads the reasons in columns 214 to 223 for whatever occurrence the line has, while the CNAB
    // 400 return reads them for three occurrences.
    LerMotivos(linha, 214, titulo);
}

} // namespace velvora::boleto
