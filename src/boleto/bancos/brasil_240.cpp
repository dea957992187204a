// Banco do Brasil's CNAB 240: one batch, with segments P, Q and R for each title.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/brasil.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab240.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Writes the CNAB 240 remittance and reads its return. The two headers take their portfolio from
// the first title, each title then adds segments P, Q and R under one movement code, and the
// trailers close batch and file. On the way back, segment T fills the title through a table of
// positions, and LerSegmentoT adds what needs a decision. NossoNumero240 and LerNossoNumero240 are
// counterparts on the field that starts at position 38, and both depend on the agreement's length,
// so a change in one usually needs the other.
constexpr Comando movimentos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaConcederDesconto, "07"},
    {toRemessaCancelarDesconto, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "10"},
    {toRemessaAlterarNomeEnderecoSacado, "12"},
    {toRemessaDispensarJuros, "31"},
};

constexpr Especie especies[] = {
    {u"DM", "02"}, {u"DS", "04"}, {u"NP", "12"}, {u"NS", "16"}, {u"RC", "17"}, {u"ND", "19"},
};

// The two characters fill positions 61 and 62 of segment P together.
constexpr Codificado<TVEVaResponEmissao> emissaoEDistribuicao[] = {
    {tbCliEmite, "22"},
    {tbBancoEmite, "11"},
    {tbBancoReemite, "41"},
    {tbBancoNaoReemite, "52"},
};

constexpr Codificado<TVEVaCaracTitulo> caracteristicas[] = {
    {tcSimples, "1"}, {tcVinculada, "2"}, {tcCaucionada, "3"}, {tcDescontada, "4"}, {tcVendor, "5"},
};

// Holds only the fields that are copied as they stand; portfolio, nosso número, occurrence and
// reasons are read in LerSegmentoT.
constexpr CampoDeRetorno camposDoSegmentoT[] = {
    {59, 73, &TVEVaTitulo::NumeroDocumento},        {74, 81, &TVEVaTitulo::Vencimento},
    {82, 96, &TVEVaTitulo::ValorDocumento},         {106, 130, &TVEVaTitulo::SeuNumero},
    {199, 213, &TVEVaTitulo::ValorDespesaCobranca},
};

// The file's name field takes printable ASCII alone.
QString NomeSimples(const QString& nome)
{
    // Accents go first, so that Ã becomes A; what is still beyond ASCII, such as a long dash, then
    // turns into a space, one for one, and the name keeps its length.
    QString simples = TirarAcentos(nome).toUpper();
    std::ranges::replace_if(
        simples, [](QChar letra) { return letra.unicode() > '~'; }, QChar(' '));
    return simples;
}

// Both headers carry this block, the batch header one position further on.
void IdentificarConvenio(Registro& registro, int de, const TVEVaCedente& cedente, const QString& carteira)
{
    // With de at 33 the agreement takes 33 to 41, the branch 53 to 57 with its digit at 58, and
    // the account 59 to 70 with its digit at 71. CopiarConta reads these same positions back, so
    // the two must change together.
    registro.ComZeros(de, de + 8, cedente.Convenio.trimmed())
        .Literal(de + 9, "0014")
        .Exato(de + 13, de + 14, CarteiraDosArquivos(carteira), "carteira")
        .ComZeros(de + 15, de + 17, cedente.Modalidade.trimmed())
        .Digitos(de + 20, de + 24, cedente.Agencia())
        .ComZeros(de + 25, de + 25, cedente.AgenciaDigito)
        .Digitos(de + 26, de + 37, cedente.Conta())
        .ComZeros(de + 38, de + 38, cedente.ContaDigito);
}

Registro CabecalhoDoArquivo(const TVEVaBancoClass& banco, const QString& carteira, const Remessa& remessa)
{
    Registro registro = CabecalhoDeArquivo240(banco, remessa, NomeSimples(banco.Cedente().Nome));
    IdentificarConvenio(registro, 33, banco.Cedente(), carteira);
    // The remittance number has six positions here and eight in the batch header, so this field
    // sets the limit: 999999.
    return registro.Literal(152, FormatarHora(remessa.GeradaEm.time(), u"hhnnss"))
        .Numero(158, 163, remessa.Numero, "número da remessa")
        .Literal(164, "030")
        .Zeros(167, 171)
        .Zeros(192, 211)
        .Literal(223, "CSP")
        .Zeros(226, 228);
}

Registro CabecalhoDoLote(const TVEVaBancoClass& banco, const QString& carteira, const Remessa& remessa)
{
    Registro registro = CabecalhoDoLote240(banco, remessa);
    // The literal is written first and returns the same record, which then takes the agreement
    // block from 34 instead of 33.
    IdentificarConvenio(registro.Literal(14, "020"), 34, banco.Cedente(), carteira);
    return registro.Numero(184, 191, remessa.Numero, "número da remessa").Zeros(200, 207);
}

