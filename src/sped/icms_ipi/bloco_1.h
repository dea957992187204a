// Block 1: other information, among it the fuel station's book (1300 to 1370).
#pragma once

#include "sped/bloco.h"
#include "sped/icms_ipi/comum.h"

namespace velvora::sped::icms_ipi {

struct TRegistro1001 : TOpenBlocos {
    static constexpr Codigo codigo{"1001"};
    Filhos<struct TRegistro1010> Registro1010{this};
    Filhos<struct TRegistro1100> Registro1100{this};
    Filhos<struct TRegistro1200> Registro1200{this};
    Filhos<struct TRegistro1300> Registro1300{this};
    Filhos<struct TRegistro1350> Registro1350{this};
    Filhos<struct TRegistro1390> Registro1390{this};
    Filhos<struct TRegistro1400> Registro1400{this};
    Filhos<struct TRegistro1500> Registro1500{this};
    Filhos<struct TRegistro1600> Registro1600{this};
    Filhos<struct TRegistro1700> Registro1700{this};
    Filhos<struct TRegistro1800> Registro1800{this};
    Filhos<struct TRegistro1900> Registro1900{this};
};

/// Which groups of block 1 the taxpayer must deliver, "S" or "N" each.
struct TRegistro1010 : Registro {
    static constexpr Codigo codigo{"1010"};
    TextoDoRegistro IND_EXP, IND_CCRF, IND_COMB, IND_USINA, IND_VA, IND_EE, IND_CART, IND_FORM;
    TextoDoRegistro IND_AER;

    void Escrever(Linha& linha) const override
    {
        linha << IND_EXP << IND_CCRF << IND_COMB << IND_USINA << IND_VA << IND_EE << IND_CART << IND_FORM << IND_AER;
    }
};

/// An export declaration.
struct TRegistro1100 : Registro {
    static constexpr Codigo codigo{"1100"};
    TVEVaTipoDocto IND_DOC{};
    TextoDoRegistro NRO_DE;
    QDate DT_DE;
    TVEVaExportacao NAT_EXP{};
    TextoDoRegistro NRO_RE;
    QDate DT_RE;
    TextoDoRegistro CHC_EMB;
    QDate DT_CHC, DT_AVB;
    TVEVaConhecEmbarque TP_CHC{};
    TextoDoRegistro PAIS;
    Filhos<struct TRegistro1105> Registro1105{this};

    void Escrever(Linha& linha) const override
    {
        linha << IND_DOC << NRO_DE << DT_DE << NAT_EXP << NRO_RE << DT_RE << CHC_EMB << DT_CHC << DT_AVB << TP_CHC
              << PAIS;
    }
};

/// A note of the export.
struct TRegistro1105 : Registro {
    static constexpr Codigo codigo{"1105"};
    TextoDoRegistro COD_MOD, SERIE, NUM_DOC, CHV_NFE;
    QDate DT_DOC;
    TextoDoRegistro COD_ITEM;
    Filhos<struct TRegistro1110> Registro1110{this};

    void Escrever(Linha& linha) const override
    {
        linha << COD_MOD << SERIE << NUM_DOC << CHV_NFE << DT_DOC << COD_ITEM;
    }
};

/// A note of goods received for an indirect export.
struct TRegistro1110 : Registro {
    static constexpr Codigo codigo{"1110"};
    TextoDoRegistro COD_PART, COD_MOD, SER, NUM_DOC;
    QDate DT_DOC;
    TextoDoRegistro CHV_NFE, NR_MEMO;
    double QTD = 0;
    TextoDoRegistro UNID;

    void Escrever(Linha& linha) const override
    {
        linha << COD_PART << COD_MOD << SER << NUM_DOC << DT_DOC << CHV_NFE << NR_MEMO << Casas(QTD, 3) << UNID;
    }
};

/// The balance of one kind of ICMS credit.
struct TRegistro1200 : Registro {
    static constexpr Codigo codigo{"1200"};
    TextoDoRegistro COD_AJ_APUR;
    Currency SLD_CRED, CRED_APR, CRED_RECEB, CRED_UTIL, SLD_CRED_FIM;
    Filhos<struct TRegistro1210> Registro1210{this};

