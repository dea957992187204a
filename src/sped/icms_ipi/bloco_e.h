// Block E: the assessments of ICMS, ICMS-ST, the interstate rate difference and IPI.
#pragma once

#include "sped/bloco.h"
#include "sped/icms_ipi/comum.h"

namespace velvora::sped::icms_ipi {

// The assessments of ICMS, ICMS-ST and the rate difference detail their amounts in the same four forms.

struct AjusteDaApuracao : Registro {
    TextoDoRegistro COD_AJ_APUR, DESCR_COMPL_AJ;
    Currency VL_AJ_APUR;

    void Escrever(Linha& linha) const override { linha << COD_AJ_APUR << DESCR_COMPL_AJ << VL_AJ_APUR; }
};

struct ProcessoDoAjuste : Registro {
    TextoDoRegistro NUM_DA, NUM_PROC;
    TVEVaOrigemProcesso IND_PROC{};
    TextoDoRegistro PROC, TXT_COMPL;

    void Escrever(Linha& linha) const override { linha << NUM_DA << NUM_PROC << IND_PROC << PROC << TXT_COMPL; }
};

struct DocumentoDoAjuste : Registro {
    TextoDoRegistro COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    QDate DT_DOC;
    TextoDoRegistro CHV_NFE, COD_ITEM;
    Currency VL_AJ_ITEM;

    void Escrever(Linha& linha) const override;
};

struct ObrigacaoARecolher : Registro {
    TextoDoRegistro COD_OR;
    Currency VL_OR;
    QDate DT_VCTO;
    TextoDoRegistro COD_REC, NUM_PROC;
    TVEVaOrigemProcesso IND_PROC{};
    TextoDoRegistro PROC, TXT_COMPL, MES_REF;

    void Escrever(Linha& linha) const override;
};

struct TRegistroE001 : TOpenBlocos {
    static constexpr Codigo codigo{"E001"};
    Filhos<struct TRegistroE100> RegistroE100{this};
    Filhos<struct TRegistroE200> RegistroE200{this};
    Filhos<struct TRegistroE300> RegistroE300{this};
    Filhos<struct TRegistroE500> RegistroE500{this};
};

/// A period of the ICMS assessment.
struct TRegistroE100 : Registro {
    static constexpr Codigo codigo{"E100"};
    QDate DT_INI, DT_FIN;
    Unico<struct TRegistroE110> RegistroE110{this};

    void Escrever(Linha& linha) const override { linha << DT_INI << DT_FIN; }
};

/// The assessment of the taxpayer's own ICMS.
struct TRegistroE110 : Registro {
    static constexpr Codigo codigo{"E110"};
    Currency VL_TOT_DEBITOS, VL_AJ_DEBITOS, VL_TOT_AJ_DEBITOS, VL_ESTORNOS_CRED;
    Currency VL_TOT_CREDITOS, VL_AJ_CREDITOS, VL_TOT_AJ_CREDITOS, VL_ESTORNOS_DEB;
    Currency VL_SLD_CREDOR_ANT, VL_SLD_APURADO, VL_TOT_DED, VL_ICMS_RECOLHER;
    Currency VL_SLD_CREDOR_TRANSPORTAR, DEB_ESP;
    Filhos<struct TRegistroE111> RegistroE111{this};
    Filhos<struct TRegistroE115> RegistroE115{this};
    Filhos<struct TRegistroE116> RegistroE116{this};

    void Escrever(Linha& linha) const override
    {
        linha << VL_TOT_DEBITOS << VL_AJ_DEBITOS << VL_TOT_AJ_DEBITOS << VL_ESTORNOS_CRED << VL_TOT_CREDITOS
              << VL_AJ_CREDITOS << VL_TOT_AJ_CREDITOS << VL_ESTORNOS_DEB << VL_SLD_CREDOR_ANT << VL_SLD_APURADO
              << VL_TOT_DED << VL_ICMS_RECOLHER << VL_SLD_CREDOR_TRANSPORTAR << DEB_ESP;
    }
};

/// An adjustment to the assessment.
struct TRegistroE111 : AjusteDaApuracao {
    static constexpr Codigo codigo{"E111"};
    Filhos<struct TRegistroE112> RegistroE112{this};
    Filhos<struct TRegistroE113> RegistroE113{this};
};

/// The payment slip or process behind an adjustment.
struct TRegistroE112 : ProcessoDoAjuste {
    static constexpr Codigo codigo{"E112"};
};

/// The document behind an adjustment.
struct TRegistroE113 : DocumentoDoAjuste {
    static constexpr Codigo codigo{"E113"};
};

/// An amount declared for information only.
struct TRegistroE115 : Registro {
    static constexpr Codigo codigo{"E115"};
    TextoDoRegistro COD_INF_ADIC;
    Currency VL_INF_ADIC;
    TextoDoRegistro DESCR_COMPL_AJ;

