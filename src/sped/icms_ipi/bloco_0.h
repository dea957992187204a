// Block 0: the taxpayer and the tables (participants, units, items) that the other blocks refer to.
#pragma once

#include "sped/bloco.h"
#include "sped/icms_ipi/comum.h"

namespace velvora::sped::icms_ipi {

/// The texts of 0450 or 0460, which can be found by their wording as well as by their code.
template <class T>
struct Textos : Filhos<T> {
    using Filhos<T>::Filhos;
    using Filhos<T>::LocalizaRegistro;

    /// The position, counted from 1, of the first match; empty when there is none.
    QString LocalizaRegistro(const QString& valor, bool buscaTxt) const
    {
        const int posicao = this->Posicao(buscaTxt ? &T::TXT : T::chave, valor);
        return posicao < 0 ? QString() : QString::number(posicao + 1);
    }
};

/// Opens the file: the taxpayer, the period and the layout version.
struct TRegistro0000 : RegistroInicial {
    static constexpr Codigo codigo{"0000"};
    TVEVaCodVer COD_VER{};
    TVEVaCodFin COD_FIN{};
    TextoDoRegistro NOME, CNPJ, CPF, UF, IE;
    int COD_MUN = 0;
    TextoDoRegistro IM, SUFRAMA;
    TVEVaIndPerfil IND_PERFIL{};
    TVEVaIndAtiv IND_ATIV{};

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override
    {
        linha << COD_VER << COD_FIN << DT_INI << DT_FIN << NOME << CNPJ << CPF << UF << IE << Zeros(COD_MUN, 7) << IM
              << SUFRAMA << IND_PERFIL << IND_ATIV;
    }
};

struct TRegistro0001 : TOpenBlocos {
    static constexpr Codigo codigo{"0001"};
    Unico<struct TRegistro0005> Registro0005{this};
    Filhos<struct TRegistro0015> Registro0015{this};
    Unico<struct TRegistro0100> Registro0100{this};
    Participantes<struct TRegistro0150> Registro0150{this};
    Filhos<struct TRegistro0190> Registro0190{this};
    Filhos<struct TRegistro0200> Registro0200{this};
    Filhos<struct TRegistro0300> Registro0300{this};
    Filhos<struct TRegistro0400> Registro0400{this};
    Textos<struct TRegistro0450> Registro0450{this};
    Textos<struct TRegistro0460> Registro0460{this};
    Filhos<struct TRegistro0500> Registro0500{this};
    Filhos<struct TRegistro0600> Registro0600{this};
};

/// The taxpayer's trade name and address.
struct TRegistro0005 : Registro {
    static constexpr Codigo codigo{"0005"};
    TextoDoRegistro FANTASIA, CEP, ENDERECO, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override
    {
        linha << FANTASIA << Zeros(CEP, 8) << ENDERECO << NUM << COMPL << BAIRRO << FONE << FAX << EMAIL;
    }
};

/// The taxpayer's registration as tax substitute in another state.
struct TRegistro0015 : Registro {
    static constexpr Codigo codigo{"0015"};
    TextoDoRegistro UF_ST, IE_ST;

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override { linha << UF_ST << IE_ST; }
};

/// The accountant.
struct TRegistro0100 : Registro {
    static constexpr Codigo codigo{"0100"};
    TextoDoRegistro NOME, CPF, CRC, CNPJ, CEP, ENDERECO, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
    int COD_MUN = 0;

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override
    {
        linha << NOME << CPF << CRC << CNPJ << Zeros(CEP, 8) << ENDERECO << NUM << COMPL << BAIRRO << FONE << FAX
              << EMAIL << Zeros(COD_MUN, 7);
    }
};

/// A participant: a customer, supplier or carrier that a document names.
struct TRegistro0150 : Registro {
    static constexpr Codigo codigo{"0150"};
    TextoDoRegistro COD_PART, NOME, COD_PAIS, CNPJ, CPF, IE;
    int COD_MUN = 0;
    TextoDoRegistro SUFRAMA, ENDERECO, NUM, COMPL, BAIRRO;
    Filhos<struct TRegistro0175> Registro0175{this};

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override;
};

/// A change made to a participant during the period.
struct TRegistro0175 : Registro {
    static constexpr Codigo codigo{"0175"};
    QDate DT_ALT;
    TextoDoRegistro NR_CAMPO, CONT_ANT;

    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override { linha << DT_ALT << Zeros(NR_CAMPO, 2) << CONT_ANT; }
};

/// A unit of measure.
struct TRegistro0190 : Registro {
    static constexpr Codigo codigo{"0190"};
    TextoDoRegistro UNID, DESCR;

    static constexpr auto chave = &TRegistro0190::UNID;
    void Escrever(Linha& linha) const override { linha << UNID << DESCR; }
};

/// An item: a product or a service.
struct TRegistro0200 : Registro {
    static constexpr Codigo codigo{"0200"};
    TextoDoRegistro COD_ITEM, DESCR_ITEM, COD_BARRA, COD_ANT_ITEM, UNID_INV;
    TVEVaTipoItem TIPO_ITEM{};
    TextoDoRegistro COD_NCM, EX_IPI, COD_GEN, COD_LST;
    std::optional<Currency> ALIQ_ICMS;
    TextoDoRegistro CEST;
    Filhos<struct TRegistro0205> Registro0205{this};
    Filhos<struct TRegistro0206> Registro0206{this};
    Filhos<struct TRegistro0210> Registro0210{this};
    Filhos<struct TRegistro0220> Registro0220{this};

