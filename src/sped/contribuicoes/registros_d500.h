// D500 to D609: communication services.
#pragma once

#include "sped/contribuicoes/detalhes.h"

namespace velvora::sped::contribuicoes {

/// A communication document.
struct TRegistroD500 : Registro {
    static constexpr Codigo codigo{"D500"};
    TVEVaIndOper IND_OPER{};
    TVEVaIndEmit IND_EMIT{};
    TextoDoRegistro COD_PART, COD_MOD;
    TVEVaCodSit COD_SIT{};
    TextoDoRegistro SER;
    int SUB = 0, NUM_DOC = 0;
    QDate DT_DOC, DT_A_P;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS;
    TextoDoRegistro COD_INF;
    Currency VL_PIS, VL_COFINS;
    Filhos<struct TRegistroD501> RegistroD501{this};
    Filhos<struct TRegistroD505> RegistroD505{this};
    Filhos<struct TRegistroD509> RegistroD509{this};

    // Checks COD_MOD against the same two models as D600. The list is written out in both records,
    // so they have to be kept in step by hand.
    void Conferir(const Geracao& geracao) override { ConferirModelo(geracao, codigo, COD_MOD, u"21 22"); }
    void Escrever(Linha& linha) const override;
};

// Reuses the PIS base of the utility bill record C501, so changes made there for bills also apply
// to communication documents.
struct TRegistroD501 : PisDeContaRecebida {
    static constexpr Codigo codigo{"D501"};
};

// Reuses the COFINS base of C505 in the same manner.
struct TRegistroD505 : CofinsDeContaRecebida {
    static constexpr Codigo codigo{"D505"};
};

// Hangs from one D500 document and brings only its code.
struct TRegistroD509 : Processo {
    static constexpr Codigo codigo{"D509"};
};

/// Communication documents issued, consolidated by municipality.
struct TRegistroD600 : Registro {
    static constexpr Codigo codigo{"D600"};
    TextoDoRegistro COD_MOD;
    int COD_MUN = 0;
    TextoDoRegistro SER;
    int SUB = 0;
    TVEVaIndRec IND_REC{};
    // A 32-bit int ends at 2147483647, which has ten digits, so no count it can hold is longer
    // than the 10 given to Zeros.
    int QTD_CONS = 0;
    QDate DT_DOC_INI, DT_DOC_FIN;
    Currency VL_DOC, VL_DESC, VL_SERV, VL_SERV_NT, VL_TERC, VL_DA, VL_BC_ICMS, VL_ICMS, VL_PIS, VL_COFINS;
    Filhos<struct TRegistroD601> RegistroD601{this};
    Filhos<struct TRegistroD605> RegistroD605{this};
    Filhos<struct TRegistroD609> RegistroD609{this};

    void Conferir(const Geracao& geracao) override { ConferirModelo(geracao, codigo, COD_MOD, u"21 22"); }
    void Escrever(Linha& linha) const override
    {
        // The line goes from place to series, then type of revenue and count, and only then to the
        // period and the amounts. SUB alone may be left out through Opcional. The PIS and COFINS
        // totals are written as stored and are not summed from D601 and D605.
        linha << COD_MOD << Zeros(COD_MUN, 7) << SER << Opcional(Zeros(SUB, 3)) << IND_REC << Zeros(QTD_CONS, 10)
              << DT_DOC_INI << DT_DOC_FIN << VL_DOC << VL_DESC << VL_SERV << VL_SERV_NT << VL_TERC << VL_DA
              << VL_BC_ICMS << VL_ICMS << VL_PIS << VL_COFINS;
    }
};

/// The PIS on one class of service. Unlike the COFINS of D605, its amount is never empty.
struct TRegistroD601 : Registro {
    static constexpr Codigo codigo{"D601"};
    int COD_CLASS = 0;
    std::optional<Currency> VL_ITEM, VL_DESC;
    TVEVaCstPis CST_PIS{};
    std::optional<Currency> VL_BC_PIS;
    std::optional<double> ALIQ_PIS;
    // Plain Currency among optionals, so it goes to the line without Valor. Making it optional to
    // match D605 would change what is written when nobody sets it.
    Currency VL_PIS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // The class of service comes first, with 4 given to Zeros. The item value and the discount
        // are optional as well, so all the amounts up to the rate can be absent.
        linha << Zeros(COD_CLASS, 4) << Valor(VL_ITEM) << Valor(VL_DESC) << CST_PIS << Valor(VL_BC_PIS)
              << Casas(ALIQ_PIS, 4) << VL_PIS << COD_CTA;
    }
};

/// The COFINS on one class of service.
struct TRegistroD605 : Registro {
    static constexpr Codigo codigo{"D605"};
    int COD_CLASS = 0;
    std::optional<Currency> VL_ITEM, VL_DESC;
    TVEVaCstCofins CST_COFINS{};
    std::optional<Currency> VL_BC_COFINS;
    std::optional<double> ALIQ_COFINS;
    std::optional<Currency> VL_COFINS;
    TextoDoRegistro COD_CTA;

    void Escrever(Linha& linha) const override
    {
        // Differs from D601 in one wrapper besides the tax: the final amount goes through Valor,
        // which takes the optional. Copying one body over the other would lose that.
        linha << Zeros(COD_CLASS, 4) << Valor(VL_ITEM) << Valor(VL_DESC) << CST_COFINS << Valor(VL_BC_COFINS)
              << Casas(ALIQ_COFINS, 4) << Valor(VL_COFINS) << COD_CTA;
    }
};

// Hangs from the consolidated D600, beside the classes of service, and not from a single class.
struct TRegistroD609 : Processo {
    static constexpr Codigo codigo{"D609"};
};

} // namespace velvora::sped::contribuicoes
