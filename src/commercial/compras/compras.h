// Purchases: a supplier's invoice with its lines. Their taxes are the supplier's, typed or imported, and are not
// computed on saving. Each Dados_ operation reopens its dataset and answers whether it has rows.
//
//     compras.Incluir();
//     compras.DefineFornecedor(4);
//     compras.IniciaItem();
//     compras.DefineProdutoDoItem(12);
//     compras.CdsComprasItens.Set("QUANTIDADE", 10);
//     compras.CalculaTotalDoItem();
//     compras.GravaItem();
//     compras.Finalizar();
#pragma once

#include "commercial/documentos/documento_de_mercadorias.h"

namespace velvora {

// compras.TIPO_FRETE
enum class TipoDeFrete { DoEmitente, DoDestinatario, DeTerceiros, SemFrete };

class Compras : public DocumentoDeMercadorias {
public:
    explicit Compras(Contexto& ctx);

    bool Dados_Compras(int id) { return AbreCabecalho(id); }
    bool Dados_ComprasItens(int idCompra);
    // `chave` is the 44 digits alone.
    bool VerificaExisteNFeChave(const QString& chave) const;

    // ---- The header.
    // Throws Recusa for a missing required field.
    void VerificaCamposCompra() const;
    // Throws Recusa for an unknown contact.
    void DefineFornecedor(int idContato);
    // What a new purchase and its supplier begin with, for an import that writes the row itself. Each throws Recusa as
    // Incluir and DefineFornecedor do.
    Params ColunasDeNovaCompra() const;
    Params ColunasDoFornecedor(int idContato) const;
    // A purchase typed by hand adds the adjustments to its goods; an imported one keeps its note's total and refuses
    // them (MantemNota).
    void CalculaTotalCompra();
    // The nature under which the shop books an entry: its classification's, or else the name of `cfopDeEntrada`.
    QString NaturezaDaEntrada(const QString& cfopDeEntrada) const;

    // ---- An imported purchase is its supplier's note. What the note states (each line's quantity, value, discount,
    // expenses and taxes, and the totals) stays as the note gave it; the shop changes what is its own: the product
    // that a line enters as, its entry CFOP, the classification and the payment form. No line is added or removed.
    bool Importada() const { return !CdsCompras["CHAVE_NFE"].IsBlank(); }
    // Throws Recusa for a line added to or removed from an imported purchase.
    enum class AlteracaoDosItens { Inclusao, Exclusao };
    void ConfereItensDaNota(AlteracaoDosItens alteracao) const;

    // ---- The line being edited. These two save the header and put a new or the current line in edit.
    void IniciaItem();
    void EditaItem();
    // Its description and last price, and its taxes for the supplier's state; on a line of an imported note only the
    // product. Throws Recusa for an unknown product.
    void DefineProdutoDoItem(int idProduto);
    // Throws Recusa for more fuel than its tank can take.
    void ConfereCapacidadeDoTanque() const;
    // The total, which also becomes the base of each tax that the line charges (one with a rate, and for the ICMS
    // and its substitution a CST that charges them; the others' bases are 0), and each tax its base times its rate.
    void CalculaTotalDoItem();
    // The same of every base but that of the substitution, reduced, and the taxes of those bases.
    void AplicaReducaoDaBase();
    // Of "ICMS", "ICMS_ST", "IPI", "PIS" or "COFINS": the amount of its base and rate. A rate on a line whose base was
    // 0 gives it the base of the others; without a rate there is no tax.
    void CalculaTributoDoItem(const QString& tributo);
    // On a line or the header of an imported note these two (and the calculations above) put back what the note
    // states and throw Recusa naming it, when the line or the header no longer says it; elsewhere they do nothing.
    void MantemItemDaNota();
    void MantemNota();
    // Each saves the line and the purchase's totals, or neither.
    void GravaItem();
    void ExcluiItem();

    // The product's tax row for a state; empty codes and zero rates without one.
    AliquotaDoProduto RetornaCSTCFOPItemCompra(const QString& uf, int idProduto) const;

    // The entry CFOP under which the purchase books a line that the supplier sold under `cfop`: the shop's own
    // operation, as the purchase's classification says (fixed assets where it appropriates the ICMS, else the
    // operation of its own entry CFOP, resale without one), for goods under substitution where `sujeitaASubstituicao`
    // or the supplier's code says so. An entry code stays as it is, and an empty one empty. Throws Recusa for a code
    // that the table lacks, or an exit that has no entry for that operation.
    QString CfopDeEntrada(const QString& cfop, bool sujeitaASubstituicao) const;
    // ICMS already or now charged by substitution: CST x10, x30, x60, x70, or CSOSN 201, 202, 203, 500.
    static bool SujeitaASubstituicao(const QString& cst, const QString& csosn);

    // ---- The state.
    void ExigeAberto() const override;
    void ConfereFinalizacao() const override;
    void ConfereReabertura() const override;
    void ConfereCancelamento() const override;
    void ConfereExclusao() const override;

    ClientDataSet& CdsCompras = cabecalho_;
    ClientDataSet& CdsComprasItens = itens_; // new rows belong to the current purchase

    // For the fuel station, which settles its pending losses when fuel comes in. Runs inside the transaction.
    std::function<void(const std::vector<Row>& itens)> AposEntradaNoEstoque;
    // For the fuel station too, which first takes the latest fuellings off the fuel's stock.
    std::function<void(int produto)> AntesDeConferirOTanque;

private:
    void NovaCompra();
    void AntesDeGravarCompra();
    void NovaLinha();
    void AntesDeGravarItem();
    bool CobraTributo(const QString& tributo) const;
    void PreencheBases(double base, bool comSubstituicao);
    void CalculaValorDoTributo(const QString& tributo);
    // The line's total, less the base's reduction.
    double BaseReduzida() const;
    // Whether the line being edited is one of an imported note, after MantemItemDaNota.
    bool ItemDaNota();
    // A column that an imported note states: a code, or an amount with so many decimals.
    struct ColunaDaNota {
        const char* coluna;
        const char* rotulo;
        int casas; // 0 for a code
    };
    // Puts back what `linha`, being edited, had of those columns, and throws Recusa naming the first that changed.
    static void MantemDaNota(ClientDataSet& linha, std::span<const ColunaDaNota> colunas, const QString& doQue);

    bool AbreItens(int id) override { return Dados_ComprasItens(id); }
    void Totaliza() override;
    Efeitos EfeitosDoFechamento() const override;
    void AposFinalizar(const Efeitos& efeitos) override;
};

} // namespace velvora
