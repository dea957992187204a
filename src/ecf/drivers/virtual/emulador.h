// The driver of a fiscal printer that does not exist. It prints nothing and keeps its whole memory in an INI file.
// An operation changes a copy of the memory, saves the copy and only then adopts it, so one that fails at any point
// leaves neither the file nor the driver changed.
#pragma once

#include "ecf/driver.h"
#include "ecf/drivers/virtual/memoria.h"

namespace velvora::ecf {

/// A number that a printer shows in three digits.
class DeUmA999 {
public:
    constexpr DeUmA999(int numero) : numero_(std::clamp(numero, 1, 999)) {}
    constexpr operator int() const { return numero_; }

private:
    int numero_;
};

struct AjustesDoEmulador {
    QString NomeArqINI; ///< empty for "vevaecf001.ini", by the printer's number, beside the program
    QString NumSerie;   ///< empty for the one that the memory was given when it was made
    DeUmA999 NumECF = 1;
    DeUmA999 NumCRO = 1;
    QString CNPJ = "01.234.567/0001-22";
    QString IE = "012.345.678.90";
    QString IM = "1234-0";
    int Colunas = 48;

    /// To keep the memory elsewhere: true means that the event read or wrote it, and the file is left alone.
    std::function<bool(QStringList& conteudo)> QuandoLerArqINI;
    std::function<bool(const QStringList& conteudo)> QuandoGravarArqINI;
    /// Whether the cancellation may go ahead, in place of the printer's own check.
    std::function<bool(int numCOOCancelar, const TVEVaECFVirtualClassCupom& cupom)> QuandoCancelarCupom;
};

class TVEVaECFVirtualClass : public TVEVaECFClass {
public:
    explicit TVEVaECFVirtualClass(Relogio& relogio);

    AjustesDoEmulador Emulacao;
    const MemoriaDoEmulador& Memoria() const { return memoria_; }
    void SetChaveCupom(const QString& chave) { memoria_.ChaveCupom = chave; }

    QString NomeArqINI() const;
    /// Makes the memory of a new printer when there is no file.
    void LeArqINI();
    void GravaArqINI()
    {
        Alterar([](MemoriaDoEmulador&) {});
    }

    void Ativar() override;
    int Colunas() const override { return Emulacao.Colunas; }

    QString LerDado(Dado dado) override;
    Currency LerTotal(Totalizador totalizador) override;
    TVEVaECFEstado Estado() override;
    TotalGeral GrandeTotal() override;
    QDateTime DataHora() override;
    QDateTime DataMovimento() override;
    QDateTime DataHoraSB() override;
    bool HorarioVerao() override;
    bool Arredonda() override;

    void CarregaAliquotas() override;
    void CarregaFormasPagamento() override;
    void CarregaRelatoriosGerenciais() override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisAliquota() override;
    void LerTotaisFormaPagamento() override;
    void LerTotaisRelatoriosGerenciais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    void ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao) override;
    void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao) override;
    void ProgramaRelatorioGerencial(QString& descricao, const QString& posicao) override;
    void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao) override;

    void AbreCupom() override;
    void VendeItem(const ItemDeVenda& item) override;
    void DescontoAcrescimoItemAnterior(const AjusteDeItem& ajuste, int numItem) override;
    void CancelaItemVendido(int numItem) override;
    void SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                         bool imprimeVinculado, int codMeioPagamento) override;
    void FechaCupom(const QByteArray& observacao, int indiceBMP) override;
    void CancelaCupom(int numCOOCancelar) override;

    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco) override;
    void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs) override;
    void CancelaItemNaoFiscal(int numItem) override;
    void FechaNaoFiscal(const QByteArray& observacao, int indiceBMP) override;
    void Sangria(Currency valor, const QString& obs, const QString& descricaoCNF, const QString& descricaoFPG,
                 int indiceBMP) override;

    void AbreRelatorioGerencial(int indice) override;
    void LinhaRelatorioGerencial(const QByteArray&, int) override { GravaLog(ComandoLOG); }
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    void LinhaCupomVinculado(const QByteArray& linha) override { LinhaRelatorioGerencial(linha, 0); }
    void FechaRelatorio() override;
    void CortaPapel(bool) override { GravaLog(ComandoLOG); }

    void LeituraX() override;
    void ReducaoZ(const QDateTime& dataHora) override;
    void MudaHorarioVerao() override;
    void MudaHorarioVerao(bool horarioVerao) override;
    /// Both are saved with the next operation.
    void IdentificaOperador(const QString& nome) override;
    void IdentificaPAF(const QString& nomeVersao, const QString& MD5) override;
    QByteArray TraduzirTag(const QByteArray& tag) override { return tag; }

