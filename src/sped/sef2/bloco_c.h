// Block C: the documents of an extract, with their items.
#pragma once

#include "sped/registro.h"
#include "sped/sef2/codigos.h"

namespace velvora::sped::sef2 {

// Gathers three independent kinds of document, each with its own item lines: C020 with C300, C550
// with C560, and C600 with C610. ISS values sit in separate records beside the main ones, C040 and
// C605 for a document and C310 and C615 for an item. Each record holds plain fields that a caller
// fills in, and Escrever streams them in a fixed order without computing or checking totals. A
// child line does not repeat its document's number, so nesting is what links them.
struct TRegistroSEFC001 : Registro {
    static constexpr Codigo codigo{"C001"};
    TSEFIIIndicadorConteudo IND_DAD = icContConteudo;
    Filhos<struct TRegistroSEFC020> RegistroC020{this};
    Filhos<struct TRegistroSEFC550> RegistroC550{this};
    Filhos<struct TRegistroSEFC600> RegistroC600{this};

    // IND_DAD serves twice: it decides this answer and is also the value written. It starts as
    // icContConteudo, so a caller with no documents has to change it; empty lists do not.
    bool TemDados() const override { return IND_DAD == icContConteudo; }
    void Escrever(Linha& linha) const override { linha << IND_DAD; }
};

/// A document with items.
struct TRegistroSEFC020 : Registro {
    static constexpr Codigo codigo{"C020"};
    TIndiceOperacao IND_OPER{};
    TIndiceEmissao IND_EMIT{};
    TextoDoRegistro COD_PART;
    TSEFIIDocFiscalReferenciado COD_MOD{};
    TCodigoSituacao COD_SIT{};
    TextoDoRegistro SER;
    int NUM_DOC = 0;
    TextoDoRegistro CHV_NFE;
    QDate DT_EMIS, DT_DOC;
    TextoDoRegistro COD_NAT;
    TIndicePagamento IND_PGTO{};
    Currency VL_DOC, VL_DESC, VL_ACMO, VL_MERC, VL_FRT, VL_SEG, VL_OUT_DA, VL_OP_ISS, VL_BC_ICMS, VL_ICMS, VL_BC_ST,
        VL_ICMS_ST, VL_AT, VL_IPI;
    TextoDoRegistro COD_INF_OBS;
    // The initialisers hand each wrapper the address of this record. An implicit copy of the
    // record does not run them but copies the members themselves, so look at what the wrappers do
    // on copy before passing a document by value.
    Facultativo<struct TRegistroSEFC040> RegistroC040{this};
    Filhos<struct TRegistroSEFC300> RegistroC300{this};

    void Escrever(Linha& linha) const override
    {
        // The line has 27 values. SER goes through Zeros with 3 here, while E020 streams its SER
        // unchanged, so the two blocks need not show a series in the same form. VL_BC_ICMS and
        // VL_ICMS are streamed directly, but the ST, AT and IPI amounts go through Opcional.
        linha << IND_OPER << IND_EMIT << COD_PART << COD_MOD << ComDoisDigitos(COD_SIT) << Zeros(SER, 3) << NUM_DOC
              << CHV_NFE << DT_EMIS << DT_DOC << COD_NAT << IND_PGTO << VL_DOC << VL_DESC << VL_ACMO << VL_MERC
              << VL_FRT << VL_SEG << VL_OUT_DA << Opcional(VL_OP_ISS) << VL_BC_ICMS << VL_ICMS << Opcional(VL_BC_ST)
              << Opcional(VL_ICMS_ST) << Opcional(VL_AT) << Opcional(VL_IPI) << COD_INF_OBS;
    }
};

/// The document's ISS.
struct TRegistroSEFC040 : Registro {
    static constexpr Codigo codigo{"C040"};
    TextoDoRegistro COD_MUN_SERV;
    Currency VL_BC_ISS, VL_ISS, VL_BC_RT_ISS, VL_RT_ISS;

