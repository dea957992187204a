// The notes of goods in block C: C100 and all that hangs under it.
#pragma once

#include "sped/icms_ipi/comum.h"

namespace velvora::sped::icms_ipi {

/// A note of goods (models 01, 1B, 04, 55 and 65).
struct TRegistroC100 : Registro {
    // A class constant, so the register's code can be read without an object.
    static constexpr Codigo codigo{"C100"};
    // The braces give each enumeration field its first value. A note left untouched is thus an
    // entry, tpEntradaAquisicao, rather than undefined.
    TVEVaIndOper IND_OPER{};
    TVEVaIndEmit IND_EMIT{};
    TextoDoRegistro COD_PART, COD_MOD;
    // Starts as sdRegular. This field steers most of Escrever: an annulled situation blanks the
    // dates, the payment and the freight.
    TVEVaCodSit COD_SIT{};
    // CHV_NFE is checked by Conferir only when COD_MOD is 55 and the number was not voided.
    TextoDoRegistro SER, NUM_DOC, CHV_NFE;
    // Both start as null dates, which is also what Escrever sends for an annulled document.
    QDate DT_DOC, DT_E_S;
    Currency VL_DOC;
    // Starts as tpVista, which is written as "0"; a note with no payment information needs
    // tpNenhum set.
    TVEVaIndPgto IND_PGTO{};
    Currency VL_DESC, VL_ABAT_NT, VL_MERC;
    // Goes through CodigoDoFrete, which also receives the Geracao, not straight to the line.
    TVEVaIndFrt IND_FRT{};
    Currency VL_FRT, VL_SEG, VL_OUT_DA, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_IPI;
    Currency VL_PIS, VL_COFINS, VL_PIS_ST, VL_COFINS_ST;
    // Each list of children is built with this note as its owner. Naming the type as "struct"
    // inside the brackets declares it on the spot, so its definition can follow further down.
    Filhos<struct TRegistroC101> RegistroC101{this};
    Filhos<struct TRegistroC105> RegistroC105{this};
    Filhos<struct TRegistroC110> RegistroC110{this};
    Filhos<struct TRegistroC120> RegistroC120{this};
    Filhos<struct TRegistroC130> RegistroC130{this};
    Filhos<struct TRegistroC140> RegistroC140{this};
    Filhos<struct TRegistroC160> RegistroC160{this};
    Filhos<struct TRegistroC165> RegistroC165{this};
    // C190 totals are not computed from these items here; whoever fills the note must keep the two
    // in agreement.
    Filhos<struct TRegistroC170> RegistroC170{this};
    Filhos<struct TRegistroC190> RegistroC190{this};
    Filhos<struct TRegistroC195> RegistroC195{this};

    void Conferir(const Geracao& geracao) override;
    // Kept out of the header because it blanks fields by situation and model.
    void Escrever(Linha& linha) const override;
};

/// The interstate rate difference on a sale to a final consumer.
struct TRegistroC101 : Registro {
    static constexpr Codigo codigo{"C101"};
    Currency VL_FCP_UF_DEST, VL_ICMS_UF_DEST, VL_ICMS_UF_REM;

    // The order of the << operators is the order of the fields in the file, here and in the
    // records below, so it must not be changed to suit the declarations.
    void Escrever(Linha& linha) const override { linha << VL_FCP_UF_DEST << VL_ICMS_UF_DEST << VL_ICMS_UF_REM; }
};

/// ICMS-ST paid to a state other than the recipient's.
struct TRegistroC105 : Registro {
    static constexpr Codigo codigo{"C105"};
    // Starts as toCombustiveisLubrificantes, so a leasing operation must be set explicitly.
    TVEVaIndOperST OPER{};
    TextoDoRegistro UF;

    // An invalid state is reported with its text; the field itself is not altered.
    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override { linha << OPER << UF; }
};

/// Complementary information of a note.
struct TRegistroC110 : Registro {
    static constexpr Codigo codigo{"C110"};
    TextoDoRegistro COD_INF, TXT_COMPL;
    // The referenced documents hang under C110, not under the note, so a C110 must exist before
    // one of them can be added.
    Filhos<struct TRegistroC111> RegistroC111{this};
    Filhos<struct TRegistroC112> RegistroC112{this};
    Filhos<struct TRegistroC113> RegistroC113{this};
    Filhos<struct TRegistroC114> RegistroC114{this};
    Filhos<struct TRegistroC115> RegistroC115{this};
    Filhos<struct TRegistroC116> RegistroC116{this};

