// HSBC's CNAB 240 return. The bank takes no CNAB 240 remittance.
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/hsbc.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab240.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Reads HSBC's 240-position return: the header for the issuer's account, the second line for the
// credit date of the whole file, then the T and U segments of the titles. The account is not
// checked when the issuer is to be copied from the file. A table and the standard U reader fill
// members first, and the lines after them replace or complete what they gave, so the order within
// a segment's reader matters.
constexpr CampoDeRetorno camposDoSegmentoT[] = {
    {59, 73, &TVEVaTitulo::NumeroDocumento},    {74, 81, &TVEVaTitulo::Vencimento},
    {82, 96, &TVEVaTitulo::ValorDocumento},     {199, 213, &TVEVaTitulo::ValorDespesaCobranca},
    {214, 223, &TVEVaTitulo::CodigoLiquidacao},
};

void LerSegmentoU(const LinhaDeRetorno& linha, TVEVaTitulo& titulo)
{
    // Has to run first: the two assignments below replace any value it gave ValorPago and
    // ValorRecebido.
    LerSegmentoUPadrao(linha, titulo);
    // The bank pays 78-92 and credits 93-107.
    titulo.ValorPago = linha.Valor(78, 92);
    titulo.ValorRecebido = linha.Valor(93, 107);
}

} // namespace

void TVEVaBancoHSBC::LerRetorno240(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    // The issuer's code is the account followed by its digit.
    LerCabecalho240(retorno, [](const LinhaDeRetorno& linha, TVEVaCedente& cedente) {
        cedente.SetAgencia(linha.Aparado(53, 57));
        cedente.AgenciaDigito = "0";
        cedente.SetConta(linha.Aparado(59, 70));
        cedente.ContaDigito = linha.Texto(71, 71);
        cedente.CodigoCedente = linha.Aparado(59, 70) + linha.Texto(71, 71);
    });
    if (!retorno.CopiaCedente())
        retorno.ExigirConta(cabecalho.Aparado(53, 57), cabecalho.Aparado(59, 70) + cabecalho.Texto(71, 71),
                            Cedente().CodigoCedente);
    // A file of one line has no index 1 to read, and zeros at 200-205 leave DataCreditoLanc
    // untouched.
    if (retorno.Linhas().size() > 1 && retorno.Linhas()[1].Inteiro(200, 205) != 0)
        retorno.DataCreditoLanc = retorno.Linhas()[1].Data(200, 207);
    retorno.LerSegmentos(
        Retorno::Segmento::SoLetra, [&](const auto& linha, auto& titulo) { LerSegmentoT(retorno, linha, titulo); },
        LerSegmentoU);
}

void TVEVaBancoHSBC::LerSegmentoT(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoSegmentoT);
    titulo.SeuNumero = linha.Aparado(59, 73);
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(16, 17)));
    titulo.SetCarteira(linha.Texto(58, 58));
    titulo.SetNossoNumeroSemLimite(linha.Texto(38, 50));
    // A document number of nothing but zeros or blanks counts as missing, and the nosso número,
    // which must therefore be set already, takes its place in both members. QString::remove works
    // in place, hence the temporary copy.
    if (QString(titulo.SeuNumero).remove('0').isEmpty())
        titulo.SeuNumero = titulo.NumeroDocumento = titulo.NossoNumero();
    for (int de = 214; de <= 222; de += 2) {
        if (!linha.Aparado(de, de + 1).isEmpty())
            retorno.AnotarMotivo(titulo, linha.Texto(de, de + 1));
    }
    // Zeros stand for this bank and become Numero; a field that cannot be read gives -1, which
    // keeps it apart from them.
    const qint64 banco = LerInteiro(linha.Texto(97, 99)).value_or(-1);
    titulo.Liquidacao.Banco = banco == 0 ? Numero : int(banco);
    titulo.Liquidacao.Agencia = linha.Texto(100, 104);
}

} // namespace velvora::boleto
