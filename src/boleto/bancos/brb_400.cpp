// BRB's CNAB 400: a short header and a record for each title, and the return.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/brb.h"
#include "boleto/boleto.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Writes BRB's 400-column remittance and reads its return back into titles. The header announces
// how many records follow, and each title then becomes one fixed-column record whose account block
// is the one the header carries. The nosso número in that record is the printed field, cut from
// the ASBACE key by the slip's code, so slip and file agree. On the way back a column table fills
// the plain fields, and the occurrence and the nosso número are set after it.
constexpr Especie especies[] = {{u"DM", "21"}, {u"NP", "22"}, {u"RC", "25"}, {u"DP", "31"}};

constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "1"}, {pJuridica, "2"}, {pOutras, "9"}};

// Columns count from 1 and include both ends. The width follows the member's kind: dates take
// eight columns (111 to 118) and amounts thirteen (157 to 169), so a moved range must keep its
// width.
constexpr CampoDeRetorno camposDoDetalhe[] = {
    {93, 105, &TVEVaTitulo::SeuNumero},        {129, 140, &TVEVaTitulo::NumeroDocumento},
    {111, 118, &TVEVaTitulo::DataOcorrencia},  {149, 156, &TVEVaTitulo::Vencimento},
    {157, 169, &TVEVaTitulo::ValorDocumento},  {180, 192, &TVEVaTitulo::ValorDespesaCobranca},
    {206, 218, &TVEVaTitulo::ValorMoraJuros},  {219, 231, &TVEVaTitulo::ValorIOF},
    {232, 244, &TVEVaTitulo::ValorAbatimento}, {245, 257, &TVEVaTitulo::ValorDesconto},
    {258, 270, &TVEVaTitulo::ValorRecebido},   {284, 296, &TVEVaTitulo::ValorOutrosCreditos},
    {300, 307, &TVEVaTitulo::DataBaixa},
};

QString Conta(const TVEVaCedente& cedente)
{
    // Ten characters, which fill columns 10 to 19 of the header and 3 to 12 of each detail. Agency
    // 58, account 12345 and digit 6 give "0580123456".
    return AjustarZeros(SomenteNumeros(cedente.Agencia()), 3) + AjustarZeros(SomenteNumeros(cedente.Conta()), 6) +
           AjustarZeros(cedente.ContaDigito, 1);
}

// Modalities 1 and 2 are the ones whose numbers the issuer gives.
bool NumeroDoCedente(const TVEVaCedente& cedente)
{
    // A modality that is empty or no number counts as 1. An empty one therefore leads to
    // MontarCampoNossoNumero, which raises, and not to a record with twelve zeros.
    const qint64 modalidade = LerInteiro(cedente.Modalidade.trimmed()).value_or(1);
    return modalidade == 1 || modalidade == 2;
}

} // namespace

void TVEVaBancoBRB::GerarRegistroHeader400(Remessa& remessa) const
{
    constexpr int largura = 39;
    // The record count includes the header itself: three titles give 4. Its field ends at column
    // 39, which is the whole width of this record.
    remessa.AdicionarCurto(Registro(largura)
                               .Literal(1, "DCB001075")
                               .Literal(10, Conta(Cedente()))
                               .AnoMesDia(20, 27, remessa.GeradaEm.date())
                               .Literal(28, FormatarHora(remessa.GeradaEm.time(), u"hhnnss"))
                               .Numero(34, 39, qint64(Boleto().ListadeBoletos.size()) + 1, "número de registros"));
}

void TVEVaBancoBRB::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const TVEVaSacado& sacado = titulo.Sacado;
    // These flags only choose the codes further down; the amounts are written in either case, so a
    // code and its amount have to stay in step.
    const bool juros = titulo.ValorMoraJuros > 0;
    const bool multa = titulo.PercentualMulta > 0;
    const bool desconto = titulo.ValorDesconto > 0;
    Registro detalhe(400);
    // Some literals span several fields: the one at 147 is eleven characters long, with the bank
    // as "070" in its middle, and ends at column 157. An especie is trimmed and raised before the
    // lookup, so "dm " finds "21", and one that the table lacks becomes "39". The field at 210
    // takes exactly twelve characters, either the printed nosso número or twelve zeros when the
    // modality is not 1 or 2.
    detalhe.Literal(1, "01")
        .Literal(3, remessa.UmaVez<Conta>(cedente))
        .Digitos(13, 26, sacado.CNPJCPF, Lado::Direita, ' ')
        .Texto(27, 61, sacado.NomeSacado)
        .Texto(62, 96, {sacado.Logradouro, u", ", sacado.Numero, u" ", sacado.Complemento})
        .Texto(97, 111, sacado.Cidade)
        .Texto(112, 113, sacado.UF)
        .Digitos(114, 121, sacado.CEP, Lado::Direita, '0')
        .Literal(122, CodigoDe(pessoas, sacado.Pessoa))
        .Texto(123, 135, titulo.SeuNumero)
        .Texto(136, 136, cedente.Modalidade.trimmed())
        .Data(137, 144, titulo.DataDocumento)
        .Literal(145, CodigoDe(especies, titulo.Especie().trimmed().toUpper(), "39"))
        .Literal(147, "0002" + NumeroComTresDigitos() + "0050")
        .Data(188, 195, titulo.Vencimento)
        .Valor(196, 209, titulo.ValorDocumento, "valor do documento")
        .Exato(210, 221, NumeroDoCedente(cedente) ? MontarCampoNossoNumero(titulo) : QString(12, '0'), "nosso número")
        .Literal(222, juros ? "50" : "00")
        .Valor(224, 237, titulo.ValorMoraJuros, "juros de mora")
        .Valor(238, 251, titulo.ValorAbatimento, "abatimento")
        .Literal(252, desconto ? "53" : "00")
        .Literal(254, desconto ? FormatarData(titulo.DataDesconto, u"ddmmyyyy") : "00000000")
        .Valor(262, 275, titulo.ValorDesconto, "desconto")
        .Literal(276, juros ? "0101" : "0000")
        .Literal(280, multa ? "0301" : "0000")
        .Valor(284, 288, titulo.PercentualMulta, "percentual de multa")
        .Texto(289, 328, cedente.Nome);
    remessa.Adicionar(detalhe.EmMaiusculas());
}

void TVEVaBancoBRB::GerarRegistroTrailler400(Remessa&) const {}

void TVEVaBancoBRB::LerRetorno400(Retorno& retorno) const
{
    retorno.DataArquivo = retorno.Cabecalho().Data(95, 102);
    retorno.LerDetalhes("1", [&](const auto& linha, auto& titulo) { LerDetalhe400(linha, titulo); });
}

void TVEVaBancoBRB::LerDetalhe400(const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoDetalhe);
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(109, 110)));
    // These are the twelve characters of the printed field, kept whole. SequenciaDoTitulo later
    // takes the title's own number out of them: "100012307045" has "070" after its seventh digit,
    // so the sequence is 000123.
    titulo.SetNossoNumero(linha.Texto(71, 82));
}

} // namespace velvora::boleto
