// Passenger tickets (D300 to D420) and communication services (D500 to D697) in block D.
#pragma once

#include "sped/icms_ipi/comum.h"

namespace velvora::sped::icms_ipi {

/// A day's consolidation of passenger tickets.
struct TRegistroD300 : Registro {
    // Linha::Iniciar recognises a repeated code by its address and size, not its characters, and
    // then copies the start it already encoded. One static code per type suits runs of the same
    // record.
    static constexpr Codigo codigo{"D300"};
    TextoDoRegistro COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN, CST_ICMS, CFOP;
    Currency ALIQ_ICMS;
    QDate DT_DOC;
    // Currency holds four decimals, and a bare amount is rounded to the file's picture with halves
    // going to the even digit. With two decimals, 10.125 goes out as 10,12 and 10.135 as 10,14.
    Currency VL_OPR, VL_DESC, VL_SERV, VL_SEG, VL_OUT_DESP, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    TextoDoRegistro COD_OBS, COD_CTA;
    // The word struct in the template argument declares the child type in this namespace, which
    // lets the parent come before the child's definition. The list receives this record's address.
    Filhos<struct TRegistroD301> RegistroD301{this};
    Filhos<struct TRegistroD310> RegistroD310{this};

    // The order of the << operators is the order of the fields in the line, so moving one shifts
    // those after it. An empty text still opens its field and holds its place. Children are not
    // written here; each has its own Escrever.
    void Escrever(Linha& linha) const override
    {
        linha << COD_MOD << SER << SUB << NUM_DOC_INI << NUM_DOC_FIN << CST_ICMS << CFOP << ALIQ_ICMS << DT_DOC
              << VL_OPR << VL_DESC << VL_SERV << VL_SEG << VL_OUT_DESP << VL_BC_ICMS << VL_ICMS << VL_RED_BC << COD_OBS
              << COD_CTA;
    }
};

/// A cancelled ticket.
struct TRegistroD301 : Registro {
    static constexpr Codigo codigo{"D301"};
    TextoDoRegistro NUM_DOC_CANC;

    void Escrever(Linha& linha) const override { linha << NUM_DOC_CANC; }
};

/// The tickets' totals for one municipality of origin.
struct TRegistroD310 : Registro {
    static constexpr Codigo codigo{"D310"};
    TextoDoRegistro COD_MUN_ORIG;
    // These amounts stay as the caller gave them: nothing here adds them up or compares them with
    // the D300 above.
    Currency VL_SERV, VL_BC_ICMS, VL_ICMS;

    void Escrever(Linha& linha) const override { linha << COD_MUN_ORIG << VL_SERV << VL_BC_ICMS << VL_ICMS; }
};

/// A fiscal printer that issues tickets.
struct TRegistroD350 : Registro {
    static constexpr Codigo codigo{"D350"};
    TextoDoRegistro COD_MOD, ECF_MOD, ECF_FAB, ECF_CX;
    Filhos<struct TRegistroD355> RegistroD355{this};

    void Escrever(Linha& linha) const override { linha << COD_MOD << ECF_MOD << ECF_FAB << ECF_CX; }
};

/// A reduction Z: one day of the printer.
struct TRegistroD355 : Registro {
    static constexpr Codigo codigo{"D355"};
    QDate DT_DOC;
    int CRO = 0, CRZ = 0, NUM_COO_FIN = 0;
    Currency GT_FIN, VL_BRT;
    Filhos<struct TRegistroD360> RegistroD360{this};
    Filhos<struct TRegistroD365> RegistroD365{this};
    Filhos<struct TRegistroD390> RegistroD390{this};

    void Escrever(Linha& linha) const override
    {
        // Zeros pads on the left to a fixed width: CRO 7 becomes 007 and CRZ 42 becomes 000042.
        // The width is also a limit, as Linha::Inteiro keeps the first digits: CRO 1234 would go
        // out as 123.
        linha << DT_DOC << Zeros(CRO, 3) << Zeros(CRZ, 6) << Zeros(NUM_COO_FIN, 6) << GT_FIN << VL_BRT;
    }
};

/// The day's PIS and COFINS.
struct TRegistroD360 : Registro {
    static constexpr Codigo codigo{"D360"};
    Currency VL_PIS, VL_COFINS;

