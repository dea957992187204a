// Caixa SICOB's CNAB 240: one batch with segments P, Q and R for each title, and the return's segments T and U.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/caixa_sicob.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab240.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// The segments P, Q and R of a title share this code, and a kind missing here goes out as "01".
// CNAB 400 has its own table because the numbers differ: cancelling a discount is "08" here and
// "32" there.
constexpr Comando comandos[] = {
    {toRemessaBaixar, "02"},           {toRemessaConcederAbatimento, "04"},        {toRemessaCancelarAbatimento, "05"},
    {toRemessaConcederDesconto, "07"}, {toRemessaCancelarDesconto, "08"},          {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},        {toRemessaCancelarInstrucaoProtesto, "10"}, {toRemessaDispensarJuros, "31"},
};

// The two characters fill columns 61 and 62 at once, so a longer entry would run into the document
// number at 63.
constexpr Codificado<TVEVaResponEmissao> emissoes[] = {
    {tbCliEmite, "22"}, {tbBancoEmite, "11"}, {tbBancoReemite, "41"}, {tbBancoNaoReemite, "52"}};

// A kind that is not listed is written as "99". The codes belong to this layout: "DM" is "02" here
// but "01" in CNAB 400.
constexpr Especie especies[] = {
    {u"CH", "01"},  {u"DM", "02"},  {u"DMI", "03"}, {u"DS", "04"},  {u"DSI", "05"}, {u"DR", "06"},
    {u"LC", "07"},  {u"NCC", "08"}, {u"NCE", "09"}, {u"NCI", "10"}, {u"NCR", "11"}, {u"NP", "12"},
    {u"NPR", "13"}, {u"TM", "14"},  {u"TS", "15"},  {u"NS", "16"},  {u"RC", "17"},  {u"FAT", "18"},
    {u"ND", "19"},  {u"AP", "20"},  {u"ME", "21"},  {u"PC", "22"},
};

// Columns count from 1 and include both ends, so {82, 96} is a field of fifteen. LerRetorno240
// reads the nosso número, occurrence, reason and due date by itself.
constexpr CampoDeRetorno camposDoSegmentoT[] = {
    {59, 69, &TVEVaTitulo::SeuNumero},
    {106, 130, &TVEVaTitulo::NumeroDocumento},
    {82, 96, &TVEVaTitulo::ValorDocumento},
    {199, 213, &TVEVaTitulo::ValorDespesaCobranca},
};

// Amounts take fifteen columns and dates eight. Columns 93 to 107 are not read.
constexpr CampoDeRetorno camposDoSegmentoU[] = {
    {18, 32, &TVEVaTitulo::ValorMoraJuros},        {33, 47, &TVEVaTitulo::ValorDesconto},
    {48, 62, &TVEVaTitulo::ValorAbatimento},       {63, 77, &TVEVaTitulo::ValorIOF},
    {78, 92, &TVEVaTitulo::ValorRecebido},         {108, 122, &TVEVaTitulo::ValorOutrasDespesas},
    {123, 137, &TVEVaTitulo::ValorOutrosCreditos}, {138, 145, &TVEVaTitulo::DataOcorrencia},
    {146, 153, &TVEVaTitulo::DataCredito},
};

// The issuer code, in its eleven digits, zero-filled on the left where it is shorter.
QString CodigoEmOnze(const TVEVaCedente& cedente)
{
    // right(11) cuts a longer code on the left but adds nothing to a shorter one; the zeros come
    // from ComZeros in the two headers.
    return SomenteNumeros(cedente.CodigoCedente).right(11);
}

// Keeps the last eight characters, and ComZeros fills the twelve columns: "12345678" becomes
// "000012345678". In the file header the eight land on 63 to 70, where LerRetorno240 looks for
// them.
QString CodigoEmDoze(const TVEVaCedente& cedente)
{
    return cedente.CodigoCedente.right(8);
}

// Depends on the issuer alone, so UmaVez can take it as a template argument and the agency is not
// stripped again for each title.
QString AgenciaEmDigitos(const TVEVaCedente& cedente)
{
    return SomenteNumeros(cedente.Agencia());
}

} // namespace

