// A company's documents of a period, read by range queries: held in memory for a builder that needs them all, or
// walked a few thousand at a time. Purchases, orders and consumer notes have one shape. Documents withdrawn in the
// program and withdrawn lines are not read; a note that the tax authority cancelled, denied or whose number it took
// as unused is read, and says so (Documento::Situacao).
#pragma once

#include "base/documentos/autorizacao.h"
#include "base/periodo.h"
#include "data/connection.h"

#include <QHash>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>

namespace velvora::fiscal {

struct Produto {
    int id = 0;
    QString codigo, descricao, unidade, ean13, ncm;
    Currency aliquotaIcms;
    double precoDeCompra = 0;
    bool combustivel = false;
    // As a fixed asset.
    bool bemDeConsumo = false;
    int produtoPrincipal = 0, vidaUtil = 0;
    QString finalidade;
    QString csosn; ///< of a sale inside the state, for a line that keeps none
};

struct Participante {
    QString codigo; ///< "C" or "F" and the contact's id
    QString nome, cnpjCpf, inscricao, endereco, numero, bairro, uf;
    Value municipio; ///< as stored: a bad code matters only if the contact is declared
};

struct Tributo {
    QString cst;
    Currency base, aliquota, valor;
};

struct Documento;

/// What an item carries of its document's discount, expenses and taxes, in cents: its own expenses as its note gives
/// them, and its share of what the document gives only as a whole. Movimento works them out once for every document
/// that it reads (see Rateia), and every file writes from them.
struct Rateio {
    /// The document's discount beyond its items' own.
    Currency desconto;
    Currency frete, seguro;
    /// The other expenses, those typed on the document too, with its addition.
    Currency outros;
    /// The document's IPI and ST, when none of its items holds any.
    Currency ipi, st, baseSt;
};

/// One line of a document, or the sum of several.
struct Item {
    const Documento* documento = nullptr;
    const Produto* produto = nullptr;
    QString descricao, ean13, cfop;
    QString unidade; ///< an order's line's; a purchase's lines leave it empty
    /// A sale's situation under the Simples Nacional, as its line keeps it.
    QString csosn;
    double quantidade = 0;
    Currency bruto;    ///< quantity times unit value
    Currency desconto; ///< the line's own
    Currency total;    ///< the line's value less its own discount
    Tributo icms, st, ipi, iss, pis, cofins;
    /// The freight, insurance and other expenses that a supplier's note gives the line itself.
    Currency frete, seguro, outros;
    Rateio rateio;

    Currency Liquido() const { return bruto - desconto; }

    // The item's part of its document's reckoning. `comImpostosDoDocumento` takes the document's IPI and ST that no
    // item holds, as a file does unless it is told to leave them out.

    /// Its goods before any discount.
    Currency Mercadoria() const { return total + desconto; }
    /// Its own discount and its share of the document's.
    Currency Desconto() const { return desconto + rateio.desconto; }
    Currency Ipi(bool comImpostosDoDocumento) const
    {
        return ipi.valor + (comImpostosDoDocumento ? rateio.ipi : Currency());
    }
    Currency St(bool comImpostosDoDocumento) const
    {
        return st.valor + (comImpostosDoDocumento ? rateio.st : Currency());
    }
    Currency BaseSt(bool comImpostosDoDocumento) const
    {
        return st.base + (comImpostosDoDocumento ? rateio.baseSt : Currency());
    }
    /// What it adds to its document's total: the goods, less the discount, with the freight, the insurance, the other
    /// expenses, the IPI and the ST.
    Currency Operacao(bool comImpostosDoDocumento) const
    {
        return Mercadoria() - Desconto() + rateio.frete + rateio.seguro + rateio.outros + Ipi(comImpostosDoDocumento) +
               St(comImpostosDoDocumento);
    }
};

enum class Operacao { Entrada, Saida };

/// How the tax authority holds a document, by its status. A cancelled note, a denied one and an unused number are
/// declared as such in the files, with no values, and never assessed; a note the authority refused is not declared.
enum class Situacao { Regular, Cancelado, Denegado, Inutilizado, Recusado };

/// Of a freight bill (a CT-e or another transport document) that a purchase books: what its analytic line declares.
/// Its whole value is the service; it has no goods, and the files take none of any items it was given.
struct Transporte {
    /// Of three digits, the first the origin; the entry CFOP by the shop's operation (1353, 2352...).
    QString cst, cfop;
    Currency valor, base, aliquota, icms;
    /// What the base leaves out of the value.
    Currency reducao;
};

/// How a note was paid, and who paid for its transport, in the order of the purchases' columns.
enum class Pagamento { AVista, APrazo, Outros };
enum class ModalidadeDoFrete { DoEmitente, DoDestinatario, DeTerceiros, SemFrete };

struct Documento {
    int id = 0;
    Operacao operacao = Operacao::Saida;
    QDate data;
    Value numero; ///< null until the document has been issued as a note
    QString modelo, serie, chave, status;
    Participante participante;
    bool devolucao = false;
    bool ativoImobilizado = false; ///< its classification takes the fixed-asset credit
    bool mercadoria = false;       ///< its classification does not; one without a classification is neither
    Value planoDeContas;
    /// The model and series that the document's classification gives, for a document without a key.
    struct {
        QString modelo, serie;
        int cfop = 0; ///< its entry CFOP
    } classificacao;
    Currency valor, desconto, acrescimo, frete, seguro, total;
    /// The note's other expenses, and those typed on the document ("Outras Despesas"), which its total adds.
    Currency outros, outrasDespesas;
    Tributo icms, st, ipi, iss, pis, cofins;
    std::vector<Item> itens;

