// What orders, purchases and service orders have in common: one routine that finalises them and one that takes it
// back. Each is a single transaction over the header, the stock and the accounts, run with the document locked and
// read afresh, so that of two workstations only one can finalise it.
//
// The operations act on the header's current row. A window calls the Confere function, asks the user, and then calls
// the operation, which checks again.
#pragma once

#include "commercial/documentos/gerar_contas.h"
#include "commercial/documentos/movimenta_estoque.h"
#include "data/client_dataset.h"

namespace velvora {

// The columns TIPODOC, DOCUMENTO and TIPO_DOCUMENTO.
enum class TipoDeDocumento { Dinheiro, Cheque, Cartao, Promissoria, Carne, Boleto, Outros };

class Documento {
public:
    Documento(const Documento&) = delete;
    virtual ~Documento() = default;

    // 0 when there is no current row.
    int Id() const { return cabecalho_["ID"].Int(); }

    // Each throws the Recusa that stands in the way.
    virtual void ConfereFinalizacao() const = 0;
    virtual void ConfereReabertura() const = 0;
    virtual void ConfereExclusao() const = 0;

    void Finalizar();
    void Reabrir();
    // With its details.
    void Excluir();

    // The kind of document of the header being edited becomes that of its payment form, where the form has one: what
    // a slip's form pays is a slip. An order and a purchase keep them in ID_FORMAPAG and TIPODOC, a service order in
    // FORMAPAGTO and DOCUMENTO.
    void SegueFormaDePagamento(const char* colunaDaForma = "ID_FORMAPAG", const char* colunaDoTipo = "TIPODOC");

protected:
    // What finalising does beyond the header, and reopening undoes.
    struct Efeitos {
        std::optional<TipoMovimento> estoque = {};
        std::vector<Row> itens = {};
        std::optional<Parcelamento> contas = {};
    };

    // An edit is refused when another workstation has meanwhile changed one of the `colunasDeEstado`.
    Documento(Contexto& ctx, const QString& tabela, QStringList colunasDeEstado);

    virtual Efeitos EfeitosDoFechamento() const = 0;
    // These two set columns of the header, which is in edit.
    virtual void MarcaFinalizado() = 0;
    virtual void MarcaReaberto() = 0;
    // Still inside the transaction.
    virtual void AposFinalizar(const Efeitos&) {}
    // Reopens the datasets that follow the header.
    virtual void RecarregaDetalhes() = 0;

    bool AbreCabecalho(int id);
    // One transaction: locks the document, saves the header's edit, reads the header again and runs the steps.
    void SobTrava(const std::function<void()>& passos);
    void GravaNoCabecalho(const Params& valores);
    // A row of nulls when it is not registered.
    Row FormaDePagamento(const Value& id) const;
    void ConfereParcelas() const;
    // `parcelamento` with the terms of the payment form; nothing when that form generates no accounts.
    std::optional<Parcelamento> PelaFormaDePagamento(const Value& forma, Parcelamento parcelamento) const;

    Contexto& ctx_;
    ClientDataSet cabecalho_;

private:
    void RecusaEdicaoUltrapassada(const AppliedChange& alteracao) const;

    QString porId_;
    QStringList colunasDeEstado_;
};

} // namespace velvora