void TVEVaCaixaEconomicaSICOB::GerarRegistroHeader240(Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    // Needed only for the signature of CalcularDVCedente, whose result no title changes. The list
    // must hold a title, since front() needs an element.
    const TVEVaTitulo& primeiro = Boleto().ListadeBoletos.front();
    const QString agencia = SomenteNumeros(cedente.Agencia());
    remessa.Adicionar(CabecalhoDeArquivo240(*this, remessa, cedente.Nome)
                          .Digitos(33, 36, cedente.Agencia().right(4))
                          .ComZeros(37, 47, CodigoEmOnze(cedente))
                          .Literal(48, CalcularDVCedente(primeiro, true))
                          .ComZeros(53, 57, agencia)
                          .ComZeros(58, 58, cedente.AgenciaDigito)
                          .ComZeros(59, 70, CodigoEmDoze(cedente))
                          .Literal(71, CalcularDVCedente(primeiro, false))
                          .Literal(72, CalcularDVAgenciaConta(true))
                          .Literal(152, FormatarHora(remessa.GeradaEm.time(), u"hhnnss"))
                          .Numero(158, 163, remessa.Numero, "número da remessa")
                          .Literal(164, "03000000")
                          .Texto(192, 211, "REMESSA-PRODUCAO"));
    // The issuer's fields repeat those of the file header one column further right, from the
    // agency (33 there, 34 here) to the last digit (72 there, 73 here), so a change to one record
    // usually has a twin in the other.
    remessa.Adicionar(CabecalhoDoLote240(*this, remessa)
                          .Literal(14, "020")
                          .Digitos(34, 37, cedente.Agencia().right(4))
                          .ComZeros(38, 48, CodigoEmOnze(cedente))
                          .Literal(49, CalcularDVCedente(primeiro, true))
                          .ComZeros(54, 58, agencia)
                          .ComZeros(59, 59, cedente.AgenciaDigito)
                          .ComZeros(60, 71, CodigoEmDoze(cedente))
                          .Literal(72, CalcularDVCedente(primeiro, false))
                          .Literal(73, CalcularDVAgenciaConta(true))
                          .Numero(184, 191, remessa.Numero, "número da remessa")
                          .Zeros(200, 207));
}

void TVEVaCaixaEconomicaSICOB::GerarRegistroTransacao240(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const QLatin1StringView movimento(CodigoDe(comandos, titulo.OcorrenciaOriginal.Tipo, "01"));
    // The write-off date counts only when it is after the due date. Due on 10 March and written
    // off on 25 March gives "1" and 15 days; the same day for both, or no date, gives "2" and 0.
    const bool baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > titulo.Vencimento;
    const bool multa = titulo.PercentualMulta > 0;
    // Formatted once, because the number and its check digit at 47 to 57 both come from this text.
    const QString numero = FormataNossoNumero(titulo);

    Registro segmentoP = remessa.Segmento('P', movimento);
    // The values under UmaVez are the same for all titles, so they are worked out once a file. It
    // takes a member without arguments, which is why DigitoDoCodigoDoCedente wraps the call with
    // false.
    segmentoP.ComZeros(18, 22, remessa.UmaVez<AgenciaEmDigitos>(cedente))
        .ComZeros(23, 23, cedente.AgenciaDigito)
        .ComZeros(24, 35, remessa.UmaVez<CodigoEmDoze>(cedente))
        .Literal(36, remessa.UmaVez<&TVEVaCaixaEconomicaSICOB::DigitoDoCodigoDoCedente>(*this))
        .Literal(37, CalcularDVAgenciaConta(false))
        .ComZeros(47, 57, numero + DigitoDoFormatado(numero))
        .Literal(58, "112")
        .Literal(61, CodigoDe(emissoes, cedente.ResponEmissao))
        .Texto(63, 73, titulo.NumeroDocumento)
        .Data(78, 85, titulo.Vencimento)
        .Valor(86, 100, titulo.ValorDocumento, "valor do documento")
        .Zeros(101, 106)
        .Literal(107, CodigoDe(especies, QStringView(titulo.Especie()), "99"))
        .Literal(109, titulo.Aceite == atSim ? "A" : "N")
        .Data(110, 117, titulo.DataDocumento);
    EscreverEncargos240(segmentoP, titulo, {titulo.ValorMoraJuros > 0 ? "1" : "0", titulo.InicioDaMulta()},
                        {titulo.ValorDesconto > 0 ? "1" : "0", titulo.DataDesconto});
    // A blank SeuNumero is replaced by the document number, so the field at 196 still identifies
    // the title.
    EscreverProtesto240(segmentoP, CodigoDeProtesto240(titulo), titulo.DiasAteOProtesto())
        .Texto(196, 220, titulo.SeuNumero.trimmed().isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero)
        .Literal(224, baixa ? "1" : "2")
        .Numero(225, 227, baixa ? titulo.Vencimento.daysTo(titulo.DataBaixa) : 0, "dias para baixa")
        .Literal(228, "09");
    remessa.Adicionar(segmentoP);

    // The guarantor's kind is the payer's, as the bank reads it.
    const char* tipo = TipoDePessoa240(titulo.Sacado.Pessoa);
    remessa.Adicionar(SegmentoQ240(remessa.Segmento('Q', movimento), titulo.Sacado,
                                   {.tipoDoSacado = tipo, .tipoDoAvalista = tipo, .bancoCorrespondente = false}));

    // Segment R is written even without a fine, with code "0" and a zero date, so a title yields
    // three records in either case.
    remessa.Adicionar(remessa.Segmento('R', movimento)
                          .Literal(66, multa ? "2" : "0")
                          .DataOuZeros(67, 74, multa ? titulo.InicioDaMulta() : QDate())
                          .Valor(75, 89, titulo.PercentualMulta, "percentual de multa"));
}

