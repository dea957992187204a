#include "ecf/leituras.h"

#include "base/numeros.h"

namespace velvora::ecf {

const char* NomeDe(Dado dado)
{
    constexpr const char* nomes[] = {
        "NumCupom", "NumECF", "NumLoja", "NumSerie", "NumSerieMFD",  "NumVersao",    "NumReducoesZRestantes",
        "CNPJ",     "IE",     "IM",      "Cliche",   "UsuarioAtual", "SubModeloECF", "PAF",
        "NumCRO",   "NumCRZ", "NumCCF",  "NumGNF",   "NumGNFC",      "NumGRG",       "NumCDC",
        "NumCFC",   "NumCFD", "NumNCN",  "NumCCDC",  "NumCOOInicial"};
    static_assert(std::size(nomes) == int(Dado::NumCOOInicial) + 1);
    return nomes[int(dado)];
}

const char* NomeDe(Totalizador totalizador)
{
    constexpr const char* nomes[] = {"Subtotal",
                                     "TotalPago",
                                     "VendaBruta",
                                     "TotalTroco",
                                     "TotalAcrescimos",
                                     "TotalCancelamentos",
                                     "TotalCancelamentosEmAberto",
                                     "TotalDescontos",
                                     "TotalSubstituicaoTributaria",
                                     "TotalNaoTributado",
                                     "TotalIsencao",
                                     "TotalAcrescimosISSQN",
                                     "TotalCancelamentosISSQN",
                                     "TotalDescontosISSQN",
                                     "TotalSubstituicaoTributariaISSQN",
                                     "TotalNaoTributadoISSQN",
                                     "TotalIsencaoISSQN",
                                     "TotalNaoFiscal",
                                     "TotalAcrescimosOPNF",
                                     "TotalCancelamentosOPNF",
                                     "TotalDescontosOPNF"};
    static_assert(std::size(nomes) == int(Totalizador::TotalDescontosOPNF) + 1);
    return nomes[int(totalizador)];
}

int LeiturasECF::LerContador(Dado contador)
{
    return int(LerInteiro(LerDado(contador)).value_or(0));
}

} // namespace velvora::ecf