    void Escrever(Linha& linha) const override
    {
        linha << COD_AJ_APUR << SLD_CRED << CRED_APR << CRED_RECEB << CRED_UTIL << SLD_CRED_FIM;
    }
};

/// A use of that credit.
struct TRegistro1210 : Registro {
    static constexpr Codigo codigo{"1210"};
    TextoDoRegistro TIPO_UTIL, NR_DOC;
    Currency VL_CRED_UTIL;

    void Escrever(Linha& linha) const override { linha << TIPO_UTIL << NR_DOC << VL_CRED_UTIL; }
};

/// A day's movement of one fuel.
struct TRegistro1300 : Registro {
    static constexpr Codigo codigo{"1300"};
    TextoDoRegistro COD_ITEM;
    QDate DT_FECH;
    double ESTQ_ABERT = 0, VOL_ENTR = 0, VOL_DISP = 0, VOL_SAIDAS = 0, ESTQ_ESCR = 0;
    double VAL_AJ_PERDA = 0, VAL_AJ_GANHO = 0, FECH_FISICO = 0;
    Filhos<struct TRegistro1310> Registro1310{this};

    void Escrever(Linha& linha) const override
    {
        linha << COD_ITEM << DT_FECH << Casas(ESTQ_ABERT, 3) << Casas(VOL_ENTR, 3) << Casas(VOL_DISP, 3)
              << Casas(VOL_SAIDAS, 3) << Casas(ESTQ_ESCR, 3) << Casas(VAL_AJ_PERDA, 3) << Casas(VAL_AJ_GANHO, 3)
              << Casas(FECH_FISICO, 3);
    }
};

/// The day's movement of one tank.
struct TRegistro1310 : Registro {
    static constexpr Codigo codigo{"1310"};
    TextoDoRegistro NUM_TANQUE;
    double ESTQ_ABERT = 0, VOL_ENTR = 0, VOL_DISP = 0, VOL_SAIDAS = 0, ESTQ_ESCR = 0;
    double VAL_AJ_PERDA = 0, VAL_AJ_GANHO = 0, FECH_FISICO = 0;
    Filhos<struct TRegistro1320> Registro1320{this};

    void Escrever(Linha& linha) const override
    {
        linha << NUM_TANQUE << Casas(ESTQ_ABERT, 3) << Casas(VOL_ENTR, 3) << Casas(VOL_DISP, 3) << Casas(VOL_SAIDAS, 3)
              << Casas(ESTQ_ESCR, 3) << Casas(VAL_AJ_PERDA, 3) << Casas(VAL_AJ_GANHO, 3) << Casas(FECH_FISICO, 3);
    }
};

/// The day's sales through one nozzle.
struct TRegistro1320 : Registro {
    static constexpr Codigo codigo{"1320"};
    TextoDoRegistro NUM_BICO, NR_INTERV, MOT_INTERV, NOM_INTERV, CNPJ_INTERV, CPF_INTERV;
    double VAL_FECHA = 0, VAL_ABERT = 0, VOL_AFERI = 0, VOL_VENDAS = 0;

    void Escrever(Linha& linha) const override
    {
        linha << NUM_BICO << NR_INTERV << MOT_INTERV << NOM_INTERV << CNPJ_INTERV << CPF_INTERV << Casas(VAL_FECHA, 3)
              << Casas(VAL_ABERT, 3) << Casas(VOL_AFERI, 3) << Casas(VOL_VENDAS, 3);
    }
};

/// A pump.
struct TRegistro1350 : Registro {
    static constexpr Codigo codigo{"1350"};
    TextoDoRegistro SERIE, FABRICANTE, MODELO;
    TVEVaMedicao TIPO_MEDICAO{};
    Filhos<struct TRegistro1360> Registro1360{this};
    Filhos<struct TRegistro1370> Registro1370{this};