void TVEVaCaixaEconomicaSICOB::GerarRegistroTrailler240(Remessa& remessa) const
{
    // The batch must be closed before the file is.
    remessa.Adicionar(TrailerDoLote240(remessa).Zeros(24, 46).Zeros(70, 92));
    remessa.Adicionar(TrailerDoArquivo240(remessa));
}

void TVEVaCaixaEconomicaSICOB::LerRetorno240(Retorno& retorno) const
{
    // The bank is checked before any column is interpreted, so the issuer is not overwritten from
    // another bank's file.
    retorno.ExigirBanco();
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    const LinhaDeRetorno& lote = retorno.Linhas().at(1);
    retorno.DataArquivo = cabecalho.Data(144, 151);
    retorno.NumeroArquivo = int(cabecalho.Inteiro(158, 163));
    // Zeros mean that the file gives no credit date; DataCreditoLanc then keeps the value it had.
    if (lote.Inteiro(200, 207) != 0)
        retorno.DataCreditoLanc = lote.Data(200, 207);

    const QString agencia = cabecalho.Aparado(53, 57);
    const QString conta = cabecalho.Aparado(63, 70);
    const TVEVaPessoa tipo = lote.Inteiro(18, 18) == 1 ? pFisica : pJuridica;
    // The registration field has fifteen columns, 19 to 33. A company's number is the last
    // fourteen of them and a person's the last eleven.
    const QString inscricao = tipo == pJuridica ? lote.Aparado(19, 33).right(14) : lote.Aparado(23, 33).right(11);
    // Either the issuer is overwritten from the file, or the file must agree with the issuer on
    // registration, agency and account. TipoInscricao comes from the file even in the second case.
    if (retorno.CopiaCedente()) {
        TVEVaCedente& cedente = retorno.Cedente();
        cedente.Nome = cabecalho.Aparado(73, 102);
        retorno.CopiarInscricao(tipo, inscricao);
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = "0";
        cedente.SetConta(conta);
        cedente.ContaDigito = cabecalho.Texto(72, 72);
    } else {
        retorno.Cedente().TipoInscricao = tipo;
        retorno.ExigirInscricao(inscricao);
        retorno.ExigirConta(agencia, conta);
    }

    retorno.LerSegmentos(
        Retorno::Segmento::SoLetra,
        [&](const LinhaDeRetorno& linha, TVEVaTitulo& titulo) {
            linha.Preencher(titulo, camposDoSegmentoT);
            // The number with its prefix, as the remittance wrote it before its digit.
            titulo.SetNossoNumeroSemLimite(linha.Texto(47, 56));
            // The kind is set before AnotarMotivo receives the title, because reasons are grouped
            // by occurrence kind.
            titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(16, 17)));
            // Blank and "00" both mean that no reason was given.
            if (const QString motivo = linha.Aparado(214, 215); !motivo.isEmpty() && motivo != "00")
                retorno.AnotarMotivo(titulo, linha.Texto(214, 215));
            titulo.Vencimento = linha.Data(74, 81);
        },
        [](const LinhaDeRetorno& linha, TVEVaTitulo& titulo) { linha.Preencher(titulo, camposDoSegmentoU); });
}

} // namespace velvora::boleto
