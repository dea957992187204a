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

/// The nature of a purchase's credit by its CFOP: a purchase for industrialisation (or the freight of one) buys an
/// input; any other, goods for resale.
TVEVaNatBcCred NaturezaDoCredito(const QString& cfop);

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
    /// The NFS-e of the service orders of the period that keep their note, each a document of one item: the service.
    Documentos NotasDasOrdens() const;

    // bloco_c.cpp
    void DadosBlocoPC_C();
    void Nota(const Documento& documento);
    /// The goods notes that the file books and assesses: a note cancelled, denied or unused is in none of its
    /// registers, and a freight bill is block D's.
    bool Escriturada(const Documento& documento) const
    {
        return escrituracao_.NotaEscriturada(documento) && !documento.DeclaradoSemValores() && !documento.transporte;
    }
    /// Whether block C lists the note in C100: one that the file books and no consolidation takes in its place.
    bool Listada(const Documento& documento) const;
    /// Whether the note is consolidated in C180 (sales) or C190 (purchases): the NF-e that the file books, under
    /// C010's consolidated criterion.
    bool Consolidada(const Documento& documento) const;

    // bloco_d.cpp
    void DadosBlocoPC_D();
    void Frete(const Documento& conhecimento);

    // consolidacao.cpp
    void ConsolidaSaidas();
    void ConsolidaEntradas();
    void ConsolidaCupons();
    void CuponsPorReducao();
    /// The PIS and COFINS lines of coupons' items of one product, by situation and rate.
    void DetalhaCupons(auto& pis, auto& cofins, const Itens& itens, const auto& completa);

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
    bool PorDocumento() const { return escrituracaoDoBlocoC_ == TVEVaIndEscrituracao::IndEscriIndividualizado; }

    const Escrituracao& escrituracao_;
    const Periodo periodo_;
    const TVEVaIndRegCum criterio_;
    const TVEVaCodIncTrib incidencia_;
    const TVEVaIndEscrituracao escrituracaoDoBlocoC_;
    const QString cnpj_;
    const Documentos compras_; ///< read even when purchases are left out
    const Documentos pedidos_;
    /// The service that the orders' notes give, as block 0 declares it.
    const Produto servicoDasOrdens_;
    const Documentos notasDasOrdens_;

    Apuracao pis_, cofins_;
    TVEVaSPEDPisCofins efd_;
    TRegistro0140& estabelecimento_;
    CadastrosDoArquivo<TRegistro0140> cadastros_;
};

/// A service sold through a DAV, which block A books: under a classification that takes the fixed-asset credit.
inline bool ServicoDeDav(const Documento& pedido)
{
    return pedido.davDeServico && pedido.ativoImobilizado && pedido.Regular();
}

/// A coupon of goods, which C490 consolidates.
inline bool CupomDeMercadoria(const Documento& pedido)
{
    return pedido.Cupom() && pedido.mercadoria;
}

/// Refuses, before anything is read, a criterion of escrituration that the chosen regime does not have.
void ConfereCriterio(const AjustesSPED& ajustes);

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