const char* CodigoDaCarteira(const TVEVaTitulo& titulo)
{
    const TVEVaCaracTitulo caracteristica = titulo.CaracTitulo;
    bool propria = false;
    // Only certain pairs of portfolio and characteristic send the characteristic's own code; the
    // rest send 7. Portfolio 17 with tcDescontada gives 4, but 17 with tcSimples gives 7, as does
    // a portfolio that is not listed or not a number.
    switch (LerInteiro(titulo.Carteira()).value_or(0)) {
    case 11: propria = caracteristica != tcVendor; break;
    case 12: propria = caracteristica == tcSimples; break;
    case 17: propria = caracteristica != tcSimples && caracteristica != tcVendor; break;
    case 31:
    case 51: propria = true; break;
    }
    return propria ? CodigoDe(caracteristicas, caracteristica) : "7";
}

const char* CodigoDoDesconto(const TVEVaTitulo& titulo)
{
    // The amount decides before the date, so a date left on a title without a discount does not
    // announce one.
    if (titulo.ValorDesconto <= 0)
        return "0";
    return titulo.DataDesconto.isValid() ? "1" : "3";
}

// The bank counts up to five days as working days, and more as calendar days.
const char* CodigoDoProtesto(int dias)
{
    // Zero means no protest and must be tested first, or it would pass for working days. So 0
    // gives 3, 5 gives 2 and 6 gives 1.
    if (dias == 0)
        return "3";
    return dias > 5 ? "1" : "2";
}

Registro SegmentoP(Registro registro, const TVEVaCedente& cedente, const TVEVaTitulo& titulo,
                   const QString& nossoNumero)
{
    // A kind outside the table yields an empty code, and positions 107 and 108 then carry the
    // title's own text.
    const char* const especie = CodigoDe(especies, titulo.Especie());
    registro.ComZeros(18, 22, cedente.Agencia())
        .ComZeros(23, 23, cedente.AgenciaDigito)
        .ComZeros(24, 35, cedente.Conta())
        .ComZeros(36, 36, cedente.ContaDigito)
        .Texto(38, 57, nossoNumero)
        .Literal(58, CodigoDaCarteira(titulo))
        .Literal(59, "1")
        .Numero(60, 60, cedente.TipoDocumento, "tipo de documento")
        .Literal(61, CodigoDe(emissaoEDistribuicao, cedente.ResponEmissao))
        .Texto(63, 77, titulo.NumeroDocumento)
        .Data(78, 85, titulo.Vencimento)
        .Valor(86, 100, titulo.ValorDocumento, "valor do documento")
        .Zeros(101, 105)
        .Texto(107, 108, *especie ? QAnyStringView(especie) : QAnyStringView(titulo.Especie()))
        .Literal(109, titulo.Aceite == atSim ? "A" : "N")
        .Data(110, 117, titulo.DataDocumento)
        .Texto(196, 220, titulo.SeuNumero);
    // Interest and discount each go in as a code with its date, the code chosen from the title's
    // values beforehand.
    EscreverEncargos240(registro, titulo, {CodigoDeJuros240(titulo), titulo.DataMoraJuros},
                        {CodigoDoDesconto(titulo), titulo.DataDesconto});
    const int dias = titulo.DiasAteOProtesto();
    return EscreverProtesto240(registro, CodigoDoProtesto(dias), dias)
        .Zeros(224, 227)
        .Literal(228, "09")
        .Zeros(230, 239);
}

const char* TipoDoAvalista(const TVEVaSacadoAvalista& avalista)
{
    // A guarantor marked as a company is 2 even without a document; for the others, an empty
    // document means that there is no guarantor, hence 0.
    if (avalista.Pessoa == pJuridica)
        return "2";
    return avalista.CNPJCPF.isEmpty() ? "0" : "1";
}

Registro SegmentoR(Registro registro, const TVEVaTitulo& titulo)
{
    registro.Zeros(18, 65);
    // Code, date and value cover 66 to 89 exactly, and the other branch fills the same stretch
    // with zeros.
    if (titulo.PercentualMulta > 0)
        registro.Literal(66, "2").Data(67, 74, titulo.InicioDaMulta()).Valor(75, 89, titulo.PercentualMulta, "multa");
    else
        registro.Zeros(66, 89);
    return registro.Zeros(200, 240);
}

void CopiarConta(const LinhaDeRetorno& cabecalho, TVEVaCedente& cedente)
{
    // Reading it as an integer drops the zeros that filled the field: 001234567 becomes 1234567,
    // seven digits long. Kept as text, every agreement would count as nine digits and the choices
    // made by its length would go wrong.
    cedente.Convenio = QString::number(cabecalho.Inteiro(33, 41));
    cedente.SetAgencia(cabecalho.Aparado(53, 57));
    cedente.AgenciaDigito = cabecalho.Letra(58);
    cedente.SetConta(cabecalho.Aparado(59, 70));
    cedente.ContaDigito = cabecalho.Letra(71);
}

} // namespace

