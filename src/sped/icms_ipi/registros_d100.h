// The transport documents in block D: D100 and all that hangs under it.
#pragma once

#include "sped/icms_ipi/comum.h"

namespace velvora::sped::icms_ipi {

/// A transport document.
struct TRegistroD100 : Registro {
    static constexpr Codigo codigo{"D100"};
    TVEVaIndOper IND_OPER{};
    TVEVaIndEmit IND_EMIT{};
    TextoDoRegistro COD_PART, COD_MOD;
    TVEVaCodSit COD_SIT{};
    TextoDoRegistro SER, SUB, NUM_DOC, CHV_CTE;
    QDate DT_DOC, DT_A_P;
    // The type and the referenced key are plain text and may hold anything assigned to them; this
    // struct does not override Conferir.
    TextoDoRegistro TP_CT_e, CHV_CTE_REF;
    Currency VL_DOC, VL_DESC;
    TVEVaIndFrt IND_FRT{};
    Currency VL_SERV, VL_BC_ICMS, VL_ICMS, VL_NT;
    TextoDoRegistro COD_INF, COD_CTA;
    // Members are constructed in the order they are declared, so the D110 list is set up before
    // D101 in spite of its number. Each list receives the parent's address as it is built, so do
    // not sort these lines by number without checking what Filhos does with it.
    Filhos<struct TRegistroD110> RegistroD110{this};
    Filhos<struct TRegistroD101> RegistroD101{this};
    Filhos<struct TRegistroD130> RegistroD130{this};
    Filhos<struct TRegistroD140> RegistroD140{this};
    Filhos<struct TRegistroD150> RegistroD150{this};
    Filhos<struct TRegistroD160> RegistroD160{this};
    Filhos<struct TRegistroD170> RegistroD170{this};
    Filhos<struct TRegistroD180> RegistroD180{this};
    Filhos<struct TRegistroD190> RegistroD190{this};
    Filhos<struct TRegistroD195> RegistroD195{this};

    // A field added above reaches the line when this method also streams it; declaring it is not
    // enough.
    void Escrever(Linha& linha) const override;
};

/// An item of a transport service note.
struct TRegistroD110 : Registro {
    static constexpr Codigo codigo{"D110"};
    // An int, unlike the text NUM_ITEM of C370 and C510, so leading zeros cannot be stored and the
    // width of 3 is applied on writing. Three digits have room for items up to 999.
    int NUN_ITEM = 0;
    TextoDoRegistro COD_ITEM;
    Currency VL_SERV, VL_OUT;
    // The route belongs to the item and not to the document, so two items of one note can have
    // different origins, destinations and vehicles.
    Filhos<struct TRegistroD120> RegistroD120{this};

    void Escrever(Linha& linha) const override { linha << Zeros(NUN_ITEM, 3) << COD_ITEM << VL_SERV << VL_OUT; }
};

/// The route and vehicle of that item.
struct TRegistroD120 : Registro {
    static constexpr Codigo codigo{"D120"};
    TextoDoRegistro COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID, UF_ID;

    void Escrever(Linha& linha) const override { linha << COD_MUN_ORIG << COD_MUN_DEST << VEIC_ID << UF_ID; }
};

/// The interstate rate difference on a service to a final consumer.
struct TRegistroD101 : Registro {
    static constexpr Codigo codigo{"D101"};
    // The amounts are written in this order: the FCP share, then the ICMS of the destination
    // state, then that of the sender's state. With one type for the three, a swap would compile
    // unnoticed.
    Currency VL_FCP_UF_DEST, VL_ICMS_UF_DEST, VL_ICMS_UF_REM;

    void Escrever(Linha& linha) const override { linha << VL_FCP_UF_DEST << VL_ICMS_UF_DEST << VL_ICMS_UF_REM; }
};

/// Details of road freight.
struct TRegistroD130 : Registro {
    static constexpr Codigo codigo{"D130"};
    TextoDoRegistro COD_PART_CONSG, COD_PART_RED;
    // The braces give the indicator a defined value even when there is no redispatch, and it is
    // written in either case.
    TVEVaTipoFreteRedespacho IND_FRT_RED{};
    TextoDoRegistro COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID;
    // VL_FRT is not calculated from the parts. With VL_LIQ_FRT 100 and VL_PEDG 10 it still holds
    // what the caller set, so the caller has to fill in 110 if that is the total.
    Currency VL_LIQ_FRT, VL_SEC_CAT, VL_DESP, VL_PEDG, VL_OUT, VL_FRT;
    TextoDoRegistro UF_ID;

