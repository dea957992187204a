// Block 0: the taxpayer, and the tables that the other blocks refer to.
#pragma once

#include "sped/registro.h"
#include "sped/sef2/codigos.h"

namespace velvora::sped::sef2 {

/// The taxpayer and the period.
struct TRegistroSEF0000 : RegistroInicial {
    // The code is a compile-time constant of the type, so it can be read without an object. No
    // Escrever in this header streams it: each one writes only the fields that come besides the
    // code.
    static constexpr Codigo codigo{"0000"};
    TextoDoRegistro NOME_EMPR, CNPJ, UF, IE, COD_MUN, IM, SUFRAMA;
    // The empty braces value-initialise each code, so a field that nobody has set still holds a
    // defined value and not an indeterminate one.
    TSEFIIVersaoLeiaute COD_VER{};
    TSEFIICodFinalidade COD_FIN{};
    TSEFIIConteudArquivo COD_CTD{};
    TextoDoRegistro PAIS, FANTASIA, NIRE, CPF;

    void Escrever(Linha& linha) const override
    {
        // No name goes out with a value, so a field is known by its place in the chain alone. The
        // two empty strings hold places: the first is value 10, between IM and SUFRAMA, and the
        // second is value 19, the last. Without the first, SUFRAMA would move from place 11 to 10
        // and shift all that follows. DT_INI and DT_FIN are not declared here; they come from
        // RegistroInicial.
        linha << "LFPD" << DT_INI << DT_FIN << NOME_EMPR << CNPJ << UF << IE << Zeros(COD_MUN, 7) << IM << "" << SUFRAMA
              << COD_VER << COD_FIN << COD_CTD << PAIS << FANTASIA << Opcional(Zeros(NIRE, 11)) << CPF << "";
    }
};

struct TRegistroSEF0001 : Registro {
    static constexpr Codigo codigo{"0001"};
    TSEFIIIndicadorConteudo IND_MOV = icContConteudo;
    // Writing struct inside the template argument also declares the child type in this namespace,
    // which lets the parent stand above its children. The child is still incomplete here, so the
    // wrapper's class body must not need its size or members. Members are initialised in
    // declaration order, so any sequence that the wrappers build from this follows the order 0005,
    // 0025, 0030 and on.
    Unico<struct TRegistroSEF0005> Registro0005{this};
    Facultativo<struct TRegistroSEF0025> Registro0025{this};
    Unico<struct TRegistroSEF0030> Registro0030{this};
    Unico<struct TRegistroSEF0100> Registro0100{this};
    Filhos<struct TRegistroSEF0150> Registro0150{this};
    Filhos<struct TRegistroSEF0200> Registro0200{this};
    Filhos<struct TRegistroSEF0400> Registro0400{this};
    Filhos<struct TRegistroSEF0450> Registro0450{this};

    // The answer rests on IND_MOV alone and not on the children: with lists filled but IND_MOV set
    // to another value, it is still false. The same field is the one value that Escrever writes.
    bool TemDados() const override { return IND_MOV == icContConteudo; }
    void Escrever(Linha& linha) const override { linha << IND_MOV; }
};

/// The person responsible.
struct TRegistroSEF0005 : Registro {
    static constexpr Codigo codigo{"0005"};
    TextoDoRegistro NOME_RESP;
    TSEFIIQualiAssinante COD_ASSIN{};
    TextoDoRegistro CPF_RESP, CEP, ENDERECO, NUM, COMPL, BAIRRO, CEP_CP, CP, FONE, FAX, EMAIL;

    void Escrever(Linha& linha) const override
    {
        // CEP passes through Zeros only, while CEP_CP passes through Zeros and then Opcional.
        // Opcional therefore judges the result of Zeros, not the raw text.
        linha << NOME_RESP << COD_ASSIN << CPF_RESP << Zeros(CEP, 8) << ENDERECO << NUM << COMPL << BAIRRO
              << Opcional(Zeros(CEP_CP, 8)) << CP << FONE << FAX << EMAIL;
    }
};

/// Tax benefits.
struct TRegistroSEF0025 : Registro {
    static constexpr Codigo codigo{"0025"};
    TSEFIIBeniFiscalICMS COD_BF_ICMS{};
    TextoDoRegistro COD_BF_ISS;

