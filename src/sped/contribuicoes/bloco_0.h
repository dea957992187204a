// Block 0: the company, its regime, its establishments and the tables that the other blocks refer to.
#pragma once

#include "sped/bloco.h"
#include "sped/contribuicoes/comum.h"

namespace velvora::sped::contribuicoes {

/// Opens the file: the company, the period and the layout version.
struct TRegistro0000 : RegistroInicial {
    // The code belongs to the type and not to an object, so it is known before any register of the
    // type exists.
    static constexpr Codigo codigo{"0000"};
    // The braces set an enum to zero, so a field that nobody fills has a definite value instead of
    // an indeterminate one.
    TVEVaCodVer COD_VER{};
    TVEVaTipoEscrit TIPO_ESCRIT{};
    TVEVaIndSitEsp IND_SIT_ESP{};
    TextoDoRegistro NUM_REC_ANTERIOR, NOME, CNPJ, UF;
    int COD_MUN = 0;
    TextoDoRegistro SUFRAMA;
    TVEVaIndNatPJ IND_NAT_PJ{};
    TVEVaIndAtiv IND_ATIV{};

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override;
};

// The tables under this register serve the whole company, while those of a single establishment
// hang from its 0140.
struct TRegistro0001 : TOpenBlocos {
    static constexpr Codigo codigo{"0001"};
    // Writing `struct` inside the template argument also declares the type in this namespace,
    // which lets a parent come before the definitions of its children.
    Filhos<struct TRegistro0035> Registro0035{this};
    Filhos<struct TRegistro0100> Registro0100{this};
    // There is one regime for the file, hence a single register here where its neighbours are
    // lists.
    Unico<struct TRegistro0110> Registro0110{this};
    Filhos<struct TRegistro0120> Registro0120{this};
    Filhos<struct TRegistro0140> Registro0140{this};
    Filhos<struct TRegistro0500> Registro0500{this};
    Filhos<struct TRegistro0600> Registro0600{this};

    TRegistro0001();
};

/// An unincorporated joint venture (SCP).
struct TRegistro0035 : Registro {
    static constexpr Codigo codigo{"0035"};
    TextoDoRegistro COD_SCP, DESC_SCP, INF_COMP;

    // Decided by the first day of the period alone: one that starts on 2014-03-01 has the
    // register, one that starts on 2014-02-01 does not. Being static, it answers for the type and
    // needs no register.
    static bool Vigente(const Geracao& geracao) { return geracao.DT_INI >= QDate(2014, 3, 1); }
    void Escrever(Linha& linha) const override { linha << Zeros(COD_SCP, 14) << DESC_SCP << INF_COMP; }
};

/// The accountant.
struct TRegistro0100 : Registro {
    static constexpr Codigo codigo{"0100"};
    TextoDoRegistro NOME, CPF, CRC, CNPJ, CEP, ENDERECO, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
    int COD_MUN = 0;

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override
    {
        // FONE and FAX have the same ten positions, but only FAX is marked as optional. The order
        // of the fields is that of the line and differs from the order of declaration: COD_MUN
        // comes last.
        linha << NOME << CPF << CRC << CNPJ << Zeros(CEP, 8) << ENDERECO << NUM << COMPL << BAIRRO << Zeros(FONE, 10)
              << Opcional(Zeros(FAX, 10)) << EMAIL << Zeros(COD_MUN, 7);
    }
};

/// The regime under which the contributions are assessed.
struct TRegistro0110 : Registro {
    static constexpr Codigo codigo{"0110"};
    // COD_INC_TRIB and IND_APRO_CRED also decide whether the 0111 below is written, so they have
    // to be set before the file is generated.
    TVEVaCodIncTrib COD_INC_TRIB{};
    TVEVaIndAproCred IND_APRO_CRED{};
    TVEVaCodTipoCont COD_TIPO_CONT{};
    TVEVaIndRegCum IND_REG_CUM{};
    Unico<struct TRegistro0111> Registro0111{this};

    void Escrever(Linha& linha) const override;
};

/// The gross revenue by which common credits are apportioned.
struct TRegistro0111 : Registro {
    static constexpr Codigo codigo{"0111"};
    // The total is written as the caller gives it. Nothing here adds up the other four, so whoever
    // changes one of them has to update REC_BRU_TOTAL too.
    Currency REC_BRU_NCUM_TRIB_MI, REC_BRU_NCUM_NT_MI, REC_BRU_NCUM_EXP, REC_BRU_CUM, REC_BRU_TOTAL;