    void Escrever(Linha& linha) const override { linha << COD_INF << TXT_COMPL; }
};

/// A lawsuit or administrative process that the note refers to.
struct TRegistroC111 : Registro {
    static constexpr Codigo codigo{"C111"};
    TextoDoRegistro NUM_PROC;
    // Starts as opSefaz, "0". Setting opOutros or opNenhum writes the same code, "9".
    TVEVaOrigemProcesso IND_PROC{};

    void Escrever(Linha& linha) const override { linha << NUM_PROC << IND_PROC; }
};

/// A tax payment slip that the note refers to.
struct TRegistroC112 : Registro {
    static constexpr Codigo codigo{"C112"};
    // No code table exists for this type, so its position is written: 0 for a state slip, 1 for
    // GNRE.
    TVEVaDoctoArrecada COD_DA{};
    TextoDoRegistro UF, NUM_DA, COD_AUT;
    Currency VL_DA;
    QDate DT_VCTO, DT_PGTO;

    void Escrever(Linha& linha) const override
    {
        linha << COD_DA << UF << NUM_DA << COD_AUT << VL_DA << DT_VCTO << DT_PGTO;
    }
};

/// Another note that the note refers to.
struct TRegistroC113 : Registro {
    static constexpr Codigo codigo{"C113"};
    TVEVaIndOper IND_OPER{};
    TVEVaIndEmit IND_EMIT{};
    TextoDoRegistro COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    QDate DT_DOC;
    // Reaches the file only from vlVersao110 on; with an earlier layout a value set here is left
    // out silently.
    TextoDoRegistro CHV_DOCe;

    // Needs the layout version, which it reads from register 0000 through the line's Geracao.
    void Escrever(Linha& linha) const override;
};

/// A fiscal coupon that the note refers to.
struct TRegistroC114 : Registro {
    static constexpr Codigo codigo{"C114"};
    TextoDoRegistro COD_MOD, ECF_FAB, ECF_CX, NUM_DOC;
    QDate DT_DOC;

    void Escrever(Linha& linha) const override { linha << COD_MOD << ECF_FAB << ECF_CX << NUM_DOC << DT_DOC; }
};

/// The places of collection and delivery.
struct TRegistroC115 : Registro {
    static constexpr Codigo codigo{"C115"};
    // Written through its table, because ttOutros is "9" and not its position 6.
    TVEVaTipoTransporte IND_CARGA{};
    TextoDoRegistro CNPJ_COL, IE_COL, CPF_COL, COD_MUN_COL, CNPJ_ENTG, IE_ENTG, CPF_ENTG, COD_MUN_ENTG;

    void Escrever(Linha& linha) const override
    {
        // Two groups of four in the same order, first the place of collection, then that of
        // delivery. CPF comes after the state registration, not beside CNPJ.
        linha << IND_CARGA << CNPJ_COL << IE_COL << CPF_COL << COD_MUN_COL << CNPJ_ENTG << IE_ENTG << CPF_ENTG
              << COD_MUN_ENTG;
    }
};

/// A CF-e that the note refers to.
struct TRegistroC116 : Registro {
    static constexpr Codigo codigo{"C116"};
    TextoDoRegistro COD_MOD, NR_SAT, CHV_CFE, NUM_CFE;
    QDate DT_DOC;

    void Escrever(Linha& linha) const override { linha << COD_MOD << NR_SAT << CHV_CFE << NUM_CFE << DT_DOC; }
};

/// The import declaration.
struct TRegistroC120 : Registro {
    static constexpr Codigo codigo{"C120"};
    TVEVaDoctoImporta COD_DOC_IMP{};
    TextoDoRegistro NUM_DOC__IMP;
    Currency PIS_IMP, COFINS_IMP;
    TextoDoRegistro NUM_ACDRAW;