    void Escrever(Linha& linha) const override
    {
        // The vehicle and the state UF_ID stand apart in the line, with the six amounts between
        // them.
        linha << COD_PART_CONSG << COD_PART_RED << IND_FRT_RED << COD_MUN_ORIG << COD_MUN_DEST << VEIC_ID << VL_LIQ_FRT
              << VL_SEC_CAT << VL_DESP << VL_PEDG << VL_OUT << VL_FRT << UF_ID;
    }
};

/// Details of water freight.
struct TRegistroD140 : Registro {
    static constexpr Codigo codigo{"D140"};
    TextoDoRegistro COD_PART_CONSG, COD_MUN_ORIG, COD_MUN_DEST;
    TVEVaTipoVeiculo IND_VEIC{};
    TextoDoRegistro VEIC_ID;
    TVEVaTipoNavegacao IND_NAV{};
    TextoDoRegistro VIAGEM;
    // Net freight opens the amounts and gross freight comes near the end. Both are stored values;
    // neither is worked out from the other or from the expenses between them.
    Currency VL_FRT_LIQ, VL_DESP_PORT, VL_DESP_CAR_DESC, VL_OUT, VL_FRT_BRT, VL_FRT_MM;

    void Escrever(Linha& linha) const override
    {
        linha << COD_PART_CONSG << COD_MUN_ORIG << COD_MUN_DEST << IND_VEIC << VEIC_ID << IND_NAV << VIAGEM
              << VL_FRT_LIQ << VL_DESP_PORT << VL_DESP_CAR_DESC << VL_OUT << VL_FRT_BRT << VL_FRT_MM;
    }
};

/// Details of air freight.
struct TRegistroD150 : Registro {
    static constexpr Codigo codigo{"D150"};
    TextoDoRegistro COD_MUN_ORIG, COD_MUN_DEST, VEIC_ID, VIAGEM;
    TVEVaTipoTarifa IND_TFA{};
    Currency VL_PESO_TX, VL_TX_TERR, VL_TX_RED, VL_OUT, VL_TX_ADV;

    void Escrever(Linha& linha) const override
    {
        // Unlike the road and water records, this one has no consignee, and the line opens with
        // the municipality of origin.
        linha << COD_MUN_ORIG << COD_MUN_DEST << VEIC_ID << VIAGEM << IND_TFA << VL_PESO_TX << VL_TX_TERR << VL_TX_RED
              << VL_OUT << VL_TX_ADV;
    }
};

/// The cargo's sender and recipient.
struct TRegistroD160 : Registro {
    static constexpr Codigo codigo{"D160"};
    // One field takes either a CNPJ or a CPF. Nothing marks which of them it holds, so a reader
    // has to tell from the content.
    TextoDoRegistro DESPACHO, CNPJ_CPF_REM, IE_REM, COD_MUN_ORI, CNPJ_CPF_DEST, IE_DEST, COD_MUN_DEST;
    Filhos<struct TRegistroD161> RegistroD161{this};
    // One D160 can list several notes, so cargo covered by three notes gives three D162 records
    // below one sender and recipient.
    Filhos<struct TRegistroD162> RegistroD162{this};

    void Escrever(Linha& linha) const override
    {
        // Sender first, recipient second. The seven fields are of one type, so exchanging the two
        // groups would compile and show just in the output.
        linha << DESPACHO << CNPJ_CPF_REM << IE_REM << COD_MUN_ORI << CNPJ_CPF_DEST << IE_DEST << COD_MUN_DEST;
    }
};

/// The cargo's places of collection and delivery.
struct TRegistroD161 : Registro {
    static constexpr Codigo codigo{"D161"};
    TVEVaTipoTransporte IND_CARGA{};
    TextoDoRegistro CNPJ_COL, IE_COL, COD_MUN_COL, CNPJ_ENTG, IE_ENTG, COD_MUN_ENTG;

    void Escrever(Linha& linha) const override
    {
        linha << IND_CARGA << CNPJ_COL << IE_COL << COD_MUN_COL << CNPJ_ENTG << IE_ENTG << COD_MUN_ENTG;
    }
};

/// A note that goes with the cargo.
struct TRegistroD162 : Registro {
    static constexpr Codigo codigo{"D162"};
    TextoDoRegistro COD_MOD, SER, NUM_DOC;
    QDate DT_DOC;
    Currency VL_DOC, VL_MERC;
    // A plain count, streamed as an int with no width, so an unset one goes out from 0.
    int QTD_VOL = 0;
    // Weights are held as Currency like the amounts above, not as double like the QTD fields of
    // the block C records.
    Currency PESO_BRT, PESO_LIQ;