    bool Presente(const Geracao& geracao) const override;
    void Escrever(Linha& linha) const override
    {
        linha << REC_BRU_NCUM_TRIB_MI << REC_BRU_NCUM_NT_MI << REC_BRU_NCUM_EXP << REC_BRU_CUM << REC_BRU_TOTAL;
    }
};

/// A month exempt from filing.
struct TRegistro0120 : Registro {
    static constexpr Codigo codigo{"0120"};
    TextoDoRegistro MES_DISPENSA, INF_COMP;

    void Escrever(Linha& linha) const override { linha << Zeros(MES_DISPENSA, 6) << INF_COMP; }
};

/// An establishment, with the tables that its documents refer to.
struct TRegistro0140 : Registro {
    static constexpr Codigo codigo{"0140"};
    TextoDoRegistro COD_EST, NOME, CNPJ, UF, IE;
    int COD_MUN = 0;
    TextoDoRegistro IM, SUFRAMA;
    Unico<struct TRegistro0145> Registro0145{this};
    // Participants have a list type of their own, and TRegistro0150 names no `chave` as the units,
    // items and natures of operation do.
    Participantes<struct TRegistro0150> Registro0150{this};
    Filhos<struct TRegistro0190> Registro0190{this};
    Filhos<struct TRegistro0200> Registro0200{this};
    Filhos<struct TRegistro0400> Registro0400{this};
    Filhos<struct TRegistro0450> Registro0450{this};

    void Escrever(Linha& linha) const override
    {
        linha << COD_EST << NOME << CNPJ << UF << IE << Zeros(COD_MUN, 7) << IM << SUFRAMA;
    }
};

/// The revenue subject to the social security contribution. Writing one brings block P into the file.
struct TRegistro0145 : Registro {
    static constexpr Codigo codigo{"0145"};
    TextoDoRegistro COD_INC_TRIB;
    Currency VL_REC_TOT, VL_REC_ATIV, VL_REC_DEMAIS_ATIV;
    TextoDoRegistro INFO_COMPL;

    // The code alone decides. With COD_INC_TRIB empty the register is left out whatever its
    // amounts are, and so it does not bring in block P.
    bool Presente(const Geracao&) const override { return !COD_INC_TRIB.isEmpty(); }
    void Escrever(Linha& linha) const override
    {
        linha << COD_INC_TRIB << VL_REC_TOT << VL_REC_ATIV << VL_REC_DEMAIS_ATIV << INFO_COMPL;
    }
};

/// A customer, supplier or carrier.
struct TRegistro0150 : Registro {
    static constexpr Codigo codigo{"0150"};
    TextoDoRegistro COD_PART, NOME, COD_PAIS, CNPJ, CPF, IE;
    int COD_MUN = 0;
    TextoDoRegistro SUFRAMA, ENDERECO, NUM, COMPL, BAIRRO;

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override;
};

/// A unit of measure.
struct TRegistro0190 : Registro {
    static constexpr Codigo codigo{"0190"};
    TextoDoRegistro UNID, DESCR;

    // A pointer to the member, not a text: it tells which field identifies a unit, and code that
    // knows only the type can read that field from any register. It has to stay below the
    // declaration of UNID, which it names.
    static constexpr auto chave = &TRegistro0190::UNID;
    void Escrever(Linha& linha) const override { linha << UNID << DESCR; }
};

/// A product or service.
struct TRegistro0200 : Registro {
    static constexpr Codigo codigo{"0200"};
    TextoDoRegistro COD_ITEM, DESCR_ITEM, COD_BARRA, COD_ANT_ITEM, UNID_INV;
    // Zero is tiMercadoriaRevenda, so an item whose type is never set counts as goods for resale,
    // code "00".
    TVEVaTipoItem TIPO_ITEM{};
    TextoDoRegistro COD_NCM, EX_IPI, COD_GEN, COD_LST;
    // Optional, so that an item with no rate can be told from one whose rate is zero.
    std::optional<double> ALIQ_ICMS;
    Filhos<struct TRegistro0205> Registro0205{this};
    Unico<struct TRegistro0206> Registro0206{this};
    Unico<struct TRegistro0208> Registro0208{this};