    void Escrever(Linha& linha) const override { linha << SERIE << FABRICANTE << MODELO << TIPO_MEDICAO; }
};

/// A seal of the pump.
struct TRegistro1360 : Registro {
    static constexpr Codigo codigo{"1360"};
    TextoDoRegistro NUM_LACRE;
    QDate DT_APLICACAO;

    void Escrever(Linha& linha) const override { linha << NUM_LACRE << DT_APLICACAO; }
};

/// A nozzle of the pump.
struct TRegistro1370 : Registro {
    static constexpr Codigo codigo{"1370"};
    TextoDoRegistro NUM_BICO, COD_ITEM, NUM_TANQUE;

    void Escrever(Linha& linha) const override { linha << NUM_BICO << COD_ITEM << NUM_TANQUE; }
};

/// A product of a sugar and alcohol mill.
struct TRegistro1390 : Registro {
    static constexpr Codigo codigo{"1390"};
    TextoDoRegistro COD_PROD;
    Filhos<struct TRegistro1391> Registro1391{this};

    void Escrever(Linha& linha) const override { linha << COD_PROD; }
};

/// A day's production of the mill.
struct TRegistro1391 : Registro {
    static constexpr Codigo codigo{"1391"};
    QDate DT_REGISTRO;
    Currency QTD_MOID, ESTQ_INI, QTD_PRODUZ, ENT_ANID_HID, OUTR_ENTR, PERDA, CONS, SAI_ANI_HID;
    Currency SAIDAS, ESTQ_FIN, ESTQ_INI_MEL, PROD_DIA_MEL, UTIL_MEL, PROD_ALC_MEL;
    TextoDoRegistro OBS;

    void Escrever(Linha& linha) const override
    {
        linha << DT_REGISTRO << QTD_MOID << ESTQ_INI << QTD_PRODUZ << ENT_ANID_HID << OUTR_ENTR << PERDA << CONS
              << SAI_ANI_HID << SAIDAS << ESTQ_FIN << ESTQ_INI_MEL << PROD_DIA_MEL << UTIL_MEL << PROD_ALC_MEL << OBS;
    }
};

/// The value added in one municipality.
struct TRegistro1400 : Registro {
    static constexpr Codigo codigo{"1400"};
    TextoDoRegistro COD_ITEM, MUN;
    Currency VALOR;

    void Escrever(Linha& linha) const override { linha << COD_ITEM << MUN << VALOR; }
};

/// An interstate electricity bill.
struct TRegistro1500 : Registro {
    static constexpr Codigo codigo{"1500"};
    TextoDoRegistro IND_OPER, IND_EMIT, COD_PART, COD_MOD;
    TVEVaCodSit COD_SIT{};
    TextoDoRegistro SER, SUB;
    TVEVaClasseConsumo COD_CONS{};
    TextoDoRegistro NUM_DOC;
    QDate DT_DOC, DT_E_S;
    Currency VL_DOC, VL_DESC, VL_FORN, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS;
    Currency VL_BC_ICMS_ST, VL_ICMS_ST;
    TextoDoRegistro COD_INF;
    Currency VL_PIS, VL_COFINS;
    TVEVaTpLigacao TP_LIGACAO{};
    TVEVaGrupoTensao COD_GRUPO_TENSAO{};
    Filhos<struct TRegistro1510> Registro1510{this};