    // Purchases only.
    /// Set for a freight bill, which every file books as such and never as a goods note.
    std::optional<Transporte> transporte;
    int centroDeCusto = 0;
    QDate emissao; ///< the supplier's note's day of issue
    /// As the supplier's note gave them; a purchase typed by hand has neither.
    std::optional<Pagamento> pagamento;
    std::optional<ModalidadeDoFrete> modalidadeDoFrete;

    // Orders only.
    int coo = 0, ccf = 0;
    QString caixa, cpfDoConsumidor, nomeDoConsumidor;
    bool notaManual = false;
    bool davDeServico = false;

    bool Entrada() const { return operacao == Operacao::Entrada; }
    bool Numerado() const { return !numero.IsNull(); }
    bool Cupom() const { return coo > 0; }
    bool Autorizado() const { return StatusAutorizado(status); }
    /// Authorised, or never sent to the tax authority; or a third party's note that the shop received and that no
    /// answer of the authority it keeps calls cancelled, denied or refused (one imported without its protocol).
    bool Regular() const;
    Situacao SituacaoNaAutoridade() const;
    /// A numbered note that the files declare as cancelled, denied or unused, with no values: one of the company's own
    /// issue (a sale, or a return it issued), as a third party's cancelled note is not booked.
    bool DeclaradoSemValores() const;
    /// A sale's goods note that the files declare: authorised, or declared with no values.
    bool SaidaDeclarada() const { return !Entrada() && NotaDeMercadoria() && (Autorizado() || DeclaradoSemValores()); }
    bool NotaDeMercadoria() const { return Numerado() && mercadoria; }
    /// The model inside the access key; "01" without one.
    QString ModeloDaChave() const { return chave.isEmpty() ? QStringLiteral("01") : chave.mid(20, 2); }
    /// The model inside the access key; without one, the classification's, or "01".
    QString Modelo() const;
    bool NFCe() const { return ModeloDaChave() == u"65"; }
    /// The series inside the access key, without leading zeros and empty for series 0; the stored one without a key.
    QString SerieDaChave() const;
};

/// Whether the model is of a transport document (block D's, Sintegra's record 70), which a purchase books as a freight
/// bill.
bool ModeloDeTransporte(QStringView modelo);

/// Shares out the document's whole amounts among its items, by their goods and in cents, the last item taking what
/// rounding leaves; of the freight, the insurance and the other expenses only what the items do not give themselves: so
/// the items' Operacao add up to the document's total, which is its goods less its discount with its freight,
/// insurance, other expenses, IPI and ST. The document's discount is its items' when it is their sum, and one beyond
/// theirs otherwise. Movimento calls it for every document that it reads.
void Rateia(Documento& documento);

/// In the order of their ids. Items point back at their documents, so the list may be moved but not copied.
using Documentos = std::vector<Documento>;

/// Told of each document of a walk, which lives until it returns, and of how many of them have been told so far.
using PorDocumento = std::function<void(const Documento&)>;
using Contagem = std::function<void(qint64 feitos, qint64 total)>;

class Movimento {
public:
    /// `comRegime` reads the company's documents under its regime (SimplesNacional).
    Movimento(Connection& db, int empresa, bool comRegime = false);
    Movimento(const Movimento&) = delete;

    /// Only those with a note number.
    Documentos Compras(const Periodo& periodo) const;
    Documentos Pedidos(const Periodo& periodo) const;
    /// The table keeps no headers, so each row comes as a document of one item.
    Documentos NotasDeConsumidor(const Periodo& periodo) const;

    /// Each purchase as Compras gives it, or order, in the order of their ids, while only a window of them is in
    /// memory. The walks are the ICMS/IPI file's: an order holds only what that file takes, without its plan of
    /// accounts, return mark, CCF, consumer's name, DAV, ISS and the bases of its PIS and COFINS, and its items without
    /// the ISS rate; a loose coupon holds what those of PercorreCupons do.
    void PercorreCompras(const Periodo& periodo, const PorDocumento& documento, const Contagem& contagem = {}) const;
    /// Which orders a walk gives. A coupon without a note number is a loose coupon.
    enum class QuaisPedidos {
        Todos,
        SemCuponsAvulsos,
        /// The loose coupons that PercorreCupons gives for no reduction of the period.
        CuponsAvulsosForaDasReducoes,
    };
    void PercorrePedidos(const Periodo& periodo, const PorDocumento& documento, const Contagem& contagem = {},
                         QuaisPedidos quais = QuaisPedidos::Todos) const;
    /// The walks of SemCuponsAvulsos and then of CuponsAvulsosForaDasReducoes, told apart, whose bounds come from one
    /// reading of the period's orders. Only the first is counted. It is profile A's, which takes neither the orders'
    /// cash desk nor their items' unit.
    void PercorrePedidosECuponsAvulsos(const Periodo& periodo, const PorDocumento& pedido, const Contagem& contagem,
                                       const PorDocumento& cupomAvulso) const;
    /// The coupons of one cash desk, with a fiscal coupon counter, whose COOs lie in [primeiro, ultimo], in the order
    /// of their COOs. They hold only what a reduction's registers take: the id, day, COO, cash desk, total, discount,
    /// addition, other expenses, PIS and COFINS and the consumer's CPF and name, no participant, and of their items the
    /// product, the description, the CFOP, the quantity, the total, the ICMS's situation and rate, and the values of
    /// PIS and COFINS.
    void PercorreCupons(const Periodo& periodo, const QString& caixa, int primeiro, int ultimo,
                        const PorDocumento& cupom) const;

