// One CF-e SAT (model 59). The application fills it and sends it as a request; the device's signed answer is then
// read into the same object, which the extracts print.
#pragma once

#include "dfe/codigos/pagamento.h"
#include "dfe/sat/documento.h"
#include "dfe/sat/item.h"

namespace velvora::sat {

struct TInfCFe {
    double versao = 0;
    double versaoDadosEnt = 0;
    int versaoSB = 0;
    QString ID; ///< The 44 digits of the key, without the prefix.
};

struct Tide : Identificacao {
    TdfeTipoAmbiente tpAmb = taHomologacao;
};

struct TEmit : Emitente {
    TdfeRegTrib cRegTrib = RTSimplesNacional;
    TdfeRegTribISSQN cRegTribISSQN = RTISSNenhum;
    TdfeindRatISSQN indRatISSQN = irSim;
};

struct TDest {
    QString CNPJCPF, xNome;
};

struct TEntrega {
    QString xLgr, nro, xCpl, xBairro, xMun, UF;
};

struct TICMSTot {
    Currency vICMS, vProd, vDesc, vPIS, vCOFINS, vPISST, vCOFINSST, vOutro;
};

struct TISSQNtot {
    Currency vBC, vISS, vPIS, vCOFINS, vPISST, vCOFINSST;
};

struct TDescAcrEntr {
    Currency vDescSubtot, vAcresSubtot;
};

struct TTotal {
    TICMSTot ICMSTot;
    Currency vCFe;
    TISSQNtot ISSQNtot;
    TDescAcrEntr DescAcrEntr;
    Currency vCFeLei12741;

    /// Those of the items and that of the subtotal.
    Currency Descontos() const { return ICMSTot.vDesc + DescAcrEntr.vDescSubtot; }
    Currency Acrescimos() const { return ICMSTot.vOutro + DescAcrEntr.vAcresSubtot; }
};

struct TMP {
    TdfeCodigoMP cMP = mpDinheiro;
    Currency vMP;
    int cAdmC = 0;
};

struct TPagto {
    std::vector<TMP> MP;
    Currency vTroco;
};

struct TInfAdic {
    QString infCpl;
    std::vector<ObsFisco> obsFisco;
};

class TCFe final : public DocumentoSAT {
public:
    /// Everything but the options of writing.
    void Clear();
    /// What belongs to one sale. The emitter, the application, the device and the versions stay.
    void ClearSessao();

    TInfCFe infCFe;
    Tide ide;
    TEmit Emit;
    TDest Dest;
    TEntrega Entrega;
    std::vector<TDet> Det;
    TTotal Total;
    TPagto Pagto;
    TInfAdic InfAdic;

    bool AjustarTagNro = true;

private:
    QByteArray Escrever(Forma forma) override;
    /// A CF-e completed by the device replaces everything. A request is read over what is there, and adds its items.
    void Ler(const QByteArray& xml) override;
};

} // namespace velvora::sat
