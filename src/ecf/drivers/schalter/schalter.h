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

    QString numECF_;
    QByteArray dadosUsuario_;
    QByteArray dadosLeituraX_;
    bool emPagamento_ = false;
    Currency totalPago_;
};

} // namespace velvora::ecf