    void Escrever(Linha& linha) const override
    {
        linha << IND_OPER << IND_EMIT << COD_PART << COD_MOD << COD_SIT << SER << SUB << COD_CONS << NUM_DOC << DT_DOC
              << DT_E_S << VL_DOC << VL_DESC << VL_FORN << VL_SERV_NT << VL_TERC << VL_DA << VL_BC_ICMS << VL_ICMS
              << VL_BC_ICMS_ST << VL_ICMS_ST << COD_INF << VL_PIS << VL_COFINS << TP_LIGACAO << COD_GRUPO_TENSAO;
    }
};

/// An item of the bill.
struct TRegistro1510 : Registro {
    static constexpr Codigo codigo{"1510"};
    TextoDoRegistro NUM_ITEM, COD_ITEM, COD_CLASS;
    double QTD = 0;
    TextoDoRegistro UNID;
    Currency VL_ITEM, VL_DESC;
    TextoDoRegistro CST_ICMS, CFOP;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
    TVEVaIndRec IND_REC{};
    TextoDoRegistro COD_PART;
    Currency VL_PIS, VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        linha << NUM_ITEM << COD_ITEM << COD_CLASS << Casas(QTD, 3) << UNID << VL_ITEM << VL_DESC << Zeros(CST_ICMS, 3)
              << Zeros(CFOP, 4) << VL_BC_ICMS << ALIQ_ICMS << VL_ICMS << VL_BC_ICMS_ST << ALIQ_ST << VL_ICMS_ST
              << IND_REC << COD_PART << VL_PIS << VL_COFINS << COD_CTA;
    }
};

/// The period's sales through one card operator.
struct TRegistro1600 : Registro {
    static constexpr Codigo codigo{"1600"};
    TextoDoRegistro COD_PART;
    Currency TOT_CREDITO, TOT_DEBITO;

    void Escrever(Linha& linha) const override { linha << COD_PART << TOT_CREDITO << TOT_DEBITO; }
};

/// A range of document numbers used.
struct TRegistro1700 : Registro {
    static constexpr Codigo codigo{"1700"};
    TVEVaDispositivo COD_DISP{};
    TextoDoRegistro COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN, NUM_AUT;
    Filhos<struct TRegistro1710> Registro1710{this};

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override
    {
        linha << COD_DISP << Zeros(COD_MOD, 2) << Zeros(SER, 4) << Zeros(SUB, 3) << Zeros(NUM_DOC_INI, 12)
              << Zeros(NUM_DOC_FIN, 12) << Zeros(NUM_AUT, 60);
    }
};

/// A range of numbers cancelled or voided.
struct TRegistro1710 : Registro {
    static constexpr Codigo codigo{"1710"};
    TextoDoRegistro NUM_DOC_INI, NUM_DOC_FIN;

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override { linha << Zeros(NUM_DOC_INI, 12) << Zeros(NUM_DOC_FIN, 12); }
};

/// The ICMS credit reversed on air transport.
struct TRegistro1800 : Registro {
    static constexpr Codigo codigo{"1800"};
    Currency VL_CARGA, VL_PASS, VL_FAT, IND_RAT, VL_ICMS_ANT, VL_BC_ICMS, VL_ICMS_APUR;
    Currency VL_BC_ICMS_APUR, VL_DIF;

    void Escrever(Linha& linha) const override
    {
        linha << Opcional(VL_CARGA) << Opcional(VL_PASS) << Opcional(VL_FAT) << Opcional(IND_RAT)
              << Opcional(VL_ICMS_ANT) << Opcional(VL_BC_ICMS) << Opcional(VL_ICMS_APUR) << Opcional(VL_BC_ICMS_APUR)
              << Opcional(VL_DIF);
    }
};

/// A separate ICMS assessment.
struct TRegistro1900 : Registro {
    static constexpr Codigo codigo{"1900"};
    TextoDoRegistro IND_APUR_ICMS, DESCR_COMPL_OUT_APUR;
    Filhos<struct TRegistro1910> Registro1910{this};

    void Escrever(Linha& linha) const override { linha << Zeros(IND_APUR_ICMS, 1) << DESCR_COMPL_OUT_APUR; }
};

/// A period of the separate assessment.
struct TRegistro1910 : Registro {
    static constexpr Codigo codigo{"1910"};
    QDate DT_INI, DT_FIN;
    Filhos<struct TRegistro1920> Registro1920{this};

    void Escrever(Linha& linha) const override { linha << DT_INI << DT_FIN; }
};

