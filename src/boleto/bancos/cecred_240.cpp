// Cecred's CNAB 240 return. The bank takes no CNAB 240 remittance.
#include "boleto/bancos/cecred.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab240.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Reads a 240-position return into titles, tables first and the rest by hand. The two arrays pair
// a span of positions with the member it fills, and LerRetorno240 reads the header before it hands
// LerSegmentos one handler for the T lines and one for the U lines. LerSegmentoT adds what its
// table does not cover: the occurrence, the portfolio, the number and the reasons.
constexpr CampoDeRetorno camposDoSegmentoT[] = {
    {59, 73, &TVEVaTitulo::NumeroDocumento},        {74, 81, &TVEVaTitulo::Vencimento},
    {82, 96, &TVEVaTitulo::ValorDocumento},         {106, 130, &TVEVaTitulo::SeuNumero},
    {199, 213, &TVEVaTitulo::ValorDespesaCobranca},
};

// The association's segment U, with other credits where others have other expenses.
constexpr CampoDeRetorno camposDoSegmentoU[] = {
    {18, 32, &TVEVaTitulo::ValorMoraJuros},   {33, 47, &TVEVaTitulo::ValorDesconto},
    {48, 62, &TVEVaTitulo::ValorAbatimento},  {63, 77, &TVEVaTitulo::ValorIOF},
    {78, 92, &TVEVaTitulo::ValorRecebido},    {108, 122, &TVEVaTitulo::ValorOutrosCreditos},
    {138, 145, &TVEVaTitulo::DataOcorrencia}, {146, 153, &TVEVaTitulo::DataCredito},
};

} // namespace

void TVEVaBancoCecred::LerRetorno240(Retorno& retorno) const
{
    LerCabecalho240(retorno, [](const LinhaDeRetorno&, TVEVaCedente&) {});
    retorno.LerSegmentos([&](const auto& linha, auto& titulo) { LerSegmentoT(retorno, linha, titulo); },
                         [](const auto& linha, auto& titulo) { linha.Preencher(titulo, camposDoSegmentoU); });
}

void TVEVaBancoCecred::LerSegmentoT(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoSegmentoT);
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(16, 17)));
    titulo.SetCarteira(linha.Texto(58, 58));
    // Positions 38-57 hold twenty characters, three more than CalcularTamMaximoNossoNumero allows,
    // hence the setter without a limit.
    titulo.SetNossoNumeroSemLimite(linha.Texto(38, 57));
    // Five codes of two characters, at 214, 216, 218, 220 and 222. A blank pair is skipped without
    // ending the loop, so a code after a gap is still noted.
    for (int de = 214; de <= 222; de += 2) {
        if (!linha.Aparado(de, de + 1).isEmpty())
            retorno.AnotarMotivo(titulo, linha.Texto(de, de + 1));
    }
}

} // namespace velvora::boleto