    // Items are identified by COD_ITEM alone; two with the same code and different descriptions
    // have the same key.
    static constexpr auto chave = &TRegistro0200::COD_ITEM;
    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override
    {
        linha << COD_ITEM << DESCR_ITEM << COD_BARRA << COD_ANT_ITEM << UNID_INV << TIPO_ITEM << COD_NCM << EX_IPI
              << COD_GEN << COD_LST << Aliquota(ALIQ_ICMS);
    }
};

/// The item's former description or code.
struct TRegistro0205 : Registro {
    static constexpr Codigo codigo{"0205"};
    TextoDoRegistro DESCR_ANT_ITEM;
    QDate DT_INI, DT_FIM;
    TextoDoRegistro COD_ANT_ITEM;

    void Escrever(Linha& linha) const override { linha << DESCR_ANT_ITEM << DT_INI << DT_FIM << COD_ANT_ITEM; }
};

/// The item's code in the ANP fuel table.
struct TRegistro0206 : Registro {
    static constexpr Codigo codigo{"0206"};
    TextoDoRegistro COD_COMB;

    // Trimmed first, so a code made only of spaces counts as none and the line is left out.
    bool Presente(const Geracao&) const override { return !COD_COMB.Texto().trimmed().isEmpty(); }
    void Escrever(Linha& linha) const override { linha << COD_COMB; }
};

/// The item's group in the tables of cold beverages.
struct TRegistro0208 : Registro {
    static constexpr Codigo codigo{"0208"};
    TVEVaIndCodIncidencia COD_TAB{};
    TextoDoRegistro COD_GRU, MARCA_COM;

    // COD_TAB alone decides: a group or brand filled in beside codIndiTabNaoTem is not written.
    bool Presente(const Geracao&) const override { return COD_TAB != TVEVaIndCodIncidencia::codIndiTabNaoTem; }
    void Escrever(Linha& linha) const override { linha << COD_TAB << COD_GRU << MARCA_COM; }
};

/// A nature of operation.
struct TRegistro0400 : Registro {
    static constexpr Codigo codigo{"0400"};
    TextoDoRegistro COD_NAT, DESCR_NAT;

    static constexpr auto chave = &TRegistro0400::COD_NAT;
    void Escrever(Linha& linha) const override { linha << COD_NAT << DESCR_NAT; }
};

/// A complementary text.
struct TRegistro0450 : Registro {
    static constexpr Codigo codigo{"0450"};
    TextoDoRegistro COD_INF, TXT;

    // Unlike the units and items, these texts declare no `chave`.
    void Escrever(Linha& linha) const override { linha << COD_INF << TXT; }
};

/// An account of the chart of accounts.
struct TRegistro0500 : Registro {
    static constexpr Codigo codigo{"0500"};
    QDate DT_ALT;
    TVEVaNaturezaConta COD_NAT_CC{};
    TVEVaIndCTA IND_CTA{};
    // NIVEL is kept as text and written without padding, so the caller's form of it reaches the
    // line.
    TextoDoRegistro NIVEL, COD_CTA, NOME_CTA, COD_CTA_REF, CNPJ_EST;

    void Escrever(Linha& linha) const override
    {
        linha << DT_ALT << COD_NAT_CC << IND_CTA << NIVEL << COD_CTA << NOME_CTA << COD_CTA_REF << CNPJ_EST;
    }
};

/// A cost centre.
struct TRegistro0600 : Registro {
    static constexpr Codigo codigo{"0600"};
    QDate DT_ALT;
    TextoDoRegistro COD_CCUS, CCUS;

    void Escrever(Linha& linha) const override { linha << DT_ALT << COD_CCUS << CCUS; }
};

// Adds only a constructor to TVEVaSPED: it hands over the two types at the top, 0000 and 0001, and
// the code of the closing line, 0990. Every other register of the block is reached as a descendant
// of 0001.
class TBloco_0 : public TVEVaSPED {
public:
    explicit TBloco_0(ArquivoSped& arquivo);
};

} // namespace velvora::sped::contribuicoes
