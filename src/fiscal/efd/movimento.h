// A company's documents of a period, read by range queries: held in memory for a builder that needs them all, or
// walked a few thousand at a time. Purchases, orders and consumer notes have one shape. Cancelled documents and
// withdrawn lines are not read.
#pragma once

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

/// One line of a document, or the sum of several.
struct Item {
    const Documento* documento = nullptr;
    const Produto* produto = nullptr;
    QString descricao, ean13, cfop;
    QString unidade; ///< an order's line's; a purchase's lines leave it empty
    double quantidade = 0;
    Currency bruto; ///< quantity times unit value
    Currency desconto, total;
    Tributo icms, st, ipi, iss, pis, cofins;

    Currency Liquido() const { return bruto - desconto; }
};

enum class Operacao { Entrada, Saida };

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
    Currency valor, desconto, acrescimo, frete, seguro, outros, total;
    Tributo icms, st, ipi, iss, pis, cofins;
    std::vector<Item> itens;

    // Purchases only.
    int centroDeCusto = 0;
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
    bool Autorizado() const { return status == u"100"; }
    /// Authorised, or never sent to the tax authority.
    bool Regular() const { return status.isEmpty() || Autorizado(); }
    bool NotaDeMercadoria() const { return Numerado() && mercadoria; }
    /// The model inside the access key; "01" without one.
    QString ModeloDaChave() const { return chave.isEmpty() ? QStringLiteral("01") : chave.mid(20, 2); }
    bool NFCe() const { return ModeloDaChave() == u"65"; }
};

/// In the order of their ids. Items point back at their documents, so the list may be moved but not copied.
using Documentos = std::vector<Documento>;

/// Told of each document of a walk, which lives until it returns, and of how many of them have been told so far.
using PorDocumento = std::function<void(const Documento&)>;
using Contagem = std::function<void(qint64 feitos, qint64 total)>;

class Movimento {
public:
    Movimento(Connection& db, int empresa);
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
    /// addition, PIS and COFINS and the consumer's CPF and name, no participant, and of their items the product, the
    /// description, the CFOP, the quantity, the total, the ICMS's situation and rate, and the values of PIS and COFINS.
    void PercorreCupons(const Periodo& periodo, const QString& caixa, int primeiro, int ultimo,
                        const PorDocumento& cupom) const;

    const Produto& ProdutoDe(int id) const;

    class Textos;
    /// What the EFD takes from an order's classification.
    struct Classificacao {
        QString apropriacao; ///< "S" or "N": whether it takes the fixed-asset credit
        int tipo = 0;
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

    Connection& db_;
    int empresa_;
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