    void Escrever(Linha& linha) const override { linha << VL_PIS << VL_COFINS; }
};

/// A partial totalizer of the reduction.
struct TRegistroD365 : Registro {
    static constexpr Codigo codigo{"D365"};
    TextoDoRegistro COD_TOT_PAR;
    Currency VLR_ACUM_TOT;
    TextoDoRegistro NR_TOT, DESCR_NR_TOT;
    Filhos<struct TRegistroD370> RegistroD370{this};

    // A line break or delimiter inside a text becomes a blank, which keeps the number of fields:
    // with | as the delimiter, A|B goes out as A B.
    void Escrever(Linha& linha) const override { linha << COD_TOT_PAR << VLR_ACUM_TOT << NR_TOT << DESCR_NR_TOT; }
};

/// The totalizer's share of one municipality of origin.
struct TRegistroD370 : Registro {
    static constexpr Codigo codigo{"D370"};
    TextoDoRegistro COD_MUN_ORIG;
    // QTD_BILH is a quantity held as Currency, so it takes the picture of money: with two
    // decimals, 12 goes out as 12,00.
    Currency VL_SERV, QTD_BILH, VL_BC_ICMS, VL_ICMS;

    void Escrever(Linha& linha) const override
    {
        linha << COD_MUN_ORIG << VL_SERV << QTD_BILH << VL_BC_ICMS << VL_ICMS;
    }
};

/// The day's totals for one CST, CFOP and rate.
struct TRegistroD390 : Registro {
    static constexpr Codigo codigo{"D390"};
    TextoDoRegistro CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ISSQN, ALIQ_ISSQN, VL_ISSQN, VL_BC_ICMS, VL_ICMS;
    TextoDoRegistro COD_OBS;

    void Escrever(Linha& linha) const override
    {
        // CST_ICMS and CFOP go out as given, without padding: a CST of 40 stays 40 here, while
        // D590 turns it into 040.
        linha << CST_ICMS << CFOP << ALIQ_ICMS << VL_OPR << VL_BC_ISSQN << ALIQ_ISSQN << VL_ISSQN << VL_BC_ICMS
              << VL_ICMS << COD_OBS;
    }
};

/// A daily movement summary (model 18).
struct TRegistroD400 : Registro {
    static constexpr Codigo codigo{"D400"};
    TextoDoRegistro COD_PART, COD_MOD;
    // The empty braces value-initialize the field, so a record whose COD_SIT is never assigned
    // still has a defined value.
    TVEVaCodSit COD_SIT{};
    TextoDoRegistro SER, SUB, NUM_DOC;
    QDate DT_DOC;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS;
    TextoDoRegistro COD_CTA;
    Filhos<struct TRegistroD410> RegistroD410{this};
    Filhos<struct TRegistroD420> RegistroD420{this};

    void Escrever(Linha& linha) const override
    {
        // A valid DT_DOC is written as ddmmyyyy: 5 March 2024 goes out as 05032024.
        linha << COD_PART << COD_MOD << COD_SIT << SER << SUB << NUM_DOC << DT_DOC << VL_DOC << VL_DESC << VL_SERV
              << VL_BC_ICMS << VL_ICMS << VL_PIS << VL_COFINS << COD_CTA;
    }
};

/// A range of tickets within the summary.
struct TRegistroD410 : Registro {
    static constexpr Codigo codigo{"D410"};
    TextoDoRegistro COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN;
    QDate DT_DOC;
    TextoDoRegistro CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_DESC, VL_SERV, VL_BC_ICMS, VL_ICMS;
    Filhos<struct TRegistroD411> RegistroD411{this};

