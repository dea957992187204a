// The driver of DataRegis fiscal printers, on a serial line with DTR/DSR. The printer speaks two dialects, told by
// the last two digits of its firmware's version: "03" and "04" are the new one. The open coupon's payments, pending
// subtotal discount and items are kept in an INI file, so that a program started again can go on with it.
#pragma once

#include "ecf/driver.h"
#include "ecf/kit/sequencia.h"

namespace velvora::ecf {

class TVEVaECFDataRegis : public TVEVaECFClass {
public:
    explicit TVEVaECFDataRegis(TVEVaECF& dono);
    ~TVEVaECFDataRegis() override;

    /// The first byte of the last answer.
    quint8 ACK() const { return ack_; }
    /// The banks' cheque layouts: "prgbco.txt" beside the program unless set, or the built-in rows.
    const QString& ArqPrgBcoTXT() const { return arqPrgBcoTXT_; }
    /// Loads the table again at once.
    void SetArqPrgBcoTXT(const QString& arquivo);
    /// One row for each bank: its code in three digits, its name in 24 characters and the 20 digits of its model.
    const QStringList& ModelosCheque();
    /// The state file, from the next activation on; empty for VEVaECFDataRegis<number>.ini beside the program.
    QString NomeArqINI;
    QString ArqINI() const { return arqINI_; }
    int CodigoOperador();
    void SetOperador(qint64 codigo);

    // The link (dataregis.cpp)

    void Ativar() override;

    // State and identity (leituras.cpp)

    QString LerDado(Dado dado) override;
    Currency LerTotal(Totalizador totalizador) override;
    TVEVaECFEstado Estado() override;
    TotalGeral GrandeTotal() override;
    QDateTime DataHora() override;
    QDateTime DataMovimento() override { return DataHora(); }
    int NumUltItem() override { return int(itens_.size()); }
    bool GavetaAberta() override;
    bool PoucoPapel() override;
    bool HorarioVerao() override;
    bool Arredonda() override { return true; }
    bool ChequePronto() override { return true; }

    // Tables (tabelas.cpp)

    using TVEVaECFClass::AchaICMSAliquota;
    TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS) override;
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override { CarregaFormasPagamento(); }
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override { CarregaComprovantesNaoFiscais(); }
    void CarregaUnidadesMedida() override;
    void ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao) override;
    void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao) override;
    void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao) override;
    void ProgramaUnidadeMedida(QString& descricao) override;

    // The documents (cupom.cpp)

    void AbreCupom() override;
    void VendeItem(const ItemDeVenda& item) override;
    void CancelaItemVendido(int numItem) override;
    void SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                         bool imprimeVinculado, int codMeioPagamento) override;
    void FechaCupom(const QByteArray& observacao, int indiceBMP) override;
    void CancelaCupom(int numCOOCancelar = 0) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco) override;
    void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs) override;
    void SubtotalizaNaoFiscal(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                                  bool imprimeVinculado) override;
    void FechaNaoFiscal(const QByteArray& observacao, int indiceBMP) override;
    void CancelaNaoFiscal() override;

    // Reports, readings and peripherals (relatorios.cpp)

    void AbreRelatorioGerencial(int indice) override;
    void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    void LinhaCupomVinculado(const QByteArray& linha) override;
    void FechaRelatorio() override;
    void LeituraX() override;
    QStringList LeituraXSerial() override;
    void ReducaoZ(const QDateTime& dataHora) override;
    void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada) override;
    void AbreGaveta() override;
    void ImprimeCheque(const Cheque& cheque) override;
    void CancelaImpressaoCheque() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVerao(bool horarioVerao) override;
    void IdentificaOperador(const QString& nome) override;

protected:
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    bool VerificaFimImpressao(Prazo& tempoLimite) override;
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;
    /// The printer lists its substitution, exempt and non-taxed totalizers among the rates, by index.
    bool NaoTributada(const TVEVaECFAliquota& aliquota) const override;

private:
    QByteArray MontaFrame(const QByteArray& cmd);
    /// Writes a status request straight to the line, as the printer expects after ACK and while it prints.
    void PedirStatus();

    // Dialects (leituras.cpp)
    QString Versao();
    bool Dialeto03() { return Versao().endsWith("03"); }
    bool Dialeto04() { return Versao().endsWith("04"); }
    bool DialetoNovo() { return Dialeto03() || Dialeto04(); }
    /// The old dialect's versions that also keep units of measure.
    bool ComUnidades() { return Versao().endsWith("05") || Versao().endsWith("06"); }
    QByteArray Identidade();

    // The open coupon and its file (dataregis.cpp)
    void GravaArqINI();
    /// After one more item: only its row.
    void GravaItemNoArqINI();
    void LeArqINI();
    void Zerar();

    QByteArray Imprimir(const QByteArray& comando, int timeOut = 0);
    QByteArray Texto(const QString& texto, int largura);
    void EnviaRodape(const QByteArray& texto);
    void Pagar(const QString& codFormaPagto, Currency valor, const QByteArray& observacao, bool comAjuste);
    void CarregarModelosCheque();

    Sequencia sequencia_{1, 250, 0};
    quint8 ack_ = 0;
    QString numVersao_, numECF_, numSerie_;
    QString arqPrgBcoTXT_;
    QStringList modelosCheque_;
    Currency descontoAcrescimo_, totalPago_, totalAcumulado_;
    QByteArrayList itens_;
    QString indFF_, indNN_, indII_;
    QString arqINI_;
};

} // namespace velvora::ecf
