// What can be read of a printer as a text or an amount. A driver answers them all through two functions, usually
// from a table; the named getters are the same for the driver and for the component.
#pragma once

#include "base/currency.h"

#include <QString>

namespace velvora::ecf {

/// Counters (as decimal digits) and identity.
enum class Dado {
    NumCupom,
    NumECF,
    NumLoja,
    NumSerie,
    NumSerieMFD,
    NumVersao,
    NumReducoesZRestantes,
    CNPJ,
    IE,
    IM,
    Cliche,
    UsuarioAtual,
    SubModeloECF,
    PAF,
    NumCRO,
    NumCRZ,
    NumCCF,
    NumGNF,
    NumGNFC,
    NumGRG,
    NumCDC,
    NumCFC,
    NumCFD,
    NumNCN,
    NumCCDC,
    NumCOOInicial,
};

enum class Totalizador {
    Subtotal,
    TotalPago,
    VendaBruta,
    TotalTroco,
    TotalAcrescimos,
    TotalCancelamentos,
    TotalCancelamentosEmAberto,
    TotalDescontos,
    TotalSubstituicaoTributaria,
    TotalNaoTributado,
    TotalIsencao,
    TotalAcrescimosISSQN,
    TotalCancelamentosISSQN,
    TotalDescontosISSQN,
    TotalSubstituicaoTributariaISSQN,
    TotalNaoTributadoISSQN,
    TotalIsencaoISSQN,
    TotalNaoFiscal,
    TotalAcrescimosOPNF,
    TotalCancelamentosOPNF,
    TotalDescontosOPNF,
};

/// For the log.
const char* NomeDe(Dado dado);
const char* NomeDe(Totalizador totalizador);

class LeiturasECF {
public:
    virtual ~LeiturasECF() = default;

    virtual QString LerDado(Dado dado) = 0;
    virtual Currency LerTotal(Totalizador totalizador) = 0;

    /// A counter as a number; 0 when the printer has none.
    int LerContador(Dado contador);

    QString NumCupom() { return LerDado(Dado::NumCupom); }
    QString NumECF() { return LerDado(Dado::NumECF); }
    QString NumLoja() { return LerDado(Dado::NumLoja); }
    QString NumSerie() { return LerDado(Dado::NumSerie); }
    QString NumSerieMFD() { return LerDado(Dado::NumSerieMFD); }
    QString NumVersao() { return LerDado(Dado::NumVersao); }
    QString NumReducoesZRestantes() { return LerDado(Dado::NumReducoesZRestantes); }
    QString CNPJ() { return LerDado(Dado::CNPJ); }
    QString IE() { return LerDado(Dado::IE); }
    QString IM() { return LerDado(Dado::IM); }
    QString Cliche() { return LerDado(Dado::Cliche); }
    QString UsuarioAtual() { return LerDado(Dado::UsuarioAtual); }
    QString SubModeloECF() { return LerDado(Dado::SubModeloECF); }
    QString PAF() { return LerDado(Dado::PAF); }
    QString NumCRO() { return LerDado(Dado::NumCRO); }
    QString NumCRZ() { return LerDado(Dado::NumCRZ); }
    QString NumCCF() { return LerDado(Dado::NumCCF); }
    QString NumGNF() { return LerDado(Dado::NumGNF); }
    QString NumGNFC() { return LerDado(Dado::NumGNFC); }
    QString NumGRG() { return LerDado(Dado::NumGRG); }
    QString NumCDC() { return LerDado(Dado::NumCDC); }
    QString NumCFC() { return LerDado(Dado::NumCFC); }
    QString NumCFD() { return LerDado(Dado::NumCFD); }
    QString NumNCN() { return LerDado(Dado::NumNCN); }
    QString NumCCDC() { return LerDado(Dado::NumCCDC); }
    QString NumCOOInicial() { return LerDado(Dado::NumCOOInicial); }

    Currency Subtotal() { return LerTotal(Totalizador::Subtotal); }
    Currency TotalPago() { return LerTotal(Totalizador::TotalPago); }
    Currency VendaBruta() { return LerTotal(Totalizador::VendaBruta); }
    Currency TotalTroco() { return LerTotal(Totalizador::TotalTroco); }
    Currency TotalAcrescimos() { return LerTotal(Totalizador::TotalAcrescimos); }
    Currency TotalCancelamentos() { return LerTotal(Totalizador::TotalCancelamentos); }
    Currency TotalCancelamentosEmAberto() { return LerTotal(Totalizador::TotalCancelamentosEmAberto); }
    Currency TotalDescontos() { return LerTotal(Totalizador::TotalDescontos); }
    Currency TotalSubstituicaoTributaria() { return LerTotal(Totalizador::TotalSubstituicaoTributaria); }
    Currency TotalNaoTributado() { return LerTotal(Totalizador::TotalNaoTributado); }
    Currency TotalIsencao() { return LerTotal(Totalizador::TotalIsencao); }
    Currency TotalAcrescimosISSQN() { return LerTotal(Totalizador::TotalAcrescimosISSQN); }
    Currency TotalCancelamentosISSQN() { return LerTotal(Totalizador::TotalCancelamentosISSQN); }
    Currency TotalDescontosISSQN() { return LerTotal(Totalizador::TotalDescontosISSQN); }
    Currency TotalSubstituicaoTributariaISSQN() { return LerTotal(Totalizador::TotalSubstituicaoTributariaISSQN); }
    Currency TotalNaoTributadoISSQN() { return LerTotal(Totalizador::TotalNaoTributadoISSQN); }
    Currency TotalIsencaoISSQN() { return LerTotal(Totalizador::TotalIsencaoISSQN); }
    Currency TotalNaoFiscal() { return LerTotal(Totalizador::TotalNaoFiscal); }
    Currency TotalAcrescimosOPNF() { return LerTotal(Totalizador::TotalAcrescimosOPNF); }
    Currency TotalCancelamentosOPNF() { return LerTotal(Totalizador::TotalCancelamentosOPNF); }
    Currency TotalDescontosOPNF() { return LerTotal(Totalizador::TotalDescontosOPNF); }
};

} // namespace velvora::ecf
