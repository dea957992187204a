// Fills the registers of one EFD-Contribuições file, for one establishment. It lives for one run.
#pragma once

#include "fiscal/efd/agrupamento.h"
#include "fiscal/efd/cadastros.h"
#include "fiscal/efd/escrituracao.h"
#include "fiscal/efd/regras.h"
#include "sped/contribuicoes/sped_pis_cofins.h"

#include <map>

namespace velvora::fiscal::contribuicoes {

using namespace sped::contribuicoes;

enum class Contribuicao { Pis, Cofins };
enum class Regime { NaoCumulativo, Cumulativo };

/// What block M assesses of one contribution, added up from the lines of the other blocks as they are written.
struct Apuracao {
    struct Soma {
        Currency receita, base;
    };
    /// Revenue that bears the contribution, by regime, situation and rate.
    std::map<std::tuple<Regime, QString, Currency>, Soma> debitos;
    /// Purchases that give a credit, by situation, nature of the base and rate.
    std::map<std::tuple<QString, TVEVaNatBcCred, Currency>, Soma> creditos;
    bool comReceita = false; ///< whether any line of revenue was written, whatever its situation
};

/// What an item without a PIS or COFINS situation counts as.
enum class SemSituacao { OutrasSaidas = 49, ComCredito = 50, OutrasOperacoes = 99 };

inline const Tributo& Da(Contribuicao contribuicao, const Item& item)
{
    return contribuicao == Contribuicao::Pis ? item.pis : item.cofins;
}

/// The rate of a line of that situation: the regime's own for the basic rate (situation 01), else the item's.
Currency AliquotaNoRegime(Contribuicao contribuicao, const QString& cst, Currency aliquota, Regime regime);

/// The contribution on a base at a rate in percent, to the cent, halves up.
Currency ValorDaContribuicao(Currency base, Currency aliquota);

class TSPED_PC {
public:
    explicit TSPED_PC(const Escrituracao& escrituracao);

    QString Gera();

private:
    // bloco_0.cpp
    void DadosBlocoPC_0();
    void Identificacao();
    void DeclaraCadastros();
    const QString& CodigoDoParticipante(const Documento& documento);

    // bloco_a.cpp
    void DadosBlocoPC_A();
    void NotaDeServico(const Documento& pedido);

    // bloco_c.cpp
    void DadosBlocoPC_C();
    void Nota(const Documento& documento);

    // consolidacao.cpp
    void ConsolidaSaidas();
    void ConsolidaEntradas();
    void ConsolidaCupons();

    // apuracao.cpp
    /// Under which regime a line of blocks A and C falls, by the file's incidence and the line's rate.
    Regime RegimeDe(Contribuicao contribuicao, const Tributo& tributo) const;
    /// Records a line of revenue with its situation, and answers its contribution.
    Currency Debita(Contribuicao contribuicao, Regime regime, const QString& cst, Currency aliquota, Currency receita,
                    Currency base);
    /// Records a line of purchases, which gives a credit under the non-cumulative regime, and answers its value.
    Currency Credita(Contribuicao contribuicao, const QString& cst, const QString& cfop, Currency aliquota,
                     Currency base);
    void DadosBlocoPC_M();
    /// An item's situation, as two digits, and rate as the file books them. An entry given an exit's situation
    /// (the supplier's own) is booked under the entry's counterpart.
    std::pair<QString, Currency> Classifica(Contribuicao contribuicao, const Item& item, SemSituacao padrao) const;
    std::function<std::pair<QString, Currency>(const Item&)> Classificacao(Contribuicao contribuicao,
                                                                           SemSituacao padrao) const;
    /// Debita for a sum of sold items.
    std::function<Currency(const QString&, Currency, const Item&, Currency)> Receita(Contribuicao contribuicao);

    // receitas.cpp
    void DadosBlocoPC_F();
    void PreencheReceita(ReceitaPorValor& receita, const Item& soma);
    void ComposicaoDaReceita();
    void DadosBlocoPC_1();

    bool Detalhada() const { return criterio_ == TVEVaIndRegCum::codRegimeCompetEscritDetalhada; }

    const Escrituracao& escrituracao_;
    const Periodo periodo_;
    const TVEVaIndRegCum criterio_;
    const TVEVaCodIncTrib incidencia_;
    const QString cnpj_;
    const Documentos compras_; ///< read even when purchases are left out
    const Documentos pedidos_;

    Apuracao pis_, cofins_;
    TVEVaSPEDPisCofins efd_;
    TRegistro0140& estabelecimento_;
    CadastrosDoArquivo<TRegistro0140> cadastros_;
};

/// The two digits of a stored situation; "01" for a number that is none.
QString CodigoDaSituacao(const QString& gravada, SemSituacao padrao);

/// Sets a register's CST_PIS or CST_COFINS.
template <typename Cst>
void DefineSituacao(Cst& campo, const QString& gravada, SemSituacao padrao = SemSituacao::ComCredito)
{
    campo = ValorDe(Codigos(Cst{}), CodigoDaSituacao(gravada, padrao)).value();
}

/// Sets a register's CST_PIS or CST_COFINS from its two digits.
template <typename Cst>
void DefineCodigo(Cst& campo, const QString& codigo)
{
    campo = ValorDe(Codigos(Cst{}), codigo).value();
}

} // namespace velvora::fiscal::contribuicoes