/// Its totals.
struct TRegistro1920 : Registro {
    static constexpr Codigo codigo{"1920"};
    Currency VL_TOT_TRANSF_DEBITOS_OA, VL_TOT_AJ_DEBITOS_OA, VL_ESTORNOS_CRED_OA;
    Currency VL_TOT_TRANSF_CREDITOS_OA, VL_TOT_AJ_CREDITOS_OA, VL_ESTORNOS_DEB_OA;
    Currency VL_SLD_CREDOR_ANT_OA, VL_SLD_APURADO_OA, VL_TOT_DED, VL_ICMS_RECOLHER_OA;
    Currency VL_SLD_CREDOR_TRANSP_OA, DEB_ESP_OA;
    Filhos<struct TRegistro1921> Registro1921{this};
    Filhos<struct TRegistro1925> Registro1925{this};
    Filhos<struct TRegistro1926> Registro1926{this};

    void Escrever(Linha& linha) const override
    {
        linha << VL_TOT_TRANSF_DEBITOS_OA << VL_TOT_AJ_DEBITOS_OA << VL_ESTORNOS_CRED_OA << VL_TOT_TRANSF_CREDITOS_OA
              << VL_TOT_AJ_CREDITOS_OA << VL_ESTORNOS_DEB_OA << VL_SLD_CREDOR_ANT_OA << VL_SLD_APURADO_OA << VL_TOT_DED
              << VL_ICMS_RECOLHER_OA << VL_SLD_CREDOR_TRANSP_OA << DEB_ESP_OA;
    }
};

/// An adjustment to the separate assessment.
struct TRegistro1921 : Registro {
    static constexpr Codigo codigo{"1921"};
    TextoDoRegistro COD_AJ_APUR, DESCR_COMPL_AJ;
    Currency VL_AJ_APUR;
    Filhos<struct TRegistro1922> Registro1922{this};
    Filhos<struct TRegistro1923> Registro1923{this};

    void Escrever(Linha& linha) const override { linha << COD_AJ_APUR << DESCR_COMPL_AJ << VL_AJ_APUR; }
};

/// The payment slip or process behind an adjustment.
struct TRegistro1922 : Registro {
    static constexpr Codigo codigo{"1922"};
    TextoDoRegistro NUM_DA, NUM_PROC, IND_PROC, PROC, TXT_COMPL;

    void Escrever(Linha& linha) const override { linha << NUM_DA << NUM_PROC << IND_PROC << PROC << TXT_COMPL; }
};

/// The document behind an adjustment.
struct TRegistro1923 : Registro {
    static constexpr Codigo codigo{"1923"};
    TextoDoRegistro COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    QDate DT_DOC;
    TextoDoRegistro COD_ITEM;
    Currency VL_AJ_ITEM;

    void Escrever(Linha& linha) const override
    {
        linha << COD_PART << COD_MOD << SER << SUB << NUM_DOC << DT_DOC << COD_ITEM << VL_AJ_ITEM;
    }
};

/// An amount declared for information only.
struct TRegistro1925 : Registro {
    static constexpr Codigo codigo{"1925"};
    TextoDoRegistro COD_INF_ADIC;
    Currency VL_INF_ADIC;
    TextoDoRegistro DESCR_COMPL_AJ;

    void Escrever(Linha& linha) const override { linha << COD_INF_ADIC << VL_INF_ADIC << DESCR_COMPL_AJ; }
};

/// An amount paid or to be paid.
struct TRegistro1926 : Registro {
    static constexpr Codigo codigo{"1926"};
    TextoDoRegistro COD_OR;
    Currency VL_OR;
    QDate DT_VCTO;
    TextoDoRegistro COD_REC, NUM_PROC, IND_PROC, PROC, TXT_COMPL, MES_REF;

    void Escrever(Linha& linha) const override
    {
        linha << COD_OR << VL_OR << DT_VCTO << COD_REC << NUM_PROC << IND_PROC << PROC << TXT_COMPL << MES_REF;
    }
};

class TBloco_1 : public TVEVaSPED {
public:
    explicit TBloco_1(ArquivoSped& arquivo);
};

} // namespace velvora::sped::icms_ipi
