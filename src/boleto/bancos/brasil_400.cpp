// Banco do Brasil's CNAB 400: a detail and a fine record for each title. Agreements of seven digits
// have a detail of their own (type 7), which differs from type 1 up to position 101.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/brasil.h"
#include "boleto/cedente.h"
#include "boleto/cnab/cnab400.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Writes the CNAB 400 remittance and reads its return. Whether the agreement has seven digits or
// more decides the detail's type and its positions up to 101, and the writing and reading sides
// both ask this of Convenio(). IdentificarTitulo400 writes that varying part,
// GerarRegistroTransacao400 completes the record with the common fields, and a fine record
// follows. In the return, LerDetalhe400 fills the common fields from a table and picks the varying
// ones by the same test.
constexpr Comando comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaAlterarControleParticipante, "07"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "10"},
    {toRemessaCancelarInstrucaoProtesto, "10"},
    {toRemessaDispensarJuros, "11"},
    {toRemessaAlterarNomeEnderecoSacado, "12"},
    {toRemessaOutrasOcorrencias, "31"},
    {toRemessaCancelarDesconto, "32"},
    {toRemessaAlterarModalidade, "40"},
};

// These codes are not those of the CNAB 240: DS is 12 here and 04 there, where 12 means NP. The
// tables cannot be shared.
constexpr Especie especies[] = {
    {u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"RC", "05"}, {u"LC", "08"}, {u"DS", "12"}, {u"ND", "13"},
};

// Each text fills the five positions from 102 to 106, and is sent for portfolios 11 and 17 alone.
constexpr Codificado<TVEVaCaracTitulo> tiposDeCobranca[] = {
    {tcVinculada, "02VIN"},
    {tcDescontada, "04DSC"},
    {tcVendor, "08VDR"},
};

constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "01"}, {pJuridica, "02"}, {pOutras, "00"}};

// Lists only the fields that both detail types keep in the same place; SeuNumero, the nosso número
// and the reason move with the type and are read in LerDetalhe400.
constexpr CampoDeRetorno camposDoDetalhe[] = {
    {111, 116, &TVEVaTitulo::DataOcorrencia},      {117, 126, &TVEVaTitulo::NumeroDocumento},
    {147, 152, &TVEVaTitulo::Vencimento},          {153, 165, &TVEVaTitulo::ValorDocumento},
    {176, 181, &TVEVaTitulo::DataCredito},         {182, 188, &TVEVaTitulo::ValorDespesaCobranca},
    {189, 201, &TVEVaTitulo::ValorOutrasDespesas}, {215, 227, &TVEVaTitulo::ValorIOF},
    {228, 240, &TVEVaTitulo::ValorAbatimento},     {241, 253, &TVEVaTitulo::ValorDesconto},
    {254, 266, &TVEVaTitulo::ValorRecebido},       {267, 279, &TVEVaTitulo::ValorMoraJuros},
    {280, 292, &TVEVaTitulo::ValorOutrosCreditos},
};

// The account's last eight digits, filled with zeros.
QString ContaEmOito(const TVEVaCedente& cedente)
{
    // 12345 becomes 00012345, while a twelve-digit 000012345678 loses its front and becomes
    // 12345678.
    return ZerosEsquerda(cedente.Conta(), 8).right(8);
}

void IdentificarConta(Registro& registro, int de, const TVEVaCedente& cedente, const QString& contaEmOito)
{
    // Ten positions in a row: the branch's digit, the account's eight and its own digit. That is
    // 31 to 40 in the header, where CopiarCedente reads them back, and 22 to 31 in the detail.
    registro.Texto(de, de, cedente.AgenciaDigito)
        .Exato(de + 1, de + 8, contaEmOito, "conta")
        .Texto(de + 9, de + 9, cedente.ContaDigito);
}

bool NumeradoPeloBanco(const TVEVaTitulo& titulo, const TVEVaCedente& cedente)
{
    const std::optional<qint64> carteira = LerInteiro(titulo.Carteira());
    if (!carteira)
        throw ErroDeCampo("A carteira \"" + titulo.Carteira() + "\" não é um número.");
    // In these three the bank numbers whoever issues the slip; in 12, 15 and 17 only when the
    // client does not. Unlike NossoNumero240, this does not look at the title's own number, which
    // is replaced by zeros.
    if (carteira == 11 || carteira == 31 || carteira == 51)
        return true;
    return (carteira == 12 || carteira == 15 || carteira == 17) && cedente.ResponEmissao != tbCliEmite;
}