    void Escrever(Linha& linha) const override
    {
        // The two amounts stand between the declaration's number and NUM_ACDRAW, so the text
        // fields are not adjacent.
        linha << COD_DOC_IMP << NUM_DOC__IMP << PIS_IMP << COFINS_IMP << NUM_ACDRAW;
    }
};

/// ISSQN, income tax and social security on the note's services.
struct TRegistroC130 : Registro {
    static constexpr Codigo codigo{"C130"};
    Currency VL_SERV_NT, VL_BC_ISSQN, VL_ISSQN, VL_BC_IRRF, VL_IRRF, VL_BC_PREV, VL_PREV;

    void Escrever(Linha& linha) const override
    {
        // All seven amounts pass through Valor with the same arguments, unlike the plain amounts
        // of C101 or C172.
        linha << Valor(VL_SERV_NT, 0, 2) << Valor(VL_BC_ISSQN, 0, 2) << Valor(VL_ISSQN, 0, 2) << Valor(VL_BC_IRRF, 0, 2)
              << Valor(VL_IRRF, 0, 2) << Valor(VL_BC_PREV, 0, 2) << Valor(VL_PREV, 0, 2);
    }
};

/// The invoice of a sale on credit.
struct TRegistroC140 : Registro {
    static constexpr Codigo codigo{"C140"};
    TVEVaIndEmit IND_EMIT{};
    // Starts as tcDuplicata, "00"; tcOutros is written as "99".
    TVEVaTipoTitulo IND_TIT{};
    TextoDoRegistro DESC_TIT, NUM_TIT;
    // Nothing here derives this from the C141 children, so the caller must keep it equal to their
    // number.
    int QTD_PARC = 0;
    Currency VL_TIT;
    Filhos<struct TRegistroC141> RegistroC141{this};

    void Escrever(Linha& linha) const override
    {
        // The count of instalments is sent through Zeros with a width of 2, while C160 sends its
        // volume count plain.
        linha << IND_EMIT << IND_TIT << DESC_TIT << NUM_TIT << Zeros(QTD_PARC, 2) << VL_TIT;
    }
};

/// An instalment of the invoice.
struct TRegistroC141 : Registro {
    static constexpr Codigo codigo{"C141"};
    TextoDoRegistro NUM_PARC;
    QDate DT_VCTO;
    Currency VL_PARC;

    void Escrever(Linha& linha) const override { linha << NUM_PARC << DT_VCTO << VL_PARC; }
};

/// The volumes carried, other than fuel.
struct TRegistroC160 : Registro {
    static constexpr Codigo codigo{"C160"};
    TextoDoRegistro COD_PART, VEIC_ID;
    int QTD_VOL = 0;
    Currency PESO_BRT, PESO_LIQ;
    TextoDoRegistro UF_ID;

    void Escrever(Linha& linha) const override
    {
        linha << COD_PART << VEIC_ID << QTD_VOL << PESO_BRT << PESO_LIQ << UF_ID;
    }
};

/// The transport of fuel.
struct TRegistroC165 : Registro {
    static constexpr Codigo codigo{"C165"};
    // HORA and TEMPER are texts and are written as they stand, so the caller must format them.
    TextoDoRegistro COD_PART, VEIC_ID, COD_AUT, NR_PASSE, HORA, TEMPER;
    int QTD_VOL = 0;
    Currency PESO_BRT, PESO_LIQ;
    TextoDoRegistro NOM_MOT, CPF, UF_ID;

