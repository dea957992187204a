// The driver of Yanco fiscal printers, on a serial line with RTS/CTS. Values are mostly numbered registers of command
// "34"; the amount paid in the open coupon is kept in "VEVaECFYanco.ini" beside the program, across restarts.
#pragma once

#include "ecf/driver.h"
#include "ecf/kit/sequencia.h"

namespace velvora::ecf {

class TVEVaECFYanco : public TVEVaECFClass {
public:
    explicit TVEVaECFYanco(TVEVaECF& dono);
    ~TVEVaECFYanco() override;

    const QString& ArqINI() const { return arqINI_; }
    /// Another state file, read at once.
    void SetArqINI(const QString& arquivo);

    // The link (yanco.cpp)

    void Ativar() override;

    // State, counters, totals and tables (leituras.cpp)

    QString LerDado(Dado dado) override;
    Currency LerTotal(Totalizador totalizador) override;
    TVEVaECFEstado Estado() override;
    TotalGeral GrandeTotal() override;
    QDateTime DataHora() override;
    QDateTime DataMovimento() override;
    bool GavetaAberta() override;
    bool PoucoPapel() override;
    bool HorarioVerao() override;
    bool ChequePronto() override { return false; }

    using TVEVaECFClass::AchaICMSAliquota;
    TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS) override;
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    void CarregaFormasPagamento() override;

    // The documents (cupom.cpp)

    void AbreCupom() override;
    void VendeItem(const ItemDeVenda& item) override;
    void CancelaItemVendido(int numItem) override;
    void SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                         bool imprimeVinculado, int codMeioPagamento) override;
    void FechaCupom(const QByteArray& observacao, int indiceBMP) override;
    void CancelaCupom(int numCOOCancelar = 0) override;
    void LeituraX() override;
    void ReducaoZ(const QDateTime& dataHora) override;
    void AbreGaveta() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVerao(bool horarioVerao) override;
    void IdentificaOperador(const QString& nome) override;
    void AbreRelatorioGerencial(int indice) override;
    void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    void LinhaCupomVinculado(const QByteArray& linha) override;
    void FechaRelatorio() override;
    void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada) override;
    void CancelaImpressaoCheque() override {}

protected:
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;

private:
    static Descritores Tabelas();
    /// Waits for the acknowledgement of the frame just written, and judges it.
    void LerACK();
    /// A register of command "34", as money.
    Currency Valor(const QByteArray& registrador);
    QByteArray Status() { return EnviaComando("25"); }
    /// 0 clears what was paid.
    void AtualizaTotalPago(Currency valor);
    QByteArray Texto(const QString& texto, int largura);
    QByteArray OP();
    /// One command for each line of the text, wrapped at the printer's 46 columns.
    void ImprimirLinhas(const QByteArray& comando, const QByteArray& texto);

    Sequencia sequencia_{1, 9999, 0};
    QString arqINI_;
    Currency totalPago_;
    int numItem_ = 1;
    bool emVenda_ = false, emPagamento_ = false;
};

} // namespace velvora::ecf