    void Escrever(Linha& linha) const override { linha << COD_INF_ADIC << VL_INF_ADIC << DESCR_COMPL_AJ; }
};

/// An amount of ICMS paid or to be paid.
struct TRegistroE116 : ObrigacaoARecolher {
    static constexpr Codigo codigo{"E116"};

    static bool Vigente(const Geracao& geracao) { return Versao(geracao) != TVEVaCodVer::vlVersao101; }
};

/// A period of the ICMS-ST assessment for one state.
struct TRegistroE200 : Registro {
    static constexpr Codigo codigo{"E200"};
    TextoDoRegistro UF;
    QDate DT_INI, DT_FIN;
    Filhos<struct TRegistroE210> RegistroE210{this};

    void Escrever(Linha& linha) const override { linha << UF << DT_INI << DT_FIN; }
};

/// The assessment of ICMS-ST.
struct TRegistroE210 : Registro {
    static constexpr Codigo codigo{"E210"};
    TVEVaMovimentoST IND_MOV_ST{};
    Currency VL_SLD_CRED_ANT_ST, VL_DEVOL_ST, VL_RESSARC_ST, VL_OUT_CRED_ST, VL_AJ_CREDITOS_ST;
    Currency VL_RETENCAO_ST, VL_OUT_DEB_ST, VL_AJ_DEBITOS_ST, VL_SLD_DEV_ANT_ST;
    Currency VL_DEDUCOES_ST, VL_ICMS_RECOL_ST, VL_SLD_CRED_ST_TRANSPORTAR, DEB_ESP_ST;
    Filhos<struct TRegistroE220> RegistroE220{this};
    Filhos<struct TRegistroE250> RegistroE250{this};

    void Escrever(Linha& linha) const override
    {
        linha << IND_MOV_ST << VL_SLD_CRED_ANT_ST << VL_DEVOL_ST << VL_RESSARC_ST << VL_OUT_CRED_ST << VL_AJ_CREDITOS_ST
              << VL_RETENCAO_ST << VL_OUT_DEB_ST << VL_AJ_DEBITOS_ST << VL_SLD_DEV_ANT_ST << VL_DEDUCOES_ST
              << VL_ICMS_RECOL_ST << VL_SLD_CRED_ST_TRANSPORTAR << DEB_ESP_ST;
    }
};

/// An adjustment to the ICMS-ST assessment.
struct TRegistroE220 : AjusteDaApuracao {
    static constexpr Codigo codigo{"E220"};
    Filhos<struct TRegistroE230> RegistroE230{this};
    Filhos<struct TRegistroE240> RegistroE240{this};
};

/// The payment slip or process behind an adjustment.
struct TRegistroE230 : ProcessoDoAjuste {
    static constexpr Codigo codigo{"E230"};
};

/// The document behind an adjustment.
struct TRegistroE240 : DocumentoDoAjuste {
    static constexpr Codigo codigo{"E240"};
};

/// An amount of ICMS-ST paid or to be paid.
struct TRegistroE250 : ObrigacaoARecolher {
    static constexpr Codigo codigo{"E250"};
};

/// A period of the rate difference (DIFAL) and poverty fund (FCP) assessment for one state.
struct TRegistroE300 : Registro {
    static constexpr Codigo codigo{"E300"};
    TextoDoRegistro UF;
    QDate DT_INI, DT_FIN;
    Filhos<struct TRegistroE310> RegistroE310{this};