// Protests on the 3rd, 4th and 5th day have instruction codes of their own; 06 takes a day count.
bool ProtestoPedeDias(int dias)
{
    // Both the instruction code and the count at 392 rest on this test, so that code 06 and its
    // days go out together.
    return dias != 0 && (dias < 3 || dias > 5);
}

void EscreverInstrucoes(Registro& detalhe, const TVEVaTitulo& titulo)
{
    constexpr int protestarEmDias = 6;
    constexpr int naoProtestar = 7;

    const int dias = titulo.DiasAteOProtesto();
    // No protest gives 07, 3 to 5 days give 03 to 05, and any other count, such as 10, gives 06.
    const int codigo = dias == 0 ? naoProtestar : ProtestoPedeDias(dias) ? protestarEmDias : dias;
    const QString primeira = ZerosEsquerda(codigo, 2);
    const QString pedida = AjustarZeros(titulo.Instrucao1, 2);
    // The protest takes the first place, so a different instruction asked for there moves to the
    // second, ahead of Instrucao2. With 10 days and Instrucao1 at 01, the record carries 06 and
    // 01. Zero or a repeat of the protest code is not moved.
    const bool deslocada = dias != 0 && pedida != "00" && pedida != primeira;
    detalhe.Literal(157, primeira).ComZeros(159, 160, deslocada ? pedida : titulo.Instrucao2.trimmed());
}

QString DataDoDesconto(const TVEVaTitulo& titulo)
{
    if (titulo.ValorDesconto <= 0)
        return QStringLiteral("000000");
    // An unset QDate sorts before every valid one, so it fails this comparison and falls to the
    // daily discount below.
    if (titulo.DataDesconto > QDate(2000, 1, 1))
        return FormatarData(titulo.DataDesconto, u"ddmmyy");
    return QStringLiteral("777777"); // a discount for each day of advance
}

void EscreverSacado(Registro& detalhe, const TVEVaSacado& sacado)
{
    // Returns a view into the payer's own text, without a copy, so the payer must outlive the call
    // that writes the address.
    const auto aparado = [](const QString& texto) { return QStringView(texto).trimmed(); };
    EscreverSacado400(
        detalhe, sacado,
        {.tipo = CodigoDe(pessoas, sacado.Pessoa),
         .larguraDoNome = 37,
         .endereco = {aparado(sacado.Logradouro), u", ", aparado(sacado.Numero), u", ", aparado(sacado.Complemento)}})
        .Texto(315, 326, aparado(sacado.Bairro))
        .Digitos(327, 334, sacado.CEP, Lado::Esquerda, ' ')
        .Texto(335, 349, aparado(sacado.Cidade))
        .Texto(350, 351, sacado.UF);
}

Registro RegistroDeMulta(const TVEVaTitulo& titulo)
{
    // Titles without a fine get this record as well, with 9 in place of 2, zeros for the date and
    // the percentage as it stands.
    const bool temMulta = titulo.PercentualMulta > 0;
    return Registro(400)
        .Literal(1, "599")
        .Literal(4, temMulta ? "2" : "9")
        .DataOuZeros(5, 10, temMulta ? titulo.InicioDaMulta() : QDate())
        .Valor(11, 22, titulo.PercentualMulta, "multa");
}

void CopiarCedente(const LinhaDeRetorno& cabecalho, const QString& convenio, TVEVaCedente& cedente)
{
    cedente.Nome = cabecalho.Aparado(47, 76);
    cedente.SetAgencia(cabecalho.Aparado(27, 30));
    cedente.AgenciaDigito = cabecalho.Letra(31);
    cedente.SetConta(cabecalho.Aparado(32, 39));
    cedente.ContaDigito = cabecalho.Letra(40);
    // The caller passes the agreement because its place in the header depends on its length; it
    // serves as the issuer's code too.
    cedente.CodigoCedente = cedente.Convenio = convenio;
}

} // namespace