    // The ISS code is kept as text but streamed as an int, so "007" reaches the line as 7. Text
    // that is blank or not a number makes toInt return 0, so it reaches the line as 0 and not as
    // an empty text.
    void Escrever(Linha& linha) const override { linha << COD_BF_ICMS << COD_BF_ISS.Texto().toInt(); }
};

/// The taxpayer's profile.
struct TRegistroSEF0030 : Registro {
    static constexpr Codigo codigo{"0030"};
    TIndicadorDados IND_ED{};
    TIndicadorDocArquivo IND_ARQ{};
    TIndicadorExigeEscrImposto PRF_ISS{}, PRF_ICMS{};
    TIndicadorExigeDiversas PRF_RIDF{}, PRF_RUDF{}, PRF_LMC{}, PRF_RV{}, PRF_RI{};
    TIndicadorEscrContabil IND_EC{};
    TIndicadorExigeDiversas IND_ISS{}, IND_RT{}, IND_ICMS{}, IND_ST{}, IND_AT{}, IND_IPI{}, IND_RI{};

    void Escrever(Linha& linha) const override
    {
        // Of the seventeen indicators, twelve share the type TIndicadorExigeDiversas, so the
        // compiler accepts it if two of them change places. Check the order by hand after an edit.
        linha << IND_ED << IND_ARQ << PRF_ISS << PRF_ICMS << PRF_RIDF << PRF_RUDF << PRF_LMC << PRF_RV << PRF_RI
              << IND_EC << IND_ISS << IND_RT << IND_ICMS << IND_ST << IND_AT << IND_IPI << IND_RI;
    }
};

/// The accountant.
struct TRegistroSEF0100 : Registro {
    static constexpr Codigo codigo{"0100"};
    TextoDoRegistro NOME;
    TSEFIIQualiAssinante COD_ASSIN{};
    TextoDoRegistro CNPJ, CPF, CRC, CEP, ENDERECO, NUM, COMPL, BAIRRO, UF;
    int COD_MUN = 0, CEP_CP = 0, CP = 0;
    TextoDoRegistro FONE, FAX, EMAIL;

    void Escrever(Linha& linha) const override
    {
        // Both postal fields of the second address are ints, yet they are treated differently:
        // CEP_CP goes through Zeros before Opcional, while CP is handed to Opcional as the bare
        // number.
        linha << NOME << COD_ASSIN << CNPJ << CPF << CRC << Zeros(CEP, 8) << ENDERECO << NUM << COMPL << BAIRRO << UF
              << Zeros(COD_MUN, 7) << Opcional(Zeros(CEP_CP, 8)) << Opcional(CP) << FONE << FAX << EMAIL;
    }
};

/// A participant.
struct TRegistroSEF0150 : Registro {
    static constexpr Codigo codigo{"0150"};
    TextoDoRegistro COD_PART, NOME, COD_PAIS, CNPJ, CPF, UF, IE, IE_ST;
    int COD_MUN = 0;
    TextoDoRegistro IM, SUFRAMA;

    // A pointer to member, which lets generic code read the key of any such record through one
    // name, chave. Records 0200 and 0400 declare theirs in the same way; 0450 declares none. The
    // member must be declared above this line.
    static constexpr auto chave = &TRegistroSEF0150::COD_PART;
    void Escrever(Linha& linha) const override
    {
        // The empty string is value 6 of 12 and keeps the place between CPF and UF; without it UF
        // would be read as the sixth field.
        linha << COD_PART << NOME << Zeros(COD_PAIS, 5) << CNPJ << CPF << "" << UF << IE << IE_ST << Zeros(COD_MUN, 7)
              << IM << SUFRAMA;
    }
};

/// An item.
struct TRegistroSEF0200 : Registro {
    static constexpr Codigo codigo{"0200"};
    TextoDoRegistro COD_ITEM, DESCR_ITEM, COD_GEN, COD_LST;
    // A 0205 line carries no COD_ITEM of its current item, so its place under this parent is all
    // that ties the two together.
    Filhos<struct TRegistroSEF0205> Registro0205{this};

    static constexpr auto chave = &TRegistroSEF0200::COD_ITEM;
    void Escrever(Linha& linha) const override
    {
        linha << COD_ITEM << DESCR_ITEM << Zeros(COD_GEN, 2) << Opcional(Zeros(COD_LST, 4));
    }
};

/// The item's former code and description.
struct TRegistroSEF0205 : Registro {
    static constexpr Codigo codigo{"0205"};
    TextoDoRegistro COD_ITEM_ANT, DESCR_ITEM_ANT;
    QDate DT_INI, DT_FIN;