    void Escrever(Linha& linha) const override
    {
        linha << COD_MOD << SER << NUM_DOC << DT_DOC << VL_DOC << VL_MERC << QTD_VOL << PESO_BRT << PESO_LIQ;
    }
};

/// Details of multimodal freight.
struct TRegistroD170 : Registro {
    static constexpr Codigo codigo{"D170"};
    TextoDoRegistro COD_PART_CONSG, COD_PART_RED, COD_MUN_ORIG, COD_MUN_DEST, OTM;
    TVEVaNaturezaFrete IND_NAT_FRT{};
    Currency VL_LIQ_FRT, VL_GRIS, VL_PDG, VL_OUT, VL_FRT;
    TextoDoRegistro VEIC_ID, UF_ID;

    void Escrever(Linha& linha) const override
    {
        // Here the vehicle and its state close the line after the amounts, while D130 writes
        // VEIC_ID before them. The two chains look alike but cannot be exchanged.
        linha << COD_PART_CONSG << COD_PART_RED << COD_MUN_ORIG << COD_MUN_DEST << OTM << IND_NAT_FRT << VL_LIQ_FRT
              << VL_GRIS << VL_PDG << VL_OUT << VL_FRT << VEIC_ID << UF_ID;
    }
};

/// One leg of multimodal freight.
struct TRegistroD180 : Registro {
    static constexpr Codigo codigo{"D180"};
    // Text that is written as set, with no width applied. The order of the legs depends on what
    // the caller puts here, as nothing numbers them.
    TextoDoRegistro NUM_SEQ;
    TVEVaIndEmit IND_EMIT{};
    TextoDoRegistro CNPJ_EMIT, UF_EMIT, IE_EMIT, COD_MUN_ORIG, CNPJ_CPF_TOM, UF_TOM, IE_TOM;
    TextoDoRegistro COD_MUN_DEST, COD_MOD, SER, SUB, NUM_DOC;
    QDate DT_DOC;
    Currency VL_DOC;

    void Escrever(Linha& linha) const override
    {
        // The line groups the issuer with the origin, then the party that takes the service with
        // the destination, and ends with the leg's own document. The sixteen fields must keep
        // these positions.
        linha << NUM_SEQ << IND_EMIT << CNPJ_EMIT << UF_EMIT << IE_EMIT << COD_MUN_ORIG << CNPJ_CPF_TOM << UF_TOM
              << IE_TOM << COD_MUN_DEST << COD_MOD << SER << SUB << NUM_DOC << DT_DOC << VL_DOC;
    }
};

/// The document's totals for one CST, CFOP and rate.
struct TRegistroD190 : Registro {
    static constexpr Codigo codigo{"D190"};
    TextoDoRegistro CST_ICMS, CFOP;
    // The rate is part of what identifies the total, together with CST and CFOP: one document
    // taxed at 12 and at 18 needs two D190 records.
    Currency ALIQ_ICMS, VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC;
    TextoDoRegistro COD_OBS;

    void Escrever(Linha& linha) const override;
};

/// A remark on the document's fiscal entry.
struct TRegistroD195 : Registro {
    static constexpr Codigo codigo{"D195"};
    TextoDoRegistro COD_OBS, TXT_COMPL;
    // Adjustments are reached through a remark, so a document that has an adjustment needs a D195
    // to hold it, even if TXT_COMPL is left empty.
    Filhos<struct TRegistroD197> RegistroD197{this};

    void Escrever(Linha& linha) const override { linha << COD_OBS << TXT_COMPL; }
};

/// An adjustment that arises from the document.
struct TRegistroD197 : Registro {
    static constexpr Codigo codigo{"D197"};
    TextoDoRegistro COD_AJ, DESCR_COMPL_AJ, COD_ITEM;
    Currency VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, VL_OUTROS;

    void Escrever(Linha& linha) const override
    {
        // The base comes before the rate here, and the rate alone goes through Aliquota. VL_ICMS
        // is written as set and not computed: a base of 1000 at a rate of 12 does not by itself
        // yield 120.
        linha << COD_AJ << DESCR_COMPL_AJ << COD_ITEM << VL_BC_ICMS << Aliquota(ALIQ_ICMS) << VL_ICMS << VL_OUTROS;
    }
};

} // namespace velvora::sped::icms_ipi
