// Bradesco's CNAB 240 return. The bank takes no CNAB 240 remittance.
#include "boleto/bancos/bradesco.h"
#include "boleto/cedente.h"
#include "boleto/cnab/cnab240.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Turns a CNAB 240 return into titles: the header supplies the convênio, then the T segments fill
// identity, value, occurrence and reasons, and the U segments go to the shared reader. The columns
// of this table are copied as they stand; those needing a setter or a conversion are read in
// LerSegmentoT.
constexpr CampoDeRetorno camposDoSegmentoT[] = {
    {59, 73, &TVEVaTitulo::NumeroDocumento},        {74, 81, &TVEVaTitulo::Vencimento},
    {82, 96, &TVEVaTitulo::ValorDocumento},         {106, 130, &TVEVaTitulo::SeuNumero},
    {199, 213, &TVEVaTitulo::ValorDespesaCobranca},
};

void CopiarConvenio(const LinhaDeRetorno& cabecalho, TVEVaCedente& cedente)
{
    cedente.Convenio = cabecalho.Aparado(33, 52);
}

} // namespace

void TVEVaBancoBradesco::LerRetorno240(Retorno& retorno) const
{
    LerCabecalho240(retorno, CopiarConvenio);
    retorno.LerSegmentos([&](const auto& linha, auto& titulo) { LerSegmentoT(retorno, linha, titulo); },
                         LerSegmentoUPadrao);
}

void TVEVaBancoBradesco::LerSegmentoT(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoSegmentoT);
    titulo.SetCarteira(linha.Letra(58));
    titulo.SetNossoNumero(linha.Texto(38, 48));
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(16, 17)));
    // Visits five pairs, 214-215 up to 222-223, and skips blank ones so that padding adds no
    // reason.
    for (int de = 214; de <= 222; de += 2) {
        if (!linha.Aparado(de, de + 1).isEmpty())
            retorno.AnotarMotivo(titulo, linha.Texto(de, de + 1));
    }
    // Must follow both Preencher and SetNossoNumero, since it compares and copies what they
    // stored.
    if (titulo.NumeroDocumento.trimmed().isEmpty())
        titulo.NumeroDocumento = titulo.NossoNumero();
}

} // namespace velvora::boleto