    const Produto& ProdutoDe(int id) const;
    /// Whether the company is taxed under the Simples Nacional: its sales' items are read under their CSOSN, which
    /// takes the place of their ICMS situation, and its documents without ICMS of their own, which it neither charges
    /// nor credits.
    bool SimplesNacional() const { return simplesNacional_; }
    static QString CsosnDoItem(const Documento& documento, const Item& item);

    class Textos;
    /// What the EFD takes from an order's classification.
    struct Classificacao {
        QString apropriacao; ///< "S" or "N": whether it takes the fixed-asset credit
        int tipo = 0;
        QString modelo, serie; ///< of the documents booked under it, where they have no key
        /// The entry CFOP that it gives, which tells what the shop does with what it buys.
        int cfop = 0;
    };

private:
    struct Origem;
    struct Recorte;
    static Origem DeCompras();
    static Origem DePedidos();
    /// Of each order only what the ICMS/IPI file takes, and of each coupon what a C460 and its C470 take.
    static Origem DePedidosNoArquivo();
    /// Of profile A's walk of the orders, whose coupons are read with their reductions.
    static Origem DePedidosSemCupons();
    static Origem DeCupons();
    struct Faixa {
        qint64 primeiro, ultimo, total;
    };
    using Limites = std::optional<Faixa>;
    /// A condition on the orders' table `d`, with the values of its parameters.
    struct Condicao {
        QString texto;
        Params parametros;
    };
    Condicao DasReducoes(const Periodo& periodo) const;
    Condicao CondicaoDos(QuaisPedidos quais, const Periodo& periodo) const;
    static Recorte RecorteDos(QuaisPedidos quais, const Condicao& condicao);
    Limites LimitesDe(const Origem& origem, const Periodo& periodo, const Recorte& recorte, bool contados) const;
    /// `soDoAnalitico` counts those whose file takes of their items only what the analytic lines do; `previstos` is
    /// how many documents to make room for at once.
    Documentos LeCabecalhos(const Origem& origem, const QString& sql, const Params& parametros, Textos& comum,
                            qsizetype* soDoAnalitico = nullptr, qsizetype previstos = 0) const;
    Documentos Le(const Origem& origem, const Periodo& periodo) const;
    void Percorre(const Origem& origem, const Periodo& periodo, const Recorte& recorte, const PorDocumento& documento,
                  const Contagem& contagem) const;
    void Percorre(const Origem& origem, const Periodo& periodo, const Recorte& recorte, const PorDocumento& documento,
                  const Contagem& contagem, const Limites& limites) const;
    void LeItens(const Origem& origem, Documentos& documentos, Textos& comum) const;
    /// `doAnalitico`: the rows bring the columns of Origem::itensDoAnalitico, not of Origem::itens.
    void DistribuiItens(const Origem& origem, bool doAnalitico, const QString& sql, const Params& parametros,
                        std::span<Documento> documentos, Textos& comum) const;
    std::function<const Participante&(int contato)> DoContato(Operacao operacao) const;
    void ConheceContatos(Operacao operacao, std::vector<int> contatos) const;
    /// Whether the contact was known to the other operation, and is now to this one.
    bool ConheceDoOutroLado(Operacao operacao, int contato) const;

    /// Of every document read, once its items are: the company's regime, then Rateia, and a freight bill's line.
    void Conclui(Documento& documento) const;
    Transporte TransporteDe(const Documento& compra) const;

    Connection& db_;
    int empresa_;
    bool simplesNacional_ = false;
    QString uf_;                                ///< the company's state
    std::unordered_map<int, Produto> produtos_; ///< each where it was put, as items point at them
    /// The same by id, when the ids are few enough to index: a month's items look up their products a million times.
    std::vector<const Produto*> porId_;
    QHash<int, Classificacao> classificacoes_;
    mutable QHash<int, Participante> fornecedores_, clientes_; ///< by contact, as they are first met
};

/// The condition that a timestamp column lies on one of the period's days, and the values for it and for ":empresa".
QString NoPeriodo(const QString& coluna);
Params ParametrosDe(const Periodo& periodo);
Params ParametrosDe(int empresa, const Periodo& periodo);

} // namespace velvora::fiscal