    static constexpr auto chave = &TRegistro0200::COD_ITEM;
    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override;
};

/// An item's former description or code.
struct TRegistro0205 : Registro {
    static constexpr Codigo codigo{"0205"};
    TextoDoRegistro DESCR_ANT_ITEM;
    QDate DT_INI, DT_FIN;
    TextoDoRegistro COD_ANT_ITEM;

    void Escrever(Linha& linha) const override { linha << DESCR_ANT_ITEM << DT_INI << DT_FIN << COD_ANT_ITEM; }
};

/// A fuel's code in the ANP table.
struct TRegistro0206 : Registro {
    static constexpr Codigo codigo{"0206"};
    TextoDoRegistro COD_COMB;

    static constexpr auto chave = &TRegistro0206::COD_COMB;
    void Escrever(Linha& linha) const override { linha << COD_COMB; }
};

/// The standard consumption of one input to make the item.
struct TRegistro0210 : Registro {
    static constexpr Codigo codigo{"0210"};
    TextoDoRegistro COD_ITEM_COMP;
    double QTD_COMP = 0, PERDA = 0;

    static bool Vigente(const Geracao& geracao) { return geracao.DT_INI >= QDate(2015, 1, 1); }
    void Escrever(Linha& linha) const override { linha << COD_ITEM_COMP << Casas(QTD_COMP, 6) << Casas(PERDA, 4); }
};

/// The factor from another unit to the item's inventory unit.
struct TRegistro0220 : Registro {
    static constexpr Codigo codigo{"0220"};
    TextoDoRegistro UNID_CONV;
    double FAT_CONV = 0;

    void Escrever(Linha& linha) const override { linha << UNID_CONV << Casas(FAT_CONV, 6); }
};

/// A fixed asset, or a component of one.
struct TRegistro0300 : Registro {
    static constexpr Codigo codigo{"0300"};
    TextoDoRegistro COD_IND_BEM;
    int IDENT_MERC = 0;
    TextoDoRegistro DESCR_ITEM, COD_PRNC, COD_CTA;
    double NR_PARC = 0;
    Unico<struct TRegistro0305> Registro0305{this};

    static constexpr auto chave = &TRegistro0300::COD_IND_BEM;
    static bool Vigente(const Geracao& geracao) { return geracao.DT_INI >= QDate(2010, 7, 1); }
    void Escrever(Linha& linha) const override
    {
        linha << COD_IND_BEM << Zeros(IDENT_MERC, 1) << DESCR_ITEM << COD_PRNC << COD_CTA << Casas(NR_PARC, 0);
    }
};

/// Where an asset is used. Left out unless the cost centre and the function are both given.
struct TRegistro0305 : Registro {
    static constexpr Codigo codigo{"0305"};
    TextoDoRegistro COD_CCUS, FUNC;
    int VIDA_UTIL = 0;

    bool Presente(const Geracao&) const override { return !COD_CCUS.isEmpty() && !FUNC.isEmpty(); }
    void Escrever(Linha& linha) const override { linha << COD_CCUS << FUNC << VIDA_UTIL; }
};

/// A nature of operation.
struct TRegistro0400 : Registro {
    static constexpr Codigo codigo{"0400"};
    TextoDoRegistro COD_NAT, DESCR_NAT;

    static constexpr auto chave = &TRegistro0400::COD_NAT;
    void Escrever(Linha& linha) const override { linha << COD_NAT << DESCR_NAT; }
};

/// A complementary text that documents refer to.
struct TRegistro0450 : Registro {
    static constexpr Codigo codigo{"0450"};
    TextoDoRegistro COD_INF, TXT;

    static constexpr auto chave = &TRegistro0450::COD_INF;
    void Escrever(Linha& linha) const override { linha << COD_INF << TXT; }
};

/// A remark that fiscal entries refer to.
struct TRegistro0460 : Registro {
    static constexpr Codigo codigo{"0460"};
    TextoDoRegistro COD_OBS, TXT;

    static constexpr auto chave = &TRegistro0460::COD_OBS;
    void Escrever(Linha& linha) const override { linha << COD_OBS << TXT; }
};

/// An account of the chart of accounts.
struct TRegistro0500 : Registro {
    static constexpr Codigo codigo{"0500"};
    QDate DT_ALT;
    TextoDoRegistro COD_NAT_CC, IND_CTA, NIVEL, COD_CTA, NOME_CTA;

    static bool Vigente(const Geracao& geracao) { return geracao.DT_INI >= QDate(2010, 7, 1); }
    void Conferir(const Geracao& geracao) override;
    void Escrever(Linha& linha) const override
    {
        linha << DT_ALT << Zeros(COD_NAT_CC, 2) << Zeros(IND_CTA, 1) << NIVEL << COD_CTA << NOME_CTA;
    }
};

/// A cost centre.
struct TRegistro0600 : Registro {
    static constexpr Codigo codigo{"0600"};
    QDate DT_ALT;
    TextoDoRegistro COD_CCUS, CCUS;

    void Escrever(Linha& linha) const override { linha << DT_ALT << COD_CCUS << CCUS; }
};

class TBloco_0 : public TVEVaSPED {
public:
    explicit TBloco_0(ArquivoSped& arquivo);
};

} // namespace velvora::sped::icms_ipi
