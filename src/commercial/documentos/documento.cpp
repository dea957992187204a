/*
 * Turns each change of a document's state into a list of steps that run under one lock. Finalizar,
 * Reabrir and Excluir pass their steps to SobTrava, and the derived class supplies the checks, the
 * marks and the effects on stock and accounts through virtual methods. A Recusa thrown at any step
 * leaves Commit unreached. The hook set in the constructor compares a saved header with its stored
 * row.
 */
#include "commercial/documentos/documento.h"

#include "data/transaction.h"

namespace velvora {

Documento::Documento(Contexto& ctx, const QString& tabela, QStringList colunasDeEstado)
    : ctx_(ctx), cabecalho_(ctx.db, tabela), porId_(QString("select * from %1 where id = :id").arg(tabela)),
      colunasDeEstado_(std::move(colunasDeEstado))
{
    cabecalho_.AfterApply = [this](const AppliedChange& alteracao) { RecusaEdicaoUltrapassada(alteracao); };
}

void Documento::Finalizar()
{
    SobTrava([this] {
        // The lines and accounts on screen may date from before the lock, so they are read again
        // before the check relies on them.
        RecarregaDetalhes();
        ConfereFinalizacao();
        cabecalho_.Edit();
        MarcaFinalizado();
        GravaDados(cabecalho_);

        const Efeitos efeitos = EfeitosDoFechamento();
        if (efeitos.estoque)
            Movimenta_Estoque(ctx_, *efeitos.estoque, efeitos.itens);
        if (efeitos.contas)
            Gerar_Contas(ctx_, *efeitos.contas);
        AposFinalizar(efeitos);
    });
}

void Documento::Reabrir()
{
    SobTrava([this] {
        RecarregaDetalhes();
        // The effects are worked out while the header is still marked as finalised, and the same
        // set is undone below. The accounts are locked before the check, so its answer still holds
        // when they are deleted.
        const Efeitos efeitos = EfeitosDoFechamento();
        if (efeitos.contas)
            TravaContas(ctx_, efeitos.contas->origem);
        ConfereReabertura();
        cabecalho_.Edit();
        MarcaReaberto();
        GravaDados(cabecalho_);

        if (efeitos.estoque)
            Movimenta_Estoque(ctx_, Inverso(*efeitos.estoque), efeitos.itens);
        if (efeitos.contas)
            ExcluiContas(ctx_, efeitos.contas->origem);
    });
}

void Documento::Excluir()
{
    // Read before Cancel, which ends the insertion. A header that was never saved has no row to
    // lock or delete.
    const bool nuncaGravado = cabecalho_.State() == DataSetState::Insert;
    cabecalho_.Cancel();
    if (nuncaGravado)
        return;
    SobTrava([this] {
        ConfereExclusao();
        cabecalho_.Delete();
        GravaDados(cabecalho_);
    });
}

bool Documento::AbreCabecalho(int id)
{
    return cabecalho_.Open(porId_, {{"id", id}});
}

void Documento::SobTrava(const std::function<void()>& passos)
{
    const int id = Id();
    if (id == 0)
        throw Recusa("É necessário selecionar o registro. Verifique!!!");

    Transaction transacao(ctx_.db);
    // The row is read for its lock alone. Taking it before GravaDados means that the comparison in
    // RecusaEdicaoUltrapassada sees values that no other station can still change.
    ctx_.db.SelectRow(porId_ + " with lock", {{"id", id}});
    GravaDados(cabecalho_);
    if (!AbreCabecalho(id))
        throw Recusa("Este registro foi excluído em outra estação. Verifique!!!");
    passos();
    RecarregaDetalhes();
    transacao.Commit();
}

void Documento::GravaNoCabecalho(const Params& valores)
{
    // Cancelar calls this inside SobTrava, so this transaction can open within another on the same
    // database.
    Transaction transacao(ctx_.db);
    cabecalho_.Edit();
    cabecalho_.Set(valores);
    GravaDados(cabecalho_);
    transacao.Commit();
}

void Documento::SegueFormaDePagamento(const char* colunaDaForma, const char* colunaDoTipo)
{
    const Value tipo = FormaDePagamento(cabecalho_[colunaDaForma])["TIPO_DOCUMENTO"];
    const Value atual = cabecalho_[colunaDoTipo];
    // A null kind reads as 0, which is also Dinheiro, hence the separate null test. With a form of
    // kind 5, a header holding null or 1 becomes 5; a form without a kind leaves it alone.
    if (cabecalho_.IsEditing() && !tipo.IsNull() && (atual.IsNull() || atual.Int() != tipo.Int()))
        cabecalho_.Set(colunaDoTipo, tipo);
}

Row Documento::FormaDePagamento(const Value& id) const
{
    return ctx_.db.SelectRow("select * from forma_pagto where id = :id", {{"id", id}});
}

void Documento::ConfereParcelas() const
{
    if (const std::optional<Parcelamento> contas = EfeitosDoFechamento().contas)
        ConfereParcelamento(*contas);
}

std::optional<Parcelamento> Documento::PelaFormaDePagamento(const Value& forma, Parcelamento parcelamento) const
{
    const Row condicao = FormaDePagamento(forma);
    if (!condicao["GERAR_CONTA"].Flag())
        return std::nullopt;
    // Just the number of instalments and their terms come from the form; the caller's other values
    // stay.
    parcelamento.parcelas = condicao["QUANT_PAGTOS"].Int();
    parcelamento.prazos = condicao["FORMA_PAGTO"].Text();
    return parcelamento;
}

// Only the changed columns were written, so any other that differs from the stored row was changed elsewhere.
void Documento::RecusaEdicaoUltrapassada(const AppliedChange& alteracao) const
{
    if (alteracao.kind != AppliedChange::Kind::Updated)
        return;
    const Row gravado = ctx_.db.SelectRow(porId_, {{"id", alteracao.after["ID"]}});
    for (const QString& coluna : colunasDeEstado_) {
        // If another station finalised the document, the stored CONFIRMADA is "S" while this copy
        // still has "N", and the save is refused.
        if (gravado[coluna] != alteracao.after[coluna])
            throw Recusa("Este registro foi alterado em outra estação. Cancele a edição e pesquise-o novamente.");
    }
}

} // namespace velvora