    void Escrever(Linha& linha) const override { linha << COD_ITEM_ANT << DESCR_ITEM_ANT << DT_INI << DT_FIN; }
};

/// A nature of operation.
struct TRegistroSEF0400 : Registro {
    static constexpr Codigo codigo{"0400"};
    TextoDoRegistro COD_NAT, DESCR_NAT, COP;

    static constexpr auto chave = &TRegistroSEF0400::COD_NAT;
    void Escrever(Linha& linha) const override { linha << COD_NAT << DESCR_NAT << COP; }
};

/// A complementary text.
struct TRegistroSEF0450 : Registro {
    static constexpr Codigo codigo{"0450"};
    TextoDoRegistro COD_INF, TXT;
    // The three lists hold the kinds of document that one text can refer to. None of their lines
    // repeats COD_INF, so a reference belongs to its text through this nesting only.
    Filhos<struct TRegistroSEF0460> Registro0460{this};
    Filhos<struct TRegistroSEF0465> Registro0465{this};
    Filhos<struct TRegistroSEF0470> Registro0470{this};

    void Escrever(Linha& linha) const override { linha << COD_INF << TXT; }
};

/// A collection document that it refers to.
struct TRegistroSEF0460 : Registro {
    static constexpr Codigo codigo{"0460"};
    TSEFIIIndicadorDocArregadacao AIND_DA{};
    TextoDoRegistro DESCR_DA, UF;
    int COD_MUN = 0, PER_REF = 0;
    TextoDoRegistro NUM_DA;
    Currency VL_DA;
    QDate DT_VCTO;
    Currency VL_DESC, VL_MOR, VL_JRS, VL_MUL, VL_PGTO;
    QDate DT_PGTO;
    TextoDoRegistro AUT_BCO;

    void Escrever(Linha& linha) const override
    {
        // The six amounts and the two numbers go through Opcional, but the dates are streamed as
        // they are. A QDate that was never set is a null date, and it is left to the stream
        // operator to render it.
        linha << AIND_DA << DESCR_DA << UF << Opcional(COD_MUN) << Opcional(PER_REF) << NUM_DA << Opcional(VL_DA)
              << DT_VCTO << Opcional(VL_DESC) << Opcional(VL_MOR) << Opcional(VL_JRS) << Opcional(VL_MUL)
              << Opcional(VL_PGTO) << DT_PGTO << AUT_BCO;
    }
};

/// A fiscal document that it refers to.
struct TRegistroSEF0465 : Registro {
    static constexpr Codigo codigo{"0465"};
    TIndiceOperacao IND_OPER{};
    TIndiceEmissao IND_EMIT{};
    TextoDoRegistro CNPJ, CPF, UF, IE, COD_MUN, IM;
    TSEFIIDocFiscalReferenciado COD_MOD{};
    TCodigoSituacao COD_SIT{};
    TextoDoRegistro SER, SUB, CHV_NFE_CTE, NUM_DOC;
    QDate DT_DOC;
    Currency VL_DOC, VL_ISS, VL_RT, VL_ICMS, VL_ICMS_ST, VL_AT, VL_IPI, VOL;

    void Escrever(Linha& linha) const override
    {
        // Of the amounts, only VL_ISS, VL_RT, VL_ICMS_ST and VL_AT go through Opcional; VL_DOC,
        // VL_ICMS, VL_IPI and VOL are streamed directly. VOL is a Currency too, so it is formatted
        // by the same operator as the money values.
        linha << IND_OPER << IND_EMIT << CNPJ << CPF << UF << IE << Zeros(COD_MUN, 7) << IM << COD_MOD
              << ComDoisDigitos(COD_SIT) << SER << SUB << CHV_NFE_CTE << NUM_DOC << DT_DOC << VL_DOC << Opcional(VL_ISS)
              << Opcional(VL_RT) << VL_ICMS << Opcional(VL_ICMS_ST) << Opcional(VL_AT) << VL_IPI << VOL;
    }
};

/// A coupon that it refers to.
struct TRegistroSEF0470 : Registro {
    static constexpr Codigo codigo{"0470"};
    TSEFIIDocFiscalReferenciado COD_MOD{};
    int ECF_CX = 0;
    TextoDoRegistro ECF_FAB;
    int CRO = 0, CRZ = 0, NUM_DOC = 0;
    QDate DT_DOC;
    Currency VL_DOC, VL_ISS, VL_ICMS;

    void Escrever(Linha& linha) const override
    {
        linha << COD_MOD << ECF_CX << ECF_FAB << CRO << CRZ << NUM_DOC << DT_DOC << VL_DOC << VL_ISS << VL_ICMS;
    }
};

} // namespace velvora::sped::sef2
