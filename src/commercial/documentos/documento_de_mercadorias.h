// An order or a purchase: a document with lines of goods, which is open, finalised or cancelled.
#pragma once

#include "commercial/documentos/documento.h"
#include "shell/rotinas/precos.h"

namespace velvora {

// The difference as decimals give it. That of two close doubles keeps a residue, which truncation turns into a cent.
double Subtrai(double minuendo, double subtraendo);
// Price times quantity, with the line's surcharge and discount; not cut to cents.
double TotalDoItem(const Row& item);

class DocumentoDeMercadorias : public Documento {
public:
    // Opens the header, its lines and its accounts; 0 opens them empty. Answers whether it exists.
    bool Abrir(int id);
    // Starts a new one in the place of whichever is open.
    void Incluir();
    void Fechar();
    // Incluir does this too.
    void RecusaInclusaoEmMesFechado() const;

    bool Finalizado() const { return cabecalho_["CONFIRMADA"].Flag(); }
    bool Cancelado() const { return cabecalho_["CANCELADO"].Flag(); }
    bool Aberto() const { return !Finalizado() && !Cancelado(); }
    // Throws Recusa unless it is open.
    virtual void ExigeAberto() const = 0;

    virtual void ConfereCancelamento() const = 0;
    void Cancelar();

    bool Dados_ContasPedido(int idDocumento, TipoConta tipo);
    ClientDataSet CdsContasAux;

protected:
    DocumentoDeMercadorias(Contexto& ctx, const QString& tabela, const QString& tabelaDosItens,
                           TipoConta tipoDasContas);

    virtual bool AbreItens(int id) = 0;
    // Brings the header, which is in edit, in line with the stored lines.
    virtual void Totaliza() = 0;

    // Changes the lines of an open document and saves them with the header's new totals, all or nothing.
    void AlteraItens(const std::function<void()>& alteracao);
    // Other expenses and surcharge, less the discount.
    static Currency Ajustes(const std::function<Value(const char* coluna)>& cabecalho);
    void CalculaTotal();
    // Makes the current line's price the product's, if the company wants that and they differ by more than a cent.
    void AcompanhaPreco(int produto, TipoDePreco tipo, Currency precoDoProduto) const;

    // A row of nulls when it is not registered.
    Row Classificacao() const;
    void RecusaMesFechado(const char* colunaDaData) const;
    // The columns marked with "*": each must hold a key, and TIPODOC a kind.
    void ExigeCampos(std::initializer_list<const char*> chaves, bool demaisPreenchidos = true) const;

    ClientDataSet itens_;

private:
    void MarcaFinalizado() override { cabecalho_.Set("CONFIRMADA", "S"); }
    void MarcaReaberto() override { cabecalho_.Set("CONFIRMADA", "N"); }
    void RecarregaDetalhes() override;

    TipoConta tipoDasContas_;
};

} // namespace velvora