    static bool Vigente(const Geracao& geracao) { return Versao(geracao) >= TVEVaCodVer::vlVersao109; }
    void Escrever(Linha& linha) const override { linha << UF << DT_INI << DT_FIN; }
};

/// The assessment of DIFAL and FCP: settled together up to 2016, apart from 2017 on.
struct TRegistroE310 : Registro {
    static constexpr Codigo codigo{"E310"};
    TVEVaMovimentoDIFAL IND_MOV_DIFAL{};
    Currency VL_SLD_CRED_ANT_DIF, VL_TOT_DEBITOS_DIFAL, VL_OUT_DEB_DIFAL;
    Currency VL_TOT_CREDITOS_DIFAL, VL_OUT_CRED_DIFAL, VL_SLD_DEV_ANT_DIFAL, VL_DEDUCOES_DIFAL;
    Currency DEB_ESP_DIFAL, VL_RECOL_DIFAL, VL_SLD_CRED_TRANSPORTAR_DIFAL, VL_SLD_CRED_ANT_FCP;
    Currency VL_TOT_DEB_FCP, VL_OUT_DEB_FCP, VL_TOT_CRED_FCP, VL_OUT_CRED_FCP;
    Currency VL_SLD_DEV_ANT_FCP, VL_DEDUCOES_FCP, VL_RECOL_FCP, VL_SLD_CRED_TRANSPORTAR_FCP;
    Currency DEB_ESP_FCP, VL_RECOL, VL_SLD_CRED_TRANSPORTAR;
    Filhos<struct TRegistroE311> RegistroE311{this};
    Filhos<struct TRegistroE316> RegistroE316{this};

    void Escrever(Linha& linha) const override;
};

/// An adjustment to that assessment.
struct TRegistroE311 : AjusteDaApuracao {
    static constexpr Codigo codigo{"E311"};
    Filhos<struct TRegistroE312> RegistroE312{this};
    Filhos<struct TRegistroE313> RegistroE313{this};
};

/// The payment slip or process behind an adjustment.
struct TRegistroE312 : ProcessoDoAjuste {
    static constexpr Codigo codigo{"E312"};
};

/// The document behind an adjustment.
struct TRegistroE313 : Registro {
    static constexpr Codigo codigo{"E313"};
    TextoDoRegistro COD_PART, COD_MOD, SER, SUB, NUM_DOC, CHV_DOCe;
    QDate DT_DOC;
    TextoDoRegistro COD_ITEM;
    Currency VL_AJ_ITEM;

    void Escrever(Linha& linha) const override
    {
        linha << COD_PART << COD_MOD << SER << SUB << NUM_DOC << CHV_DOCe << DT_DOC << COD_ITEM << VL_AJ_ITEM;
    }
};

/// An amount of DIFAL or FCP paid or to be paid.
struct TRegistroE316 : ObrigacaoARecolher {
    static constexpr Codigo codigo{"E316"};
};

/// A period of the IPI assessment.
struct TRegistroE500 : Registro {
    static constexpr Codigo codigo{"E500"};
    TVEVaApuracaoIPI IND_APUR{};
    QDate DT_INI, DT_FIN;
    Filhos<struct TRegistroE510> RegistroE510{this};
    Filhos<struct TRegistroE520> RegistroE520{this};

    void Escrever(Linha& linha) const override { linha << static_cast<int>(IND_APUR) << DT_INI << DT_FIN; }
};

/// The IPI totals for one CFOP and CST.
struct TRegistroE510 : Registro {
    static constexpr Codigo codigo{"E510"};
    TextoDoRegistro CFOP, CST_IPI;
    Currency VL_CONT_IPI, VL_BC_IPI, VL_IPI;

    void Escrever(Linha& linha) const override
    {
        linha << Zeros(CFOP, 4) << CST_IPI << VL_CONT_IPI << VL_BC_IPI << VL_IPI;
    }
};

/// The assessment of IPI.
struct TRegistroE520 : Registro {
    static constexpr Codigo codigo{"E520"};
    Currency VL_SD_ANT_IPI, VL_DEB_IPI, VL_CRED_IPI, VL_OD_IPI, VL_OC_IPI, VL_SC_IPI;
    Currency VL_SD_IPI;
    Filhos<struct TRegistroE530> RegistroE530{this};

    void Escrever(Linha& linha) const override
    {
        linha << VL_SD_ANT_IPI << VL_DEB_IPI << VL_CRED_IPI << VL_OD_IPI << VL_OC_IPI << VL_SC_IPI << VL_SD_IPI;
    }
};

/// An adjustment to the IPI assessment.
struct TRegistroE530 : Registro {
    static constexpr Codigo codigo{"E530"};
    TVEVaTipoAjuste IND_AJ{};
    Currency VL_AJ;
    TextoDoRegistro COD_AJ;
    TVEVaOrigemDocto IND_DOC{};
    TextoDoRegistro NUM_DOC, DESCR_AJ;

    void Escrever(Linha& linha) const override { linha << IND_AJ << VL_AJ << COD_AJ << IND_DOC << NUM_DOC << DESCR_AJ; }
};

class TBloco_E : public TVEVaSPED {
public:
    explicit TBloco_E(ArquivoSped& arquivo);

private:
    bool ListadoMesmoSemLinhas(Codigo codigo) const override;
};

} // namespace velvora::sped::icms_ipi