    void Escrever(Linha& linha) const override
    {
        // Shares its vehicle, weight and state fields with C160, but with COD_AUT to TEMPER in
        // between and the driver before the state.
        linha << COD_PART << VEIC_ID << COD_AUT << NR_PASSE << HORA << TEMPER << QTD_VOL << PESO_BRT << PESO_LIQ
              << NOM_MOT << CPF << UF_ID;
    }
};

/// An item of the note.
struct TRegistroC170 : Registro {
    static constexpr Codigo codigo{"C170"};
    TextoDoRegistro NUM_ITEM, COD_ITEM, DESCR_COMPL;
    // A double, written by a mask with five decimals.
    double QTD = 0;
    TextoDoRegistro UNID;
    Currency VL_ITEM, VL_DESC;
    // Starts as mfSim, meaning that the goods did move; set mfNao for an item without physical
    // movement.
    TVEVaIndMovFisica IND_MOV{};
    // These are texts so that leading zeros can be kept; CST_ICMS and CFOP go through Zeros with
    // widths 3 and 4.
    TextoDoRegistro CST_ICMS, CFOP, COD_NAT;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_ST, ALIQ_ST, VL_ICMS_ST;
    // Starts as iaMensal, so an item without an IPI period must be given iaNenhum.
    TVEVaApuracaoIPI IND_APUR{};
    TextoDoRegistro CST_IPI, COD_ENQ;
    Currency VL_BC_IPI, ALIQ_IPI, VL_IPI;
    TextoDoRegistro CST_PIS;
    // PIS can be stated in two ways: a money base with a percentage here, or a quantity with a
    // rate per unit in the next field line. Both pairs go through Opcional.
    Currency VL_BC_PIS, ALIQ_PIS_PERC;
    double QUANT_BC_PIS = 0, ALIQ_PIS_R = 0;
    Currency VL_PIS;
    TextoDoRegistro CST_COFINS;
    // The same two ways as for PIS, with the same masks.
    Currency VL_BC_COFINS, ALIQ_COFINS_PERC;
    double QUANT_BC_COFINS = 0, ALIQ_COFINS_R = 0;
    Currency VL_COFINS;
    TextoDoRegistro COD_CTA;
    // C171 to C179 detail a single item, so they hang here and not under C100.
    Filhos<struct TRegistroC171> RegistroC171{this};
    Filhos<struct TRegistroC172> RegistroC172{this};
    Filhos<struct TRegistroC173> RegistroC173{this};
    Filhos<struct TRegistroC174> RegistroC174{this};
    Filhos<struct TRegistroC175> RegistroC175{this};
    Filhos<struct TRegistroC176> RegistroC176{this};
    Filhos<struct TRegistroC177> RegistroC177{this};
    Filhos<struct TRegistroC178> RegistroC178{this};
    Filhos<struct TRegistroC179> RegistroC179{this};

    void Escrever(Linha& linha) const override;
};

/// The tank that received a fuel item.
struct TRegistroC171 : Registro {
    static constexpr Codigo codigo{"C171"};
    TextoDoRegistro NUM_TANQUE;
    double QTDE = 0;

    // The quantity has three decimals, against five for the item's own QTD.
    void Escrever(Linha& linha) const override { linha << Zeros(NUM_TANQUE, 3) << Casas(QTDE, 3); }
};

/// ISSQN on an item.
struct TRegistroC172 : Registro {
    static constexpr Codigo codigo{"C172"};
    Currency VL_BC_ISSQN, ALIQ_ISSQN, VL_ISSQN;

    void Escrever(Linha& linha) const override { linha << VL_BC_ISSQN << ALIQ_ISSQN << VL_ISSQN; }
};

/// A batch of medicine.
struct TRegistroC173 : Registro {
    static constexpr Codigo codigo{"C173"};
    TextoDoRegistro LOTE_MED;
    double QTD_ITEM = 0;
    QDate DT_FAB, DT_VAL;
    // This and TP_PROD have no code table; their positions go into the file.
    TVEVaTipoBaseMedicamento IND_MED{};
    TVEVaTipoProduto TP_PROD{};
    Currency VL_TAB_MAX;

    void Escrever(Linha& linha) const override
    {
        // The medicine's reference basis comes before its product type; both are single
        // enumeration codes, so swapping them would still compile.
        linha << LOTE_MED << Casas(QTD_ITEM, 3) << DT_FAB << DT_VAL << IND_MED << TP_PROD << VL_TAB_MAX;
    }
};

/// A firearm.
struct TRegistroC174 : Registro {
    static constexpr Codigo codigo{"C174"};
    TVEVaTipoArmaFogo IND_ARM{};
    TextoDoRegistro NUM_ARM, DESCR_COMPL;

    // The description comes last, and it is separate from the DESCR_COMPL of the C170 item above
    // it.
    void Escrever(Linha& linha) const override { linha << IND_ARM << NUM_ARM << DESCR_COMPL; }
};

/// A new vehicle.
struct TRegistroC175 : Registro {
    static constexpr Codigo codigo{"C175"};
    // Starts as tovVendaPConcess, "0"; other kinds of sale use tovVendaOutros, "9".
    TVEVaIndVeicOper IND_VEIC_OPER{};
    TextoDoRegistro CNPJ, UF, CHASSI_VEIC;

