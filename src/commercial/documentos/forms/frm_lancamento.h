// What the order and purchase windows share: the dialogue around finalising, reopening and cancelling, the contact's
// code box, and the payment controls.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora::report {
class Output;
}

namespace velvora {

class DocumentoDeMercadorias;
class TDmViduDad;

// The seven kinds of TipoDeDocumento, as "0 - Dinheiro" and so on.
ui::Opcoes OpcoesDeTipoDeDocumento();

class TFrmLancamento : public ui::TFrmCadPadrao {
protected:
    // `nome` is what the questions and messages call the document.
    TFrmLancamento(TDmViduDad& dados, report::Output& saida, const QString& titulo, DocumentoDeMercadorias& documento,
                   ClientDataSet& cabecalho, const QString& nome);

    void FormClose() override;

    // Each checks, asks, acts and then tells; a failure leaves nothing done and ends it before the telling.
    bool Finaliza();
    void RetiraFechamento();
    void CancelaDocumento();

    // Shows the contact register, a new contact being of `tipo` (TipoContato) when given. When a contact is saved
    // there it goes to `define`, in a new document if none is being edited.
    void CadastraContato(const std::function<void(int)>& define, const char* tipo = nullptr);
    // A code box and a list for the same column.
    static ui::Painel& CodigoELista(ui::Painel& painel, const QString& legenda, const char* coluna,
                                    ClientDataSet& origem);
    // The same for the payment form, whose choice sets the document's kind.
    ui::Painel& FormaDePagamento(ui::Painel& painel, const QString& legenda);
    ui::Condicao EstaAberto() const;

    TDmViduDad& dados_;
    report::Output& saida_;

private:
    void Rele();
    void Anuncia(const QString& feito);

    DocumentoDeMercadorias& documento_;
    QString nome_;
};

} // namespace velvora
