// The driver of Urano fiscal printers, on a serial line with RTS/CTS. Most values are read as numbered registers;
// the printer prints the consumer's identification itself.
#pragma once

#include "ecf/driver.h"

namespace velvora::ecf {

class TVEVaECFUrano : public TVEVaECFClass {
public:
    explicit TVEVaECFUrano(TVEVaECF& dono);
    ~TVEVaECFUrano() override;

    // The link (urano.cpp)

    void Ativar() override;
    /// The register's data, trimmed.
    QByteArray RetornaInfoECF(const QString& registrador) override;

    // State, counters, totals and tables (leituras.cpp)

    QString LerDado(Dado dado) override;
    Currency LerTotal(Totalizador totalizador) override;
    TVEVaECFEstado Estado() override;
    TotalGeral GrandeTotal() override;
    QDateTime DataHora() override;
    QDateTime DataMovimento() override { return DataHora(); }
    bool PoucoPapel() override;
    bool GavetaAberta() override { return false; }
    bool HorarioVerao() override { return false; }
    bool Arredonda() override { return false; }

    using TVEVaECFClass::AchaICMSAliquota;
    TVEVaECFAliquota* AchaICMSAliquota(QString& aliquotaICMS) override;
    void CarregaAliquotas() override;
    void LerTotaisAliquota() override;
    void CarregaFormasPagamento() override;
    void LerTotaisFormaPagamento() override;
    void CarregaComprovantesNaoFiscais() override;
    void ProgramaFormaPagamento(QString&, bool, const QString&) override {}
    void ProgramaComprovanteNaoFiscal(QString&, const QString&, const QString&) override {}

    // The documents (cupom.cpp)

    void AbreCupom() override;
    void VendeItem(const ItemDeVenda& item) override;
    void CancelaItemVendido(int numItem) override;
    void SubtotalizaCupom(Currency descontoAcrescimo, const QByteArray& mensagemRodape) override;
    void EfetuaPagamento(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                         bool imprimeVinculado, int codMeioPagamento) override;
    void FechaCupom(const QByteArray& observacao, int indiceBMP) override;
    void CancelaCupom(int numCOOCancelar = 0) override;
    void AbreNaoFiscal(const QString&, const QString&, const QString&) override {}
    void RegistraItemNaoFiscal(const QString& codCNF, Currency valor, const QByteArray& obs) override;
    void NaoFiscalCompleto(const QString& codCNF, Currency valor, const QString& codFormaPagto, const QString& obs,
                           int indiceBMP) override;
    void AbreRelatorioGerencial(int) override {}
    void LinhaRelatorioGerencial(const QByteArray& linha, int indiceBMP) override;
    void AbreCupomVinculado(const QString& COO, const QString& codFormaPagto, const QString& codComprovanteNaoFiscal,
                            Currency valor) override;
    void LinhaCupomVinculado(const QByteArray& linha) override { LinhaRelatorioGerencial(linha, 0); }
    void FechaRelatorio() override;
    void PulaLinhas(int numLinhas = 0) override;
    void LeituraX() override;
    void ReducaoZ(const QDateTime& dataHora) override;
    void LeituraMemoriaFiscal(const Intervalo& intervalo, bool simplificada) override;
    QStringList LeituraMemoriaFiscalSerial(const Intervalo& intervalo, bool simplificada) override;
    void AbreGaveta() override;
    void MudaHorarioVerao() override {}
    void MudaHorarioVerao(bool horarioVerao) override;
    void MudaArredondamento(bool) override {}

protected:
    QByteArray EnviaComando_ECF(const QByteArray& cmd) override;
    bool VerificaFimLeitura(QByteArray& retorno, Prazo& tempoLimite) override;
    QByteArrayList CamposDaConsulta(const QByteArray& consulta) override;

private:
    static Descritores Tabelas();
    /// The register's 21 bytes as they come.
    QByteArray Registro(int registrador);
    Currency ValorDoRegistro(int registrador);
    /// The text of a command, and its closing mark.
    QByteArray Comando(const QByteArray& texto) const;
    QByteArray Texto(const QString& texto, int largura);
    QByteArray OP();

    /// While a reading's length is unknown: how much had come, and when it last grew.
    qsizetype recebidos_ = 0;
    Prazo ultimaChegada_{};
};

} // namespace velvora::ecf