    void Escrever(Linha& linha) const override { linha << IND_VEIC_OPER << CNPJ << UF << CHASSI_VEIC; }
};

/// The last purchase of an item whose ICMS-ST is to be refunded.
struct TRegistroC176 : Registro {
    static constexpr Codigo codigo{"C176"};
    TextoDoRegistro COD_MOD_ULT_E, NUM_DOC_ULT_E, SER_ULT_E;
    QDate DT_ULT_E;
    TextoDoRegistro COD_PART_ULT_E;
    // All three are doubles that Escrever rounds to three decimals, the unit amounts as well as
    // the quantity.
    double QUANT_ULT_E = 0, VL_UNIT_ULT_E = 0, VL_UNIT_BC_ST = 0;

    void Escrever(Linha& linha) const override
    {
        linha << COD_MOD_ULT_E << NUM_DOC_ULT_E << SER_ULT_E << DT_ULT_E << COD_PART_ULT_E << Casas(QUANT_ULT_E, 3)
              << Casas(VL_UNIT_ULT_E, 3) << Casas(VL_UNIT_BC_ST, 3);
    }
};

/// The IPI control stamps of an item.
struct TRegistroC177 : Registro {
    static constexpr Codigo codigo{"C177"};
    TextoDoRegistro COD_SELO_IPI;
    // A count of stamps held in a Currency; Escrever asks Valor for it with 0 as its argument.
    Currency QT_SELO_IPI;

    void Escrever(Linha& linha) const override { linha << COD_SELO_IPI << Valor(QT_SELO_IPI, 0); }
};

/// IPI charged by unit or quantity.
struct TRegistroC178 : Registro {
    static constexpr Codigo codigo{"C178"};
    TextoDoRegistro CL_ENQ;
    Currency VL_UNID;
    double QUANT_PAD = 0;

    // Only the quantity goes through Casas; the amount per unit is sent as a plain Currency.
    void Escrever(Linha& linha) const override { linha << CL_ENQ << VL_UNID << Casas(QUANT_PAD, 3); }
};

/// Complementary ICMS-ST amounts of an item.
struct TRegistroC179 : Registro {
    static constexpr Codigo codigo{"C179"};
    Currency BC_ST_ORIG_DEST, ICMS_ST_REP, ICMS_ST_COMPL, BC_RET, ICMS_RET;

    void Escrever(Linha& linha) const override
    {
        // None of these five amounts is calculated or checked here.
        linha << BC_ST_ORIG_DEST << ICMS_ST_REP << ICMS_ST_COMPL << BC_RET << ICMS_RET;
    }
};

/// The note's totals for one CST, CFOP and rate.
struct TRegistroC190 : Registro {
    static constexpr Codigo codigo{"C190"};
    TextoDoRegistro CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC;
    Currency VL_IPI;
    TextoDoRegistro COD_OBS;

    void Escrever(Linha& linha) const override
    {
        // CST and CFOP get the same widths as in C170, so that an item and its total show the same
        // key. The rate goes through Aliquota, whereas C170 sends its ALIQ_ICMS plain.
        linha << Zeros(CST_ICMS, 3) << Zeros(CFOP, 4) << Aliquota(ALIQ_ICMS) << VL_OPR << VL_BC_ICMS << VL_ICMS
              << VL_BC_ICMS_ST << VL_ICMS_ST << VL_RED_BC << VL_IPI << COD_OBS;
    }
};

/// A remark on the note's fiscal entry.
struct TRegistroC195 : Registro {
    static constexpr Codigo codigo{"C195"};
    TextoDoRegistro COD_OBS, TXT_COMPL;
    // An adjustment needs a C195 above it, even when the remark has nothing more to say.
    Filhos<struct TRegistroC197> RegistroC197{this};

    void Escrever(Linha& linha) const override { linha << COD_OBS << TXT_COMPL; }
};

/// An adjustment that arises from the note.
struct TRegistroC197 : Registro {
    static constexpr Codigo codigo{"C197"};
    TextoDoRegistro COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;

    void Escrever(Linha& linha) const override
    {
        // Only the rate goes through Aliquota, as in C190; the base and the two amounts are sent
        // plain.
        linha << COD_AJ << DESCR_COMPL_AJ << COD_ITEM << VL_BC_ICMS << Aliquota(ALIQ_ICMS) << VL_ICMS << VL_OUTROS;
    }
};

} // namespace velvora::sped::icms_ipi
