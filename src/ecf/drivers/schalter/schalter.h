// The driver of Schalter fiscal printers, on a serial line with even parity. Each command is answered by one answer
// code or by a data block of a length that only the driver knows; the blocks of status, the document, identity, the
// user and the X reading serve all the readings.
#pragma once

#include "ecf/driver.h"
#include "ecf/drivers/schalter/protocolo.h"

namespace velvora::ecf {

class TVEVaECFSchalter : public TVEVaECFClass {
public:
    explicit TVEVaECFSchalter(TVEVaECF& dono);
    ~TVEVaECFSchalter() override;

    // The link (schalter.cpp)

    void Ativar() override;

    // State and identity (leituras.cpp)

    QString LerDado(Dado dado) override;
    Currency LerTotal(Totalizador totalizador) override;
    TVEVaECFEstado Estado() override;
    TotalGeral GrandeTotal() override;
    QDateTime DataHora() override;
    QDateTime DataMovimento() override;
    int NumUltItem() override;
    bool GavetaAberta() override;
    bool PoucoPapel() override;
    bool HorarioVerao() override { return false; }
    bool Arredonda() override { return true; }

    // Tables (tabelas.cpp)

    using TVEVaECFClass::AchaICMSAliquota;
    TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS) override;
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override { CarregaAliquotas(); }
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override { CarregaFormasPagamento(); }
    void CarregaComprovantesNaoFiscais() override;
    void LerTotaisComprovanteNaoFiscal() override { CarregaComprovantesNaoFiscais(); }
    void ProgramaAliquota(double aliquota, Tributo tipo, const QString& posicao) override;
    void ProgramaFormaPagamento(QString& descricao, bool permiteVinculado, const QString& posicao) override;
    /// Linking a voucher to a payment form needs the operator's consent.
    void ProgramaComprovanteNaoFiscal(QString& descricao, const QString& tipo, const QString& posicao) override;

    // The documents that print (cupom.cpp)

    void AbreCupom() override;
    void VendeItem(const ItemDeVenda& item) override;
    void SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                         bool imprimeVinculado, int codMeioPagamento) override;
    void FechaCupom(const QByteArray& observacao, int indiceBMP) override;
    void CancelaCupom(int numCOOCancelar = 0) override;
    void CancelaItemVendido(int numItem) override;
    void AbreNaoFiscal(const QString& CPF_CNPJ, const QString& nome, const QString& endereco) override;
    void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs) override;
    void SubtotalizaNaoFiscal(Currency, const QByteArray&) override {}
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
    void MudaHorarioVerao() override { MudaHorarioVerao(true); }
    /// Sets the printer's clock to the computer's.
    void MudaHorarioVerao(bool horarioVerao) override;
    void CorrigeEstadoErro(bool reducao = true) override;

protected:
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    bool VerificaFimImpressao(Prazo& tempoLimite) override;
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;

private:
    static Descritores Tabelas();
    /// Sends a command whose answer is a data block of that many bytes, or one that ends with EOT (nothing).
    QByteArray Enviar(const QByteArray& comando, std::optional<qsizetype> bytes, int timeOut = 0);
    /// Whether the bytes so far make the whole reply that BytesResp announces.
    bool RespostaCompleta(const QByteArray& retorno);
    QByteArray Bloco(const QByteArray& comando);
    QByteArray DadosUsuario();
    QString NumVersao();
    QString NumCupom();
    /// The X-reading block, kept until the totals move.
    QByteArray DadosLeituraX();
    /// The number of the firmware's version, 2 for "2.04".
    int Versao();
    /// The entry of a table, for indices from 00.
    QByteArray Entrada(char tabela, int indice, qsizetype bytes);

    QByteArray Imprimir(const QByteArray& comando, int timeOut = 0);
    /// The operator's name in eight characters.
    QByteArray OP();
    QByteArray Texto(const QString& texto, int largura);
    double VersaoDecimal();
    QByteArray ComandoDeIdentificacao(const QString& documento);
    /// After a failed identification: until the printer answers its coupon and state, or until `limite`.
    void EsperarPelaImpressora(Prazo limite);
    void CancelaVinculadosPendentes();

    QString numECF_;
    QByteArray dadosUsuario_;
    QByteArray dadosLeituraX_;
    bool emPagamento_ = false;
    Currency totalPago_;
};

} // namespace velvora::ecf