    void Escrever(Linha& linha) const override
    {
        // Casas is applied first and Opcional second, so Opcional judges the value that Casas
        // returns for 2 and not the stored amount. Swapping the two calls would change what is
        // tested.
        linha << COD_MUN_SERV << Opcional(Casas(VL_BC_ISS, 2)) << Opcional(Casas(VL_ISS, 2))
              << Opcional(Casas(VL_BC_RT_ISS, 2)) << Opcional(Casas(VL_RT_ISS, 2));
    }
};

/// An item of the document.
struct TRegistroSEFC300 : Registro {
    static constexpr Codigo codigo{"C300"};
    int NUM_ITEM = 0;
    TextoDoRegistro COD_ITEM, UNID;
    Currency VL_UNIT, QTD, VL_DESC_I, VL_ACMO_I, VL_ITEM;
    TextoDoRegistro COD_NCM, CST;
    int CFOP = 0;
    Currency VL_BC_ICMS_I, ALIQ_ICMS, VL_ICMS_I, VL_BC_ST_I, ALIQ_ST, VL_ICMS_ST_I, VL_BC_IPI, ALIQ_IPI, VL_IPI_I;
    Facultativo<struct TRegistroSEFC310> RegistroC310{this};

    void Escrever(Linha& linha) const override
    {
        // Only the unit price and the quantity are given 3 through Casas; the other amounts use
        // the default form of the stream operator. Opcional covers both rates and the IPI values,
        // but not the ICMS and ST bases and amounts.
        linha << NUM_ITEM << COD_ITEM << UNID << Casas(VL_UNIT, 3) << Casas(QTD, 3) << VL_DESC_I << VL_ACMO_I << VL_ITEM
              << COD_NCM << CST << CFOP << VL_BC_ICMS_I << Opcional(ALIQ_ICMS) << VL_ICMS_I << VL_BC_ST_I
              << Opcional(ALIQ_ST) << VL_ICMS_ST_I << Opcional(VL_BC_IPI) << Opcional(ALIQ_IPI) << Opcional(VL_IPI_I);
    }
};

/// The item's ISS.
struct TRegistroSEFC310 : Registro {
    static constexpr Codigo codigo{"C310"};
    TextoDoRegistro CTISS;
    Currency VL_BC_ISS_I, ALIQ_ISS, VL_ISS_I;

    // The record counts as present only if CTISS holds something other than white space. The
    // amounts play no part: with CTISS equal to two spaces and VL_ISS_I equal to 5 the answer is
    // false. The Geracao argument is ignored. C040, C605 and C615 do not override this method, so
    // they follow the inherited rule.
    bool Presente(const Geracao&) const override { return !CTISS.Texto().trimmed().isEmpty(); }
    void Escrever(Linha& linha) const override { linha << CTISS << VL_BC_ISS_I << ALIQ_ISS << VL_ISS_I; }
};

/// A consumer note.
struct TRegistroSEFC550 : Registro {
    static constexpr Codigo codigo{"C550"};
    TextoDoRegistro CPF_CONS, CNPJ_CONS;
    TSEFIIDocFiscalReferenciado COD_MOD{};
    TCodigoSituacao COD_SIT{};
    TextoDoRegistro SERIE, SUBSERIE;
    int NUM_DOC = 0;
    QDate DT_DOC;
    TextoDoRegistro COP;
    Currency VL_DOC, VL_DESC, VL_ACMO, VL_MERC, VL_BC_ICMS, VL_ICMS;
    TextoDoRegistro COD_INF_OBS;
    Filhos<struct TRegistroSEFC560> RegistroC560{this};

    void Escrever(Linha& linha) const override
    {
        // There are 15 values. The consumer's CPF and CNPJ are written in the line itself, because
        // the record has no COD_PART that could point to a participant in block 0.
        linha << CPF_CONS << CNPJ_CONS << COD_MOD << ComDoisDigitos(COD_SIT) << SERIE << SUBSERIE << NUM_DOC << DT_DOC
              << COP << VL_DOC << VL_DESC << VL_ACMO << VL_MERC << VL_BC_ICMS << VL_ICMS << COD_INF_OBS;
    }
};

/// An item of the note.
struct TRegistroSEFC560 : Registro {
    static constexpr Codigo codigo{"C560"};
    int NUM_ITEM = 0;
    TextoDoRegistro COD_ITEM, UNID;
    Currency VL_UNIT, QTD, VL_DESC_I, VL_ACMO_I, VL_ITEM;
    TextoDoRegistro CST;
    int CFOP = 0;
    Currency VL_BC_ICMS_I, ALIQ_ICMS, VL_ICMS_I;

