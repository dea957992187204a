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

    QString numECF_, numCRO_, CNPJ_, IE_;
    char arredonda_ = ' '; ///< "S" when the printer rounds, "N" when it truncates, blank until read
};

} // namespace velvora::ecf