void TVEVaBancoBrasil::GerarRegistroHeader400(Remessa& remessa) const
{
    const bool convenioLongo = Convenio().size() >= 7;
    Registro registro = CabecalhoDeRemessa400(*this, remessa);
    registro.Exato(27, 30, ZerosEsquerda(Cedente().Agencia(), 4).right(4), "agência");
    IdentificarConta(registro, 31, Cedente(), ContaEmOito(Cedente()));
    // A long agreement does not fit these six positions, so they stay zero and it goes to 130 to
    // 136 instead.
    registro.ComZeros(41, 46, convenioLongo ? QString() : Convenio())
        .Numero(101, 107, remessa.Numero, "número da remessa");
    if (convenioLongo)
        registro.Exato(130, 136, Convenio(), "convênio");
    // Capitals and plain letters are applied last, over the whole record, so no field has to see
    // to them itself.
    remessa.AdicionarNumerado(registro.EmMaiusculas().SemAcentos());
}

Registro TVEVaBancoBrasil::IdentificarTitulo400(const TVEVaTitulo& titulo, const Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const QString convenio = Convenio();
    const bool convenioLongo = convenio.size() >= 7;
    const bool doBanco = NumeradoPeloBanco(titulo, cedente);
    // The zeros must match the width of the field they replace: 17 for 64 to 80, or 11 and a blank
    // where the check digit would stand for 63 to 74.
    const QString numero = !doBanco        ? NossoNumero400(titulo)
                           : convenioLongo ? QStringLiteral("00000000000000000")
                                           : QStringLiteral("00000000000 ");

    Registro detalhe(400);
    detalhe.Literal(1, convenioLongo ? "7" : "1")
        .Literal(2, cedente.TipoInscricao == pFisica ? "01" : "02")
        .Digitos(4, 17, cedente.DigitosDoCNPJCPF())
        .ComZeros(18, 21, cedente.Agencia());
    IdentificarConta(detalhe, 22, cedente, remessa.UmaVez<ContaEmOito>(cedente));
    // The agreement takes seven positions here, 32 to 38, against six in type 1, which pushes the
    // fields after it one to the right. The two layouts meet again at 102.
    if (convenioLongo) {
        return detalhe.Exato(32, 38, convenio, "convênio")
            .Texto(39, 63, titulo.SeuNumero)
            .Exato(64, 80, numero, "nosso número")
            .Zeros(81, 84)
            .ComZeros(92, 94, QStringView(cedente.Modalidade).trimmed())
            .Zeros(95, 101);
    }
    return detalhe.ADireita(32, 37, convenio)
        .Texto(38, 62, titulo.SeuNumero)
        .Exato(63, 74, numero, "nosso número")
        .Zeros(75, 78)
        .ComZeros(86, 88, QStringView(cedente.Modalidade).trimmed())
        .Zeros(89, 101);
}

void TVEVaBancoBrasil::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const QString carteira = CarteiraDosArquivos(titulo.Carteira());
    // Compares the two-digit form from CarteiraDosArquivos, not the text typed in the title.
    const bool temTipoDeCobranca = carteira == "11" || carteira == "17";
    Registro detalhe = IdentificarTitulo400(titulo, remessa);
    detalhe.Texto(102, 106, temTipoDeCobranca ? CodigoDe(tiposDeCobranca, Cedente().CaracTitulo) : "")
        .Exato(107, 108, carteira, "carteira")
        .Literal(109, CodigoDe(comandos, titulo.OcorrenciaOriginal.Tipo, "01"))
        .Texto(111, 120, titulo.NumeroDocumento)
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Literal(140, "001")
        .Zeros(143, 146)
        .Literal(148, CodigoDe(especies, titulo.Especie(), "00"))
        .Literal(150, titulo.Aceite == atSim ? "A" : "N")
        .Data(151, 156, titulo.DataDocumento);
    EscreverInstrucoes(detalhe, titulo);
    EscreverValores400(detalhe, titulo, DataDoDesconto(titulo));
    EscreverSacado(detalhe, titulo.Sacado);
    detalhe.Texto(352, 391, titulo.Mensagem.value(0));
    // Between 3 and 5 days the instruction code already tells the day, so the count is left out.
    if (ProtestoPedeDias(titulo.DiasAteOProtesto()))
        detalhe.Numero(392, 393, titulo.DiasAteOProtesto(), "dias para protesto");

    remessa.AdicionarNumerado(detalhe.EmMaiusculas().SemAcentos());
    // Must come right after its detail: nothing written in it names the title it belongs to.
    remessa.AdicionarNumerado(RegistroDeMulta(titulo));
}