protected:
    using Cupom = TVEVaECFVirtualClassCupom;

    virtual void AtivarEmulador();
    virtual void CriarMemoriaInicial();
    virtual QStringList LeArqINIEmulador();
    virtual void GravaArqINIEmulador(const QStringList& conteudo);
    virtual void VerificaPodeCancelarCupom(int numCOOCancelar);
    virtual void EnviaConsumidorEmulador() { Consumidor.SetEnviado(true); }

    // For an emulation that also prints. Each runs before its operation is saved, and undoes it by raising.
    virtual void GetEstadoEmulador(TVEVaECFEstado&) {}
    virtual void AbreDocumentoEmulador(const MemoriaDoEmulador&) {}
    virtual void VendeItemEmulador(const Cupom::Item&) {}
    virtual void DescontoAcrescimoItemAnteriorEmulador(const Cupom::Item&, Currency /*percentual*/) {}
    virtual void CancelaItemVendidoEmulador(int /*numItem*/) {}
    virtual void SubtotalizaCupomEmulador(const QByteArray& /*mensagemRodape*/) {}
    virtual void EfetuaPagamentoEmulador(const Cupom::Pagamento&) {}
    virtual void FechaCupomEmulador(const QByteArray& /*observacao*/, int /*indiceBMP*/) {}
    /// Taking a COO here makes the document count as cancelled after it was closed.
    virtual void CancelaCupomEmulador(MemoriaDoEmulador&) {}
    virtual void AbreNaoFiscalEmulador(const QString& /*CPF_CNPJ*/, const QString& /*nome*/) {}
    virtual void RegistraItemNaoFiscalEmulador(const Cupom::CNF&) {}
    virtual void AbreRelatorioGerencialEmulador(int /*indice*/) {}
    virtual void AbreCupomVinculadoEmulador(const QString& /*COO*/, const TVEVaECFFormaPagamento&,
                                            const QString& /*codCNF*/, Currency /*subtotal*/, Currency /*valor*/)
    {
    }
    virtual void FechaRelatorioEmulador() {}
    virtual void LeituraXEmulador() {}
    virtual void ReducaoZEmulador(const QDateTime&) {}

private:
    void Alterar(const std::function<void(MemoriaDoEmulador&)>& mudanca);
    MemoriaDoEmulador CopiaDaMemoria() const;
    void Adotar(MemoriaDoEmulador memoria);
    void ExigirEstado(std::initializer_list<TVEVaECFEstado> aceitos, const QString& recusa);
    void AbreDia(MemoriaDoEmulador& memoria);
    void AbreDocumento(MemoriaDoEmulador& memoria, TVEVaECFEstado estado);
    void FecharDocumento(QByteArray observacao, int indiceBMP);
    const Cupom::Item& ItemDaVenda(int numItem);
    std::optional<QString> DadoDaMemoria(Dado dado) const;
    std::optional<Currency> TotalDaMemoria(Totalizador totalizador) const;
    void Recarregar(const char* passo);
    template <typename Entrada>
    void Programar(std::vector<Entrada> MemoriaDoEmulador::*tabela, QString& descricao, Entrada nova);

    MemoriaDoEmulador memoria_;
};

} // namespace velvora::ecf