    void Escrever(Linha& linha) const override
    {
        linha << COD_MOD << SER << SUB << NUM_DOC_INI << NUM_DOC_FIN << DT_DOC << CST_ICMS << CFOP << ALIQ_ICMS
              << VL_OPR << VL_DESC << VL_SERV << VL_BC_ICMS << VL_ICMS;
    }
};

/// A cancelled ticket of that range.
struct TRegistroD411 : Registro {
    // The line has the same single field as D301, but the type stays separate because it carries
    // its own code and its parent's list names it.
    static constexpr Codigo codigo{"D411"};
    TextoDoRegistro NUM_DOC_CANC;

    void Escrever(Linha& linha) const override { linha << NUM_DOC_CANC; }
};

/// The summary's totals for one municipality of origin.
struct TRegistroD420 : Registro {
    static constexpr Codigo codigo{"D420"};
    TextoDoRegistro COD_MUN_ORIG;
    Currency VL_SERV, VL_BC_ICMS, VL_ICMS;

    void Escrever(Linha& linha) const override { linha << COD_MUN_ORIG << VL_SERV << VL_BC_ICMS << VL_ICMS; }
};

/// A communication or telecommunication note (models 21 and 22).
struct TRegistroD500 : Registro {
    static constexpr Codigo codigo{"D500"};
    TVEVaIndOper IND_OPER{};
    TVEVaIndEmit IND_EMIT{};
    TextoDoRegistro COD_PART, COD_MOD;
    TVEVaCodSit COD_SIT{};
    TextoDoRegistro SER, SUB, NUM_DOC;
    QDate DT_DOC, DT_A_P;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS;
    TextoDoRegistro COD_INF;
    Currency VL_PIS, VL_COFINS;
    TextoDoRegistro COD_CTA;
    TVEVaTpAssinante TP_ASSINANTE{};
    Filhos<struct TRegistroD510> RegistroD510{this};
    Filhos<struct TRegistroD530> RegistroD530{this};
    Filhos<struct TRegistroD590> RegistroD590{this};

    void Escrever(Linha& linha) const override;
};

/// An item of the note.
struct TRegistroD510 : Registro {
    static constexpr Codigo codigo{"D510"};
    TextoDoRegistro NUM_ITEM, COD_ITEM, COD_CLASS;
    Currency QTD;
    TextoDoRegistro UNID;
    Currency VL_ITEM, VL_DESC;
    TextoDoRegistro CST_ICMS, CFOP;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_BC_ICMS_UF, VL_ICMS_UF;
    TVEVaIndReceita IND_REC{};
    TextoDoRegistro COD_PART;
    Currency VL_PIS, VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // Here CST_ICMS and CFOP have fixed widths: a CST of 40 becomes 040, and a CFOP longer
        // than four characters is cut to its first four. QTD goes through Valor, while the other
        // amounts are bare Currency.
        linha << NUM_ITEM << COD_ITEM << COD_CLASS << Valor(QTD, 3) << UNID << VL_ITEM << VL_DESC << Zeros(CST_ICMS, 3)
              << Zeros(CFOP, 4) << VL_BC_ICMS << ALIQ_ICMS << VL_ICMS << VL_BC_ICMS_UF << VL_ICMS_UF << IND_REC
              << COD_PART << VL_PIS << VL_COFINS << COD_CTA;
    }
};

/// The terminal billed.
struct TRegistroD530 : Registro {
    static constexpr Codigo codigo{"D530"};
    TVEVaServicoPrestado IND_SERV{};
    QDate DT_INI_SERV, DT_FIN_SERV;
    // PER_FISCAL is text, so it goes out as the caller formatted it, while the two QDate fields
    // are formatted by Linha.
    TextoDoRegistro PER_FISCAL, COD_AREA, TERMINAL;

    void Escrever(Linha& linha) const override
    {
        linha << IND_SERV << DT_INI_SERV << DT_FIN_SERV << PER_FISCAL << COD_AREA << TERMINAL;
    }
};