QString TVEVaBancoBrasil::NossoNumero400(const TVEVaTitulo& titulo) const
{
    const QString composto = NossoNumeroComposto(titulo);
    // The shorter agreements' 11 digits and the check digit fill the twelve positions from 63 to
    // 74; a seven-digit agreement's 17 digits fill 64 to 80 alone.
    return Convenio().size() >= 7 ? composto : composto + DigitoDoComposto(composto);
}

void TVEVaBancoBrasil::LerRetorno400(Retorno& retorno) const
{
    // Settled before CopiarCedente replaces the agreement, since it also tells where in the header
    // to find the new one: 150 to 156, or 41 to 46.
    const bool convenioLongo = Convenio().size() >= 7;
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    LerCabecalho400(retorno, 101, 107);

    if (retorno.CopiaCedente())
        CopiarCedente(cabecalho, convenioLongo ? cabecalho.Texto(150, 156) : cabecalho.Texto(41, 46),
                      retorno.Cedente());
    else
        retorno.ExigirConta(cabecalho.Texto(27, 30), cabecalho.Texto(32, 39));
    // The longer agreements' details are recognised by two characters, the shorter ones' by the
    // first alone.
    retorno.LerDetalhes(convenioLongo ? "71" : "1",
                        [&](const auto& linha, auto& titulo) { LerDetalhe400(retorno, linha, titulo); });
}

void TVEVaBancoBrasil::LerNossoNumero400(const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    // A seven-digit agreement takes 64 to 70 of the field, so the title's ten digits start at 71.
    // Otherwise 63 to 73 hold the 11 digits, and the check digit at 74 is left out.
    const QString numero = Convenio().size() >= 7 ? linha.Texto(71, 80) : linha.Texto(63, 73);
    // Eleven digits are never a free number, so the maximum to ask for is the ordinary one.
    const bool cabe = numero.size() <= CalcularTamMaximoNossoNumero(titulo.Carteira(), {});
    // With agreement 123456 and portfolio 17 the maximum is 5, so 12345600789 is cut to 00789;
    // with portfolio 16 the maximum is 11 and the number stays whole.
    titulo.SetNossoNumero(cabe ? numero : numero.right(DigitosDaSequencia()));
}

void TVEVaBancoBrasil::LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    const bool convenioLongo = Convenio().size() >= 7;
    linha.Preencher(titulo, camposDoDetalhe);
    titulo.SeuNumero = convenioLongo ? linha.Texto(39, 63) : linha.Texto(38, 62);
    // Has to precede LerNossoNumero400, which asks for the maximum length by portfolio and would
    // raise on an empty one.
    titulo.SetCarteira(linha.Texto(107, 108));
    LerNossoNumero400(linha, titulo);

    const int ocorrencia = int(linha.Inteiro(109, 110));
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
    const bool liquidacao = (ocorrencia >= 5 && ocorrencia <= 8) || ocorrencia == 15 || ocorrencia == 46;
    if (liquidacao) {
        // Occurrence 6 is kept as 06 for the longer agreements and as 6 for the others.
        titulo.CodigoLiquidacao = convenioLongo ? linha.Texto(109, 110) : QString::number(ocorrencia);
        titulo.CodigoLiquidacaoDescricao = titulo.OcorrenciaOriginal.Descricao();
    }
    // Only these occurrences have their reason noted, from 87 and 88 in type 7 or 81 and 82 in
    // type 1.
    if (ocorrencia >= 2 && ocorrencia <= 10)
        retorno.AnotarMotivo(titulo, convenioLongo ? linha.Texto(87, 88) : linha.Texto(81, 82));
}

} // namespace velvora::boleto
