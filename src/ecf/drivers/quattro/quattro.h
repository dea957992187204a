// The driver of the Quattro fiscal printers. They speak the Sweda text protocol (the frame ESC "." command "}", and
// the long answers asked for with "++"), but refuse with a numeric code, have a single generation, and tell their
// state through the status queries "56".
#pragma once

#include "ecf/driver.h"

namespace velvora::ecf {

class TVEVaECFQuattro : public TVEVaECFClass {
public:
    explicit TVEVaECFQuattro(TVEVaECF& dono);
    ~TVEVaECFQuattro() override;

    // The link (quattro.cpp)

    void Ativar() override;
    QByteArrayList LeRespostaLonga(const QByteArray& cmd);

    // State, counters and totals (leituras.cpp)

    QString LerDado(Dado dado) override;
    Currency LerTotal(Totalizador totalizador) override;
    TVEVaECFEstado Estado() override;
    TotalGeral GrandeTotal() override;
    int NumUltItem() override;
    QDateTime DataHora() override;
    QDateTime DataMovimento() override;
    bool GavetaAberta() override;
    bool PoucoPapel() override;
    bool HorarioVerao() override;
    bool Arredonda() override;
    bool ChequePronto() override { return true; }

    // Tables and cheques (tabelas.cpp)

    using TVEVaECFClass::AchaICMSAliquota;
    TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS) override;
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    void ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao) override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao) override;
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override;
    void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao) override;
    /// The bank table's file; writing it loads the table again.
    const QString& ArqFormato_ChequeTXT() const { return arqFormatoCheque_; }
    void SetArqFormato_ChequeTXT(const QString& arquivo);
    const QStringList& ModelosCheque();
    /// The cheque model's digits for the bank, or nothing.
    QString AchaModeloBanco(const QString& banco);
    void ImprimeCheque(const Cheque& cheque) override;
    void CancelaImpressaoCheque() override;

    // The documents and readings (cupom.cpp)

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
    void EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                                  bool imprimeVinculado) override;
    void FechaNaoFiscal(const QByteArray& observacao, int indiceBMP) override;
    void AbreRelatorioGerencial(int indice) override;
    void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    void LinhaCupomVinculado(const QByteArray& linha) override { LinhaRelatorioGerencial(linha, 0); }
    void FechaRelatorio() override;
    void PulaLinhas(int numLinhas = 0) override;
    void LeituraX() override;
    QStringList LeituraXSerial() override;
    void ReducaoZ(const QDateTime& dataHora) override;
    void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada) override;
    void AbreGaveta() override;
    void MudaHorarioVerao() override;
    void MudaHorarioVerao(bool horarioVerao) override;
    void MudaArredondamento(bool arredondar) override;

protected:
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    bool VerificaFimImpressao(Prazo& tempoLimite) override;
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;

private:
    static Descritores Tabelas();
    QString NumVersao();
    /// The reply when it begins so; else nothing.
    QByteArray Consulta(const QByteArray& comando, const QByteArray& inicio);
    QByteArray Imprimir(const QByteArray& cmd, int timeOut = 0);
    /// A caller's text in the printer's code page, without the frame's own bytes.
    QByteArray Texto(const QString& texto);
    QByteArray Texto(const QByteArray& texto);
    static QByteArray Z(Decimal valor, int largura, int casas = 0);
    QByteArray Pagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao);
    void CarregaModelosCheque();

    char arredonda_ = ' ';
    QString numVersao_, numCRO_, numECF_;
    QByteArray oldSeq_;
    bool fechando_ = false;
    QStringList modelosCheque_;
    QString arqFormatoCheque_;
};

} // namespace velvora::ecf