/// The note's totals for one CST, CFOP and rate.
struct TRegistroD590 : Registro {
    static constexpr Codigo codigo{"D590"};
    TextoDoRegistro CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_UF, VL_ICMS_UF, VL_RED_BC;
    TextoDoRegistro COD_OBS;

    void Escrever(Linha& linha) const override
    {
        // The rate goes through Aliquota here, unlike in D510, where ALIQ_ICMS is written as a
        // bare amount, so the two field lists are not interchangeable.
        linha << Zeros(CST_ICMS, 3) << Zeros(CFOP, 4) << Aliquota(ALIQ_ICMS) << VL_OPR << VL_BC_ICMS << VL_ICMS
              << VL_BC_ICMS_UF << VL_ICMS_UF << VL_RED_BC << COD_OBS;
    }
};

/// A consolidation of communication notes. Its line, like its children's, is the code alone.
struct TRegistroD600 : Registro {
    static constexpr Codigo codigo{"D600"};
    Filhos<struct TRegistroD610> RegistroD610{this};
    Filhos<struct TRegistroD690> RegistroD690{this};

    // With no field added between the code and the closing delimiter, the line is |D600| when the
    // delimiter is |.
    void Escrever(Linha&) const override {}
};

/// An item of the consolidation.
struct TRegistroD610 : Registro {
    static constexpr Codigo codigo{"D610"};

    void Escrever(Linha&) const override {}
};

/// The consolidation's totals.
struct TRegistroD690 : Registro {
    static constexpr Codigo codigo{"D690"};

    void Escrever(Linha&) const override {}
};

/// A consolidation of communication notes issued in a single copy.
struct TRegistroD695 : Registro {
    static constexpr Codigo codigo{"D695"};
    TextoDoRegistro COD_MOD, SER;
    int NRO_ORD_INI = 0, NRO_ORD_FIN = 0;
    QDate DT_DOC_INI, DT_DOC_FIN;
    TextoDoRegistro NOM_MEST, CHV_COD_DIG;
    Filhos<struct TRegistroD696> RegistroD696{this};

    void Escrever(Linha& linha) const override
    {
        // Both order numbers take nine digits: 125 becomes 000000125. An int can reach ten digits,
        // of which Linha::Inteiro would keep the first nine, so the usable range ends at
        // 999999999.
        linha << COD_MOD << SER << Zeros(NRO_ORD_INI, 9) << Zeros(NRO_ORD_FIN, 9) << DT_DOC_INI << DT_DOC_FIN
              << NOM_MEST << CHV_COD_DIG;
    }
};

/// Its totals for one CST, CFOP and rate.
struct TRegistroD696 : Registro {
    static constexpr Codigo codigo{"D696"};
    TextoDoRegistro CST_ICMS, CFOP;
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_UF, VL_ICMS_UF, VL_RED_BC;
    TextoDoRegistro COD_OBS;
    // The states hang under one combination of CST, CFOP and rate, not under the whole D695, so a
    // state can recur under another D696.
    Filhos<struct TRegistroD697> RegistroD697{this};

    void Escrever(Linha& linha) const override
    {
        linha << Zeros(CST_ICMS, 3) << Zeros(CFOP, 4) << Aliquota(ALIQ_ICMS) << VL_OPR << VL_BC_ICMS << VL_ICMS
              << VL_BC_ICMS_UF << VL_ICMS_UF << VL_RED_BC << COD_OBS;
    }
};

/// The share of those totals owed to one state.
struct TRegistroD697 : Registro {
    static constexpr Codigo codigo{"D697"};
    TextoDoRegistro UF;
    Currency VL_BC_ICMS, VL_ICMS;

    // A two-letter UF already fills the width and goes out unchanged; a longer text is cut to its
    // first two characters.
    void Escrever(Linha& linha) const override { linha << Zeros(UF, 2) << VL_BC_ICMS << VL_ICMS; }
};

} // namespace velvora::sped::icms_ipi
