// The driver of Mecaf fiscal printers: short text commands on a serial line, each answered by a text that says whether
// it was accepted. Activation reads the firmware's version, which tells the recent firmware from the older and how
// wide the paper is.
#pragma once

#include "ecf/driver.h"
#include "ecf/drivers/mecaf/protocolo.h"
#include "ecf/kit/resposta.h"

namespace velvora::ecf {

class TVEVaECFMecaf : public TVEVaECFClass {
public:
    explicit TVEVaECFMecaf(TVEVaECF& dono);
    ~TVEVaECFMecaf() override;

    void Ativar() override;
    /// Firmware 201, 301, 302 or 400.
    bool VersaoNova();

    // Counters, totals and identity (leituras.cpp)

    QString LerDado(Dado dado) override;
    Currency LerTotal(Totalizador totalizador) override;
    TotalGeral GrandeTotal() override;
    TVEVaECFEstado Estado() override;
    bool GavetaAberta() override;
    bool PoucoPapel() override;
    bool HorarioVerao() override;
    bool Arredonda() override;
    bool ChequePronto() override;
    QDateTime DataHora() override;
    QDateTime DataMovimento() override;

    // Tables (tabelas.cpp)

    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    using TVEVaECFClass::AchaICMSAliquota;
    TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override { CarregaFormasPagamento(); }
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override { CarregaComprovantesNaoFiscais(); }
    void ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao) override;
    /// Whether the form allows a linked voucher is not the printer's to keep.
    void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao) override;
    void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao) override;

    // The documents that print (cupom.cpp)

    void AbreCupom() override;
    void VendeItem(const ItemDeVenda& item) override;
    /// Only a surcharge is marked; a discount goes as its amount.
    void SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    /// One payment of a coupon may ask for a linked voucher.
    void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                         bool imprimeVinculado, int codMeioPagamento) override;
    void FechaCupom(const QByteArray& observacao, int indiceBMP) override;
    void CancelaCupom(int numCOOCancelar = 0) override;
    void CancelaItemVendido(int numItem) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco) override;
    void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs) override;
    void SubtotalizaNaoFiscal(Currency, const QByteArray&) override {}
    void FechaNaoFiscal(const QByteArray& observacao, int indiceBMP) override;
    void CancelaNaoFiscal() override;
    void AbreRelatorioGerencial(int indice) override;
    void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP) override;
    /// The printer takes the voucher from the payment that asked for it.
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    void LinhaCupomVinculado(const QByteArray& linha) override { LinhaRelatorioGerencial(linha, 0); }
    void FechaRelatorio() override;
    void LeituraX() override;
    void ReducaoZ(const QDateTime& dataHora) override;

    // The memories, the clock and the peripherals (perifericos.cpp)

    void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada) override;
    void AbreGaveta() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVerao(bool horarioVerao) override;
    void MudaArredondamento(bool arredondar) override;
    void ImprimeCheque(const Cheque& cheque) override;
    void CancelaImpressaoCheque() override;

protected:
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;

private:
    static Descritores Tabelas();
    /// The reply to a query when the printer accepted it; else nothing.
    Resposta Registro(const QByteArray& consulta);

    /// Payment forms or voucher types, each from its register; the list stays empty when a read fails.
    void CarregarEntradas(auto& lista, int primeira, int ultima);
    /// The status byte at that place of the reply to "32".
    int ByteDeStatus(int posicao);
    /// The open report, non-fiscal document or linked voucher that register 84 tells.
    bool RelatorioAberto();
    /// A caller's text in the printer's code page, with only what it prints.
    QByteArray Texto(const QString& texto);

    bool vinculado_ = false; ///< a payment of the open coupon has asked for its linked voucher

    QString numECF_, numCRO_, CNPJ_, IE_;
    char arredonda_ = ' '; ///< "S" when the printer rounds, "N" when it truncates, blank until read
};

} // namespace velvora::ecf