    void Escrever(Linha& linha) const override
    {
        // These are the fields of C300 in the same order, less COD_NCM, the ST values and the IPI
        // values. A change to the shared part, such as the 3 given to Casas, probably concerns
        // both records.
        linha << NUM_ITEM << COD_ITEM << UNID << Casas(VL_UNIT, 3) << Casas(QTD, 3) << VL_DESC_I << VL_ACMO_I << VL_ITEM
              << CST << CFOP << VL_BC_ICMS_I << Opcional(ALIQ_ICMS) << VL_ICMS_I;
    }
};

/// A fiscal coupon.
struct TRegistroSEFC600 : Registro {
    static constexpr Codigo codigo{"C600"};
    TextoDoRegistro CPF_CONS, CNPJ_CONS;
    TSEFIIDocFiscalReferenciado COD_MOD{};
    TCodigoSituacao COD_SIT{};
    int ECF_CX = 0;
    TextoDoRegistro ECF_FAB;
    int CRO = 0, CRZ = 0, NUM_DOC = 0;
    QDate DT_DOC;
    TextoDoRegistro COP;
    Currency VL_DOC, VL_CANC_ICMS, VL_DESC_ICMS, VL_ACMO_ICMS, VL_OP_ISS, VL_BC_ICMS, VL_ICMS, VL_ISN, VL_NT, VL_ST;
    Facultativo<struct TRegistroSEFC605> RegistroC605{this};
    Filhos<struct TRegistroSEFC610> RegistroC610{this};

    void Escrever(Linha& linha) const override
    {
        // VL_OP_ISS is the only value that goes through Opcional. It is an amount stored on its
        // own: nothing here derives it from the C605 child or compares the two.
        linha << CPF_CONS << CNPJ_CONS << COD_MOD << ComDoisDigitos(COD_SIT) << ECF_CX << ECF_FAB << CRO << CRZ
              << NUM_DOC << DT_DOC << COP << VL_DOC << VL_CANC_ICMS << VL_DESC_ICMS << VL_ACMO_ICMS
              << Opcional(VL_OP_ISS) << VL_BC_ICMS << VL_ICMS << VL_ISN << VL_NT << VL_ST;
    }
};

/// The coupon's ISS.
struct TRegistroSEFC605 : Registro {
    static constexpr Codigo codigo{"C605"};
    Currency VL_CANC_ISS, VL_DESC_ISS, VL_ACMO_ISS, VL_BC_ISS, VL_ISS, VL_ISN_ISS, VL_NT_ISS;

    void Escrever(Linha& linha) const override
    {
        // Seven amounts of one type follow each other, so only their order tells a cancellation
        // from a discount or an exemption.
        linha << VL_CANC_ISS << VL_DESC_ISS << VL_ACMO_ISS << VL_BC_ISS << VL_ISS << VL_ISN_ISS << VL_NT_ISS;
    }
};

/// An item of the coupon.
struct TRegistroSEFC610 : Registro {
    static constexpr Codigo codigo{"C610"};
    int NUM_ITEM = 0;
    TextoDoRegistro COD_ITEM, UNID;
    Currency VL_UNIT, QTD, VL_DESC_I, VL_ACMO_I, VL_ITEM;
    TextoDoRegistro CST, CFOP;
    Currency VL_BC_ICMS_I, ALIQ_ICMS, VL_ICMS_I, VL_ISN_I, VL_NT_I, VL_ST_I;
    Facultativo<struct TRegistroSEFC615> RegistroC615{this};

    void Escrever(Linha& linha) const override
    {
        // Unit price and quantity use Valor with 2 and 6 here, not Casas with 3 as in C300 and
        // C560, so the three item records cannot share one formatting routine as they stand. CFOP
        // is text and passes through Zeros before Opcional.
        linha << NUM_ITEM << COD_ITEM << UNID << Valor(VL_UNIT, 2, 6) << Valor(QTD, 2, 6) << VL_DESC_I << VL_ACMO_I
              << VL_ITEM << CST << Opcional(Zeros(CFOP, 4)) << VL_BC_ICMS_I << ALIQ_ICMS << VL_ICMS_I << VL_ISN_I
              << VL_NT_I << VL_ST_I;
    }
};

/// The item's ISS.
struct TRegistroSEFC615 : Registro {
    static constexpr Codigo codigo{"C615"};
    Currency VL_BC_ISS_I, ALIQ_ISS, VL_ISS_I, VL_ISN_ISS_I, VL_NT_ISS_I;

    void Escrever(Linha& linha) const override
    {
        // The line has no item number; it depends on its parent C610, which writes NUM_ITEM.
        linha << VL_BC_ISS_I << ALIQ_ISS << VL_ISS_I << VL_ISN_ISS_I << VL_NT_ISS_I;
    }
};

} // namespace velvora::sped::sef2