void TVEVaBancoBrasil::GerarRegistroHeader240(Remessa& remessa) const
{
    // The list must hold at least one title. The first one's portfolio speaks for the whole batch
    // in both headers.
    const QString& carteira = Boleto().ListadeBoletos.front().Carteira();
    remessa.Adicionar(CabecalhoDoArquivo(*this, carteira, remessa));
    remessa.Adicionar(CabecalhoDoLote(*this, carteira, remessa));
}

QString TVEVaBancoBrasil::NossoNumero240(const TVEVaTitulo& titulo) const
{
    const bool carteiraDoBanco = CarteiraNumeradaPeloBanco(titulo.Carteira());
    // An empty number counts as all zeros too, since both sides are then 0.
    const bool semNumero = titulo.NossoNumero().count('0') == titulo.NossoNumero().size();
    // All three conditions are needed: a title that already has a number keeps it, even in a
    // portfolio that the bank numbers. The twenty zeros fill 38 to 57.
    if (carteiraDoBanco && semNumero && Cedente().ResponEmissao != tbCliEmite)
        return QString(20, '0'); // the bank numbers the title
    return MontarCampoNossoNumero(titulo).remove('-');
}

void TVEVaBancoBrasil::GerarRegistroTransacao240(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    // An occurrence without a command in the table goes out as 01. The three segments share the
    // code, as they describe one title.
    const QLatin1StringView movimento(CodigoDe(movimentos, titulo.OcorrenciaOriginal.Tipo, "01"));
    const TVEVaSacado& sacado = titulo.Sacado;
    const SacadoDoSegmentoQ formato{.tipoDoSacado = sacado.Pessoa == pJuridica ? "2" : "1",
                                    .tipoDoAvalista = TipoDoAvalista(sacado.SacadoAvalista)};
    remessa.Adicionar(SegmentoP(remessa.Segmento('P', movimento), Cedente(), titulo, NossoNumero240(titulo)));
    remessa.Adicionar(SegmentoQ240(remessa.Segmento('Q', movimento), sacado, formato));
    remessa.Adicionar(SegmentoR(remessa.Segmento('R', movimento), titulo));
}

void TVEVaBancoBrasil::GerarRegistroTrailler240(Remessa& remessa) const
{
    // The batch closes before the file, the reverse of the order in which the headers opened them.
    remessa.Adicionar(TrailerDoLote240(remessa).Zeros(24, 115));
    remessa.Adicionar(TrailerDoArquivo240(remessa));
}

void TVEVaBancoBrasil::LerRetorno240(Retorno& retorno) const
{
    // The header comes before the segments: CopiarConta sets the agreement of the Cedente it is
    // given, and LerNossoNumero240 picks its positions by the agreement's length.
    LerCabecalho240(retorno, CopiarConta);
    retorno.LerSegmentos([&](const auto& linha, auto& titulo) { LerSegmentoT(retorno, linha, titulo); },
                         LerSegmentoUPadrao);
}

// From position 38: 17 digits, or else 11 that end in the sequence, and their check digit.
void TVEVaBancoBrasil::LerNossoNumero240(const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    // A seven-digit agreement takes 38 to 44, which leaves the title's ten digits at 45 to 54. For
    // shorter ones, a composed number of 11 digits and its check digit leave blanks before 54, and
    // so fail the all-digits test that a free number passes. From 12345600789 under agreement
    // 123456, the last five digits, 00789, are kept.
    if (Convenio().size() >= 7)
        titulo.SetNossoNumero(linha.Texto(45, 54));
    else if (SoDigitos(linha.Texto(38, 54)))
        titulo.SetNossoNumeroSemLimite(linha.Texto(38, 54));
    else
        titulo.SetNossoNumero(linha.Texto(38, 48).right(DigitosDaSequencia()));
}

void TVEVaBancoBrasil::LerSegmentoT(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoSegmentoT);
    // Set before the number, because CalcularTamMaximoNossoNumero raises when the portfolio is
    // empty.
    titulo.SetCarteira(linha.Letra(58));
    LerNossoNumero240(linha, titulo);

    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(16, 17)));
    // Five reasons of two characters stand side by side, from 214-215 to 222-223; blank pairs are
    // skipped.
    for (int de = 214; de <= 222; de += 2) {
        if (!linha.Aparado(de, de + 1).isEmpty())
            retorno.AnotarMotivo(titulo, linha.Texto(de, de + 1));
    }
    // Has to come after LerNossoNumero240, whose result stands in for a blank document number.
    if (titulo.NumeroDocumento.trimmed().isEmpty())
        titulo.NumeroDocumento = titulo.NossoNumero();
}

} // namespace velvora::boleto
